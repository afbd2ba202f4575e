/*
 * Turns pieces of geometry into Chipmunk shapes and keeps both in step while the shape is on a
 * body. The pieces stay unscaled: attach builds one Chipmunk shape per piece, in the same order,
 * and setScale relies on that order to update them in place. Setters store their value and pass it
 * to the Chipmunk shapes that exist, so values set earlier take effect in attach. The order of use
 * is attach, addToSpace, removeFromSpace, detach, because detach frees shapes without taking them
 * out of a space.
 */
#include "engine/physics/PhysicsShape.h"

#include "engine/physics/PhysicsLog.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this magnitude a node's scale would collapse polygons to zero area, which Chipmunk
// turns into NaN centroids; the shapes keep this smallest size instead.
constexpr float kMinScale = 1e-3f;
// Smallest hull area accepted. A square with sides of 0.0005 has area 2.5e-7 and is refused.
constexpr double kMinPolygonArea = 1e-6;

// Keeps the sign, so a mirrored node stays mirrored: -0.0002 becomes -0.001, while 0 becomes
// 0.001. NaN and infinity fall back to 1, the unscaled size.
float clampScale(float s)
{
    if (!std::isfinite(s)) return 1.0f;
    if (std::fabs(s) >= kMinScale) return s;
    return s < 0.0f ? -kMinScale : kMinScale;
}

cpVect scaled(const Vec2& p, float sx, float sy)
{
    return cpv(static_cast<cpFloat>(p.x) * sx, static_cast<cpFloat>(p.y) * sy);
}

// Chipmunk signs the area by the winding of the points; fabs makes their order irrelevant.
double pieceArea(const std::vector<Vec2>& points)
{
    std::vector<cpVect> verts;
    verts.reserve(points.size());
    for (const Vec2& p : points) verts.push_back(cpv(p.x, p.y));
    return std::fabs(cpAreaForPoly(static_cast<int>(verts.size()), verts.data(), 0.0));
}

} // namespace

PhysicsShape::PhysicsShape(Type type, const PhysicsMaterial& material, const Vec2& offset, std::vector<Piece> pieces)
    : _type(type), _material(material.sanitized()), _offset(offset), _pieces(std::move(pieces))
{
}

PhysicsShape::~PhysicsShape()
{
    detach();
}

bool PhysicsShape::finitePoint(const Vec2& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Stores the convex hull of the points, so dents are filled and inner points dropped. The L shape
// (0,0) (2,0) (2,1) (1,1) (1,2) (0,2) loses (1,1) and becomes five points with area 3.5 instead of
// 3. `out` is written only after the last check, so a failure leaves it as it was.
bool PhysicsShape::makeConvexPolygon(const Vec2* points, int count, const Vec2& offset, Piece& out, const char* what)
{
    if (points == nullptr || count < 3) {
        logPhysicsError(std::string(what) + " needs at least 3 points");
        return false;
    }
    if (!finitePoint(offset)) {
        logPhysicsError(std::string(what) + " with a non-finite offset");
        return false;
    }
    std::vector<cpVect> verts;
    verts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (!finitePoint(points[i])) {
            logPhysicsError(std::string(what) + " with a non-finite point");
            return false;
        }
        verts.push_back(cpv(static_cast<cpFloat>(points[i].x) + offset.x, static_cast<cpFloat>(points[i].y) + offset.y));
    }
    // One slot more than the points: Chipmunk's hull reads one element past the end of its
    // result while it partitions, and a polygon at the end of a heap page would crash there.
    std::vector<cpVect> hull(verts.size() + 1);
    int hullCount = cpConvexHull(count, verts.data(), hull.data(), nullptr, 0.0);
    if (hullCount < 3 || std::fabs(cpAreaForPoly(hullCount, hull.data(), 0.0)) < kMinPolygonArea) {
        logPhysicsError(std::string(what) + " has no area");
        return false;
    }
    out.kind = Piece::Kind::Polygon;
    out.radius = 0.0f;
    out.points.clear();
    for (int i = 0; i < hullCount; ++i) {
        out.points.emplace_back(static_cast<float>(hull[static_cast<size_t>(i)].x), static_cast<float>(hull[static_cast<size_t>(i)].y));
    }
    return true;
}

void PhysicsShape::appendSegments(const std::vector<Vec2>& corners, bool closed, float border, std::vector<Piece>& out)
{
    // The radius reaches to both sides of the line, so a border of 1 gives 0.5. Negative or
    // non-finite borders give a wall of zero thickness.
    float radius = std::isfinite(border) && border > 0.0f ? border * 0.5f : 0.0f;
    size_t n = corners.size();
    // Four corners give four segments when closed, the last joining corner 3 to corner (3 + 1) % 4
    // = 0, and three when open. The test for 0 keeps the unsigned n - 1 from wrapping to a huge
    // count.
    size_t segments = closed ? n : (n == 0 ? 0 : n - 1);
    for (size_t i = 0; i < segments; ++i) {
        const Vec2& a = corners[i];
        const Vec2& b = corners[(i + 1) % n];
        if (a == b) continue; // a zero-length edge adds nothing
        Piece piece{Piece::Kind::Segment, {a, b}, radius};
        out.push_back(piece);
    }
}

void PhysicsShape::setGroup(int group)
{
    _group = group;
    applyFilter();
}

// The cast keeps the bit pattern, so -1 becomes 0xFFFFFFFF.
void PhysicsShape::setCategoryBitmask(int mask)
{
    _category = static_cast<std::uint32_t>(mask);
    applyFilter();
}

void PhysicsShape::setCollisionBitmask(int mask)
{
    _collision = static_cast<std::uint32_t>(mask);
    applyFilter();
}

void PhysicsShape::setContactTestBitmask(int mask)
{
    _contactTest = static_cast<std::uint32_t>(mask);
    applyFilter();
}

void PhysicsShape::setSensor(bool sensor)
{
    _sensor = sensor;
    for (cpShape* s : _cpShapes) cpShapeSetSensor(s, sensor ? cpTrue : cpFalse);
}

// Only restitution and friction reach the Chipmunk shapes; a new density shows the next time
// getMass or getMoment is called.
void PhysicsShape::setMaterial(const PhysicsMaterial& material)
{
    _material = material.sanitized();
    for (cpShape* s : _cpShapes) {
        cpShapeSetElasticity(s, _material.restitution);
        cpShapeSetFriction(s, _material.friction);
    }
}

// Segments add nothing, which is why a shape made only of edges has area and mass 0.
float PhysicsShape::getArea() const
{
    double area = 0.0;
    for (const Piece& piece : _pieces) {
        if (piece.kind == Piece::Kind::Circle) area += cpAreaForCircle(0.0, piece.radius);
        else if (piece.kind == Piece::Kind::Polygon) area += pieceArea(piece.points);
    }
    return static_cast<float>(area);
}

// Shares the mass among the pieces by area and sums their moments. The points include the offset,
// so the result is about the body's origin: a circle of radius 2 at (1,0) with mass 3 gives 3 *
// (0.5 * 4 + 1) = 9.
float PhysicsShape::momentForMass(float mass) const
{
    double total = getArea();
    // Written as a negation so that a NaN area also returns 0; a zero area would otherwise divide
    // by zero below.
    if (!(total > 0.0) || !std::isfinite(mass) || mass <= 0.0f) return 0.0f;
    double moment = 0.0;
    for (const Piece& piece : _pieces) {
        if (piece.kind == Piece::Kind::Circle) {
            double m = mass * cpAreaForCircle(0.0, piece.radius) / total;
            moment += cpMomentForCircle(m, 0.0, piece.radius, cpv(piece.points[0].x, piece.points[0].y));
        } else if (piece.kind == Piece::Kind::Polygon) {
            double m = mass * pieceArea(piece.points) / total;
            std::vector<cpVect> verts;
            for (const Vec2& p : piece.points) verts.push_back(cpv(p.x, p.y));
            moment += cpMomentForPoly(m, static_cast<int>(verts.size()), verts.data(), cpvzero, 0.0);
        }
    }
    return static_cast<float>(moment);
}

// Builds with the last scale given to setScale, even if that came before the body. Chipmunk
// circles can't become ellipses, so radii take the mean of the absolute scales: radius 10 at scale
// (2, 1) becomes 15, while an offset of (4,4) becomes (8,4).
void PhysicsShape::attach(PhysicsBody* body, cpBody* cpBodyHandle)
{
    detach();
    _body = body;
    float sx = _scaleX;
    float sy = _scaleY;
    float avg = (std::fabs(sx) + std::fabs(sy)) * 0.5f;
    for (const Piece& piece : _pieces) {
        cpShape* s = nullptr;
        switch (piece.kind) {
        case Piece::Kind::Circle:
            s = cpCircleShapeNew(cpBodyHandle, piece.radius * avg, scaled(piece.points[0], sx, sy));
            break;
        case Piece::Kind::Polygon: {
            std::vector<cpVect> verts;
            for (const Vec2& p : piece.points) verts.push_back(scaled(p, sx, sy));
            // Chipmunk builds its own hull from these points, so a mirroring scale that reverses
            // their winding does no harm.
            s = cpPolyShapeNew(cpBodyHandle, static_cast<int>(verts.size()), verts.data(), cpTransformIdentity, 0.0);
            break;
        }
        case Piece::Kind::Segment:
            s = cpSegmentShapeNew(cpBodyHandle, scaled(piece.points[0], sx, sy), scaled(piece.points[1], sx, sy), piece.radius * avg);
            break;
        }
        // A plain pointer back to this object, without a reference; the destructor frees the
        // Chipmunk shapes so that none outlives it.
        cpShapeSetUserData(s, this);
        cpShapeSetElasticity(s, _material.restitution);
        cpShapeSetFriction(s, _material.friction);
        cpShapeSetSensor(s, _sensor ? cpTrue : cpFalse);
        _cpShapes.push_back(s);
    }
    applyFilter();
}

void PhysicsShape::detach()
{
    // The body removes the shapes from the space before it detaches them.
    for (cpShape* s : _cpShapes) cpShapeFree(s);
    _cpShapes.clear();
    _inSpace = false;
    _body = nullptr;
}

void PhysicsShape::setScale(float sx, float sy)
{
    sx = clampScale(sx);
    sy = clampScale(sy);
    // Compares clamped values, so going from 0 to 0.0005 changes nothing: both are 0.001.
    if (sx == _scaleX && sy == _scaleY) return;
    _scaleX = sx;
    _scaleY = sy;
    float avg = (std::fabs(sx) + std::fabs(sy)) * 0.5f;
    // Changed in place: a re-created shape would start its contacts over.
    for (size_t i = 0; i < _cpShapes.size(); ++i) {
        const Piece& piece = _pieces[i];
        cpShape* s = _cpShapes[i];
        switch (piece.kind) {
        case Piece::Kind::Circle:
            cpCircleShapeSetRadius(s, piece.radius * avg);
            cpCircleShapeSetOffset(s, scaled(piece.points[0], sx, sy));
            break;
        case Piece::Kind::Polygon: {
            std::vector<cpVect> verts;
            for (const Vec2& p : piece.points) verts.push_back(scaled(p, sx, sy));
            cpPolyShapeSetVerts(s, static_cast<int>(verts.size()), verts.data(), cpTransformIdentity);
            break;
        }
        case Piece::Kind::Segment:
            cpSegmentShapeSetEndpoints(s, scaled(piece.points[0], sx, sy), scaled(piece.points[1], sx, sy));
            cpSegmentShapeSetRadius(s, piece.radius * avg);
            break;
        }
    }
}

void PhysicsShape::addToSpace(cpSpace* space)
{
    // Chipmunk aborts when a shape is added twice or removed while absent; the flag turns repeated
    // calls into no-ops.
    if (_inSpace) return;
    for (cpShape* s : _cpShapes) cpSpaceAddShape(space, s);
    _inSpace = true;
}

void PhysicsShape::removeFromSpace(cpSpace* space)
{
    if (!_inSpace) return;
    for (cpShape* s : _cpShapes) cpSpaceRemoveShape(space, s);
    _inSpace = false;
}

void PhysicsShape::applyFilter()
{
    cpShapeFilter filter;
    if (_group > 0) {
        // Equal positive groups collide whatever the masks say, so Chipmunk must let such
        // pairs through; the world's begin handler applies the masks to everything else.
        filter = cpShapeFilterNew(CP_NO_GROUP, CP_ALL_CATEGORIES, CP_ALL_CATEGORIES);
    } else {
        // Chipmunk only prunes pairs that can neither collide nor report; the exact rules
        // (both ways, collision and contact-test apart) are the world's.
        cpGroup group = _group < 0 ? static_cast<cpGroup>(static_cast<std::int64_t>(_group)) : CP_NO_GROUP;
        // With collision bits 0x2 and contact-test bits 0x4 the mask is 0x6, so categories wanted
        // only for reports stay in it.
        filter = cpShapeFilterNew(group, _category, _collision | _contactTest);
    }
    for (cpShape* s : _cpShapes) cpShapeSetFilter(s, filter);
}

} // namespace engine
