#pragma once

#include "engine/physics/PhysicsJoint.h"

namespace engine {

// Pins two bodies together at one point given in scene space: each body keeps that point
// where it was on it when the joint was created (a pivot).
class PhysicsJointPin : public PhysicsJoint {
public:
    // Null (logged) without two different bodies or with a non-finite point.
    static PhysicsJointPin* create(PhysicsBody* a, PhysicsBody* b, const Vec2& pivot);

    Vec2 getPivot() const { return _pivot; }

private:
    PhysicsJointPin() = default;
    cpConstraint* createConstraint() override;

    Vec2 _pivot;
};

} // namespace engine
