// The start points, gates, bays, stands, lamps, bins, power-up spots and placed people that
// the levels use (levels.json keepClear) lie clear of every wall of the level's outline,
// read back from the generated physics file.

#include "tests/assets/AssetTestSupport.h"
#include "tests/assets/ConvexOverlap.h"
#include "tests/assets/PhysicsShapes.h"

#include <gtest/gtest.h>

#include <sstream>

namespace assettest {
namespace {

// Walls read from the physics file and the footprints built from the manifest are brought into the
// same level coordinates, and every pair is then tested for overlap. Physics vertices are measured
// from the level's centre in file units, so they are divided by this constant and shifted by half
// the level size. The two ConvexOverlapTest cases pin down the geometry helpers that the clearance
// test relies on. The last test uses the same conversion to locate a single polygon.
constexpr double kFileUnitsPerPoint = 2.0;

TEST(ConvexOverlapTest, SeparatingAxisCases)
{
    const Convex square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Touching does not count as overlap, so a footprint flush with a wall passes. For the first
    // diamond the separating axis is x + y: the square reaches at most 20 and the diamond starts
    // at 22. The second diamond starts at 18, with its corner (9, 9) inside the square.
    struct Case {
        const char* what;
        Convex other;
        bool overlaps;
    } cases[] = {
        {"overlapping corner", {{5, 5}, {15, 5}, {15, 15}, {5, 15}}, true},
        {"apart", {{11, 0}, {20, 0}, {20, 10}, {11, 10}}, false},
        {"sharing an edge", {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, false},
        {"inside", {{2, 2}, {4, 2}, {4, 4}, {2, 4}}, true},
        {"clockwise order", {{5, 5}, {5, 15}, {15, 15}, {15, 5}}, true},
        // Its bounding box overlaps the square, but a diagonal axis separates them.
        {"diamond off the corner", {{13, 9}, {17, 13}, {13, 17}, {9, 13}}, false},
        {"diamond into the corner", {{9, 9}, {13, 13}, {9, 17}, {5, 13}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvexOverlap::overlaps(square, c.other), c.overlaps) << c.what;
        // Swapping the arguments must not change the answer, whichever shape supplies the
        // separating axis.
        EXPECT_EQ(ConvexOverlap::overlaps(c.other, square), c.overlaps) << c.what;
    }
}

TEST(ConvexOverlapTest, RectanglesTurnClockwise)
{
    // A car 20 wide and 40 long pointing up, turned to heading 90, lies along x.
    const Convex turned = ConvexOverlap::rectangle({0, 0}, 20, 40, 90);
    // Starting from zero is enough because the rectangle is centred on the origin and so has
    // corners on its positive sides. Unturned, the maxima would be 10 and 20 instead of 20 and 10.
    double maxX = 0;
    double maxY = 0;
    for (const Vec& v : turned) {
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    EXPECT_NEAR(maxX, 20, 1e-9);
    EXPECT_NEAR(maxY, 10, 1e-9);
    EXPECT_TRUE(ConvexOverlap::isConvex(turned));
    // The point (5, 2) dents the right side of the square, so the outline is no longer convex.
    EXPECT_FALSE(ConvexOverlap::isConvex({{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}}));
}

// A shape to keep clear, with the text that identifies it in a failure message.
struct Footprint {
    std::string what;
    Convex shape;
};

// The footprints of one keepClear entry, in background points.
std::vector<Footprint> footprints(const rapidjson::Value& item, const rapidjson::Value& sizes)
{
    const std::string kind = item["kind"].GetString();
    std::vector<Footprint> result;
    // An area gives two opposite corners directly, so size, rotation and repetition do not apply:
    // 10, 20, 30, 40 becomes (10, 20), (30, 20), (30, 40), (10, 40).
    if (kind == "area") {
        const std::vector<double> r = numbers(item["rect"]);
        std::ostringstream what;
        what << "area " << r[0] << "," << r[1] << " - " << r[2] << "," << r[3];
        result.push_back({what.str(), {{r[0], r[1]}, {r[2], r[1]}, {r[2], r[3]}, {r[0], r[3]}}});
        return result;
    }
    const std::vector<double> at = numbers(item["at"]);
    const std::vector<double> size = numbers(sizes[kind.c_str()]);
    const double scaleY = item.HasMember("scaleY") ? item["scaleY"].GetDouble() : 1.0;
    std::vector<double> rotations{0};
    if (item.HasMember("rotation")) {
        // A number is one fixed heading. Any other value means the object may face any way, and is
        // sampled every 15 degrees from 0 to 345, which gives 24 headings.
        if (item["rotation"].IsNumber()) {
            rotations = {item["rotation"].GetDouble()};
        } else {
            rotations.clear();
            for (int degrees = 0; degrees < 360; degrees += 15) {
                rotations.push_back(degrees);
            }
        }
    }
    // A row of equal objects is one entry: at 100, 40 with step 50, 0 and count 3 gives centres at
    // x 100, 150 and 200. Each centre is combined with each rotation, so 3 centres with 24
    // headings make 72 footprints.
    const int count = item.HasMember("count") ? item["count"].GetInt() : 1;
    const std::vector<double> step = item.HasMember("step") ? numbers(item["step"]) : std::vector<double>{0, 0};
    for (int k = 0; k < count; ++k) {
        const Vec centre{at[0] + k * step[0], at[1] + k * step[1]};
        for (double degrees : rotations) {
            std::ostringstream what;
            what << kind << " at " << centre.x << "," << centre.y << " turned " << degrees;
            // Gates are checked where the car drives through them, whatever their length.
            const double height = kind == "gate" ? size[1] : size[1] * scaleY;
            result.push_back({what.str(), ConvexOverlap::rectangle(centre, size[0], height, degrees)});
        }
    }
    return result;
}

TEST(OutlineClearance, FixedPointsOfEveryLevelStayOffTheWalls)
{
    const rapidjson::Document levels = manifest("levels.json");
    const rapidjson::Value& sizes = levels["keepClearSizes"];
    int checked = 0;
    for (const rapidjson::Value& level : levels["levels"].GetArray()) {
        if (!level.HasMember("outline")) {
            continue;
        }
        const std::string code = level["code"].GetString();
        SCOPED_TRACE(code);
        const std::vector<double> size = numbers(level["size"]);
        const auto plist = PlistValue::load(assetPath(std::string("ipadhd/") + level["outline"]["file"].GetString()));
        ASSERT_TRUE(plist) << "outline missing";
        const PlistValue& body = plist->at("bodies").at(level["outline"]["body"].GetString());
        std::vector<Convex> walls;
        for (const ShapeFixture& fixture : PhysicsShapes::fixtures(body)) {
            for (const Convex& polygon : fixture.polygons) {
                Convex wall;
                for (const Vec& v : polygon) {
                    // For a level 480 wide, a file x of -200 becomes -100 points from the centre,
                    // and then 140 from the level's origin.
                    wall.push_back({v.x / kFileUnitsPerPoint + size[0] / 2, v.y / kFileUnitsPerPoint + size[1] / 2});
                }
                walls.push_back(wall);
            }
        }
        // With no walls every overlap check would pass without testing anything, so too few
        // polygons stop the test.
        ASSERT_GE(walls.size(), 4u);
        const rapidjson::Value& keep = level["keepClear"];
        ASSERT_GT(keep.Size(), 0u) << "a level with an outline lists what must stay clear";
        for (const rapidjson::Value& item : keep.GetArray()) {
            for (const Footprint& footprint : footprints(item, sizes)) {
                ++checked;
                for (std::size_t w = 0; w < walls.size(); ++w) {
                    EXPECT_FALSE(ConvexOverlap::overlaps(footprint.shape, walls[w]))
                        << footprint.what << " overlaps wall " << w;
                }
                const Vec& first = footprint.shape.front();
                // A misplaced point far outside would overlap no wall and look clear. The first
                // corner must therefore lie within one level size of the level on each side: for a
                // width of 480, x between -480 and 960.
                EXPECT_TRUE(first.x > -size[0] && first.x < 2 * size[0] && first.y > -size[1] && first.y < 2 * size[1])
                    << footprint.what << " is nowhere near the level";
            }
        }
    }
    // Guards against a manifest that yields few or no footprints, with which the loops above would
    // pass almost unused.
    EXPECT_GT(checked, 500);
}

TEST(OutlineClearance, RoundaboutIslandLiesBetweenTheTwoSensors)
{
    // The roundabout's two sensors are fixed at (453, 253) and (453, 70): the island must
    // sit between them so that a lap passes both.
    const rapidjson::Document levels = manifest("levels.json");
    for (const rapidjson::Value& level : levels["levels"].GetArray()) {
        if (std::string(level["code"].GetString()) != "CARPARK2") {
            continue;
        }
        const std::vector<double> size = numbers(level["size"]);
        const auto plist = PlistValue::load(assetPath("ipadhd/physics/carpark2.plist"));
        ASSERT_TRUE(plist);
        const std::vector<ShapeFixture> fixtures = PhysicsShapes::fixtures(plist->at("bodies").at("carpark2"));
        ASSERT_EQ(fixtures.size(), 1u);
        // The island is taken to be the last polygon of the only fixture, so the order of polygons
        // in the physics file matters here.
        const Convex island = fixtures[0].polygons.back();
        Vec centre;
        for (const Vec& v : island) {
            // Adds up the mean of the corners, with each one converted to level points as in the
            // test above.
            centre.x += (v.x / kFileUnitsPerPoint + size[0] / 2) / island.size();
            centre.y += (v.y / kFileUnitsPerPoint + size[1] / 2) / island.size();
        }
        EXPECT_NEAR(centre.x, 453, 5);
        // Together the two limits keep the centre's y between 120 and 203, more than 50 from
        // either sensor.
        EXPECT_GT(centre.y, 70 + 50);
        EXPECT_LT(centre.y, 253 - 50);
        return;
    }
    // Reached only when no level has the code, since the loop returns after checking the first
    // match.
    FAIL() << "CARPARK2 is not in the manifest";
}

}  // namespace
}  // namespace assettest
