/*
 * Moves a node's opacity in a straight line from the value read at the start to a fixed end value.
 * The fade-in and fade-out variants only choose the end, 255 or 0, and share the starting and
 * updating code.
 */
#include "engine/actions/FadeTo.h"

#include "engine/base/Assert.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    return createWith<FadeTo>([&](FadeTo& action) { return action.initWithOpacity(duration, opacity); });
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
    // Floats let the difference go negative when fading down: from 200 to 100 at t = 0.25 gives
    // 175. Rounding to nearest keeps the cast from always dropping the fraction.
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
    return createWith<FadeIn>([&](FadeIn& action) { return action.initWithOpacity(duration, 255); });
}

FadeIn* FadeIn::clone() const { return create(_duration); }

// Fades to 0, not back to the opacity the node had before the fade-in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut* FadeOut::create(float duration)
{
    return createWith<FadeOut>([&](FadeOut& action) { return action.initWithOpacity(duration, 0); });
}

FadeOut* FadeOut::clone() const { return create(_duration); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

} // namespace engine
