#include "engine/actions/FadeTo.h"

#include "engine/base/Assert.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <new>

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    FadeTo* action = new (std::nothrow) FadeTo();
    if (action != nullptr && action->initWithOpacity(duration, opacity)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool FadeTo::initWithOpacity(float duration, std::uint8_t opacity)
{
    _end = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    const float value = static_cast<float>(_start) + (static_cast<float>(_end) - static_cast<float>(_start)) * t;
    _target->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

FadeTo* FadeTo::clone() const { return create(_duration, _end); }

FadeTo* FadeTo::reverse() const
{
    ENGINE_ASSERT(false, "FadeTo has no reverse");
    return nullptr;
}

FadeIn* FadeIn::create(float duration)
{
    FadeIn* action = new (std::nothrow) FadeIn();
    if (action != nullptr && action->initWithOpacity(duration, 255)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

FadeIn* FadeIn::clone() const { return create(_duration); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut* FadeOut::create(float duration)
{
    FadeOut* action = new (std::nothrow) FadeOut();
    if (action != nullptr && action->initWithOpacity(duration, 0)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

FadeOut* FadeOut::clone() const { return create(_duration); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

} // namespace engine
