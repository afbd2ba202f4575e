/*
 * Supplies defaults for actions: done at once, no effect per step, target stored without retaining
 * it.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target)
{
    _originalTarget = target;
    _target = target;
}

// Leaves _originalTarget set, so getOriginalTarget() still answers after the stop.
void Action::stop() { _target = nullptr; }

bool Action::isDone() const { return true; }

void Action::step(float) {}

void Action::update(float) {}

} // namespace engine
