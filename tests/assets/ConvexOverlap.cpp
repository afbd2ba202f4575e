/*
 * Tests convex polygons for overlap by looking for a line that separates them, and builds the
 * turned rectangles to test. The separating-axis method holds only for convex shapes, which
 * isConvex can check beforehand.
 */
#include "tests/assets/ConvexOverlap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assettest {

namespace {

// Whether the projections on the normal of some edge of `edges` are apart.
bool separatedAlongEdgesOf(const Convex& edges, const Convex& a, const Convex& b, double tolerance)
{
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Vec& p = edges[i];
        const Vec& q = edges[(i + 1) % edges.size()];
        const double nx = q.y - p.y;
        const double ny = p.x - q.x;
        const double length = std::hypot(nx, ny);
        // A repeated vertex makes an edge without a direction, and dividing by its length would
        // give NaN.
        if (length == 0) {
            continue;
        }
        auto project = [&](const Convex& polygon, double& low, double& high) {
            low = std::numeric_limits<double>::max();
            high = std::numeric_limits<double>::lowest();
            for (const Vec& v : polygon) {
                // Dividing by the normal's length makes d a true distance, so the tolerance is in
                // the polygons' own units.
                const double d = (v.x * nx + v.y * ny) / length;
                low = std::min(low, d);
                high = std::max(high, d);
            }
        };
        double aLow = 0;
        double aHigh = 0;
        double bLow = 0;
        double bHigh = 0;
        project(a, aLow, aHigh);
        project(b, bLow, bHigh);
        // Spans 0 to 2 and 2 to 4 count as apart, since 2 <= 2 + tolerance.
        if (aHigh <= bLow + tolerance || bHigh <= aLow + tolerance) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ConvexOverlap::overlaps(const Convex& a, const Convex& b, double tolerance)
{
    // Both polygons' edges are needed, as the only separating direction may belong to either one.
    return !separatedAlongEdgesOf(a, a, b, tolerance) && !separatedAlongEdgesOf(b, a, b, tolerance);
}

bool ConvexOverlap::isConvex(const Convex& polygon)
{
    const std::size_t n = polygon.size();
    if (n < 3) {
        return false;
    }
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec& a = polygon[i];
        const Vec& b = polygon[(i + 1) % n];
        const Vec& c = polygon[(i + 2) % n];
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // Three points in a line, or a repeated vertex, make the polygon fail rather than being
        // passed over.
        if (std::fabs(cross) < 1e-9) {
            return false;
        }
        // Every corner must turn the same way; (0,0), (1,0), (1,1) gives a cross of 1, a left
        // turn.
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) {
            return false;
        }
        sign = s;
    }
    return true;
}

Convex ConvexOverlap::rectangle(Vec centre, double width, double height, double degrees)
{
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    Convex corners;
    for (const Vec& corner : {Vec{-width / 2, -height / 2}, Vec{width / 2, -height / 2}, Vec{width / 2, height / 2},
                              Vec{-width / 2, height / 2}}) {
        // A clockwise turn with y up: at 90 degrees about the origin, corner (2, -1) of a 4 x 2
        // rectangle goes to (-1, -2).
        corners.push_back({centre.x + corner.x * c + corner.y * s, centre.y - corner.x * s + corner.y * c});
    }
    return corners;
}

}  // namespace assettest
