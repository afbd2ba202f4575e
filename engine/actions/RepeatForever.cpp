/*
 * Drives an inner action with frame time and restarts it on the same node whenever it is done. It
 * never reports being done itself, so it has to be stopped from outside.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/actions/ActionInterval.h"

#include <new>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (action == nullptr) {
        return nullptr;
    }
    RepeatForever* repeat = new (std::nothrow) RepeatForever();
    if (repeat == nullptr) {
        return nullptr;
    }
    action->retain();
    repeat->_inner = action;
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever()
{
    if (_inner != nullptr) {
        _inner->release();
    }
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    Node* target = _target;
    if (target == nullptr) {
        return;
    }
    _inner->step(dt);
    // The inner step may have left this action without a target; in that case nothing is
    // restarted.
    if (_target == nullptr || !_inner->isDone()) {
        return;
    }
    // Carry the time past the end into the next round (at most one restart per frame).
    const double overflow = _inner->getElapsed() - _inner->getDuration();
    _inner->stop();
    _inner->startWithTarget(target);
    // A 1 second action that has reached 1.05 seconds begins its next round with 0.05. An inner
    // action of zero length gets no extra step.
    if (overflow > 0.0 && _inner->getDuration() > 0.0f) {
        _inner->step(static_cast<float>(overflow));
    }
}

void RepeatForever::stop()
{
    _inner->stop();
    Action::stop();
}

// The inner action is cloned too, so the copy does not share its running state.
RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    return reversed != nullptr ? create(reversed) : nullptr;
}

} // namespace engine
