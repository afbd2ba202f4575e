/*
 * Wraps one Chipmunk body and keeps it in line with a world that may be in the middle of a step.
 * Changes of type, mass, shapes or world are recorded in members first; requestSync then applies
 * them through syncWithSpace, or has a locked world defer that. _world is the world the body
 * should be in and _spaceOwner the one whose space holds it now, and the two can differ until the
 * next sync. Velocities go straight to the Chipmunk body, while forces add up here and are
 * integrated in Chipmunk's velocity callback.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsShapeBox.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/physics/PhysicsShapeEdge.h"
#include "engine/physics/PhysicsShapePolygon.h"
#include "engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// A NaN or infinity in one body can spread to others through contacts, so the setters check with
// this before calling Chipmunk.
bool finite(const Vec2& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Positive and finite, or infinite (an immovable body); never zero, negative or NaN.
bool validMassValue(float v)
{
    return v > 0.0f && !std::isnan(v);
}

cpBodyType chipmunkTypeFor(bool dynamic, float mass)
{
    // Infinite mass wins over the dynamic flag: the body moves by its set velocity but is not
    // pushed by others.
    if (std::isinf(mass)) return CP_BODY_TYPE_KINEMATIC;
    return dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_STATIC;
}

float dampingFactor(float damping, double dt)
{
    // Linear decay per step: damping 0.5 at 1/60 s keeps about 0.992 of the velocity. Without the
    // lower bound, damping 100 would give about -0.67 and reverse the motion; the upper bound
    // keeps negative damping from adding speed.
    double f = 1.0 - static_cast<double>(damping) * dt;
    return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

} // namespace

PhysicsBody::PhysicsBody() = default;

PhysicsBody::~PhysicsBody()
{
    // Walks a copy, because a joint that answers by calling removeJoint changes _joints during the
    // loop.
    for (PhysicsJoint* joint : std::vector<PhysicsJoint*>(_joints)) joint->onBodyDestroyed(this);
    _joints.clear();
    // The space holds plain pointers to the body and its shapes, so they must leave it before
    // anything is freed.
    if (_spaceOwner) detachFromSpace();
    // Shapes still waiting for a sync hold the reference taken in addShape, just like those in
    // _shapes.
    for (PhysicsShape* shape : _shapesLeaving) {
        shape->detach();
        shape->release();
    }
    for (PhysicsShape* shape : _shapes) {
        shape->detach();
        shape->release();
    }
    // Freed last, after the shapes attached to it have been detached.
    if (_cpBody) cpBodyFree(_cpBody);
}

bool PhysicsBody::init(float mass, float moment)
{
    // Placeholder values; applyMassAndMoment replaces them for a dynamic body.
    _cpBody = cpBodyNew(1.0, 1.0);
    if (!_cpBody) return false;
    // Lets velocityUpdate, which receives only the Chipmunk body, find this object.
    cpBodySetUserData(_cpBody, this);
    cpBodySetVelocityUpdateFunc(_cpBody, &PhysicsBody::velocityUpdate);
    // Zero fails the check and leaves the member as it is, which is how create() without arguments
    // asks for no mass or moment of its own.
    if (validMassValue(mass)) _mass = mass;
    if (validMassValue(moment)) _moment = moment;
    // The type comes first, since applyMassAndMoment does nothing unless the body is already
    // dynamic.
    applyType();
    applyMassAndMoment();
    return true;
}

PhysicsBody* PhysicsBody::create()
{
    auto* body = new (std::nothrow) PhysicsBody();
    if (body && body->init(0.0f, 0.0f)) {
        body->autorelease();
        return body;
    }
    // Covers both failures: delete accepts null, and the destructor skips a Chipmunk body that was
    // never made.
    delete body;
    return nullptr;
}

PhysicsBody* PhysicsBody::create(float mass, float moment)
{
    // Zero is refused here, unlike in the version without arguments, where it stands for values to
    // be worked out.
    if (!validMassValue(mass) || !validMassValue(moment)) {
        logPhysicsError("body mass and moment must be positive (or infinite)");
        return nullptr;
    }
    auto* body = new (std::nothrow) PhysicsBody();
    if (body && body->init(mass, moment)) {
        body->autorelease();
        return body;
    }
    delete body;
    return nullptr;
}

PhysicsBody* PhysicsBody::createWithShape(PhysicsShape* shape, bool dynamic)
{
    // Lets the factories below pass on a shape's result unchecked: a null shape gives a null body.
    if (!shape) return nullptr;
    PhysicsBody* body = create();
    if (!body) return nullptr;
    body->setDynamic(dynamic);
    body->addShape(shape);
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset)
{
    return createWithShape(PhysicsShapeCircle::create(radius, material, offset), true);
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset)
{
    return createWithShape(PhysicsShapeBox::create(size, material, offset), true);
}

PhysicsBody* PhysicsBody::createPolygon(const Vec2* points, int count, const PhysicsMaterial& material, const Vec2& offset)
{
    return createWithShape(PhysicsShapePolygon::create(points, count, material, offset), true);
}

PhysicsBody* PhysicsBody::createEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material, float border)
{
    // The edge factories make static bodies, while the circle, box and polygon ones make dynamic
    // bodies.
    return createWithShape(PhysicsShapeEdge::createSegment(a, b, material, border), false);
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border, const Vec2& offset)
{
    return createWithShape(PhysicsShapeEdge::createBox(size, material, border, offset), false);
}

PhysicsBody* PhysicsBody::createEdgePolygon(const Vec2* points, int count, const PhysicsMaterial& material, float border)
{
    return createWithShape(PhysicsShapeEdge::createPolygon(points, count, material, border), false);
}

PhysicsBody* PhysicsBody::createEdgeChain(const Vec2* points, int count, const PhysicsMaterial& material, float border)
{
    return createWithShape(PhysicsShapeEdge::createChain(points, count, material, border), false);
}

// --- shapes ---------------------------------------------------------------------------------

bool PhysicsBody::addShape(PhysicsShape* shape, bool addMassAndMoment)
{
    if (!shape) {
        logPhysicsError("adding a null shape to a body");
        return false;
    }
    // A shape belongs to one body at a time and must be removed from the old one first.
    if (shape->getBody() != nullptr) {
        logPhysicsError("shape is already on a body");
        return false;
    }
    // This reference is given back in removeShape, in syncWithSpace for a delayed removal, or in
    // the destructor.
    shape->retain();
    _shapes.push_back(shape);
    // A shape added late takes on the scale already given to the others.
    shape->setScale(_scaleX, _scaleY);
    shape->attach(this, _cpBody);
    // Mass 2 plus a shape of 3 gives 5. An infinite mass or moment stays infinite, and an infinite
    // mass leaves the moment alone too.
    if (addMassAndMoment && !std::isinf(_mass)) {
        _mass += shape->getMass();
        if (!std::isinf(_moment)) _moment += shape->getMoment();
    }
    requestSync();
    return true;
}

void PhysicsBody::removeShape(PhysicsShape* shape, bool reduceMassAndMoment)
{
    auto it = std::find(_shapes.begin(), _shapes.end(), shape);
    // Also the way out for a shape that was already removed and is only waiting to leave the
    // space.
    if (it == _shapes.end()) return;
    _shapes.erase(it);
    if (reduceMassAndMoment && !std::isinf(_mass)) {
        // Stops at zero, which is a valid state: the effective mass is then 1, and a zero moment
        // is worked out from the shapes.
        _mass = std::max(0.0f, _mass - shape->getMass());
        if (!std::isinf(_moment)) _moment = std::max(0.0f, _moment - shape->getMoment());
    }
    // Such a shape is no longer in the list but keeps its body and its reference until
    // syncWithSpace finishes the removal.
    if (shape->isInSpace() && !canChangeChipmunkNow()) {
        // Chipmunk forbids removing shapes during a step; the world finishes this after it.
        _shapesLeaving.push_back(shape);
        requestSync();
        return;
    }
    if (shape->isInSpace()) shape->removeFromSpace(_spaceOwner->chipmunkSpace());
    shape->detach();
    // May destroy the shape, so it comes after the last use of it.
    shape->release();
    requestSync();
}

// Ends even during a step, because removeShape takes the shape off the list before it decides
// whether to delay the rest.
void PhysicsBody::removeAllShapes(bool reduceMassAndMoment)
{
    while (!_shapes.empty()) removeShape(_shapes.back(), reduceMassAndMoment);
}

PhysicsShape* PhysicsBody::getShape(int tag) const
{
    // With equal tags, the shape added first is returned.
    for (PhysicsShape* shape : _shapes) {
        if (shape->getTag() == tag) return shape;
    }
    return nullptr;
}

// --- type, mass, degrees of freedom -----------------------------------------------------------

void PhysicsBody::setDynamic(bool dynamic)
{
    if (_dynamic == dynamic) return;
    _dynamic = dynamic;
    requestSync();
}

bool PhysicsBody::isKinematic() const
{
    // Asks Chipmunk rather than the members, so a change still waiting for its sync does not show
    // yet.
    return cpBodyGetType(_cpBody) == CP_BODY_TYPE_KINEMATIC;
}

void PhysicsBody::setRotationEnable(bool enable)
{
    if (_rotationEnabled == enable) return;
    _rotationEnabled = enable;
    // Stops the present spin at once; the sync then gives the body an infinite moment, so that
    // contacts cannot turn it.
    if (!enable) cpBodySetAngularVelocity(_cpBody, 0.0);
    requestSync();
}

void PhysicsBody::setMass(float mass)
{
    if (!validMassValue(mass)) {
        logPhysicsError("body mass must be positive (or infinite); ignored");
        return;
    }
    // May also change the type, as an infinite mass makes the body kinematic at the sync.
    _mass = mass;
    requestSync();
}

void PhysicsBody::setMoment(float moment)
{
    if (!validMassValue(moment)) {
        logPhysicsError("body moment must be positive (or infinite); ignored");
        return;
    }
    _moment = moment;
    requestSync();
}

float PhysicsBody::shapesMomentAtMass(float mass) const
{
    double area = 0.0;
    for (PhysicsShape* shape : _shapes) area += shape->getArea();
    // Edges alone have no area to share the mass over; zero tells getEffectiveMoment to use its
    // fallback.
    if (!(area > 0.0)) return 0.0f;
    double moment = 0.0;
    for (PhysicsShape* shape : _shapes) {
        // The mass is shared out by area: mass 6 over areas 1 and 2 gives the shapes 2 and 4.
        moment += shape->momentForMass(static_cast<float>(mass * shape->getArea() / area));
    }
    return static_cast<float>(moment);
}

float PhysicsBody::getEffectiveMass() const
{
    if (chipmunkTypeFor(_dynamic, _mass) != CP_BODY_TYPE_DYNAMIC) return INFINITE_MASS;
    // A dynamic body needs a positive mass, so one without its own gets 1.
    return _mass > 0.0f ? _mass : 1.0f;
}

float PhysicsBody::getEffectiveMoment() const
{
    if (chipmunkTypeFor(_dynamic, _mass) != CP_BODY_TYPE_DYNAMIC) return INFINITE_MASS;
    if (!_rotationEnabled) return INFINITE_MASS;
    // An explicit or summed moment goes before one worked out from the shapes.
    if (_moment > 0.0f) return _moment;
    float mass = getEffectiveMass();
    float moment = shapesMomentAtMass(mass);
    // A body without area (no shapes, or edges only) still needs a positive moment.
    return moment > 0.0f && std::isfinite(moment) ? moment : mass;
}

void PhysicsBody::applyType()
{
    cpBodyType wanted = chipmunkTypeFor(_dynamic, _mass);
    if (cpBodyGetType(_cpBody) != wanted) cpBodySetType(_cpBody, wanted);
}

void PhysicsBody::applyMassAndMoment()
{
    // Chipmunk refuses to set mass or moment on static and kinematic bodies. A body that turns
    // dynamic again needs both set anew, so this must follow applyType.
    if (cpBodyGetType(_cpBody) != CP_BODY_TYPE_DYNAMIC) return;
    cpBodySetMass(_cpBody, getEffectiveMass());
    cpBodySetMoment(_cpBody, getEffectiveMoment());
}

// --- damping and limits -------------------------------------------------------------------------

void PhysicsBody::setLinearDamping(float damping)
{
    if (!std::isfinite(damping)) {
        logPhysicsError("non-finite linear damping ignored");
        return;
    }
    // Read afresh at each velocity step, so no sync is needed; the same holds for the other
    // damping and limit setters.
    _linearDamping = damping;
}

void PhysicsBody::setAngularDamping(float damping)
{
    if (!std::isfinite(damping)) {
        logPhysicsError("non-finite angular damping ignored");
        return;
    }
    _angularDamping = damping;
}

void PhysicsBody::setVelocityLimit(float limit)
{
    // Infinity is accepted and limits nothing; zero or a negative value switches the limit off in
    // integrateVelocity.
    if (std::isnan(limit)) {
        logPhysicsError("NaN velocity limit ignored");
        return;
    }
    _velocityLimit = limit;
}

void PhysicsBody::setAngularVelocityLimit(float limit)
{
    if (std::isnan(limit)) {
        logPhysicsError("NaN angular velocity limit ignored");
        return;
    }
    _angularVelocityLimit = limit;
}

// --- velocity, impulses, forces -----------------------------------------------------------------

Vec2 PhysicsBody::getVelocity() const
{
    cpVect v = cpBodyGetVelocity(_cpBody);
    return Vec2(static_cast<float>(v.x), static_cast<float>(v.y));
}

void PhysicsBody::setVelocity(const Vec2& velocity)
{
    if (!finite(velocity)) {
        logPhysicsError("non-finite velocity ignored");
        return;
    }
    if (cpBodyGetType(_cpBody) == CP_BODY_TYPE_STATIC) return; // static bodies never move by themselves
    cpBodySetVelocity(_cpBody, cpv(velocity.x, velocity.y));
}

float PhysicsBody::getAngularVelocity() const
{
    return static_cast<float>(cpBodyGetAngularVelocity(_cpBody));
}

void PhysicsBody::setAngularVelocity(float radiansPerSecond)
{
    if (!std::isfinite(radiansPerSecond)) {
        logPhysicsError("non-finite angular velocity ignored");
        return;
    }
    if (cpBodyGetType(_cpBody) == CP_BODY_TYPE_STATIC) return;
    // With rotation off, any requested spin is stored as zero.
    cpBodySetAngularVelocity(_cpBody, _rotationEnabled ? radiansPerSecond : 0.0);
}

void PhysicsBody::applyImpulse(const Vec2& impulse, const Vec2& offset)
{
    if (!finite(impulse) || !finite(offset)) {
        logPhysicsError("non-finite impulse ignored");
        return;
    }
    if (cpBodyGetType(_cpBody) != CP_BODY_TYPE_DYNAMIC) return;
    // Worked out here rather than by Chipmunk so that a result that overflows is refused
    // instead of tripping Chipmunk's sanity checks.
    cpVect r = cpvrotate(cpBodyGetRotation(_cpBody), cpv(offset.x, offset.y));
    cpVect j = cpv(impulse.x, impulse.y);
    // Impulse over mass: an impulse of 10 on mass 2 adds 5 to the velocity.
    cpVect v = cpvadd(cpBodyGetVelocity(_cpBody), cpvmult(j, 1.0 / getEffectiveMass()));
    double w = cpBodyGetAngularVelocity(_cpBody);
    // The offset was given in the body's axes and has been turned into the world's, as the impulse
    // is. An arm of (1, 0), an impulse of (0, 4) and a moment of 2 add 2 radians per second,
    // counterclockwise.
    if (_rotationEnabled) w += cpvcross(r, j) / getEffectiveMoment();
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(w)) {
        logPhysicsError("impulse would give a non-finite velocity; ignored");
        return;
    }
    // Both values are written only after the check, so a refused impulse changes nothing.
    cpBodySetVelocity(_cpBody, v);
    cpBodySetAngularVelocity(_cpBody, w);
}

void PhysicsBody::applyLocalImpulse(const Vec2& impulse, const Vec2& offset)
{
    if (!finite(impulse)) {
        logPhysicsError("non-finite impulse ignored");
        return;
    }
    // Only the impulse is turned into world axes here; applyImpulse turns the offset itself and
    // checks that it is finite.
    cpVect j = cpvrotate(cpBodyGetRotation(_cpBody), cpv(impulse.x, impulse.y));
    applyImpulse(Vec2(static_cast<float>(j.x), static_cast<float>(j.y)), offset);
}

void PhysicsBody::applyForce(const Vec2& force, const Vec2& offset)
{
    if (!finite(force) || !finite(offset)) {
        logPhysicsError("non-finite force ignored");
        return;
    }
    cpVect r = cpvrotate(cpBodyGetRotation(_cpBody), cpv(offset.x, offset.y));
    // Forces add up over calls, and integrateVelocity reads the sums without clearing them, so
    // they act in each step until resetForces.
    _force = _force + force;
    // The arm is turned once, at the time of the call; the torque does not follow later turns of
    // the body.
    _torque += static_cast<float>(cpvcross(r, cpv(force.x, force.y)));
}

void PhysicsBody::applyTorque(float torque)
{
    if (!std::isfinite(torque)) {
        logPhysicsError("non-finite torque ignored");
        return;
    }
    _torque += torque;
}

void PhysicsBody::resetForces()
{
    _force = Vec2::zero();
    _torque = 0.0f;
}

// Chipmunk calls this for a body during a step. The damping of the whole space is ignored in
// favour of the body's own two values.
void PhysicsBody::velocityUpdate(cpBody* body, cpVect gravity, cpFloat /*damping*/, cpFloat dt)
{
    auto* self = static_cast<PhysicsBody*>(cpBodyGetUserData(body));
    if (self) self->integrateVelocity(gravity.x, gravity.y, dt);
}

void PhysicsBody::integrateVelocity(double gravityX, double gravityY, double dt)
{
    // A kinematic body keeps the velocity it was given, without gravity, forces, damping or
    // limits.
    if (cpBodyGetType(_cpBody) != CP_BODY_TYPE_DYNAMIC) return;
    double invMass = 1.0 / cpBodyGetMass(_cpBody);
    double invMoment = _rotationEnabled ? 1.0 / cpBodyGetMoment(_cpBody) : 0.0;
    double gx = _gravityEnabled ? gravityX : 0.0;
    double gy = _gravityEnabled ? gravityY : 0.0;

    cpVect v = cpBodyGetVelocity(_cpBody);
    double w = cpBodyGetAngularVelocity(_cpBody);
    // With gravity -10, force 10, mass 2 and dt 0.1, a velocity component changes by (-10 + 5) *
    // 0.1 = -0.5. Gravity is an acceleration and is not divided by mass.
    v.x += (gx + _force.x * invMass) * dt;
    v.y += (gy + _force.y * invMass) * dt;
    w += _torque * invMoment * dt;

    // Damping follows the acceleration and the limits come last, so the stored velocity does not
    // exceed them.
    v = cpvmult(v, dampingFactor(_linearDamping, dt));
    w *= dampingFactor(_angularDamping, dt);

    // Shortens the vector and keeps its direction: (6, 8) with a limit of 5 becomes (3, 4).
    if (_velocityLimit > 0.0f) v = cpvclamp(v, _velocityLimit);
    if (_angularVelocityLimit > 0.0f) w = std::clamp(w, -static_cast<double>(_angularVelocityLimit), static_cast<double>(_angularVelocityLimit));
    if (!_rotationEnabled) w = 0.0;

    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(w)) {
        // The flag keeps a body that overflows at each step from filling the log.
        if (!_reportedBadVelocity) logPhysicsError("body velocity overflowed; stopped");
        _reportedBadVelocity = true;
        v = cpvzero;
        w = 0.0;
    }
    cpBodySetVelocity(_cpBody, v);
    cpBodySetAngularVelocity(_cpBody, w);
}

// --- pose -----------------------------------------------------------------------------------------

Vec2 PhysicsBody::getPosition() const
{
    cpVect p = cpBodyGetPosition(_cpBody);
    return Vec2(static_cast<float>(p.x), static_cast<float>(p.y));
}

void PhysicsBody::setPosition(const Vec2& position)
{
    if (!finite(position)) {
        logPhysicsError("non-finite body position ignored");
        return;
    }
    cpBodySetPosition(_cpBody, cpv(position.x, position.y));
    // Chipmunk does not refresh the bounds of static shapes at each step, so without a reindex
    // collisions would still use the old place.
    if (cpBodyGetType(_cpBody) == CP_BODY_TYPE_STATIC) _needsReindex = true;
    requestSync();
}

float PhysicsBody::getRotation() const
{
    // Chipmunk counts counterclockwise radians, this class clockwise degrees: an angle of pi/2
    // reads as -90.
    return static_cast<float>(-cpBodyGetAngle(_cpBody) * kDegreesPerRadian);
}

void PhysicsBody::setRotation(float degrees)
{
    if (!std::isfinite(degrees)) {
        logPhysicsError("non-finite body rotation ignored");
        return;
    }
    // The reverse of getRotation: 90 degrees becomes about -1.571 radians.
    cpBodySetAngle(_cpBody, -static_cast<double>(degrees) / kDegreesPerRadian);
    if (cpBodyGetType(_cpBody) == CP_BODY_TYPE_STATIC) _needsReindex = true;
    requestSync();
}

Vec2 PhysicsBody::localToWorld(const Vec2& local) const
{
    cpVect p = cpBodyLocalToWorld(_cpBody, cpv(local.x, local.y));
    return Vec2(static_cast<float>(p.x), static_cast<float>(p.y));
}

Vec2 PhysicsBody::worldToLocal(const Vec2& world) const
{
    cpVect p = cpBodyWorldToLocal(_cpBody, cpv(world.x, world.y));
    return Vec2(static_cast<float>(p.x), static_cast<float>(p.y));
}

void PhysicsBody::setPositionOffset(const Vec2& offset)
{
    if (!finite(offset)) {
        logPhysicsError("non-finite position offset ignored");
        return;
    }
    _positionOffset = offset;
    // The remembered pose belongs to the old offset and no longer counts.
    _syncedPose.valid = false;
}

void PhysicsBody::setShapeScale(float sx, float sy)
{
    if (sx == _scaleX && sy == _scaleY) return;
    if (!std::isfinite(sx) || !std::isfinite(sy)) return;
    // Kept for shapes added later, which addShape scales by the same factors.
    _scaleX = sx;
    _scaleY = sy;
    for (PhysicsShape* shape : _shapes) shape->setScale(sx, sy);
    // Shapes of moving bodies get new bounds in each step; static ones need the reindex.
    if (cpBodyGetType(_cpBody) == CP_BODY_TYPE_STATIC) {
        _needsReindex = true;
        requestSync();
    }
}

// --- masks and tags -------------------------------------------------------------------------------

void PhysicsBody::setCategoryBitmask(int mask)
{
    _categoryBitmask = mask;
    // Overrides a mask set on a single shape; the three setters below work alike.
    for (PhysicsShape* shape : _shapes) shape->setCategoryBitmask(mask);
}

void PhysicsBody::setCollisionBitmask(int mask)
{
    _collisionBitmask = mask;
    for (PhysicsShape* shape : _shapes) shape->setCollisionBitmask(mask);
}

void PhysicsBody::setContactTestBitmask(int mask)
{
    _contactTestBitmask = mask;
    for (PhysicsShape* shape : _shapes) shape->setContactTestBitmask(mask);
}

void PhysicsBody::setGroup(int group)
{
    _group = group;
    for (PhysicsShape* shape : _shapes) shape->setGroup(group);
}

// --- world membership ---------------------------------------------------------------------------

void PhysicsBody::removeFromWorld()
{
    if (_world) _world->removeBody(this);
}

bool PhysicsBody::canChangeChipmunkNow() const
{
    // A body in no space can be changed at any time; otherwise its space must not be stepping.
    return _spaceOwner == nullptr || !_spaceOwner->isLocked();
}

void PhysicsBody::requestSync()
{
    // Both spaces count: a body taken from a world inside its contact callback and put into
    // another must leave the stepping space only after that step.
    if (_spaceOwner && _spaceOwner->isLocked()) {
        _spaceOwner->deferSync(this);
        return;
    }
    // Catches a body that is in no space yet but is headed for a world in the middle of its step.
    if (_world && _world->isLocked()) {
        _world->deferSync(this);
        return;
    }
    syncWithSpace();
}

void PhysicsBody::detachFromSpace()
{
    if (!_spaceOwner) return;
    cpSpace* space = _spaceOwner->chipmunkSpace();
    // Shapes go before the body they hang on. Nothing is freed, so the body can enter another
    // space afterwards.
    for (PhysicsShape* shape : _shapesLeaving) shape->removeFromSpace(space);
    for (PhysicsShape* shape : _shapes) shape->removeFromSpace(space);
    cpSpaceRemoveBody(space, _cpBody);
    _spaceOwner = nullptr;
}

void PhysicsBody::syncWithSpace()
{
    // Also covers a body whose _world is now null: it leaves the old space and joins none.
    if (_spaceOwner && _spaceOwner != _world) detachFromSpace();

    for (PhysicsShape* shape : _shapesLeaving) {
        // After a detach above there is no owner, and the shapes are already out; only the
        // detaching and the release remain.
        if (_spaceOwner) shape->removeFromSpace(_spaceOwner->chipmunkSpace());
        shape->detach();
        shape->release();
    }
    _shapesLeaving.clear();

    // Type, then mass, then entry into the space, so that the space takes in a body whose state is
    // already complete.
    applyType();
    applyMassAndMoment();

    if (_world && !_spaceOwner) {
        cpSpaceAddBody(_world->chipmunkSpace(), _cpBody);
        _spaceOwner = _world;
        // Shapes entering a space are indexed at their present place, so an earlier request has
        // nothing left to do.
        _needsReindex = false;
    }
    if (_spaceOwner) {
        cpSpace* space = _spaceOwner->chipmunkSpace();
        // Runs over all the shapes at each sync, so it counts on addToSpace to pass over those
        // already in.
        for (PhysicsShape* shape : _shapes) shape->addToSpace(space);
        if (_needsReindex) cpSpaceReindexShapesForBody(space, _cpBody);
    }
    // Cleared even without a space, since a later entry indexes the shapes anew.
    _needsReindex = false;
    // A change of type may make a joint solvable or leave it with nothing to move.
    for (PhysicsJoint* joint : _joints) joint->syncWithSpace();
}

void PhysicsBody::addJoint(PhysicsJoint* joint)
{
    // Held without a reference and at most once, so a single removeJoint is enough to forget a
    // joint.
    if (std::find(_joints.begin(), _joints.end(), joint) == _joints.end()) _joints.push_back(joint);
}

void PhysicsBody::removeJoint(PhysicsJoint* joint)
{
    _joints.erase(std::remove(_joints.begin(), _joints.end(), joint), _joints.end());
}

} // namespace engine
