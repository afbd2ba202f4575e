/*
 * Changes nothing on the node: the update is empty, so the duration is the whole effect and the
 * reverse is simply an equal delay.
 */
#include "engine/actions/Delay.h"

#include <new>

namespace engine {

Delay* Delay::create(float duration)
{
    Delay* action = new (std::nothrow) Delay();
    if (action == nullptr) {
        return nullptr;
    }
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

void Delay::update(float) {}

Delay* Delay::clone() const { return create(_duration); }

Delay* Delay::reverse() const { return clone(); }

} // namespace engine
