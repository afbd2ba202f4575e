// The world: fixed substeps, speed, membership rules and repeatable results.

#include "PhysicsTestSupport.h"

#include "engine/physics/PhysicsStepPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace engine;
using namespace physics_test;

// The expected count is the time in sixtieths rounded up and capped at 6, and the step is the time
// simulated divided by that count: 0.05 s gives 3 substeps of 0.05 / 3. The float 1/60 is slightly
// larger than the double 1/60, so plain rounding up would cut an ordinary frame into two; the
// second case pins that it stays one. Zero, negative and non-finite times plan nothing.
TEST(PhysicsStepPlan, CutsFrameTimeIntoEqualSubstepsOfAtMostOneSixtieth)
{
    struct Case {
        double seconds;
        int count;
        double step;
    } cases[] = {
        {1.0 / 60.0, 1, 1.0 / 60.0},
        {static_cast<double>(1.0f / 60.0f), 1, static_cast<double>(1.0f / 60.0f)},
        {1.0 / 30.0, 2, 1.0 / 60.0},
        {0.05, 3, 0.05 / 3.0},
        {0.001, 1, 0.001},
        {0.1, 6, 1.0 / 60.0},
        {0.5, 6, 1.0 / 60.0}, // beyond 6 substeps the rest of the frame is dropped
        {0.0, 0, 0.0},
        {-1.0, 0, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0.0},
        {std::numeric_limits<double>::infinity(), 0, 0.0},
    };
    for (const Case& c : cases) {
        PhysicsStepPlan plan = PhysicsStepPlan::forTime(c.seconds);
        EXPECT_EQ(plan.count, c.count) << c.seconds;
        EXPECT_NEAR(plan.step, c.step, 1e-12) << c.seconds;
    }
}

TEST(PhysicsWorld, SpeedScalesSimulatedTimeAndZeroFreezes)
{
    // Speed scales the frame time before it is cut up. At 2 each frame covers 1/30 s and takes two
    // substeps, so 60 frames give 120 substeps and 60 units per second carry the body 120 units.
    // At 0.5 a frame is 1/120 s but still one substep: the count stays 60 while the distance
    // halves.
    struct Case {
        float speed;
        long long substeps;
        float distance;
    } cases[] = {{1.0f, 60, 60.0f}, {0.5f, 60, 30.0f}, {2.0f, 120, 120.0f}, {0.0f, 0, 0.0f}};
    for (const Case& c : cases) {
        PhysicsWorld world;
        world.setSpeed(c.speed);
        PhysicsBody* body = addCircle(world, Vec2(0.0f, 0.0f));
        body->setVelocity(Vec2(60.0f, 0.0f));
        stepFrames(world, 60);
        EXPECT_EQ(world.getSubstepCount(), c.substeps) << c.speed;
        EXPECT_NEAR(body->getPosition().x, c.distance, 1e-3f) << c.speed;
    }
}

TEST(PhysicsWorld, BadSpeedGravityAndFrameTimeAreIgnored)
{
    PhysicsWorld world;
    world.setSpeed(-1.0f);
    // NaN compares false with everything, so a plain "less than zero" check would let it through.
    world.setSpeed(std::nanf(""));
    EXPECT_FLOAT_EQ(world.getSpeed(), 1.0f);
    world.setGravity(Vec2(0.0f, std::numeric_limits<float>::infinity()));
    EXPECT_FLOAT_EQ(world.getGravity().y, 0.0f);
    PhysicsBody* body = addCircle(world, Vec2(0.0f, 0.0f));
    body->setVelocity(Vec2(60.0f, 0.0f));
    world.update(std::nanf(""));
    world.update(-kFrame);
    EXPECT_EQ(world.getSubstepCount(), 0);
    EXPECT_FLOAT_EQ(body->getPosition().x, 0.0f);

    // Stepping from inside the step is refused, not recursed into.
    PhysicsBody* other = addCircle(world, Vec2(5.0f, 0.0f));
    // A mask of -1 has all bits set, so no mask keeps this pair from colliding or from being
    // reported.
    setMasks(body, -1, -1, -1);
    setMasks(other, -1, -1, -1);
    int calls = 0;
    world.setContactBeginHandler([&](PhysicsContact&) {
        ++calls;
        world.update(kFrame);
        return true;
    });
    // The circles have radius 10 and centres 5 apart, so they touch in the first substep and the
    // handler runs inside it. Had the nested update stepped, the substep count would be above 1.
    world.update(kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world.getSubstepCount(), 1);
}

TEST(PhysicsWorld, BodyJoinsOneWorldOnceAndRemovingAStrangerDoesNothing)
{
    PhysicsWorld world;
    PhysicsWorld other;
    PhysicsBody* body = PhysicsBody::createCircle(3.0f);
    body->setTag(2);
    EXPECT_TRUE(world.addBody(body));
    EXPECT_FALSE(world.addBody(body));
    EXPECT_FALSE(other.addBody(body));
    EXPECT_FALSE(world.addBody(nullptr));
    // Removing a body through a world that does not hold it must not cut its tie to the world that
    // does, which the getWorld() check below would show.
    other.removeBody(body);
    other.removeBody(nullptr);
    EXPECT_EQ(body->getWorld(), &world);
    EXPECT_EQ(world.getBody(2), body);
    EXPECT_EQ(world.getBody(3), nullptr);

    world.removeBody(body);
    world.removeBody(body); // twice: nothing
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_TRUE(other.addBody(body));
    // Stepping both worlds gives a stale entry left behind by the removal a chance to show.
    stepFrames(world, 1);
    stepFrames(other, 1);
}

namespace {

// A small pile-up: balls of different sizes thrown into a walled box, some spinning.
std::vector<Vec2> runPileUp(int frames)
{
    PhysicsWorld world;
    PhysicsBody* walls = PhysicsBody::createEdgeBox(Size(300.0f, 200.0f), PhysicsMaterial(), 3.0f);
    walls->setPosition(Vec2(150.0f, 100.0f));
    world.addBody(walls);
    std::vector<PhysicsBody*> balls;
    for (int i = 0; i < 30; ++i) {
        // Fixed multipliers and remainders scatter the balls without a random generator, so each
        // run starts alike. Ball 8 gets x = 20 + 296 % 260 = 56 and y = 20 + 424 % 160 = 124. The
        // centres stay within 20 to 279 and 20 to 179, inside the 300 by 200 walls.
        float x = 20.0f + static_cast<float>((i * 37) % 260);
        float y = 20.0f + static_cast<float>((i * 53) % 160);
        PhysicsBody* ball = addCircle(world, Vec2(x, y), 4.0f + static_cast<float>(i % 5));
        ball->setVelocity(Vec2(static_cast<float>((i * 29) % 200) - 100.0f, static_cast<float>((i * 17) % 160) - 80.0f));
        ball->setLinearDamping(i % 3 == 0 ? 2.0f : 0.0f);
        ball->setAngularVelocity(static_cast<float>(i % 7) - 3.0f);
        balls.push_back(ball);
    }
    stepFrames(world, frames);
    std::vector<Vec2> out;
    for (PhysicsBody* ball : balls) {
        out.push_back(ball->getPosition());
        // Rotation and speed share a Vec2, so each ball adds two entries and a difference in spin
        // or velocity also fails the comparison.
        out.emplace_back(ball->getRotation(), ball->getVelocity().length());
    }
    return out;
}

} // namespace

TEST(PhysicsWorld, BodyMovedToAnotherWorldInsideACallbackLeavesAfterTheStep)
{
    PhysicsWorld world;
    PhysicsWorld other;
    PhysicsBody* a = addCircle(world, Vec2(0.0f, 0.0f));
    PhysicsBody* b = addCircle(world, Vec2(5.0f, 0.0f));
    setMasks(a, -1, -1, -1);
    setMasks(b, -1, -1, -1);
    world.setContactBeginHandler([&](PhysicsContact&) {
        // The step is still working with this contact when the body changes worlds, so the removal
        // has to be accepted now without upsetting the pair in progress. The other world must take
        // the body at once.
        world.removeBody(a);
        EXPECT_TRUE(other.addBody(a));
        return true;
    });
    stepFrames(world, 2);
    EXPECT_EQ(a->getWorld(), &other);
    EXPECT_EQ(world.getAllBodies().size(), 1u);
    stepFrames(other, 2);
    stepFrames(world, 2);
}

TEST(PhysicsWorld, SameInputsGiveTheSamePositionsAfterManySteps)
{
    std::vector<Vec2> first = runPileUp(300);
    std::vector<Vec2> second = runPileUp(300);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact equality on purpose: a tiny drift between two runs would grow with each further
        // collision, and a tolerance would hide its start.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
    }
    // And the balls did meet: not a trivially empty simulation.
    EXPECT_NE(first, runPileUp(10));
}

TEST(PhysicsWorld, DestroyingAWorldLeavesItsBodiesUsable)
{
    PhysicsBody* body = PhysicsBody::createCircle(3.0f);
    // The test's own reference keeps the body alive when the world goes away; the release() at the
    // end pairs with it.
    body->retain();
    {
        PhysicsWorld world;
        world.addBody(body);
        stepFrames(world, 2);
    }
    // The dying world must clear the body's link to it, or the next world would refuse the body as
    // already taken.
    EXPECT_EQ(body->getWorld(), nullptr);
    PhysicsWorld next;
    EXPECT_TRUE(next.addBody(body));
    stepFrames(next, 2);
    body->release();
}

// Centres that coincide give no direction to push in, and dividing by their zero distance would
// produce NaN. The finite check comes before std::max because std::max(farthest, NaN) returns
// farthest and would hide the bad position.
TEST(PhysicsWorld, PeopleSpawnedOnOneSpotSeparateWithoutBlowingUp)
{
    PhysicsWorld world;
    std::vector<PhysicsBody*> people;
    for (int i = 0; i < 25; ++i) {
        PhysicsBody* person = addCircle(world, Vec2(-100.0f, -100.0f), 9.0f, PhysicsMaterial(0.0f, 0.0f, 0.0f));
        person->setLinearDamping(2.0f);
        person->setAngularDamping(2.0f);
        people.push_back(person);
    }
    stepFrames(world, 120);
    float farthest = 0.0f;
    for (PhysicsBody* person : people) {
        Vec2 p = person->getPosition();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        farthest = std::max(farthest, (p - Vec2(-100.0f, -100.0f)).length());
    }
    EXPECT_GT(farthest, 9.0f);  // they did move apart
    EXPECT_LT(farthest, 200.0f); // but only about as far as the crowd is wide
}
