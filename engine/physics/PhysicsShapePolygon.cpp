/*
 * Builds a shape from the convex hull of the given points; create returns it autoreleased, or null
 * when makeConvexPolygon refuses them.
 */
#include "engine/physics/PhysicsShapePolygon.h"

#include <new>

namespace engine {

PhysicsShapePolygon* PhysicsShapePolygon::create(const Vec2* points, int count, const PhysicsMaterial& material, const Vec2& offset)
{
    Piece piece{Piece::Kind::Polygon, {}, 0.0f};
    if (!makeConvexPolygon(points, count, offset, piece, "polygon shape")) return nullptr;
    auto* shape = new (std::nothrow) PhysicsShapePolygon(Type::Polygon, material, offset, piece);
    if (shape) shape->autorelease();
    return shape;
}

// _points copies the hull, offset included, so it can hold fewer points than create received.
PhysicsShapePolygon::PhysicsShapePolygon(Type type, const PhysicsMaterial& material, const Vec2& offset, const Piece& piece)
    : PhysicsShape(type, material, offset, {piece}), _points(piece.points)
{
}

} // namespace engine
