/*
 * Ties a joint to its two bodies and to at most one Chipmunk space. init registers the joint with
 * both bodies, ensureConstraint builds the constraint on demand, and syncWithSpace moves it into
 * or out of a space. _world is the wanted membership and _spaceOwner the actual one; the
 * constraint has to leave its space before it is freed.
 */
#include "engine/physics/PhysicsJoint.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

namespace engine {

bool PhysicsJoint::init(PhysicsBody* a, PhysicsBody* b)
{
    if (!a || !b) {
        logPhysicsError("joint needs two bodies");
        return false;
    }
    if (a == b) {
        logPhysicsError("joint needs two different bodies");
        return false;
    }
    _bodyA = a;
    _bodyB = b;
    // Registration waits until both checks have passed, so a failed init leaves the body pointers
    // null and the destructor has nothing to undo.
    a->addJoint(this);
    b->addJoint(this);
    return true;
}

PhysicsJoint::~PhysicsJoint()
{
    if (_spaceOwner) {
        cpSpaceRemoveConstraint(_spaceOwner->chipmunkSpace(), _constraint);
        _spaceOwner = nullptr;
    }
    freeConstraint();
    if (_bodyA) _bodyA->removeJoint(this);
    if (_bodyB) _bodyB->removeJoint(this);
}

void PhysicsJoint::setMaxForce(float force)
{
    // NaN compares false with everything, so the sign test alone would let it through.
    if (std::isnan(force) || force < 0.0f) {
        logPhysicsError("joint max force must not be negative; 0 used");
        force = 0.0f;
    }
    _maxForce = force;
    if (_constraint) cpConstraintSetMaxForce(_constraint, _maxForce);
}

void PhysicsJoint::setCollisionEnable(bool enable)
{
    _collisionEnabled = enable;
    if (_constraint) cpConstraintSetCollideBodies(_constraint, enable ? cpTrue : cpFalse);
}

void PhysicsJoint::removeFromWorld()
{
    if (_world) _world->removeJoint(this);
}

bool PhysicsJoint::ensureConstraint()
{
    if (_constraint) return true;
    if (!_bodyA || !_bodyB) return false;
    _constraint = createConstraint();
    if (!_constraint) return false;
    cpConstraintSetUserData(_constraint, this);
    // Settings made before the constraint existed were only stored in the fields, so they are
    // copied over here.
    cpConstraintSetMaxForce(_constraint, _maxForce);
    cpConstraintSetCollideBodies(_constraint, _collisionEnabled ? cpTrue : cpFalse);
    return true;
}

bool PhysicsJoint::isSolvable() const
{
    // Chipmunk aborts on a constraint between two bodies that nothing can move ("Unsolvable
    // constraint"), so such a joint stays out of its space until one of them is dynamic again.
    auto dynamic = [](const PhysicsBody* body) {
        return body && cpBodyGetType(body->chipmunkBody()) == CP_BODY_TYPE_DYNAMIC;
    };
    return dynamic(_bodyA) || dynamic(_bodyB);
}

void PhysicsJoint::syncWithSpace()
{
    // A joint moved from one world to another passes through both branches below: out of the old
    // space first, then into the new one.
    PhysicsWorld* wanted = _world && _constraint && isSolvable() ? _world : nullptr;
    if (_spaceOwner && _spaceOwner != wanted) {
        cpSpaceRemoveConstraint(_spaceOwner->chipmunkSpace(), _constraint);
        _spaceOwner = nullptr;
    }
    if (wanted && !_spaceOwner) {
        cpSpaceAddConstraint(wanted->chipmunkSpace(), _constraint);
        _spaceOwner = wanted;
    }
}

// Only the surviving body is told to drop the joint. With both pointers null, ensureConstraint
// fails from then on and the destructor skips the bodies.
void PhysicsJoint::onBodyDestroyed(PhysicsBody* body)
{
    // A body is destroyed only after it has left its world, and its joints left with it.
    freeConstraint();
    PhysicsBody* other = body == _bodyA ? _bodyB : _bodyA;
    if (other) other->removeJoint(this);
    _bodyA = nullptr;
    _bodyB = nullptr;
}

void PhysicsJoint::freeConstraint()
{
    if (_constraint) cpConstraintFree(_constraint);
    _constraint = nullptr;
}

} // namespace engine
