#pragma once
// Separating-axis test for convex polygons, used to show that nothing the levels place at
// fixed points lands inside an outline wall.

#include <vector>

namespace assettest {

struct Vec {
    double x = 0;
    double y = 0;
};

using Convex = std::vector<Vec>;

class ConvexOverlap {
public:
    // True when the interiors overlap by more than `tolerance` along every axis; polygons
    // that only touch do not overlap. Vertex order may be either way round.
    static bool overlaps(const Convex& a, const Convex& b, double tolerance = 1e-6);
    static bool isConvex(const Convex& polygon);
    // Corners of a w x h rectangle at `centre`, turned clockwise by `degrees` (y up).
    static Convex rectangle(Vec centre, double width, double height, double degrees);
};

}  // namespace assettest
