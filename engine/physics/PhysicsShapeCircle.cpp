/*
 * Checks a radius and an offset and wraps them in a one-piece circle shape, returned autoreleased.
 */
#include "engine/physics/PhysicsShapeCircle.h"

#include "engine/physics/PhysicsLog.h"

#include <cmath>
#include <new>

namespace engine {

PhysicsShapeCircle* PhysicsShapeCircle::create(float radius, const PhysicsMaterial& material, const Vec2& offset)
{
    if (!std::isfinite(radius) || radius <= 0.0f || !finitePoint(offset)) {
        logPhysicsError("circle shape needs a positive finite radius and a finite offset");
        return nullptr;
    }
    // The offset is the piece's centre, so it also counts in the moment. Node scale changes only
    // the Chipmunk circle; getRadius keeps returning this value.
    std::vector<Piece> pieces{Piece{Piece::Kind::Circle, {offset}, radius}};
    auto* shape = new (std::nothrow) PhysicsShapeCircle(radius, material, offset, std::move(pieces));
    if (shape) shape->autorelease();
    return shape;
}

PhysicsShapeCircle::PhysicsShapeCircle(float radius, const PhysicsMaterial& material, const Vec2& offset, std::vector<Piece> pieces)
    : PhysicsShape(Type::Circle, material, offset, std::move(pieces)), _radius(radius)
{
}

} // namespace engine
