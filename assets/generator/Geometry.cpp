/*
 * Builds and measures polygons. The transforms return new polygons and keep the vertex order,
 * which the convexity test depends on; the signed distance gives the same sign for either winding,
 * since it counts edge crossings.
 */
#include "assets/generator/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Projects p onto the line through a and b and clamps the position t to the segment, so a point
// past an end is measured to that endpoint.
double segmentDistance(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0;
    // A zero-length edge would divide by zero; with t left at 0 the distance is taken to a.
    if (lengthSquared > 0) {
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    }
    const double ex = p.x - (a.x + t * dx);
    const double ey = p.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

Polygon Geometry::rotatedRect(Point centre, double width, double height, double degrees)
{
    // Clockwise rotation in a y-up frame: (x, y) -> (x cos + y sin, -x sin + y cos).
    const double radians = degrees * kPi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double hw = width / 2;
    const double hh = height / 2;
    const Point corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    Polygon result;
    for (const Point& corner : corners) {
        // At 90 degrees c is 0 and s is 1, so the corner (hw, hh) goes to (hh, -hw), to the lower
        // right.
        result.push_back({centre.x + corner.x * c + corner.y * s, centre.y - corner.x * s + corner.y * c});
    }
    return result;
}

Polygon Geometry::rect(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Polygon Geometry::regular(Point centre, double radius, int sides)
{
    Polygon result;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * kPi * i / sides;
        result.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return result;
}

Polygon Geometry::translated(const Polygon& polygon, double dx, double dy)
{
    Polygon result = polygon;
    for (Point& p : result) {
        p.x += dx;
        p.y += dy;
    }
    return result;
}

Polygon Geometry::scaled(const Polygon& polygon, double factor)
{
    Polygon result = polygon;
    for (Point& p : result) {
        p.x *= factor;
        p.y *= factor;
    }
    return result;
}

Bounds Geometry::bounds(const Polygon& polygon)
{
    // Starts inverted so that the first point sets all four sides; an empty polygon returns this
    // inverted box.
    Bounds b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
             std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Point& p : polygon) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

double Geometry::signedDistance(const Polygon& polygon, Point p)
{
    double distance = std::numeric_limits<double>::max();
    bool inside = false;
    const std::size_t n = polygon.size();
    // j trails i and begins at the last vertex, so the closing edge is included. With no vertices
    // the loop is skipped and the largest double is returned.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        distance = std::min(distance, segmentDistance(p, a, b));
        // An edge counts only if its ends lie on different sides of p's height, which also rules
        // out horizontal edges and their zero divisor. Each crossing to the right of p flips
        // inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside ? -distance : distance;
}

bool Geometry::isConvexCounterClockwise(const Polygon& polygon)
{
    const std::size_t n = polygon.size();
    if (n < 3) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        const Point& c = polygon[(i + 2) % n];
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // Each corner must turn left; collinear points or a repeated vertex give 0 and are
        // rejected, as is clockwise order.
        if (cross <= 0) {
            return false;
        }
    }
    return true;
}

}  // namespace assetgen
