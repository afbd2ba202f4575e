// Bodies: damping, velocity limits, impulses and forces, the mass rules and bad input.

#include "PhysicsTestSupport.h"

#include "engine/physics/PhysicsShapeBox.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/physics/PhysicsShapeEdge.h"
#include "engine/physics/PhysicsShapePolygon.h"

#include <gtest/gtest.h>

#include <chipmunk/chipmunk.h>

#include <cmath>
#include <limits>
#include <ostream>

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kPi = 3.14159265358979f;
// NaN compares false with everything, so a check such as value <= 0 lets it through; infinity
// passes the same check by being positive. Bad input tests need both.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

struct DampingCase {
    const char* name;
    float damping;
    float dt;
    int frames;
    // The product over all steps of 1 - damping * step, with each factor held between 0 and 1.
    float expectedFactor; // of the starting speed after the frames
};

// GoogleTest uses this to show the case by name when it fails.
std::ostream& operator<<(std::ostream& os, const DampingCase& c)
{
    return os << c.name;
}

// Steps are 1/60 s long. Damping 3 gives 1 - 3/60 = 0.95 a step, and 0.95^10 is about 0.599 after
// ten. A frame of 2/60 s is cut into two steps, so damping 4 applies 1 - 4/60 twice, about 0.871,
// not 1 - 8/60 once. Damping 120 would give -1 and reverse the motion, so it is held at 0; damping
// -5 would give more than 1 and is held at 1.
const DampingCase kDampingCases[] = {
    {"none", 0.0f, kFrame, 10, 1.0f},
    {"car accelerating, one frame", 2.0f, kFrame, 1, 1.0f - 2.0f / 60.0f},
    {"car coasting, ten frames", 3.0f, kFrame, 10, std::pow(1.0f - 3.0f / 60.0f, 10.0f)},
    {"two substeps in a long frame", 4.0f, 2.0f * kFrame, 1, std::pow(1.0f - 4.0f / 60.0f, 2.0f)},
    {"damping beyond one step stops dead", 120.0f, kFrame, 1, 0.0f},
    {"negative damping never speeds up", -5.0f, kFrame, 5, 1.0f},
};

class PhysicsDampingTest : public ::testing::TestWithParam<DampingCase> {};

} // namespace

// The same damping goes to both velocities, so one factor is expected for all three values. For
// ten coasting frames, (100, -50) becomes about (59.9, -29.9) and a spin of 3 about 1.80.
TEST_P(PhysicsDampingTest, LinearAndAngularVelocityShrinkByTheClampedFactor)
{
    const DampingCase& c = GetParam();
    PhysicsWorld world;
    PhysicsBody* body = addCircle(world, Vec2(0.0f, 0.0f));
    body->setLinearDamping(c.damping);
    body->setAngularDamping(c.damping);
    body->setVelocity(Vec2(100.0f, -50.0f));
    body->setAngularVelocity(3.0f);

    stepFrames(world, c.frames, c.dt);

    EXPECT_NEAR(body->getVelocity().x, 100.0f * c.expectedFactor, 1e-3f);
    EXPECT_NEAR(body->getVelocity().y, -50.0f * c.expectedFactor, 1e-3f);
    EXPECT_NEAR(body->getAngularVelocity(), 3.0f * c.expectedFactor, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Damping, PhysicsDampingTest, ::testing::ValuesIn(kDampingCases));

TEST(PhysicsBody, DampedWhenEitherDampingIsSet)
{
    PhysicsBody* body = PhysicsBody::create();
    EXPECT_FALSE(body->isDamped());
    body->setAngularDamping(2.0f);
    EXPECT_TRUE(body->isDamped());
    body->setAngularDamping(0.0f);
    // The earlier value of 0 stays in force, so the body counts as undamped.
    body->setLinearDamping(kNaN); // ignored
    EXPECT_FALSE(body->isDamped());
}

// The starting velocity (60, 80) has length 100. A limit of 50 halves it, a limit of 500 is never
// reached, and 0 or -1 switches the limit off rather than stopping the body. The spin starts at
// -4, and a limit of 1 must give -1, so the clamp works on the size and keeps the sign.
TEST(PhysicsBody, VelocityLimitsClampAndZeroOrLessMeansNone)
{
    struct Case {
        float limit;
        float expectedSpeed;
        float angularLimit;
        float expectedSpin;
    } cases[] = {{50.0f, 50.0f, 1.0f, 1.0f}, {0.0f, 100.0f, 0.0f, 4.0f}, {-1.0f, 100.0f, -2.0f, 4.0f}, {500.0f, 100.0f, 10.0f, 4.0f}};
    for (const Case& c : cases) {
        PhysicsWorld world;
        PhysicsBody* body = addCircle(world, Vec2(0.0f, 0.0f));
        body->setVelocityLimit(c.limit);
        body->setAngularVelocityLimit(c.angularLimit);
        body->setVelocity(Vec2(60.0f, 80.0f));
        body->setAngularVelocity(-4.0f);
        // The limits are set before the velocities, and the result is read only after one step.
        stepFrames(world, 1);
        EXPECT_NEAR(body->getVelocity().length(), c.expectedSpeed, 1e-3f) << "limit " << c.limit;
        EXPECT_NEAR(body->getAngularVelocity(), -c.expectedSpin, 1e-5f) << "angular limit " << c.angularLimit;
    }
}

TEST(PhysicsBody, ImpulseAtTheCentreChangesVelocityByImpulseOverMass)
{
    PhysicsBody* body = PhysicsBody::createCircle(10.0f);
    // Density 0.1 times the area pi * 10^2, about 31.4; the circle is made without a material, so
    // this also pins the default density.
    float mass = 0.1f * kPi * 100.0f;
    EXPECT_NEAR(body->getMass(), mass, 1e-3f);
    // Ten times the mass, so the velocity must change by exactly 10. No world or step is needed:
    // an impulse acts on the velocity at once.
    body->applyImpulse(Vec2(10.0f * mass, 0.0f));
    EXPECT_NEAR(body->getVelocity().x, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(body->getAngularVelocity(), 0.0f);
}

TEST(PhysicsBody, LocalImpulseTurnsWithTheBodyAndWorldImpulseDoesNot)
{
    PhysicsBody* body = PhysicsBody::createBox(Size(10.0f, 20.0f));
    // Using the mass as the size of the impulse makes the expected speed 1 whatever the density.
    float mass = body->getMass();
    body->setRotation(90.0f); // clockwise: the body's +x now points down the screen
    body->applyLocalImpulse(Vec2(mass, 0.0f));
    EXPECT_NEAR(body->getVelocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(body->getVelocity().y, -1.0f, 1e-5f);

    // Clears the result of the local impulse, so the next one is measured alone.
    body->setVelocity(Vec2::zero());
    body->applyImpulse(Vec2(mass, 0.0f));
    EXPECT_NEAR(body->getVelocity().x, 1.0f, 1e-5f);
    EXPECT_NEAR(body->getVelocity().y, 0.0f, 1e-5f);
}

TEST(PhysicsBody, OffCentreImpulseSpinsUnlessRotationIsOff)
{
    PhysicsWorld world;
    PhysicsBody* body = addCircle(world, Vec2(0.0f, 0.0f), 10.0f);
    // A solid disc has m * r^2 / 2, with r = 10.
    float inertia = body->getMass() * 100.0f / 2.0f;
    EXPECT_NEAR(body->getMoment(), inertia, 1e-2f);
    // The spin gained is the cross product of offset and impulse over the moment: (10 * 2 - 0 * 0)
    // / inertia. It is positive, which is counter-clockwise.
    body->applyImpulse(Vec2(0.0f, 2.0f), Vec2(10.0f, 0.0f));
    EXPECT_NEAR(body->getAngularVelocity(), 10.0f * 2.0f / inertia, 1e-5f);
    stepFrames(world, 10);
    EXPECT_LT(body->getRotation(), 0.0f); // counter-clockwise spin, clockwise-positive degrees

    // Switching rotation off makes the effective moment infinite, so the same impulse can add no
    // spin. The spin gained above must be gone too, since the body is expected to stay at its
    // angle.
    body->setRotationEnable(false);
    EXPECT_TRUE(std::isinf(body->getEffectiveMoment()));
    float before = body->getRotation();
    body->applyImpulse(Vec2(0.0f, 2.0f), Vec2(10.0f, 0.0f));
    stepFrames(world, 10);
    EXPECT_FLOAT_EQ(body->getAngularVelocity(), 0.0f);
    EXPECT_FLOAT_EQ(body->getRotation(), before);
}

TEST(PhysicsBody, ForcesActOnEveryStepUntilReset)
{
    PhysicsWorld world;
    PhysicsBody* body = addCircle(world, Vec2(0.0f, 0.0f));
    float mass = body->getMass();
    // A force of 60 * mass accelerates by 60, which adds 1 to the speed in each step of 1/60 s, so
    // three steps give 3.
    body->applyForce(Vec2(60.0f * mass, 0.0f));
    stepFrames(world, 3);
    EXPECT_NEAR(body->getVelocity().x, 3.0f, 1e-4f);
    // Takes away the force but not the speed it has built up, so the body coasts at 3.
    body->resetForces();
    stepFrames(world, 3);
    EXPECT_NEAR(body->getVelocity().x, 3.0f, 1e-4f);
}

TEST(PhysicsBody, GravityReachesOnlyBodiesWithGravityEnabled)
{
    PhysicsWorld world;
    // One step of 1/60 s under -60 changes the velocity by -1.
    world.setGravity(Vec2(0.0f, -60.0f));
    PhysicsBody* falling = addCircle(world, Vec2(0.0f, 0.0f));
    PhysicsBody* floating = addCircle(world, Vec2(100.0f, 0.0f));
    floating->setGravityEnable(false);
    stepFrames(world, 1);
    EXPECT_NEAR(falling->getVelocity().y, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(floating->getVelocity().y, 0.0f);
}

// The mass reported stays 0, but the solver divides by mass, so 1 is used in its place. The moment
// follows from that: 1 * 10^2 / 2 = 50. An impulse of 5 then gives a speed of 5, and the stepping
// shows that it stays finite.
TEST(PhysicsBody, ZeroDensityBodySimulatesWithMassOne)
{
    PhysicsWorld world;
    PhysicsBody* person = addCircle(world, Vec2(0.0f, 0.0f), 10.0f, PhysicsMaterial(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(person->getMass(), 0.0f);
    EXPECT_FLOAT_EQ(person->getEffectiveMass(), 1.0f);
    EXPECT_NEAR(person->getEffectiveMoment(), 50.0f, 1e-3f); // a disc of mass 1, radius 10
    EXPECT_DOUBLE_EQ(cpBodyGetMass(person->chipmunkBody()), 1.0);
    person->applyImpulse(Vec2(5.0f, 0.0f));
    stepFrames(world, 5);
    EXPECT_NEAR(person->getVelocity().x, 5.0f, 1e-4f);
}

// Density 1 over 10 by 10 gives each box a mass of 100. The circle is added with false, so it
// belongs to the body but adds neither mass nor moment.
TEST(PhysicsBody, MassAndMomentAddUpOverShapesCounted)
{
    PhysicsBody* body = PhysicsBody::create();
    body->addShape(PhysicsShapeBox::create(Size(10.0f, 10.0f), PhysicsMaterial(1.0f, 0.5f, 0.5f)));
    body->addShape(PhysicsShapeBox::create(Size(10.0f, 10.0f), PhysicsMaterial(1.0f, 0.5f, 0.5f), Vec2(20.0f, 0.0f)), true);
    body->addShape(PhysicsShapeCircle::create(5.0f), false);
    EXPECT_NEAR(body->getMass(), 200.0f, 1e-3f);
    // Two boxes of mass 100: 100 * (100 + 100) / 12 each about its centre, plus 100 * 20^2.
    EXPECT_NEAR(body->getMoment(), 2.0f * 100.0f * 200.0f / 12.0f + 100.0f * 400.0f, 0.5f);
    // Index 1 is the box at x = 20, as shapes keep the order they were added in. The first box and
    // the uncounted circle remain: two shapes, one mass of 100.
    body->removeShape(body->getShapes()[1]);
    EXPECT_NEAR(body->getMass(), 100.0f, 1e-3f);
    EXPECT_EQ(body->getShapes().size(), 2u);
}

// Not dynamic means two things: with infinite mass the body is kinematic, with an ordinary mass it
// is static. The ordinary one must also be able to return to dynamic.
TEST(PhysicsBody, InfiniteMassBodyIsKinematicWhenNotDynamic)
{
    PhysicsBody* target = PhysicsBody::create(PhysicsBody::INFINITE_MASS, PhysicsBody::INFINITE_MASS);
    ASSERT_NE(target, nullptr);
    target->setDynamic(false);
    EXPECT_TRUE(target->isKinematic());
    EXPECT_TRUE(std::isinf(target->getEffectiveMass()));

    PhysicsBody* wall = PhysicsBody::createBox(Size(5.0f, 5.0f));
    wall->setDynamic(false);
    EXPECT_FALSE(wall->isKinematic());
    EXPECT_EQ(cpBodyGetType(wall->chipmunkBody()), CP_BODY_TYPE_STATIC);
    wall->setDynamic(true);
    EXPECT_EQ(cpBodyGetType(wall->chipmunkBody()), CP_BODY_TYPE_DYNAMIC);
}

TEST(PhysicsBody, EdgeBodiesAreStaticAndMassless)
{
    PhysicsBody* edge = PhysicsBody::createEdgeBox(Size(480.0f, 320.0f), PhysicsMaterial(), 3.0f);
    ASSERT_NE(edge, nullptr);
    EXPECT_FALSE(edge->isDynamic());
    EXPECT_FLOAT_EQ(edge->getMass(), 0.0f);
    // One engine shape stands for the whole box and owns four Chipmunk shapes, one for each side.
    EXPECT_EQ(edge->getFirstShape()->chipmunkShapes().size(), 4u);
    EXPECT_EQ(edge->getFirstShape()->getType(), PhysicsShape::Type::EdgeBox);
}

// Chipmunk refuses to change a body's type while its space is stepping, and the contact handler
// runs inside a step. The setters must therefore note the change and apply it when the step is
// over.
TEST(PhysicsBody, TypeChangesInsideAStepWaitForItsEnd)
{
    PhysicsWorld world;
    PhysicsBody* ball = addCircle(world, Vec2(-30.0f, 0.0f), 5.0f);
    setMasks(ball, -1, -1, -1);
    // At 5 units a step the ball covers the 20 units to first touch in about four steps, well
    // within the 20 run below.
    ball->setVelocity(Vec2(300.0f, 0.0f));
    PhysicsBody* other = addCircle(world, Vec2(0.0f, 0.0f), 5.0f);
    setMasks(other, -1, -1, -1);
    world.setContactBeginHandler([&](PhysicsContact&) {
        other->setDynamic(false);
        other->setMass(3.0f);
        other->setRotationEnable(false);
        return true;
    });
    stepFrames(world, 20);
    EXPECT_EQ(cpBodyGetType(other->chipmunkBody()), CP_BODY_TYPE_STATIC);
    EXPECT_FLOAT_EQ(other->getPosition().x, 0.0f);
}

// A refused shape comes back as null. The valid triangle is the control: the same points fail with
// a count of 2 or an infinite offset, so those refusals come from the argument and not from the
// points.
TEST(PhysicsBadInput, ShapesWithoutAreaOrWithNonFiniteValuesAreRefused)
{
    const Vec2 collinear[] = {Vec2(0.0f, 0.0f), Vec2(1.0f, 1.0f), Vec2(2.0f, 2.0f)};
    const Vec2 sameTwice[] = {Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f)};
    const Vec2 withNaN[] = {Vec2(0.0f, 0.0f), Vec2(kNaN, 1.0f), Vec2(2.0f, 0.0f)};
    const Vec2 triangle[] = {Vec2(0.0f, 0.0f), Vec2(4.0f, 0.0f), Vec2(0.0f, 3.0f)};

    EXPECT_EQ(PhysicsShapePolygon::create(collinear, 3), nullptr);
    EXPECT_EQ(PhysicsShapePolygon::create(sameTwice, 4), nullptr);
    EXPECT_EQ(PhysicsShapePolygon::create(withNaN, 3), nullptr);
    EXPECT_EQ(PhysicsShapePolygon::create(triangle, 2), nullptr);
    EXPECT_EQ(PhysicsShapePolygon::create(nullptr, 3), nullptr);
    EXPECT_EQ(PhysicsShapePolygon::create(triangle, 3, PhysicsMaterial(), Vec2(kInf, 0.0f)), nullptr);
    EXPECT_NE(PhysicsShapePolygon::create(triangle, 3), nullptr);

    EXPECT_EQ(PhysicsShapeBox::create(Size(0.0f, 5.0f)), nullptr);
    EXPECT_EQ(PhysicsShapeBox::create(Size(-3.0f, 5.0f)), nullptr);
    EXPECT_EQ(PhysicsShapeBox::create(Size(kNaN, 5.0f)), nullptr);
    EXPECT_EQ(PhysicsShapeCircle::create(0.0f), nullptr);
    EXPECT_EQ(PhysicsShapeCircle::create(kInf), nullptr);
    EXPECT_EQ(PhysicsShapeEdge::createSegment(Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f)), nullptr);
    EXPECT_EQ(PhysicsShapeEdge::createBox(Size(kNaN, 1.0f)), nullptr);
    // The body factories have to pass a refused shape on as null instead of returning a body
    // without one.
    EXPECT_EQ(PhysicsBody::createBox(Size(0.0f, 0.0f)), nullptr);
    EXPECT_EQ(PhysicsBody::createPolygon(collinear, 3), nullptr);
}

// Unlike bad geometry, a bad material does not refuse the shape; each bad value is replaced by 0
// on its own.
TEST(PhysicsBadInput, NegativeOrNonFiniteMaterialValuesBecomeZero)
{
    PhysicsShapeCircle* shape = PhysicsShapeCircle::create(2.0f, PhysicsMaterial(-1.0f, kNaN, -0.5f));
    ASSERT_NE(shape, nullptr);
    EXPECT_FLOAT_EQ(shape->getDensity(), 0.0f);
    EXPECT_FLOAT_EQ(shape->getRestitution(), 0.0f);
    EXPECT_FLOAT_EQ(shape->getFriction(), 0.0f);
}

TEST(PhysicsBadInput, BadValuesOnBodiesAreIgnored)
{
    PhysicsWorld world;
    PhysicsBody* body = addCircle(world, Vec2(5.0f, 6.0f));
    float mass = body->getMass();
    // One bad component refuses the whole vector, so y stays 6 and does not become 0.
    body->setPosition(Vec2(kNaN, 0.0f));
    body->setRotation(kInf);
    body->setVelocity(Vec2(kInf, 0.0f));
    body->setAngularVelocity(kNaN);
    body->applyImpulse(Vec2(kNaN, 1.0f));
    body->applyForce(Vec2(1.0f, kInf));
    body->setMass(0.0f);
    body->setMass(-2.0f);
    body->setMass(kNaN);
    body->setMoment(0.0f);
    body->setVelocityLimit(kNaN);
    // Stepping would spread a stored NaN into position and velocity, so the checks come after it.
    stepFrames(world, 2);
    EXPECT_FLOAT_EQ(body->getPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(body->getPosition().y, 6.0f);
    EXPECT_FLOAT_EQ(body->getMass(), mass);
    EXPECT_FLOAT_EQ(body->getVelocity().x, 0.0f);
    // A setter can keep its old value, but a new body has none to keep, so creation fails with
    // null.
    EXPECT_EQ(PhysicsBody::create(0.0f, 1.0f), nullptr);
    EXPECT_EQ(PhysicsBody::create(1.0f, kNaN), nullptr);
}

// A shape has one body at a time. Adding it again is refused even by the body that already has it,
// and the refusal must leave its owner unchanged.
TEST(PhysicsBadInput, ShapeOnTwoBodiesIsRefused)
{
    PhysicsShapeCircle* shape = PhysicsShapeCircle::create(2.0f);
    PhysicsBody* first = PhysicsBody::create();
    PhysicsBody* second = PhysicsBody::create();
    EXPECT_TRUE(first->addShape(shape));
    EXPECT_FALSE(first->addShape(shape));
    EXPECT_FALSE(second->addShape(shape));
    EXPECT_FALSE(second->addShape(nullptr));
    EXPECT_EQ(shape->getBody(), first);
    second->removeShape(shape); // not its shape: nothing happens
    EXPECT_EQ(shape->getBody(), first);
}
