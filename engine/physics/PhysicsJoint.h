#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

#include <limits>

struct cpConstraint;

namespace engine {

class PhysicsBody;
class PhysicsWorld;

// A constraint between two bodies. The world holds it from addJoint until removeJoint or
// until either body leaves the world; a joint whose body is gone cannot be added again.
// While neither body is dynamic the joint has nothing to move and does nothing.
class PhysicsJoint : public Ref {
public:
    ~PhysicsJoint() override;

    PhysicsBody* getBodyA() const { return _bodyA; }
    PhysicsBody* getBodyB() const { return _bodyB; }
    PhysicsWorld* getWorld() const { return _world; }

    // The largest force the joint may use; 0 means it pulls not at all. Default: unlimited.
    float getMaxForce() const { return _maxForce; }
    void setMaxForce(float force);

    // Whether the two bodies still collide with each other (default true).
    bool isCollisionEnabled() const { return _collisionEnabled; }
    void setCollisionEnable(bool enable);

    void removeFromWorld();

    cpConstraint* chipmunkConstraint() const { return _constraint; }

protected:
    PhysicsJoint() = default;
    bool init(PhysicsBody* a, PhysicsBody* b);
    // Sets up the Chipmunk constraint from the bodies' current poses.
    virtual cpConstraint* createConstraint() = 0;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;

    bool ensureConstraint();
    void onBodyDestroyed(PhysicsBody* body);
    // In the space while in a world and at least one body is dynamic; out of it otherwise.
    void syncWithSpace();
    bool isSolvable() const;
    void freeConstraint();

    PhysicsBody* _bodyA = nullptr;
    PhysicsBody* _bodyB = nullptr;
    cpConstraint* _constraint = nullptr;
    PhysicsWorld* _world = nullptr;      // logical membership
    PhysicsWorld* _spaceOwner = nullptr; // whose Chipmunk space holds the constraint
    float _maxForce = std::numeric_limits<float>::infinity();
    bool _collisionEnabled = true;
};

} // namespace engine
