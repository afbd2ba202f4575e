// Which shape pairs report a contact-begin and which push each other, from the category,
// collision and contact-test masks (tested both ways), groups and sensors.

#include "PhysicsTestSupport.h"

#include "engine/physics/PhysicsContactRules.h"
#include "engine/physics/PhysicsShapeCircle.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace engine;
using namespace physics_test;

namespace {

// Runs one table of shape pairs through two checks: the contact rules called directly, and a short
// simulation in which begin events are counted and the distance between the bodies is measured. A
// row holds the masks of both shapes and the two expected answers, so a rule that is right on
// paper but not wired into the world fails just the second check. Separate tests cover the masks
// set through a body and the defaults of a new shape.
constexpr int ALL = -1;

// An aggregate, so a row may stop after the three masks; group then stays 0 and sensor false.
struct Masks {
    int category;
    int collision;
    int contactTest;
    int group = 0;
    bool sensor = false;
};

struct FilterCase {
    const char* name;
    Masks a;
    Masks b;
    // Reporting and pushing are decided separately: a pair may do either, both or neither.
    bool notifies;
    bool collides;
};

// GoogleTest prints a failing parameter with this operator; without it the row would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const FilterCase& c)
{
    return os << c.name;
}

// A mask test passes when each category shares a bit with the other shape's mask. For "collision
// one way only", 2 & 2 passes but 1 & 2 is 0, so nothing collides. With equal positive groups 1 &
// 2 fails both ways, and the group still makes the pair collide.
const FilterCase kCases[] = {
    {"defaults collide silently", {ALL, ALL, 0}, {ALL, ALL, 0}, false, true},
    {"edge box and car", {1, 1, 1}, {ALL, ALL, ALL}, true, true},
    {"gate sensor by collision mask 0", {4, 0, 4}, {ALL, ALL, ALL}, true, false},
    {"person against the edge", {ALL, ALL, ALL}, {1, 1, 1}, true, true},
    {"contact test needs both ways", {1, ALL, 2}, {2, ALL, 0}, false, true},
    {"collision both ways satisfied", {1, 2, 0}, {2, 1, 0}, false, true},
    {"collision one way only", {1, 2, 0}, {2, 2, 0}, false, false},
    {"demonstration gate never meets anything", {0, 0, 0}, {ALL, ALL, ALL}, false, false},
    {"power-up and car", {89, 89, 89}, {ALL, ALL, ALL}, true, true},
    {"ordered gate category 1003", {1003, 0, 1003}, {ALL, ALL, ALL}, true, false},
    {"contact test without common bits", {2, ALL, 4}, {4, ALL, 1}, false, true},
    {"equal negative groups never", {ALL, ALL, ALL, -3}, {ALL, ALL, ALL, -3}, false, false},
    {"different negative groups use masks", {ALL, ALL, ALL, -3}, {ALL, ALL, ALL, -4}, true, true},
    {"equal positive groups always collide", {1, 2, 0, 5}, {1, 2, 0, 5}, false, true},
    {"sensor flag reports but never pushes", {ALL, ALL, ALL, 0, true}, {ALL, ALL, ALL}, true, false},
};

// Overwrites all five filter settings, so nothing a helper set earlier leaks into a row.
void apply(PhysicsShape* shape, const Masks& m)
{
    shape->setCategoryBitmask(m.category);
    shape->setCollisionBitmask(m.collision);
    shape->setContactTestBitmask(m.contactTest);
    shape->setGroup(m.group);
    shape->setSensor(m.sensor);
}

class PhysicsFilteringTest : public ::testing::TestWithParam<FilterCase> {};

} // namespace

TEST_P(PhysicsFilteringTest, RulesGiveTheTableBothWays)
{
    // No world is needed here, as the rules read the shapes alone. Swapping the arguments must not
    // change either answer.
    const FilterCase& c = GetParam();
    PhysicsShapeCircle* a = PhysicsShapeCircle::create(5.0f);
    PhysicsShapeCircle* b = PhysicsShapeCircle::create(5.0f);
    apply(a, c.a);
    apply(b, c.b);
    EXPECT_EQ(PhysicsContactRules::notifies(*a, *b), c.notifies);
    EXPECT_EQ(PhysicsContactRules::notifies(*b, *a), c.notifies);
    EXPECT_EQ(PhysicsContactRules::collides(*a, *b), c.collides);
    EXPECT_EQ(PhysicsContactRules::collides(*b, *a), c.collides);
}

TEST_P(PhysicsFilteringTest, SimulationReportsAndPushesAsTheTableSays)
{
    const FilterCase& c = GetParam();
    PhysicsWorld world;
    ContactRecorder recorder(world);
    // The circles start 5 points apart and overlapping, so a colliding pair has to be pushed
    // outwards.
    PhysicsBody* a = addCircle(world, Vec2(0.0f, 0.0f));
    PhysicsBody* b = addCircle(world, Vec2(5.0f, 0.0f));
    apply(a->getFirstShape(), c.a);
    apply(b->getFirstShape(), c.b);

    stepFrames(world, 10);

    // One begin for ten frames: an overlap that lasts is not reported again.
    EXPECT_EQ(recorder.countFor(a, b), c.notifies ? 1 : 0);
    float distance = (b->getPosition() - a->getPosition()).length();
    if (c.collides) EXPECT_GT(distance, 5.5f);
    else EXPECT_FLOAT_EQ(distance, 5.0f);
}

// Fifteen rows for two parameterised tests make thirty tests.
INSTANTIATE_TEST_SUITE_P(Masks, PhysicsFilteringTest, ::testing::ValuesIn(kCases));

TEST(PhysicsFilteringBodyMasks, BodyMasksReachEveryShapeAndReadBackAsInts)
{
    PhysicsBody* body = PhysicsBody::create();
    body->addShape(PhysicsShapeCircle::create(3.0f));
    body->addShape(PhysicsShapeCircle::create(4.0f, PhysicsMaterial(), Vec2(10.0f, 0.0f)));
    body->setCategoryBitmask(1004);
    body->setCollisionBitmask(0);
    // 4294967295 has all 32 bits set, which reads back as -1 in a signed int and as 0xFFFFFFFF in
    // the unsigned form.
    body->setContactTestBitmask(static_cast<int>(4294967295u));
    for (PhysicsShape* shape : body->getShapes()) {
        EXPECT_EQ(shape->getCategoryBitmask(), 1004);
        EXPECT_EQ(shape->getCollisionBitmask(), 0);
        EXPECT_EQ(shape->getContactTestBitmask(), -1);
        EXPECT_EQ(shape->contactTestBits(), 0xFFFFFFFFu);
    }
}

TEST(PhysicsFilteringBodyMasks, DefaultsAreAllBitsAllBitsAndNoContactTest)
{
    PhysicsShapeCircle* shape = PhysicsShapeCircle::create(3.0f);
    EXPECT_EQ(shape->getCategoryBitmask(), -1);
    EXPECT_EQ(shape->getCollisionBitmask(), -1);
    EXPECT_EQ(shape->getContactTestBitmask(), 0);
    EXPECT_EQ(shape->getGroup(), 0);
    EXPECT_FLOAT_EQ(shape->getDensity(), 0.1f);
    EXPECT_FLOAT_EQ(shape->getRestitution(), 0.5f);
    EXPECT_FLOAT_EQ(shape->getFriction(), 0.5f);
}
