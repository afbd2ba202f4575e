/*
 * Turns frame times into calls of update(t): interval actions add up dt and pass the elapsed share
 * of the duration, while instant ones pass 1 on their first step. startWithTarget rewinds either
 * kind, so a finished action can run again.
 */
#include "engine/actions/ActionInterval.h"

#include "engine/base/Assert.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration)
{
    _duration = std::max(0.0f, duration);
    _elapsed = 0.0;
    _done = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _done = false;
}

void ActionInterval::step(float dt)
{
    if (_done) {
        return;
    }
    _elapsed += dt;
    // Testing the duration first also keeps zero out of the division below. The last update gets
    // exactly 1, even when a long frame overshoots.
    if (_duration <= 0.0f || _elapsed + TIME_TOLERANCE >= _duration) {
        _done = true;
        update(1.0f);
        return;
    }
    update(static_cast<float>(std::clamp(_elapsed / _duration, 0.0, 1.0)));
}

bool ActionInterval::isDone() const { return _done; }

ActionInterval* ActionInterval::clone() const
{
    ENGINE_ASSERT(false, "this action cannot be copied");
    return nullptr;
}

ActionInterval* ActionInterval::reverse() const
{
    ENGINE_ASSERT(false, "this action has no reverse");
    return nullptr;
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float)
{
    if (_done) {
        return;
    }
    _done = true;
    update(1.0f);
}

} // namespace engine
