#pragma once

#include "engine/base/Size.h"
#include "engine/physics/PhysicsShape.h"

#include <vector>

namespace engine {

// Thin walls without area (mass 0): a segment, a rectangle's outline, a closed polygon or an
// open chain. The border width is the wall's thickness. Zero-length edges are dropped; a
// shape left without any edge, or given non-finite values, is refused (null, logged).
class PhysicsShapeEdge : public PhysicsShape {
public:
    static PhysicsShapeEdge* createSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material = PhysicsMaterial(),
                                           float border = 1.0f);
    static PhysicsShapeEdge* createBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                       float border = 1.0f, const Vec2& offset = Vec2::zero());
    static PhysicsShapeEdge* createPolygon(const Vec2* points, int count, const PhysicsMaterial& material = PhysicsMaterial(),
                                           float border = 1.0f, const Vec2& offset = Vec2::zero());
    static PhysicsShapeEdge* createChain(const Vec2* points, int count, const PhysicsMaterial& material = PhysicsMaterial(),
                                         float border = 1.0f, const Vec2& offset = Vec2::zero());

    // The corners the edges join, in the body's frame, offset included.
    const std::vector<Vec2>& getPoints() const { return _points; }
    float getBorderWidth() const { return _border; }
    int getSegmentCount() const { return static_cast<int>(_segmentCount); }

private:
    PhysicsShapeEdge(Type type, const PhysicsMaterial& material, const Vec2& offset, float border, std::vector<Vec2> points,
                     std::vector<Piece> pieces);
    static PhysicsShapeEdge* make(Type type, std::vector<Vec2> points, bool closed, const PhysicsMaterial& material,
                                  float border, const Vec2& offset);

    std::vector<Vec2> _points;
    float _border;
    size_t _segmentCount;
};

} // namespace engine
