// Physics-shape files as the game's shape loader reads them: format 1, every body the
// game asks for, vehicles dynamic and centred on their picture, level outlines static with
// walls of category 1 inside the level's background.

#include "tests/assets/AssetTestSupport.h"
#include "tests/assets/PhysicsShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace assettest {
namespace {

// A vertex at x = 50 in the file lies 25 points from the body's origin. The factor is the same in
// every resolution folder, so it is not the resolution's scale.
constexpr double kFileUnitsPerPoint = 2.0;

// The box starts inside out, so the first vertex sets all four sides. The upper sides start at
// lowest() because min() of a double is a tiny positive number, which would win over a shape lying
// wholly at negative coordinates.
struct Extent {
    double x0 = std::numeric_limits<double>::max();
    double y0 = std::numeric_limits<double>::max();
    double x1 = std::numeric_limits<double>::lowest();
    double y1 = std::numeric_limits<double>::lowest();
};

// The ASSERT lines leave only this helper, not the test that calls it. They come before the reads
// because at() throws on an absent key.
void checkFileHeader(const PlistValue& plist)
{
    ASSERT_TRUE(plist.has("metadata") && plist.has("bodies"));
    ASSERT_TRUE(plist.at("metadata").at("format").isNumber());
    EXPECT_EQ(plist.at("metadata").at("format").number, 1);
}

// Missing keys are reported without stopping, so one run lists them all. An absent "fixtures" key
// still ends the test, since at() throws on it.
void checkBodyKeys(const PlistValue& body)
{
    for (const char* key : {"anchorpoint", "is_dynamic", "affected_by_gravity", "allows_rotation", "linear_damping",
                            "angular_damping", "velocity_limit", "angular_velocity_limit", "fixtures"}) {
        EXPECT_TRUE(body.has(key)) << key;
    }
    for (const PlistValue& fixture : body.at("fixtures").items) {
        for (const char* key : {"density", "restitution", "friction", "tag", "group", "category_mask",
                                "collision_mask", "contact_test_mask", "fixture_type", "polygons"}) {
            EXPECT_TRUE(fixture.has(key)) << key;
        }
        EXPECT_EQ(fixture.at("fixture_type").text, "POLYGON");
    }
}

// Every body is checked in every resolution folder against the same manifest size. The trace lines
// put the file and the body name into each failure message.
TEST(PhysicsAssets, VehicleBodiesAreDynamicConvexAndCentredOnTheirPicture)
{
    const rapidjson::Document vehicles = manifest("vehicles.json");
    for (const rapidjson::Value& family : vehicles["families"].GetArray()) {
        for (const Resolution& resolution : resolutions()) {
            const std::string relative = resolution.folder + "/" + family["physics"].GetString();
            SCOPED_TRACE(relative);
            const auto plist = PlistValue::load(assetPath(relative));
            ASSERT_TRUE(plist) << "missing or does not parse";
            checkFileHeader(*plist);
            const PlistValue& bodies = plist->at("bodies");
            for (const rapidjson::Value& vehicle : family["bodies"].GetArray()) {
                const std::string name = vehicle["name"].GetString();
                SCOPED_TRACE(name);
                ASSERT_TRUE(bodies.has(name));
                const PlistValue& body = bodies.at(name);
                checkBodyKeys(body);
                // The flag is set only by a true element in the file; a number 1 would leave it
                // false and fail here.
                EXPECT_TRUE(body.at("is_dynamic").boolean);
                EXPECT_TRUE(body.at("allows_rotation").boolean);
                // Compared as text, so "{0.5, 0.5}" with a space would fail although the numbers
                // are the same.
                EXPECT_EQ(body.at("anchorpoint").text, "{0.5,0.5}");
                EXPECT_EQ(body.at("velocity_limit").number, 0);

                // One box collects the vertices of all polygons in all fixtures, because a vehicle
                // may be built from several parts and only their union has to match the picture.
                Extent extent;
                const std::vector<ShapeFixture> fixtures = PhysicsShapes::fixtures(body);
                ASSERT_FALSE(fixtures.empty());
                for (const ShapeFixture& fixture : fixtures) {
                    EXPECT_GT(fixture.values->at("density").number, 0);
                    for (const Convex& polygon : fixture.polygons) {
                        // A concave outline has to be split into convex polygons before it is
                        // stored; each piece is tested by itself.
                        EXPECT_TRUE(ConvexOverlap::isConvex(polygon));
                        for (const Vec& v : polygon) {
                            extent.x0 = std::min(extent.x0, v.x / kFileUnitsPerPoint);
                            extent.y0 = std::min(extent.y0, v.y / kFileUnitsPerPoint);
                            extent.x1 = std::max(extent.x1, v.x / kFileUnitsPerPoint);
                            extent.y1 = std::max(extent.y1, v.y / kFileUnitsPerPoint);
                        }
                    }
                }
                // Traced on the unscaled picture (shapes follow their node's scale).
                const std::vector<double> size = numbers(vehicle["size"]);
                // The sum of two opposite sides is twice the centre's offset, so 0.5 allows the
                // centre to be a quarter of a point off. Sides at -20 and 20.4 add up to 0.4 and
                // pass.
                EXPECT_NEAR(extent.x0 + extent.x1, 0, 0.5);
                EXPECT_NEAR(extent.y0 + extent.y1, 0, 0.5);
                // Together with the lower limits below, this keeps the shape between 90 and 100
                // percent of the picture: for a width of 40 points it must span 36 to 40.01.
                EXPECT_LE(extent.x1 - extent.x0, size[0] + 0.01);
                EXPECT_LE(extent.y1 - extent.y0, size[1] + 0.01);
                EXPECT_GE(extent.x1 - extent.x0, size[0] * 0.9);
                EXPECT_GE(extent.y1 - extent.y0, size[1] * 0.9);
            }
        }
    }
}

TEST(PhysicsAssets, LevelOutlinesAreStaticWallsOfTheEdgeCategoryInsideTheBackground)
{
    const rapidjson::Document levels = manifest("levels.json");
    int outlines = 0;
    for (const rapidjson::Value& level : levels["levels"].GetArray()) {
        // A level may do without an outline; the count at the end keeps this skip from hiding a
        // lost one.
        if (!level.HasMember("outline")) {
            continue;
        }
        // Counted once for each level, before the loop over the resolutions.
        ++outlines;
        const std::vector<double> size = numbers(level["size"]);
        for (const Resolution& resolution : resolutions()) {
            const std::string relative = resolution.folder + "/" + level["outline"]["file"].GetString();
            SCOPED_TRACE(relative);
            const auto plist = PlistValue::load(assetPath(relative));
            ASSERT_TRUE(plist) << "missing or does not parse";
            checkFileHeader(*plist);
            const std::string name = level["outline"]["body"].GetString();
            ASSERT_TRUE(plist->at("bodies").has(name));
            const PlistValue& body = plist->at("bodies").at(name);
            checkBodyKeys(body);
            EXPECT_FALSE(body.at("is_dynamic").boolean);
            const std::vector<ShapeFixture> fixtures = PhysicsShapes::fixtures(body);
            ASSERT_FALSE(fixtures.empty());
            for (const ShapeFixture& fixture : fixtures) {
                const long long category = static_cast<long long>(fixture.values->at("category_mask").number);
                // The walls count as the level's edge; the gates use 2, 4 and 1000-1006.
                EXPECT_EQ(category, 1);
                // As a bit mask -1 has every bit set, so the walls exclude no category.
                EXPECT_EQ(fixture.values->at("collision_mask").number, -1);
                // A fixture without polygons is still returned by PhysicsShapes::fixtures, with an
                // empty list, and the loop below would then check nothing.
                ASSERT_FALSE(fixture.polygons.empty());
                for (const Convex& polygon : fixture.polygons) {
                    EXPECT_TRUE(ConvexOverlap::isConvex(polygon));
                    for (const Vec& v : polygon) {
                        // The body's origin is the background's centre.
                        EXPECT_LE(std::abs(v.x), size[0] * kFileUnitsPerPoint / 2 + 1e-6);
                        EXPECT_LE(std::abs(v.y), size[1] * kFileUnitsPerPoint / 2 + 1e-6);
                    }
                }
            }
        }
    }
    // Without this total the test would pass even if no level in the manifest had an outline.
    EXPECT_EQ(outlines, 15);
}

}  // namespace
}  // namespace assettest
