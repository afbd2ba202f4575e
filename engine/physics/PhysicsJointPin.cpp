/*
 * Joins two bodies at one scene point by giving each an anchor there. create only checks and
 * stores the point; createConstraint converts it later, using the poses the bodies have at that
 * moment.
 */
#include "engine/physics/PhysicsJointPin.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsLog.h"

#include <chipmunk/chipmunk.h>

#include <cmath>
#include <new>

namespace engine {

PhysicsJointPin* PhysicsJointPin::create(PhysicsBody* a, PhysicsBody* b, const Vec2& pivot)
{
    if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y)) {
        logPhysicsError("pin joint with a non-finite point");
        return nullptr;
    }
    auto* joint = new (std::nothrow) PhysicsJointPin();
    if (!joint) return nullptr;
    joint->_pivot = pivot;
    if (!joint->init(a, b)) {
        delete joint;
        return nullptr;
    }
    joint->autorelease();
    return joint;
}

cpConstraint* PhysicsJointPin::createConstraint()
{
    cpBody* a = getBodyA()->chipmunkBody();
    cpBody* b = getBodyB()->chipmunkBody();
    cpVect pivot = cpv(_pivot.x, _pivot.y);
    // An unrotated body at (10, 0) with the pivot at (12, 0) gets the local anchor (2, 0).
    return cpPivotJointNew2(a, b, cpBodyWorldToLocal(a, pivot), cpBodyWorldToLocal(b, pivot));
}

} // namespace engine
