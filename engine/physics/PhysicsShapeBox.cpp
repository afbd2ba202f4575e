/*
 * Builds a rectangle as a four-corner convex polygon, passed to the PhysicsShapePolygon
 * constructor under the Box type. The returned shape is autoreleased, so a caller that keeps it
 * must retain it.
 */
#include "engine/physics/PhysicsShapeBox.h"

#include "engine/physics/PhysicsLog.h"

#include <cmath>
#include <new>

namespace engine {

PhysicsShapeBox* PhysicsShapeBox::create(const Size& size, const PhysicsMaterial& material, const Vec2& offset)
{
    if (!std::isfinite(size.width) || !std::isfinite(size.height) || size.width <= 0.0f || size.height <= 0.0f) {
        logPhysicsError("box shape needs a positive finite size");
        return nullptr;
    }
    // A size of 4 x 2 gives corners from (-2,-1) to (2,1); makeConvexPolygon then checks and adds
    // the offset.
    float hw = size.width * 0.5f;
    float hh = size.height * 0.5f;
    Vec2 corners[4] = {Vec2(-hw, -hh), Vec2(hw, -hh), Vec2(hw, hh), Vec2(-hw, hh)};
    Piece piece{Piece::Kind::Polygon, {}, 0.0f};
    if (!makeConvexPolygon(corners, 4, offset, piece, "box shape")) return nullptr;
    auto* shape = new (std::nothrow) PhysicsShapeBox(size, material, offset, piece);
    if (shape) shape->autorelease();
    return shape;
}

PhysicsShapeBox::PhysicsShapeBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset, const Piece& piece)
    : PhysicsShapePolygon(Type::Box, material, offset, piece), _size(size)
{
}

} // namespace engine
