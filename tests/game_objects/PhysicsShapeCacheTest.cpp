// The physics-shape loader: the plist format, scaling, name fallback, masks, the failures that
// add nothing, and bodies built from definitions.
#include "game/objects/PhysicsShapeCache.h"

#include "tests/support/TempFolder.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/physics/PhysicsShapePolygon.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using Cache = PhysicsShapeCache;

namespace {

// Writes small property lists as text, loads them into the shape cache and checks the definitions
// and bodies that come out. The helpers nest: fixtures go into a body, bodies go into a plist, and
// the fixture class writes the text to a temporary folder. The cache and the error log are shared
// instances, so both are cleared around each test. Numbers in the helpers are the ones that the
// tests expect to read back, some of them divided by the scale.
std::string polygonFixture(const std::string& polygons, const std::string& masks = "-1")
{
    return "<dict><key>density</key><real>1.5</real><key>restitution</key><real>0.2</real>"
           "<key>friction</key><integer>1</integer><key>tag</key><integer>7</integer>"
           "<key>group</key><integer>0</integer><key>category_mask</key><integer>" + masks + "</integer>"
           "<key>collision_mask</key><integer>" + masks + "</integer><key>contact_test_mask</key><integer>" + masks +
           "</integer><key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>" + polygons +
           "</array></dict>";
}

// Radius and position are passed as text and inserted unchanged. The collision mask 4294967295 is
// the unsigned way to write 32 set bits.
std::string circleFixture(const std::string& radius, const std::string& position)
{
    return "<dict><key>density</key><real>2</real><key>restitution</key><real>0.5</real>"
           "<key>friction</key><real>0.5</real><key>tag</key><integer>3</integer><key>group</key><integer>0</integer>"
           "<key>category_mask</key><integer>1</integer><key>collision_mask</key><integer>4294967295</integer>"
           "<key>contact_test_mask</key><integer>2</integer><key>fixture_type</key><string>CIRCLE</string>"
           "<key>circle</key><dict><key>radius</key><real>" + radius + "</real><key>position</key><string>" +
           position + "</string></dict></dict>";
}

// One polygon as an array of points. Several can be joined end to end to give a fixture more than
// one polygon. The negative y shows that signs survive the reading.
const std::string Triangle = "<array><string>{0,0}</string><string>{40,-12}</string><string>{20,30}</string></array>";

// The fixtures argument may hold several fixtures joined together. Damping and limits are fixed
// here so that tests can tell them apart from the scaled lengths.
std::string body(const std::string& name, const std::string& fixtures, const std::string& anchor = "{0.5,0.5}")
{
    return "<key>" + name + "</key><dict><key>anchorpoint</key><string>" + anchor +
           "</string><key>is_dynamic</key><true/><key>affected_by_gravity</key><false/>"
           "<key>allows_rotation</key><true/><key>linear_damping</key><real>0.5</real>"
           "<key>angular_damping</key><integer>1</integer><key>velocity_limit</key><real>400</real>"
           "<key>angular_velocity_limit</key><real>10</real><key>fixtures</key><array>" + fixtures + "</array></dict>";
}

// Format 1 is what the loader accepts; another number can be passed to test the refusal.
std::string plist(const std::string& bodies, int format = 1)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer></dict><key>bodies</key><dict>" + bodies + "</dict></dict></plist>";
}

} // namespace

class PhysicsShapeCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cache outlives a test, so shapes from an earlier one would upset the size checks.
        cache()->removeAllShapes();
        // Many tests load broken files on purpose. Quiet mode is for those expected errors, and
        // TearDown turns it off again.
        AssetErrors::getInstance()->setQuiet(true);
        AssetErrors::getInstance()->clear();
    }
    void TearDown() override
    {
        cache()->removeAllShapes();
        // Bodies and nodes made in a test without an extra reference are left to the pool.
        // Draining it here releases them before the next test.
        AutoreleasePool::getInstance()->drain();
        AssetErrors::getInstance()->setQuiet(false);
        AssetErrors::getInstance()->clear();
    }
    static Cache* cache() { return Cache::getInstance(); }
    std::string write(const std::string& name, const std::string& content) { return folder.write(name, content); }

    TempFolder folder;
};

TEST_F(PhysicsShapeCacheTest, FilesThatAddNothing)
{
    struct Case {
        const char* what;
        std::string content; // empty: no file at all
    };
    const std::vector<Case> cases{
        {"missing file", ""},
        {"empty file", " "},
        {"not a property list", "<html>no</html>"},
        {"format 2", plist(body("car1", polygonFixture(Triangle)), 2)},
        {"no metadata", "<?xml version=\"1.0\"?><plist><dict><key>bodies</key><dict>" +
                            body("car1", polygonFixture(Triangle)) + "</dict></dict></plist>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empty content stands for a file that was never written. The "empty file" case therefore
        // uses a single space, which does create a file.
        const std::string file = c.content.empty() ? folder.file("absent.plist") : write("shapes.plist", c.content);
        EXPECT_FALSE(cache()->addShapesWithFile(file, 2.0f));
        // A refused file must leave nothing behind, even when its bodies are well formed, as with
        // format 2 and the missing metadata.
        EXPECT_EQ(cache()->size(), 0u);
        EXPECT_NE(AssetErrors::getInstance()->last().find(file), std::string::npos) << "the error names the file";
    }
}

TEST_F(PhysicsShapeCacheTest, VerticesRadiiAndCentresAreDividedByTheScaleButNotTheRest)
{
    // One body holds both kinds of fixture, and their order in the file is their order in the
    // definition.
    const std::string file = write("a.plist", plist(body("car1", polygonFixture(Triangle) + circleFixture("30", "{10,10}"))));
    ASSERT_TRUE(cache()->addShapesWithFile(file, 2.0f));
    const Cache::BodyDef* def = cache()->getBodyDef("car1");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->anchorPoint, Vec2(0.5f, 0.5f));
    EXPECT_TRUE(def->isDynamic);
    EXPECT_FALSE(def->affectedByGravity);
    EXPECT_TRUE(def->allowsRotation);
    EXPECT_FLOAT_EQ(def->linearDamping, 0.5f);
    EXPECT_FLOAT_EQ(def->angularDamping, 1.0f);
    // The scale of 2 applies to lengths in the shapes alone. A speed limit of 400 stays 400, as do
    // damping and density.
    EXPECT_FLOAT_EQ(def->velocityLimit, 400.0f);
    EXPECT_FLOAT_EQ(def->angularVelocityLimit, 10.0f);
    ASSERT_EQ(def->fixtures.size(), 2u);

    const Cache::FixtureData* polygon = def->fixtures[0].get();
    EXPECT_EQ(polygon->fixtureType, Cache::FixtureData::FixturePolygon);
    EXPECT_FLOAT_EQ(polygon->density, 1.5f);
    EXPECT_FLOAT_EQ(polygon->friction, 1.0f);
    EXPECT_EQ(polygon->tag, 7);
    ASSERT_EQ(polygon->polygons.size(), 1u);
    ASSERT_EQ(polygon->polygons[0]->numVertices, 3);
    // The second point {40,-12} divided by 2 gives (20, -6).
    EXPECT_EQ(polygon->polygons[0]->vertices[1], Vec2(20.0f, -6.0f));
    // A polygon's place is given by its vertices, so its centre stays zero.
    EXPECT_EQ(polygon->center, Vec2(0.0f, 0.0f));

    const Cache::FixtureData* circle = def->fixtures[1].get();
    EXPECT_EQ(circle->fixtureType, Cache::FixtureData::FixtureCircle);
    // Divided by 2, the radius 30 becomes 15 and the centre {10,10} becomes (5, 5).
    EXPECT_FLOAT_EQ(circle->radius, 15.0f);
    EXPECT_EQ(circle->center, Vec2(5.0f, 5.0f));
}

TEST_F(PhysicsShapeCacheTest, MasksAreThirtyTwoBits)
{
    // Both texts describe the same 32 set bits. The larger one doesn't fit a signed 32-bit number,
    // so a reader that clamps it would give 2147483647 and not -1.
    for (const char* mask : {"-1", "4294967295"}) {
        SCOPED_TRACE(mask);
        const std::string file = write("m.plist", plist(body("car1", polygonFixture(Triangle, mask))));
        ASSERT_TRUE(cache()->addShapesWithFile(file, 2.0f));
        const Cache::FixtureData* fixture = cache()->getBodyDef("car1")->fixtures[0].get();
        EXPECT_EQ(fixture->categoryMask, -1);
        EXPECT_EQ(fixture->collisionMask, -1);
        EXPECT_EQ(fixture->contactTestMask, -1);
        PhysicsBody* made = cache()->createBodyWithName("car1");
        ASSERT_NE(made, nullptr);
        // The definition holds masks as signed numbers, and the shape also gives them as unsigned
        // bits. -1 and 0xFFFFFFFF are the same value seen both ways.
        EXPECT_EQ(made->getShapes()[0]->categoryBits(), 0xFFFFFFFFu);
        EXPECT_EQ(made->getShapes()[0]->contactTestBits(), 0xFFFFFFFFu);
    }
}

TEST_F(PhysicsShapeCacheTest, NamesFallBackToTheTextBeforeTheLastDot)
{
    const std::string file = write("n.plist", plist(body("plane3", polygonFixture(Triangle)) + body("a.b", polygonFixture(Triangle))));
    ASSERT_TRUE(cache()->addShapesWithFile(file, 2.0f));
    // The full name is tried first, so "a.b" is found as it stands. "a.b.c" loses only its last
    // part, and "plane" finds nothing because the start of a name is no match.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"plane3", "plane3"}, {"plane3.png", "plane3"}, {"a.b.c", "a.b"}, {"a.b", "a.b"}, {"plane4.png", ""}, {"plane", ""},
    };
    for (const auto& [asked, found] : cases) {
        SCOPED_TRACE(asked);
        const Cache::BodyDef* def = cache()->getBodyDef(asked);
        if (found.empty()) {
            EXPECT_EQ(def, nullptr);
        } else {
            // Comparing pointers shows that the fallback leads to the very same definition and not
            // to a copy.
            EXPECT_EQ(def, cache()->getBodyDef(found));
            EXPECT_NE(def, nullptr);
        }
    }
    // An unknown name gives null from both makers and false from the setter, which leaves the node
    // without a body.
    EXPECT_EQ(cache()->createBodyWithName("plane4"), nullptr);
    EXPECT_EQ(cache()->createBodyWithNameAndMaterial("plane4", PhysicsMaterial()), nullptr);
    Node* node = Node::create();
    EXPECT_FALSE(cache()->setBodyOnSprite("plane4", node));
    EXPECT_EQ(node->getPhysicsBody(), nullptr);
}

TEST_F(PhysicsShapeCacheTest, AnUnknownFixtureTypeFailsButKeepsWhatWasRead)
{
    // The type is matched with its case: "polygon" is unknown where "POLYGON" is accepted.
    const std::string bad = "<dict><key>density</key><real>1</real><key>fixture_type</key><string>polygon</string></dict>";
    const std::string file = write("u.plist", plist(body("car1", polygonFixture(Triangle) + bad)));
    EXPECT_FALSE(cache()->addShapesWithFile(file, 2.0f));
    const Cache::BodyDef* def = cache()->getBodyDef("car1");
    ASSERT_NE(def, nullptr);
    // The good fixture read before the bad one stays, although the load as a whole reports
    // failure. A caller can't take false to mean that the cache is unchanged.
    EXPECT_EQ(def->fixtures.size(), 1u);
    EXPECT_NE(AssetErrors::getInstance()->last().find("polygon"), std::string::npos);
}

TEST_F(PhysicsShapeCacheTest, TheFileLoadedLastDefinesASharedName)
{
    // Both files define car1 but differ in anchor and in shape, so it is plain which one is in
    // force.
    const std::string first = write("one.plist", plist(body("car1", polygonFixture(Triangle), "{0,0}")));
    const std::string second = write("two.plist", plist(body("car1", circleFixture("8", "{0,0}"), "{1,1}")));
    ASSERT_TRUE(cache()->addShapesWithFile(first, 2.0f));
    PhysicsBody* before = cache()->createBodyWithName("car1");
    // The body has to outlive the reloads that follow, so the test holds its own reference until
    // the release below.
    before->retain();
    ASSERT_TRUE(cache()->addShapesWithFile(first, 2.0f));
    // Loading the same file twice replaces the definition instead of adding a second one.
    EXPECT_EQ(cache()->size(), 1u);
    ASSERT_TRUE(cache()->addShapesWithFile(second, 2.0f));
    EXPECT_EQ(cache()->size(), 1u);
    EXPECT_EQ(cache()->getBodyDef("car1")->anchorPoint, Vec2(1.0f, 1.0f));
    // A body made before keeps its shapes.
    ASSERT_EQ(before->getShapes().size(), 1u);
    // The body was made from the first file's polygon, and the circle that now defines the name
    // doesn't change it.
    EXPECT_NE(dynamic_cast<PhysicsShapePolygon*>(before->getShapes()[0]), nullptr);
    before->release();

    EXPECT_TRUE(cache()->removeShapesWithFile(second));
    // Removing the second file takes the shared name away entirely. The first file's definition
    // was replaced, not covered, so it doesn't come back.
    EXPECT_EQ(cache()->getBodyDef("car1"), nullptr);
    EXPECT_FALSE(cache()->removeShapesWithFile(folder.file("absent.plist")));
}

TEST_F(PhysicsShapeCacheTest, BodiesTakeTheDefinitionOrTheGivenMaterial)
{
    // Three separate triangles in one fixture, the second and third shifted to either side of the
    // first.
    const std::string polygons = Triangle + "<array><string>{100,0}</string><string>{140,0}</string><string>{120,30}</string></array>" +
                                 "<array><string>{-100,0}</string><string>{-60,0}</string><string>{-80,30}</string></array>";
    const std::string file = write("b.plist", plist(body("car1", polygonFixture(polygons))));
    ASSERT_TRUE(cache()->addShapesWithFile(file, 2.0f));

    PhysicsBody* own = cache()->createBodyWithName("car1");
    ASSERT_NE(own, nullptr);
    // One fixture with three polygons becomes three shapes, and each carries the fixture's tag,
    // masks and material.
    ASSERT_EQ(own->getShapes().size(), 3u);
    for (PhysicsShape* shape : own->getShapes()) {
        EXPECT_EQ(shape->getTag(), 7);
        EXPECT_EQ(shape->getCategoryBitmask(), -1);
        EXPECT_FLOAT_EQ(shape->getDensity(), 1.5f);
        EXPECT_FLOAT_EQ(shape->getRestitution(), 0.2f);
    }
    EXPECT_TRUE(own->isDynamic());
    EXPECT_FALSE(own->isGravityEnabled());
    EXPECT_FLOAT_EQ(own->getLinearDamping(), 0.5f);
    EXPECT_FLOAT_EQ(own->getVelocityLimit(), 400.0f);

    // The given material replaces all three values of the definition: density 1.5, restitution 0.2
    // and friction 1 become 0.05, 0.5 and 0.5.
    PhysicsBody* forced = cache()->createBodyWithNameAndMaterial("car1", PhysicsMaterial(0.05f, 0.5f, 0.5f));
    ASSERT_NE(forced, nullptr);
    for (PhysicsShape* shape : forced->getShapes()) {
        EXPECT_FLOAT_EQ(shape->getDensity(), 0.05f);
        EXPECT_FLOAT_EQ(shape->getRestitution(), 0.5f);
        EXPECT_FLOAT_EQ(shape->getFriction(), 0.5f);
    }

    Node* node = Node::create();
    EXPECT_TRUE(cache()->setBodyOnSprite("car1", node));
    EXPECT_NE(node->getPhysicsBody(), nullptr);
    // Besides attaching the body, the setter leaves the node with the definition's anchor point,
    // which keeps picture and shapes aligned.
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.5f, 0.5f));
}
