// Contact-begin reporting: once per overlap, a false verdict lets bodies pass, sensors report
// without pushing, and removals from inside a callback wait for the end of the step.

#include "PhysicsTestSupport.h"

#include "engine/physics/PhysicsShapeBox.h"
#include "engine/physics/PhysicsShapeCircle.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

// Minus one has all bits set, so it matches every category and mask except 0.
constexpr int ALL = -1;

// A ball that reports against everything, rolling along x with no damping.
PhysicsBody* addMovingBall(PhysicsWorld& world, float x, float speed)
{
    PhysicsBody* ball = addCircle(world, Vec2(x, 0.0f), 5.0f);
    setMasks(ball, ALL, ALL, ALL);
    // At 60 steps a second a speed of 300 is 5 units a frame, which is what the frame counts in
    // these tests build on.
    ball->setVelocity(Vec2(speed, 0.0f));
    return ball;
}

// A gate as the check points make it: dynamic, rotation off, collision mask 0.
PhysicsBody* addGate(PhysicsWorld& world, float x, int category)
{
    // Ten units wide, so with a ball of radius 5 the overlap lasts while their centres are less
    // than 10 apart.
    PhysicsBody* gate = PhysicsBody::createBox(Size(10.0f, 100.0f));
    gate->setRotationEnable(false);
    // The collision mask of 0 keeps the gate from pushing or being pushed, while the contact mask
    // still lets it report. Because that mask is the gate's own category, gates of categories 2
    // and 4 share no bit and do not report each other.
    setMasks(gate, category, 0, category);
    gate->setPosition(Vec2(x, 0.0f));
    world.addBody(gate);
    return gate;
}

} // namespace

// The ball covers 150 units in 30 frames, from -50 to about 100, and overlaps the gate for only a
// few of them. The 40 frames back cover 200 units and end near -100, past the gate on the other
// side.
TEST(PhysicsContact, BeginIsReportedOncePerOverlapAndAgainAfterSeparation)
{
    PhysicsWorld world;
    ContactRecorder recorder(world);
    PhysicsBody* ball = addMovingBall(world, -50.0f, 300.0f);
    PhysicsBody* gate = addGate(world, 0.0f, 4);

    // Through the gate and out beyond it: one begin, however many frames the overlap lasts.
    stepFrames(world, 30);
    EXPECT_GT(ball->getPosition().x, 50.0f);
    EXPECT_EQ(recorder.countFor(ball, gate), 1);

    // Back through it: a second overlap, a second begin.
    ball->setVelocity(Vec2(-300.0f, 0.0f));
    stepFrames(world, 40);
    EXPECT_LT(ball->getPosition().x, -50.0f);
    EXPECT_EQ(recorder.countFor(ball, gate), 2);
}

// Ball and gate share one centre, and nothing pushes them apart, so they overlap for all 120
// frames. Only the first may be reported.
TEST(PhysicsContact, RestingOverlapIsNotReportedAgain)
{
    PhysicsWorld world;
    ContactRecorder recorder(world);
    PhysicsBody* ball = addCircle(world, Vec2(0.0f, 0.0f), 5.0f);
    setMasks(ball, ALL, ALL, ALL);
    PhysicsBody* gate = addGate(world, 0.0f, 2);
    stepFrames(world, 120);
    EXPECT_EQ(recorder.countFor(ball, gate), 1);
}

// The masks would let the wall stop the ball, so the handler's false alone has to let it through.
// It must hold for the whole overlap, with a single call: a verdict forgotten after one frame
// would change the speed.
TEST(PhysicsContact, FalseVerdictLetsTheBodiesPassThrough)
{
    PhysicsWorld world;
    ContactRecorder recorder(world, false);
    PhysicsBody* ball = addMovingBall(world, -50.0f, 300.0f);
    PhysicsBody* wall = addStaticBox(world, Vec2(0.0f, 0.0f), Size(10.0f, 100.0f));
    setMasks(wall, ALL, ALL, ALL);

    stepFrames(world, 30);
    EXPECT_GT(ball->getPosition().x, 50.0f);
    EXPECT_NEAR(ball->getVelocity().x, 300.0f, 1e-3f);
    EXPECT_EQ(recorder.countFor(ball, wall), 1);
}

// The counterpart with the same setup and a true verdict. The ball's edge meets the wall when its
// centre is at -10, after about eight frames, and its centre must never get through to the far
// side.
TEST(PhysicsContact, TrueVerdictStopsAtAWall)
{
    PhysicsWorld world;
    ContactRecorder recorder(world, true);
    PhysicsBody* ball = addMovingBall(world, -50.0f, 300.0f);
    PhysicsBody* wall = addStaticBox(world, Vec2(0.0f, 0.0f), Size(10.0f, 100.0f));
    setMasks(wall, ALL, ALL, ALL);

    stepFrames(world, 30);
    EXPECT_LT(ball->getPosition().x, 0.0f);
    EXPECT_EQ(recorder.countFor(ball, wall), 1);
}

// Both sides are checked: the ball keeps its speed and its line, and the gate, though dynamic,
// stays where it is because its collision mask is 0.
TEST(PhysicsContact, SensorReportsWithoutPushingAndWithoutBeingPushed)
{
    PhysicsWorld world;
    ContactRecorder recorder(world);
    PhysicsBody* ball = addMovingBall(world, -50.0f, 300.0f);
    PhysicsBody* gate = addGate(world, 0.0f, 1000);

    stepFrames(world, 30);
    EXPECT_NEAR(ball->getVelocity().x, 300.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ball->getPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(gate->getPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(gate->getVelocity().x, 0.0f);
    EXPECT_EQ(recorder.countFor(ball, gate), 1);
}

TEST(PhysicsContact, StackedGatesEachReport)
{
    PhysicsWorld world;
    ContactRecorder recorder(world);
    PhysicsBody* ball = addMovingBall(world, -50.0f, 300.0f);
    // Both gates stand at the same place, so the ball enters them in the same step and each pair
    // must get its own report.
    PhysicsBody* first = addGate(world, 0.0f, 2);
    PhysicsBody* second = addGate(world, 0.0f, 4);
    stepFrames(world, 30);
    EXPECT_EQ(recorder.countFor(ball, first), 1);
    EXPECT_EQ(recorder.countFor(ball, second), 1);
    EXPECT_EQ(recorder.countFor(first, second), 0); // gates never meet each other: collision 0 and c & c for contact
}

TEST(PhysicsContact, ContactGivesShapesBodiesAndNormal)
{
    PhysicsWorld world;
    // Starts 10 units short of touching, so contact comes after about two of the ten frames.
    PhysicsBody* ball = addMovingBall(world, -20.0f, 300.0f);
    ball->setTag(128);
    ball->getFirstShape()->setTag(7);
    PhysicsBody* wall = addStaticBox(world, Vec2(0.0f, 0.0f), Size(10.0f, 100.0f));
    setMasks(wall, 1, 1, 1);
    wall->setTag(50);

    int calls = 0;
    world.setContactBeginHandler([&](PhysicsContact& contact) {
        ++calls;
        // Which body comes first in a contact is not fixed, so the handler sorts the pair out by
        // comparing with the ball.
        PhysicsShape* ballShape = contact.getBodyA() == ball ? contact.getShapeA() : contact.getShapeB();
        PhysicsShape* wallShape = contact.getBodyA() == ball ? contact.getShapeB() : contact.getShapeA();
        EXPECT_EQ(ballShape->getTag(), 7);
        EXPECT_EQ(ballShape->getBody()->getTag(), 128);
        EXPECT_EQ(wallShape->getCategoryBitmask(), 1);
        EXPECT_EQ(wallShape->getBody()->getTag(), 50);
        EXPECT_EQ(contact.getEventCode(), PhysicsContact::EventCode::Begin);
        EXPECT_GE(contact.getContactData().count, 1);
        EXPECT_NEAR(contact.getContactData().normal.length(), 1.0f, 1e-4f);
        EXPECT_EQ(contact.getNodeA(), nullptr); // bodies without nodes
        return true;
    });
    stepFrames(world, 10);
    // Also proves that the checks inside the handler ran at all.
    EXPECT_EQ(calls, 1);
}

TEST(PhysicsContact, ContactBuiltFromShapesReachesTheHandlerWithoutStepping)
{
    PhysicsWorld world;
    PhysicsShapeCircle* a = PhysicsShapeCircle::create(2.0f);
    PhysicsShapeBox* b = PhysicsShapeBox::create(Size(2.0f, 2.0f));
    PhysicsBody* bodyA = PhysicsBody::create();
    bodyA->addShape(a);
    b->setCategoryBitmask(4);
    // The shape b was never added to a body, so its side of the contact has no body, and the
    // handler has to work from the shape alone.
    PhysicsContact contact(a, b);
    EXPECT_EQ(contact.getBodyA(), bodyA);
    EXPECT_EQ(contact.getBodyB(), nullptr);

    world.setContactBeginHandler([](PhysicsContact& c) { return c.getShapeB()->getCategoryBitmask() != 4; });
    // The dispatch returns the handler's verdict, false here because the second shape has category
    // 4. With the handler taken away, the answer for the same contact is true, so an unwatched
    // contact collides.
    EXPECT_FALSE(world.dispatchContactBegin(contact));
    world.setContactBeginHandler(nullptr);
    EXPECT_TRUE(world.dispatchContactBegin(contact));
}

TEST(PhysicsContact, BodyCreatedOverlappingReportsAtTheNextStep)
{
    PhysicsWorld world;
    ContactRecorder recorder(world);
    PhysicsBody* gate = addGate(world, 0.0f, 2);
    // The gate is already part of a stepped world when the ball appears on top of it.
    stepFrames(world, 1);
    PhysicsBody* ball = addCircle(world, Vec2(0.0f, 0.0f), 5.0f);
    setMasks(ball, ALL, ALL, ALL);
    // Creating the overlap reports nothing by itself; the begin comes from the next step.
    EXPECT_EQ(recorder.count(), 0);
    stepFrames(world, 1);
    EXPECT_EQ(recorder.countFor(ball, gate), 1);
}

// The person reaches 10 units each way and the inner faces of the walls are 7 from the centre, so
// all three overlaps are found in the first step. The handler removes the person and the wall it
// met; the other two contacts must then stay silent although the step is still running.
TEST(PhysicsContact, RemovingBodiesInsideTheCallbackIsDeferredAndSafe)
{
    PhysicsWorld world;
    ContactRecorder recorder(world);
    // A person standing between three walls; the first contact removes the person.
    PhysicsBody* person = addCircle(world, Vec2(0.0f, 0.0f), 10.0f);
    setMasks(person, ALL, ALL, ALL);
    PhysicsBody* left = addStaticBox(world, Vec2(-10.0f, 0.0f), Size(6.0f, 40.0f));
    PhysicsBody* right = addStaticBox(world, Vec2(10.0f, 0.0f), Size(6.0f, 40.0f));
    PhysicsBody* top = addStaticBox(world, Vec2(0.0f, 10.0f), Size(40.0f, 6.0f));
    for (PhysicsBody* wall : {left, right, top}) setMasks(wall, ALL, ALL, ALL);

    person->retain();
    bool wasLocked = false;
    recorder.answerWith([&](PhysicsContact& contact) {
        PhysicsBody* other = contact.getBodyA() == person ? contact.getBodyB() : contact.getBodyA();
        wasLocked = world.isLocked();
        // The world is locked here, so both removals and the loss of the wall's shapes have to
        // wait for the end of the step.
        person->removeFromWorld();
        other->removeAllShapes();
        world.removeBody(other);
        return true;
    });
    person->release(); // the world's reference keeps it until the step ends

    stepFrames(world, 3);
    EXPECT_TRUE(wasLocked);
    // Only the first contact was reported: the person was taken out at once.
    EXPECT_EQ(recorder.count(), 1);
    EXPECT_EQ(person->getWorld(), nullptr);
    // Four bodies less the person and the one wall it touched first.
    EXPECT_EQ(world.getAllBodies().size(), 2u);
}

TEST(PhysicsContact, AddingBodiesAndShapesInsideTheCallbackTakesEffectAfterTheStep)
{
    PhysicsWorld world;
    ContactRecorder recorder(world);
    PhysicsBody* ball = addMovingBall(world, -50.0f, 300.0f);
    addGate(world, 0.0f, 2);
    PhysicsBody* spawned = nullptr;
    recorder.answerWith([&](PhysicsContact&) {
        // The shape added to the ball below can bring further contacts, so this guard keeps a
        // later call from creating a second body.
        if (!spawned) {
            spawned = PhysicsBody::createCircle(3.0f);
            // Far from the ball's path, so the new body takes no part in any contact.
            spawned->setPosition(Vec2(200.0f, 200.0f));
            EXPECT_TRUE(world.addBody(spawned));
            EXPECT_FALSE(world.addBody(spawned)); // twice: refused, not an abort
            // Changes a body that is part of the contact being handled, the case in which an
            // immediate change would disturb the running step.
            ball->addShape(PhysicsShapeCircle::create(2.0f, PhysicsMaterial(), Vec2(0.0f, 8.0f)));
        }
        return true;
    });
    stepFrames(world, 30);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->getWorld(), &world);
    EXPECT_EQ(ball->getShapes().size(), 2u);
    // The ball, the gate and the spawned body, which was counted once although it was added twice.
    EXPECT_EQ(world.getAllBodies().size(), 3u);
}
