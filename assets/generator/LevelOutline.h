#pragma once
// The walls of a level's stand-in outline, in background points: a thin band along the
// image's edge (the level's boundary) and the islands the manifest lists. All are convex.

#include "assets/generator/Geometry.h"
#include "assets/generator/Json.h"

#include <vector>

namespace assetgen {

class LevelOutline {
public:
    // level: one entry of levels.json with an "outline"; band: the edge band in points.
    static std::vector<Polygon> walls(const JsonValue& level, double band);
    // File units of the physics file: the body's origin is the background's centre.
    static Polygon toFileUnits(const Polygon& wall, double width, double height);
};

}  // namespace assetgen
