#pragma once
// Reads the polygons of one body of a physics-shape file, as the game's shape loader sees
// them (file units; the game divides them by 2).

#include "tests/assets/ConvexOverlap.h"
#include "tests/assets/PlistValue.h"

#include <optional>
#include <string>
#include <vector>

namespace assettest {

struct ShapeFixture {
    const PlistValue* values = nullptr;  // the fixture dictionary
    std::vector<Convex> polygons;
};

class PhysicsShapes {
public:
    // "{x,y}" as the point-from-string conversion reads it.
    static std::optional<Vec> point(const std::string& text);
    // The fixtures of a body; empty when the body has none or a vertex does not parse.
    static std::vector<ShapeFixture> fixtures(const PlistValue& body);
};

}  // namespace assettest
