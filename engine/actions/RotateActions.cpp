// RotateTo and RotateBy.
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"

#include "engine/base/Assert.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <new>

namespace engine {

// Allocation failure is reported as null, without an exception. The action is handed over through
// autorelease(), so a caller that wants to keep it must retain it.
RotateTo* RotateTo::create(float duration, float degrees)
{
    RotateTo* action = new (std::nothrow) RotateTo();
    if (action == nullptr) {
        return nullptr;
    }
    action->initWithDuration(duration);
    action->_end = degrees;
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The shortest turn, in (-180, 180].
    float turn = std::fmod(_end - target->getRotation(), 360.0f);
    // std::fmod keeps the sign of the difference, so turn lies between -360 and 360 exclusive and
    // one correction is enough. From 350 to 10 degrees the difference is -340, which becomes 20;
    // _start is then -10, and the node passes from -10 up to 10.
    if (turn > 180.0f) {
        turn -= 360.0f;
    } else if (turn <= -180.0f) {
        turn += 360.0f;
    }
    _turn = turn;
    // The same orientation as now, written so that the turn lands exactly on the end angle.
    _start = _end - turn;
}

void RotateTo::update(float t)
{
    if (_target != nullptr) {
        _target->setRotation(t >= 1.0f ? _end : _start + _turn * t);
    }
}

RotateTo* RotateTo::clone() const { return create(_duration, _end); }

RotateTo* RotateTo::reverse() const
{
    ENGINE_ASSERT(false, "RotateTo has no reverse");
    return nullptr;
}

RotateBy* RotateBy::create(float duration, float degrees)
{
    RotateBy* action = new (std::nothrow) RotateBy();
    if (action == nullptr) {
        return nullptr;
    }
    action->initWithDuration(duration);
    action->_turn = degrees;
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getRotation();
}

void RotateBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    // Whatever else turned the node since the last step is moved into _start. With _turn 90 and
    // _start 0, t = 0.5 sets 45; if another action adds 10, _start becomes 10 and the end is 100.
    _start += _target->getRotation() - _previous;
    const float rotation = _start + _turn * t;
    _target->setRotation(rotation);
    _previous = rotation;
}

RotateBy* RotateBy::clone() const { return create(_duration, _turn); }

RotateBy* RotateBy::reverse() const { return create(_duration, -_turn); }

} // namespace engine
