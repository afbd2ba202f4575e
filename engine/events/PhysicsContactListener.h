#pragma once

#include "engine/events/EventListener.h"

#include <functional>

namespace engine {

class PhysicsContact;

// Registration point for contact callbacks of the physics world. The physics module calls
// `EventDispatcher::dispatchPhysicsContactBegin` from inside its step: every active listener
// runs, in priority order, and the pair collides only if every one returned true. Listeners
// bound to a paused or off-scene node are skipped; hidden nodes still get contacts.
class PhysicsContactListener : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__physics_contact";

    static PhysicsContactListener* create();

    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<void(PhysicsContact&)> onContactSeparate;

private:
    PhysicsContactListener();
};

} // namespace engine
