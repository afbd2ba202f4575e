#pragma once

#include "engine/base/Size.h"
#include "engine/physics/PhysicsShapePolygon.h"

namespace engine {

// An axis-aligned rectangle centred on the body's origin plus the offset.
class PhysicsShapeBox : public PhysicsShapePolygon {
public:
    // Null (with a logged error) unless both sides are positive and finite.
    static PhysicsShapeBox* create(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                   const Vec2& offset = Vec2::zero());

    Size getSize() const { return _size; }

private:
    PhysicsShapeBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset, const Piece& piece);

    Size _size;
};

} // namespace engine
