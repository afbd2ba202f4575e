/*
 * Plays a list of actions back to back on one target by mapping overall progress to a time and
 * comparing it with precomputed cumulative end times. create() retains the actions and the
 * destructor releases them. _current and _currentStarted record how far the run has come;
 * startWithTarget() resets them, update() moves them forward and stop() uses them to stop just the
 * step in progress.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <new>

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    Sequence* sequence = new (std::nothrow) Sequence();
    if (sequence == nullptr) {
        return nullptr;
    }
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr) {
            continue;
        }
        action->retain();
        sequence->_actions.push_back(action);
        // A negative duration counts as zero, so the end times never decrease. _ends gets one
        // entry per kept action and must stay parallel to _actions.
        total += std::max(0.0f, action->getDuration());
        sequence->_ends.push_back(total);
    }
    sequence->initWithDuration(static_cast<float>(total));
    sequence->autorelease();
    return sequence;
}

Sequence::~Sequence()
{
    for (FiniteTimeAction* action : _actions) {
        action->release();
    }
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::update(float t)
{
    const double now = static_cast<double>(t) * _duration;
    while (_current < _actions.size()) {
        Node* target = _target;
        if (target == nullptr) {
            return; // stopped from inside a step (a call removed the node)
        }
        FiniteTimeAction* action = _actions[_current];
        if (!_currentStarted) {
            action->startWithTarget(target);
            _currentStarted = true;
        }
        const double start = _current == 0 ? 0.0 : _ends[_current - 1];
        const double end = _ends[_current];
        // At t >= 1 every remaining step is finished whatever the time comparison says, since
        // rounding in the float duration could leave the last one short.
        if (t >= 1.0f || now + TIME_TOLERANCE >= end) {
            action->update(1.0f);
            // The step's own update may have stopped this sequence; stop() has then already dealt
            // with the step, and going on would stop it twice.
            if (_target == nullptr) {
                return;
            }
            action->stop();
            ++_current;
            _currentStarted = false;
            continue;
        }
        // For steps of 1 and 2 seconds, 1.5 seconds finishes the first and gives the second (1.5 -
        // 1) / 2 = 0.25.
        const double local = end > start ? (now - start) / (end - start) : 1.0;
        action->update(static_cast<float>(std::clamp(local, 0.0, 1.0)));
        return;
    }
}

void Sequence::stop()
{
    if (_current < _actions.size() && _currentStarted) {
        // Cleared before the call, so a nested stop() does not stop the same step again.
        _currentStarted = false;
        _actions[_current]->stop();
    }
    ActionInterval::stop();
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* action : _actions) {
        copies.push_back(action->clone());
    }
    return create(copies);
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One step without a reverse makes the whole sequence irreversible.
        if (r == nullptr) {
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

} // namespace engine
