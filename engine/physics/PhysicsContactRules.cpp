/*
 * Decides from two shapes' groups, masks and sensor flags whether the pair reports a contact and,
 * separately, whether it pushes; swapping the two shapes gives the same answer.
 */
#include "engine/physics/PhysicsContactRules.h"

#include "engine/physics/PhysicsShape.h"

namespace engine {

namespace {
bool sameNegativeGroup(const PhysicsShape& a, const PhysicsShape& b)
{
    return a.getGroup() < 0 && a.getGroup() == b.getGroup();
}
} // namespace

bool PhysicsContactRules::notifies(const PhysicsShape& a, const PhysicsShape& b)
{
    if (sameNegativeGroup(a, b)) return false;
    return (a.categoryBits() & b.contactTestBits()) != 0 && (b.categoryBits() & a.contactTestBits()) != 0;
}

bool PhysicsContactRules::collides(const PhysicsShape& a, const PhysicsShape& b)
{
    if (a.isSensor() || b.isSensor()) return false;
    if (sameNegativeGroup(a, b)) return false;
    // Tested before the masks, so two shapes in group 3 collide even with collision masks of 0.
    if (a.getGroup() > 0 && a.getGroup() == b.getGroup()) return true;
    return (a.categoryBits() & b.collisionBits()) != 0 && (b.categoryBits() & a.collisionBits()) != 0;
}

} // namespace engine
