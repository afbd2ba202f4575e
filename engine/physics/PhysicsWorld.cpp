/*
 * Runs a Chipmunk space for a set of bodies and joints and keeps it matched to the scene's nodes.
 * Membership lives in two places: the vectors and `_world` change at once, while Chipmunk's side
 * follows through syncWithSpace, which has to wait in the dirty lists while `_locked` is set.
 * Contact callbacks run inside cpSpaceStep, so they may change the vectors in the middle of a
 * substep, and stepOnce flushes the waiting changes right after it. Each entry in the four lists
 * holds one retain, paid back by one release when the entry goes.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsContactRules.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsNodeSync.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsStepPlan.h"
#include "engine/scene/Node.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>

namespace engine {

PhysicsWorld::PhysicsWorld()
{
    _space = cpSpaceNew();
    // Space damping stays 1: damping is per body. Collision slop and bias keep Chipmunk's
    // defaults, so that bodies spawned on top of each other separate gently.
    cpSpaceSetGravity(_space, cpvzero);
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(_space);
    // The default handler serves the shape pairs that have no handler of their own. Its user data
    // leads the static callback back to this object, so the world must stay at one address.
    handler->beginFunc = &PhysicsWorld::beginCallback;
    handler->userData = this;
}

PhysicsWorld::~PhysicsWorld()
{
    // Joints first: a constraint must leave the space before its bodies can.
    for (PhysicsJoint* joint : _joints) {
        // The same order as in removeJoint: the back pointer is cleared, then the sync runs, and
        // the release comes last because it may free the joint.
        joint->_world = nullptr;
        joint->syncWithSpace();
        joint->release();
    }
    _joints.clear();
    // A joint can be in both lists with one retain for each, so the loop above cannot have freed
    // one that still waits here.
    for (PhysicsJoint* joint : _dirtyJoints) {
        joint->syncWithSpace();
        joint->release();
    }
    _dirtyJoints.clear();
    for (PhysicsBody* body : _bodies) {
        body->_world = nullptr;
        body->syncWithSpace();
        body->release();
    }
    _bodies.clear();
    for (PhysicsBody* body : _dirtyBodies) {
        body->syncWithSpace();
        body->release();
    }
    _dirtyBodies.clear();
    // The space goes last, since the syncs above may still need to take things out of it.
    cpSpaceFree(_space);
}

void PhysicsWorld::setGravity(const Vec2& gravity)
{
    // A NaN or infinity would spread through the velocities into every moving body's pose. A
    // refused value leaves the former gravity in force.
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        logPhysicsError("non-finite gravity ignored");
        return;
    }
    _gravity = gravity;
    cpSpaceSetGravity(_space, cpv(gravity.x, gravity.y));
}

void PhysicsWorld::setSpeed(float speed)
{
    // Zero passes: the step plan then has no substeps, and a frame only syncs poses.
    if (!std::isfinite(speed) || speed < 0.0f) {
        logPhysicsError("world speed must be finite and not negative; ignored");
        return;
    }
    _speed = speed;
}

// --- bodies -----------------------------------------------------------------------------------

bool PhysicsWorld::addBody(PhysicsBody* body)
{
    if (!body) {
        logPhysicsError("adding a null body to the world");
        return false;
    }
    if (body->_world == this) {
        logPhysicsError("body is already in this world");
        return false;
    }
    if (body->_world != nullptr) {
        logPhysicsError("body belongs to another world");
        return false;
    }
    // This retain belongs to the entry in `_bodies`; removeBody or the destructor gives it back.
    body->retain();
    _bodies.push_back(body);
    body->_world = this;
    // The node's pose goes in before the sync is requested, so that the body does not enter the
    // simulation at an outdated place.
    if (body->getNode()) PhysicsNodeSync::nodeToBody(body);
    body->requestSync();
    return true;
}

void PhysicsWorld::removeBody(PhysicsBody* body)
{
    if (!body || body->_world != this) return;
    // The loop walks a copy, because removeJoint may drop the last reference to a joint and the
    // body's own list could change meanwhile.
    for (PhysicsJoint* joint : std::vector<PhysicsJoint*>(body->getJoints())) {
        if (joint->_world == this) removeJoint(joint);
    }
    // `_world == this` goes hand in hand with an entry in `_bodies`, so the result of find is used
    // unchecked. Erasing keeps the others in order of addition.
    _bodies.erase(std::find(_bodies.begin(), _bodies.end(), body));
    body->_world = nullptr;
    body->requestSync();
    // If the body was put on the dirty list, that list's own retain keeps it alive past this
    // release until the flush.
    body->release();
}

void PhysicsWorld::removeAllBodies()
{
    while (!_bodies.empty()) removeBody(_bodies.back());
}

PhysicsBody* PhysicsWorld::getBody(int tag) const
{
    // Tags need not be unique: the body added first wins.
    for (PhysicsBody* body : _bodies) {
        if (body->getTag() == tag) return body;
    }
    return nullptr;
}

// --- joints -----------------------------------------------------------------------------------

bool PhysicsWorld::addJoint(PhysicsJoint* joint)
{
    if (!joint) {
        logPhysicsError("adding a null joint to the world");
        return false;
    }
    if (joint->_world != nullptr) {
        logPhysicsError("joint is already in a world");
        return false;
    }
    PhysicsBody* a = joint->getBodyA();
    PhysicsBody* b = joint->getBodyB();
    if (!a || !b) {
        logPhysicsError("joint whose body is gone cannot be added");
        return false;
    }
    if (a->getWorld() != this || b->getWorld() != this) {
        logPhysicsError("joint's bodies must both be in this world");
        return false;
    }
    // Done before the joint is retained or listed, so a failure leaves the world as it was.
    if (!joint->ensureConstraint()) {
        logPhysicsError("joint could not be set up");
        return false;
    }
    joint->retain();
    _joints.push_back(joint);
    joint->_world = this;
    // Chipmunk does not accept constraints being added or removed while it steps, so the change
    // waits for flushDeferred.
    if (_locked) deferSync(joint);
    else joint->syncWithSpace();
    return true;
}

void PhysicsWorld::removeJoint(PhysicsJoint* joint)
{
    if (!joint || joint->_world != this) return;
    _joints.erase(std::find(_joints.begin(), _joints.end(), joint));
    joint->_world = nullptr;
    if (_locked) deferSync(joint);
    else joint->syncWithSpace();
    joint->release();
}

void PhysicsWorld::removeAllJoints()
{
    while (!_joints.empty()) removeJoint(_joints.back());
}

// --- deferred changes ---------------------------------------------------------------------------

void PhysicsWorld::deferSync(PhysicsBody* body)
{
    // One entry is enough however often the body changes, because the sync runs once, at the
    // flush. A joint added and removed in the same callback likewise waits once, with `_world`
    // already null.
    if (std::find(_dirtyBodies.begin(), _dirtyBodies.end(), body) != _dirtyBodies.end()) return;
    body->retain();
    _dirtyBodies.push_back(body);
}

void PhysicsWorld::deferSync(PhysicsJoint* joint)
{
    if (std::find(_dirtyJoints.begin(), _dirtyJoints.end(), joint) != _dirtyJoints.end()) return;
    joint->retain();
    _dirtyJoints.push_back(joint);
}

void PhysicsWorld::flushDeferred()
{
    // Joints before bodies: a constraint must leave the space before a body it holds is freed.
    while (!_dirtyJoints.empty() || !_dirtyBodies.empty()) {
        // The lists are swapped into locals, so a sync or release that queues more work does not
        // disturb these loops; the outer loop picks it up in another round.
        std::vector<PhysicsJoint*> joints;
        joints.swap(_dirtyJoints);
        for (PhysicsJoint* joint : joints) joint->syncWithSpace();
        std::vector<PhysicsBody*> bodies;
        bodies.swap(_dirtyBodies);
        for (PhysicsBody* body : bodies) body->syncWithSpace();
        // Releases wait until both kinds are synced, so no joint or body from this round is freed
        // while another may still refer to it.
        for (PhysicsJoint* joint : joints) joint->release();
        for (PhysicsBody* body : bodies) body->release();
    }
}

// --- stepping -----------------------------------------------------------------------------------

void PhysicsWorld::update(float dt)
{
    if (!std::isfinite(dt) || dt < 0.0f) {
        logPhysicsError("frame time must be finite and not negative; frame skipped");
        return;
    }
    if (_locked) {
        // From a contact callback: Chipmunk cannot step a space that is already stepping.
        logPhysicsError("world updated from inside its own step; ignored");
        return;
    }
    syncNodesToBodies();
    // For example, 0.02 s at speed 2 is 0.04 s; 0.04 x 60 = 2.4 rounds up to three substeps of
    // about 0.0133 s.
    PhysicsStepPlan plan = PhysicsStepPlan::forTime(static_cast<double>(dt) * _speed);
    for (int i = 0; i < plan.count; ++i) stepOnce(plan.step);
    syncBodiesToNodes();
}

void PhysicsWorld::stepOnce(double dt)
{
    // The flag covers cpSpaceStep alone. It must be down before the flush, which changes the
    // space, and flushing after each substep keeps a body removed in one from taking part in the
    // next.
    _locked = true;
    cpSpaceStep(_space, dt);
    _locked = false;
    ++_substeps;
    flushDeferred();
}

void PhysicsWorld::syncNodesToBodies()
{
    // An index with the size read afresh stays valid if the vector reallocates during the loop.
    for (size_t i = 0; i < _bodies.size(); ++i) {
        PhysicsBody* body = _bodies[i];
        if (body->getNode()) PhysicsNodeSync::nodeToBody(body);
    }
    // Whatever the node poses put on the dirty lists reaches Chipmunk before the first substep,
    // and also in a frame without substeps.
    flushDeferred();
}

void PhysicsWorld::syncBodiesToNodes()
{
    for (size_t i = 0; i < _bodies.size(); ++i) {
        PhysicsBody* body = _bodies[i];
        // Static and kinematic bodies follow their nodes, so their poses go one way only.
        if (body->getNode() && cpBodyGetType(body->chipmunkBody()) == CP_BODY_TYPE_DYNAMIC) {
            PhysicsNodeSync::bodyToNode(body);
        }
    }
}

// --- contacts -----------------------------------------------------------------------------------

unsigned char PhysicsWorld::beginCallback(cpArbiter* arbiter, cpSpace* /*space*/, void* data)
{
    // After cpFalse, Chipmunk ignores the pair until the shapes separate, so the answer holds for
    // the whole contact and not just for this substep.
    return static_cast<PhysicsWorld*>(data)->onContactBegin(arbiter) ? cpTrue : cpFalse;
}

bool PhysicsWorld::onContactBegin(cpArbiter* arbiter)
{
    cpShape* a = nullptr;
    cpShape* b = nullptr;
    cpArbiterGetShapes(arbiter, &a, &b);
    auto* shapeA = static_cast<PhysicsShape*>(cpShapeGetUserData(a));
    auto* shapeB = static_cast<PhysicsShape*>(cpShapeGetUserData(b));
    if (!shapeA || !shapeB) return false;
    PhysicsBody* bodyA = shapeA->getBody();
    PhysicsBody* bodyB = shapeB->getBody();
    // A body (or shape) taken out during this step reports nothing more.
    if (!bodyA || !bodyB || bodyA->getWorld() != this || bodyB->getWorld() != this) return false;
    // A shape can be taken off a body that stays in the world, so the body's own list is asked as
    // well.
    if (std::find(bodyA->getShapes().begin(), bodyA->getShapes().end(), shapeA) == bodyA->getShapes().end()) return false;
    if (std::find(bodyB->getShapes().begin(), bodyB->getShapes().end(), shapeB) == bodyB->getShapes().end()) return false;

    bool collide = PhysicsContactRules::collides(*shapeA, *shapeB);
    // Pairs nobody asked to hear about are settled by the rules alone, without building a contact.
    if (!PhysicsContactRules::notifies(*shapeA, *shapeB)) return collide;

    PhysicsContact contact(shapeA, shapeB);
    PhysicsContact::ContactData data;
    cpContactPointSet set = cpArbiterGetContactPointSet(arbiter);
    data.count = std::min(set.count, PhysicsContact::ContactData::MAX_POINTS);
    for (int i = 0; i < data.count; ++i) {
        // Chipmunk gives points in world coordinates; pointA lies on the surface of the first
        // shape, and the normal points from the first shape to the second.
        data.points[i] = Vec2(static_cast<float>(set.points[i].pointA.x), static_cast<float>(set.points[i].pointA.y));
    }
    data.normal = Vec2(static_cast<float>(set.normal.x), static_cast<float>(set.normal.y));
    contact.setContactData(data);

    // Listeners may remove these bodies and their nodes; all stay alive until the verdict is in.
    RefPtr<PhysicsBody> keepBodyA(bodyA);
    RefPtr<PhysicsBody> keepBodyB(bodyB);
    RefPtr<Node> keepNodeA(bodyA->getNode());
    RefPtr<Node> keepNodeB(bodyB->getNode());
    // Dispatched before the two answers are combined, so listeners also hear of pairs that only
    // notify. They can veto a collision but cannot force one: collide false with verdict true
    // still gives false.
    bool verdict = dispatchContactBegin(contact);
    return collide && verdict;
}

bool PhysicsWorld::dispatchContactBegin(PhysicsContact& contact)
{
    // A handler set here replaces the director's dispatcher for this world; the two never both
    // run.
    if (_contactBeginHandler) return _contactBeginHandler(contact);
    return Director::getInstance()->getEventDispatcher()->dispatchPhysicsContactBegin(contact);
}

} // namespace engine
