#pragma once
// Physics-shape files: metadata.format 1, one dictionary per body with every key the
// game's shape loader reads. Vertices are in file units, which the game divides by 2
// whatever the resource set, so a file unit is half a point.

#include "assets/generator/Geometry.h"

#include <string>
#include <vector>

namespace assetgen {

struct FixtureSpec {
    double density = 1.0;
    double restitution = 0.2;
    double friction = 0.5;
    long long tag = 0;
    long long group = 0;
    long long categoryMask = -1;
    long long collisionMask = -1;
    long long contactTestMask = -1;
    std::vector<Polygon> polygons;  // file units, relative to the body's origin, y up
};

struct BodySpec {
    std::string name;
    Point anchor{0.5, 0.5};
    bool dynamic = false;
    bool affectedByGravity = false;
    bool allowsRotation = false;
    double linearDamping = 0;
    double angularDamping = 0;
    double velocityLimit = 0;  // 0: no limit
    double angularVelocityLimit = 0;
    std::vector<FixtureSpec> fixtures;
};

class PhysicsWriter {
public:
    static constexpr double kFileUnitsPerPoint = 2.0;

    static void write(const std::string& path, const std::vector<BodySpec>& bodies);
};

}  // namespace assetgen
