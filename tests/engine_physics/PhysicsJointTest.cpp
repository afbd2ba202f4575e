// Pin joints: the pull is capped by the maximum force, and joints go with their bodies.

#include "PhysicsTestSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/physics/PhysicsJointPin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;
using namespace physics_test;

namespace {

// The drag target of the car control: immovable, placed by hand.
PhysicsBody* addTarget(PhysicsWorld& world, const Vec2& at)
{
    // Infinite mass and moment leave the joint nothing to move on this side, so the whole pull
    // shows in the other body.
    PhysicsBody* target = PhysicsBody::create(PhysicsBody::INFINITE_MASS, PhysicsBody::INFINITE_MASS);
    target->setDynamic(false);
    target->setPosition(at);
    world.addBody(target);
    return target;
}

} // namespace

TEST(PhysicsJoint, PinWithMaxForcePullsNoHarderThanIt)
{
    PhysicsWorld world;
    PhysicsBody* car = addCircle(world, Vec2(0.0f, 0.0f), 10.0f);
    PhysicsBody* target = addTarget(world, Vec2(0.0f, 0.0f));
    float mass = car->getMass();
    // The pin is made while both bodies share a point, so it starts with no stretch.
    PhysicsJointPin* pin = PhysicsJointPin::create(target, car, Vec2(0.0f, 0.0f));
    ASSERT_NE(pin, nullptr);
    pin->setMaxForce(60.0f * mass); // at most 60 points/s gained per second
    ASSERT_TRUE(world.addJoint(pin));

    // A stretch of 1000 points asks for far more than the cap allows, so the cap alone sets the
    // speed gained. Force 60 m on mass m is 60 points/s per second, or 60 / 60 = 1 point/s in one
    // frame.
    target->setPosition(Vec2(1000.0f, 0.0f));
    stepFrames(world, 1);
    EXPECT_LE(car->getVelocity().length(), 1.0f + 1e-3f);
    EXPECT_GT(car->getVelocity().x, 0.99f);

    // With damping 2 the pull and the damping balance near F / (m d) = 30 points/s.
    car->setLinearDamping(2.0f);
    // The target is put 500 points ahead again before each frame, so the pin stays stretched and
    // pulls at its cap. Ten seconds is long against a damping of 2 per second, so the speed has
    // settled by the end.
    for (int i = 0; i < 600; ++i) {
        target->setPosition(car->getPosition() + Vec2(500.0f, 0.0f));
        stepFrames(world, 1);
    }
    EXPECT_NEAR(car->getVelocity().x, 30.0f, 1.0f);
}

TEST(PhysicsJoint, UnlimitedPinPullsMuchHarderAndZeroForceNotAtAll)
{
    // A negative maximum is expected to act like zero: no pull at all, even with the target 100
    // points away.
    for (float maxForce : {std::numeric_limits<float>::infinity(), 0.0f, -5.0f}) {
        // A fresh world for each value keeps the speed from one pass out of the next.
        PhysicsWorld world;
        PhysicsBody* car = addCircle(world, Vec2(0.0f, 0.0f), 10.0f);
        PhysicsBody* target = addTarget(world, Vec2(0.0f, 0.0f));
        PhysicsJointPin* pin = PhysicsJointPin::create(target, car, Vec2(0.0f, 0.0f));
        pin->setMaxForce(maxForce);
        world.addJoint(pin);
        target->setPosition(Vec2(100.0f, 0.0f));
        stepFrames(world, 1);
        if (std::isinf(maxForce)) EXPECT_GT(car->getVelocity().x, 100.0f);
        else EXPECT_FLOAT_EQ(car->getVelocity().x, 0.0f) << "max force " << maxForce;
    }
}

TEST(PhysicsJoint, JointLeavesTheWorldWithEitherBody)
{
    PhysicsWorld world;
    PhysicsBody* car = addCircle(world, Vec2(0.0f, 0.0f));
    PhysicsBody* target = addTarget(world, Vec2(5.0f, 0.0f));
    PhysicsJointPin* pin = PhysicsJointPin::create(target, car, Vec2(5.0f, 0.0f));
    // Without this reference the pin could be freed by the drain and the removal below, and the
    // checks on it would read freed memory.
    RefPtr<PhysicsJointPin> keepPin(pin);
    ASSERT_TRUE(world.addJoint(pin));
    EXPECT_FALSE(world.addJoint(pin)); // twice: refused
    EXPECT_EQ(world.getAllJoints().size(), 1u);
    AutoreleasePool::getInstance()->drain(); // from here the world alone holds the bodies

    world.removeBody(target); // the target is freed here
    // The removal has to clear both sides: the pin's pointers to its bodies and world, and the
    // list of joints kept by the surviving car.
    EXPECT_EQ(pin->getWorld(), nullptr);
    EXPECT_TRUE(world.getAllJoints().empty());
    EXPECT_EQ(pin->getBodyA(), nullptr);
    EXPECT_EQ(pin->getBodyB(), nullptr);
    EXPECT_TRUE(car->getJoints().empty());
    EXPECT_FALSE(world.addJoint(pin)); // a joint whose body is gone
    // Stepping afterwards would bring out a constraint left behind in the simulation.
    stepFrames(world, 2);
}

TEST(PhysicsJoint, JointNeedsBothBodiesInTheWorld)
{
    PhysicsWorld world;
    PhysicsWorld other;
    PhysicsBody* car = addCircle(world, Vec2(0.0f, 0.0f));
    PhysicsBody* stranger = addCircle(other, Vec2(0.0f, 0.0f));
    PhysicsBody* loose = PhysicsBody::createCircle(3.0f);
    // Creating a pin does not ask where the bodies live; adding it does. One body of another
    // world, or of none, is enough for a refusal.
    EXPECT_FALSE(world.addJoint(PhysicsJointPin::create(car, stranger, Vec2::zero())));
    EXPECT_FALSE(world.addJoint(PhysicsJointPin::create(car, loose, Vec2::zero())));
    EXPECT_FALSE(world.addJoint(nullptr));
    // These fail already at creation: the same body twice, a null body and an anchor that is not a
    // number.
    EXPECT_EQ(PhysicsJointPin::create(car, car, Vec2::zero()), nullptr);
    EXPECT_EQ(PhysicsJointPin::create(car, nullptr, Vec2::zero()), nullptr);
    EXPECT_EQ(PhysicsJointPin::create(car, loose, Vec2(std::nanf(""), 0.0f)), nullptr);
    // Both worlds are stepped, since a refused joint must leave no trace in either.
    stepFrames(world, 2);
    stepFrames(other, 2);
}

TEST(PhysicsJoint, JointRemovedInsideAContactCallback)
{
    PhysicsWorld world;
    PhysicsBody* car = addCircle(world, Vec2(-30.0f, 0.0f), 5.0f);
    setMasks(car, -1, -1, -1);
    PhysicsBody* target = addTarget(world, Vec2(-30.0f, 0.0f));
    PhysicsJointPin* pin = PhysicsJointPin::create(target, car, Vec2(-30.0f, 0.0f));
    world.addJoint(pin);
    setMasks(addStaticBox(world, Vec2(0.0f, 0.0f), Size(10.0f, 100.0f)), -1, -1, -1);
    // Runs in the middle of a step, while the solver is using the joint that this removal takes
    // away. Returning true keeps the collision, so the car is still stopped by the box.
    world.setContactBeginHandler([&](PhysicsContact&) {
        world.removeBody(target);
        return true;
    });
    for (int i = 0; i < 60; ++i) {
        // Stops dragging once the callback has taken the target out. The box's left face is at -5
        // and the car's radius is 5, so they touch when the car's centre reaches -10, 20 points
        // from its start.
        if (target->getWorld()) target->setPosition(target->getPosition() + Vec2(5.0f, 0.0f));
        stepFrames(world, 1);
    }
    // Also proves that the callback ran, as nothing else removes the target.
    EXPECT_EQ(target->getWorld(), nullptr);
    EXPECT_TRUE(world.getAllJoints().empty());
    EXPECT_LT(car->getPosition().x, 0.0f);
}

TEST(PhysicsJoint, JointBetweenBodiesNothingMovesWaitsUntilOneIsDynamic)
{
    // Chipmunk aborts on a constraint that no body can answer; such a joint must just idle.
    PhysicsWorld world;
    PhysicsBody* target = addTarget(world, Vec2(0.0f, 0.0f));
    PhysicsBody* wall = addStaticBox(world, Vec2(50.0f, 0.0f), Size(10.0f, 10.0f));
    ASSERT_TRUE(world.addJoint(PhysicsJointPin::create(target, wall, Vec2(0.0f, 0.0f))));
    stepFrames(world, 2);

    PhysicsBody* car = addCircle(world, Vec2(0.0f, 100.0f));
    ASSERT_TRUE(world.addJoint(PhysicsJointPin::create(target, car, Vec2(0.0f, 100.0f))));
    // The joint was added while the car could move, so this covers a joint that loses its last
    // dynamic body later on.
    car->setDynamic(false);
    target->setPosition(Vec2(100.0f, 0.0f));
    stepFrames(world, 2);
    // Idle joints stay listed in the world; they are not dropped.
    EXPECT_EQ(world.getAllJoints().size(), 2u);

    // The target moved 100 points while the joint idled, so the stretch is waiting and the first
    // frame pulls at once.
    car->setDynamic(true);
    stepFrames(world, 1);
    EXPECT_GT(car->getVelocity().x, 10.0f); // pulling again
}
