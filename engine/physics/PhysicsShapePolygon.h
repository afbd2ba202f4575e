#pragma once

#include "engine/physics/PhysicsShape.h"

#include <vector>

namespace engine {

// A convex polygon; concave input is replaced by its convex hull.
class PhysicsShapePolygon : public PhysicsShape {
public:
    // Null (with a logged error) for fewer than 3 points, non-finite values or no area.
    static PhysicsShapePolygon* create(const Vec2* points, int count, const PhysicsMaterial& material = PhysicsMaterial(),
                                       const Vec2& offset = Vec2::zero());

    // The hull's corners in the body's frame, offset included, counter-clockwise.
    const std::vector<Vec2>& getPoints() const { return _points; }

protected:
    PhysicsShapePolygon(Type type, const PhysicsMaterial& material, const Vec2& offset, const Piece& piece);

private:
    std::vector<Vec2> _points;
};

} // namespace engine
