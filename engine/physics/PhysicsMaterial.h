#pragma once

namespace engine {

// Surface and mass properties of a shape. The defaults are the engine's default material.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;

    PhysicsMaterial() = default;
    PhysicsMaterial(float d, float r, float f) : density(d), restitution(r), friction(f) {}

    // Non-finite or negative values become 0: Chipmunk aborts on negative friction or elasticity.
    PhysicsMaterial sanitized() const;
};

} // namespace engine
