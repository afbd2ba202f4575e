/*
 * Runs several actions side by side on one target, converting shared progress into each action's
 * own progress. create() retains the actions, and the longest duration becomes the duration of the
 * whole. _finished holds one flag per action: startWithTarget() clears them, update() skips
 * flagged actions, and both update() and stop() set them so that an action is not stopped twice in
 * a run.
 */
#include "engine/actions/Spawn.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <new>

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    Spawn* spawn = new (std::nothrow) Spawn();
    if (spawn == nullptr) {
        return nullptr;
    }
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr) {
            continue;
        }
        action->retain();
        spawn->_actions.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    spawn->_finished.assign(spawn->_actions.size(), false);
    spawn->initWithDuration(longest);
    spawn->autorelease();
    return spawn;
}

Spawn::~Spawn()
{
    for (FiniteTimeAction* action : _actions) {
        action->release();
    }
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Clearing the flags lets the same object run again after an earlier run has finished.
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions) {
        action->startWithTarget(target);
    }
}

void Spawn::update(float t)
{
    const double now = static_cast<double>(t) * _duration;
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        // Checked before each action, because an earlier one in this same pass may have stopped
        // the spawn.
        if (_target == nullptr) {
            return;
        }
        if (_finished[i]) {
            continue;
        }
        FiniteTimeAction* action = _actions[i];
        const float d = action->getDuration();
        // With durations 1 and 2, t = 0.75 means 1.5 seconds: the first action gets 1 and ends,
        // the second gets 0.75. Testing d <= 0 here also keeps the division below from dividing by
        // zero.
        const bool ends = t >= 1.0f || d <= 0.0f || now + TIME_TOLERANCE >= d;
        action->update(ends ? 1.0f : static_cast<float>(now / d));
        // If the update stopped the spawn, stop() has already flagged and stopped this action.
        if (ends && _target != nullptr) {
            _finished[i] = true;
            action->stop();
        }
    }
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_finished[i]) {
            // Flagged before the call, so that a nested stop() passes over this action.
            _finished[i] = true;
            _actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* action : _actions) {
        copies.push_back(action->clone());
    }
    return create(copies);
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (const FiniteTimeAction* action : _actions) {
        FiniteTimeAction* r = action->reverse();
        if (r == nullptr) {
            return nullptr;
        }
        // Forward, a short action ends early, so mirrored in time it must start late. Of durations
        // 1 and 3, the shorter reverse waits 2 seconds and both end at 3.
        const float lead = _duration - action->getDuration();
        if (lead > 0.0f) {
            r = Sequence::create(Delay::create(lead), r);
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

} // namespace engine
