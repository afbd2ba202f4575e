/*
 * Plays an inner action several times within one overall duration. Overall progress is turned into
 * a count of finished rounds plus a fraction of the current one, and each finished round is
 * brought to its end, stopped and, if more remain, started again.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <new>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    if (action == nullptr) {
        return nullptr;
    }
    Repeat* repeat = new (std::nothrow) Repeat();
    if (repeat == nullptr) {
        return nullptr;
    }
    action->retain();
    repeat->_inner = action;
    repeat->_times = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat()
{
    if (_inner != nullptr) {
        _inner->release();
    }
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _innerRunning = false;
    if (_times > 0) {
        _inner->startWithTarget(target);
        _innerRunning = true;
    }
}

void Repeat::update(float t)
{
    const double total = static_cast<double>(t) * _times;
    // One large time step can finish several rounds: with 3 times, t = 0.7 gives 2.1, so two
    // rounds complete and the third gets 0.1. At t = 1 all remaining rounds finish, whatever the
    // rounding.
    while (_completed < _times && (t >= 1.0f || total + TIME_TOLERANCE >= _completed + 1.0)) {
        _inner->update(1.0f);
        // Going on without a target would restart the inner action on null.
        if (_target == nullptr) {
            return;
        }
        _inner->stop();
        _innerRunning = false;
        ++_completed;
        if (_completed < _times) {
            _inner->startWithTarget(_target);
            _innerRunning = true;
        }
    }
    if (_completed < _times && _innerRunning) {
        _inner->update(static_cast<float>(std::clamp(total - _completed, 0.0, 1.0)));
    }
}

void Repeat::stop()
{
    if (_innerRunning) {
        // Cleared before the call, so a nested stop does not stop the inner action twice.
        _innerRunning = false;
        _inner->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* reversed = _inner->reverse();
    return reversed != nullptr ? create(reversed, _times) : nullptr;
}

} // namespace engine
