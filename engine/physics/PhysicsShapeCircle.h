#pragma once

#include "engine/physics/PhysicsShape.h"

namespace engine {

class PhysicsShapeCircle : public PhysicsShape {
public:
    // Null (with a logged error) unless the radius is positive and radius and offset are finite.
    static PhysicsShapeCircle* create(float radius, const PhysicsMaterial& material = PhysicsMaterial(),
                                      const Vec2& offset = Vec2::zero());

    float getRadius() const { return _radius; }

private:
    PhysicsShapeCircle(float radius, const PhysicsMaterial& material, const Vec2& offset, std::vector<Piece> pieces);

    float _radius;
};

} // namespace engine
