#pragma once
// Points and polygons in game units: points, origin bottom-left, y up, rotations in degrees
// clockwise (a heading of 90 faces right), as the game places its nodes.

#include <vector>

namespace assetgen {

struct Point {
    double x = 0;
    double y = 0;
};

using Polygon = std::vector<Point>;

struct Bounds {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
};

class Geometry {
public:
    // The corners of a w x h rectangle centred on `centre`, turned clockwise by `degrees`,
    // counter-clockwise in order.
    static Polygon rotatedRect(Point centre, double width, double height, double degrees);
    // Axis-aligned rectangle, counter-clockwise.
    static Polygon rect(double x0, double y0, double x1, double y1);
    // A regular polygon approximating a circle, counter-clockwise, one vertex on the +x axis.
    static Polygon regular(Point centre, double radius, int sides);
    static Polygon translated(const Polygon& polygon, double dx, double dy);
    static Polygon scaled(const Polygon& polygon, double factor);
    static Bounds bounds(const Polygon& polygon);
    // Distance from p to the polygon's boundary, negative inside (even-odd rule).
    static double signedDistance(const Polygon& polygon, Point p);
    static bool isConvexCounterClockwise(const Polygon& polygon);
};

}  // namespace assetgen
