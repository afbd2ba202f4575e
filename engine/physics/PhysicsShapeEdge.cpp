/*
 * Builds walls out of segments. The public functions check their own input and list the corners;
 * make then adds the offset, has appendSegments turn the corners into pieces, and returns an
 * autoreleased shape. The corners are kept twice, as pieces for Chipmunk and in _points for
 * getPoints.
 */
#include "engine/physics/PhysicsShapeEdge.h"

#include "engine/physics/PhysicsLog.h"

#include <cmath>
#include <new>

namespace engine {

PhysicsShapeEdge* PhysicsShapeEdge::make(Type type, std::vector<Vec2> points, bool closed, const PhysicsMaterial& material,
                                         float border, const Vec2& offset)
{
    if (!finitePoint(offset)) {
        logPhysicsError("edge shape with a non-finite offset");
        return nullptr;
    }
    for (Vec2& p : points) {
        if (!finitePoint(p)) {
            logPhysicsError("edge shape with a non-finite point");
            return nullptr;
        }
        p = p + offset;
    }
    std::vector<Piece> pieces;
    // Two points are never closed: the way back would lay a second segment over the first.
    appendSegments(points, closed && points.size() > 2, border, pieces);
    if (pieces.empty()) {
        logPhysicsError("edge shape without any edge of non-zero length");
        return nullptr;
    }
    // Same rule as in appendSegments, so the reported width is twice the segment radius.
    float width = std::isfinite(border) && border > 0.0f ? border : 0.0f;
    auto* shape = new (std::nothrow) PhysicsShapeEdge(type, material, offset, width, std::move(points), std::move(pieces));
    if (shape) shape->autorelease();
    return shape;
}

// The pieces are copied to the base, not moved, because _segmentCount reads their size afterwards;
// after a move it would be 0.
PhysicsShapeEdge::PhysicsShapeEdge(Type type, const PhysicsMaterial& material, const Vec2& offset, float border,
                                   std::vector<Vec2> points, std::vector<Piece> pieces)
    : PhysicsShape(type, material, offset, pieces), _points(std::move(points)), _border(border), _segmentCount(pieces.size())
{
}

PhysicsShapeEdge* PhysicsShapeEdge::createSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material, float border)
{
    return make(Type::EdgeSegment, {a, b}, false, material, border, Vec2::zero());
}

PhysicsShapeEdge* PhysicsShapeEdge::createBox(const Size& size, const PhysicsMaterial& material, float border, const Vec2& offset)
{
    // Zero sides are allowed: 0 x 10 loses its two zero-length edges and keeps two segments lying
    // on each other, while 0 x 0 is refused in make.
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) {
        logPhysicsError("edge box with a non-finite size");
        return nullptr;
    }
    float hw = size.width * 0.5f;
    float hh = size.height * 0.5f;
    return make(Type::EdgeBox, {Vec2(-hw, -hh), Vec2(hw, -hh), Vec2(hw, hh), Vec2(-hw, hh)}, true, material, border, offset);
}

PhysicsShapeEdge* PhysicsShapeEdge::createPolygon(const Vec2* points, int count, const PhysicsMaterial& material, float border,
                                                  const Vec2& offset)
{
    if (points == nullptr || count < 2) {
        logPhysicsError("edge polygon needs at least 2 points");
        return nullptr;
    }
    return make(Type::EdgePolygon, std::vector<Vec2>(points, points + count), true, material, border, offset);
}

PhysicsShapeEdge* PhysicsShapeEdge::createChain(const Vec2* points, int count, const PhysicsMaterial& material, float border,
                                                const Vec2& offset)
{
    if (points == nullptr || count < 2) {
        logPhysicsError("edge chain needs at least 2 points");
        return nullptr;
    }
    return make(Type::EdgeChain, std::vector<Vec2>(points, points + count), false, material, border, offset);
}

} // namespace engine
