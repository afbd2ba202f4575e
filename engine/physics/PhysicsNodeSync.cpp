#include "engine/physics/PhysicsNodeSync.h"

namespace engine {

// Filled in once the scene graph is available on this branch.
void PhysicsNodeSync::nodeToBody(PhysicsBody*) {}
void PhysicsNodeSync::bodyToNode(PhysicsBody*) {}

} // namespace engine
