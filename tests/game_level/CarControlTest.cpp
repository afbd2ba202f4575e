/*
 * Drives a test level's car with simulated touches and steering wheel callbacks, then checks the
 * drag that results. A drag shows up as an entry in dragNodes, keyed by the touch id or by the
 * wheel's own key, together with a physics joint that pulls the car. The fixture resets a new
 * level and notes where the car is on the screen, and the tests aim their touches from that point.
 * Node changes are checked at once, while the removal of a joint is checked after a harness step.
 * The counters carTouches, wheelTouches and burnOuts hold what the level reported.
 */
#include "LevelTestSupport.h"

#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsJoint.h"
#include "game/overlays/SteeringWheelLayer.h"

#include <cmath>

using namespace engine;

namespace {

class CarControlTest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode);
        // A fatal failure in SetUp also keeps the test body from running, so the tests can use
        // level without a check of their own.
        ASSERT_NE(level, nullptr);
        level->reset();
        onCar = carOnScreen(level);
    }

    // Counts the joints of the whole world, so the expected 1 or 0 holds only while the level has
    // no joints besides those of its drags.
    std::size_t joints() const { return world()->getAllJoints().size(); }

    TestLevelLayer* level = nullptr;
    Vec2 onCar;
};

TEST_F(CarControlTest, AFingerOnTheCarStartsADragThatPullsAndAccelerates)
{
    // A touch 200 points to the side misses the car, so it must neither start a drag nor count as
    // a car touch.
    harness().touchBegan(onCar + Vec2(200, 0), 0);
    EXPECT_FALSE(level->dragActive);

    harness().touchBegan(onCar, 0);
    EXPECT_TRUE(level->dragActive);
    EXPECT_TRUE(level->car->isAccelerating());
    EXPECT_EQ(carTouches, 1);
    ASSERT_EQ(level->dragNodes.count(0), 1u);
    EXPECT_EQ(level->dragNodes[0]->getPosition(), onCar);
    ASSERT_EQ(joints(), 1u);
    // The row's Mass, truncated, times the body's mass.
    EXPECT_FLOAT_EQ(world()->getAllJoints()[0]->getMaxForce(), 1.0f * level->car->getPhysicsBody()->getMass());

    harness().touchMoved(onCar + Vec2(30, 10), 0);
    EXPECT_EQ(level->dragNodes[0]->getPosition(), onCar + Vec2(30, 10));

    harness().touchEnded(onCar + Vec2(30, 10), 0);
    EXPECT_FALSE(level->dragActive);
    EXPECT_FALSE(level->car->isAccelerating());
    EXPECT_TRUE(level->dragNodes.empty());
    // The drag's node is gone as soon as the finger lifts, but its joint is looked for only after
    // a step has run.
    harness().step();
    EXPECT_EQ(joints(), 0u);
}

TEST_F(CarControlTest, OnlyOneDragAtATime)
{
    harness().touchBegan(onCar, 0);
    harness().touchBegan(onCar, 1);
    // Finger 0 holds the drag, so finger 1 and the wheel are both refused: one node, one car touch
    // and no wheel touch.
    level->onSteeringWheelTouchedCallback();
    EXPECT_EQ(level->dragNodes.size(), 1u);
    EXPECT_EQ(carTouches, 1);
    EXPECT_EQ(wheelTouches, 0);
    // Letting the ignored wheel go leaves the finger's drag as it was.
    level->onSteeringWheelFinishedBeingTurnedCallback();
    EXPECT_TRUE(level->dragActive);
    EXPECT_TRUE(level->car->isAccelerating());
    harness().touchBegan(onCar, 1);
    EXPECT_EQ(level->dragNodes.size(), 1u);
}

TEST_F(CarControlTest, ACancelledTouchEndsItsDrag)
{
    harness().touchBegan(onCar, 0);
    harness().touchCancelled(onCar, 0);
    EXPECT_FALSE(level->dragActive);
    EXPECT_TRUE(level->dragNodes.empty());
    EXPECT_FALSE(level->car->isAccelerating());
    // The same touch id can start a new drag, which shows that the cancel left nothing behind
    // under key 0.
    harness().touchBegan(onCar, 0);
    EXPECT_TRUE(level->dragActive);
}

TEST_F(CarControlTest, AResetEndsEveryDrag)
{
    harness().touchBegan(onCar, 0);
    level->reset();
    EXPECT_FALSE(level->dragActive);
    EXPECT_TRUE(level->dragNodes.empty());
    harness().step();
    EXPECT_EQ(joints(), 0u);
    // The finger still down moves nothing.
    harness().touchMoved(onCar + Vec2(50, 0), 0);
    EXPECT_TRUE(level->dragNodes.empty());
}

TEST_F(CarControlTest, NothingStartsWhileTheDirectorIsPaused)
{
    Director::getInstance()->pause();
    harness().touchBegan(onCar, 0);
    level->onSteeringWheelTouchedCallback();
    // The Director is a shared instance, so it is resumed here rather than left paused for
    // whatever runs next.
    Director::getInstance()->resume();
    EXPECT_FALSE(level->dragActive);
    EXPECT_TRUE(level->dragNodes.empty());
}

TEST_F(CarControlTest, ACarOfMassBelowOnePullsWithNoForce)
{
    // 0.5 truncates to 0, and 0 times the body's mass is 0: the joint is still made, but it cannot
    // pull.
    level->car->setMassOfCar(0.5f);
    harness().touchBegan(onCar, 0);
    ASSERT_EQ(joints(), 1u);
    EXPECT_EQ(world()->getAllJoints()[0]->getMaxForce(), 0.0f);
}

TEST_F(CarControlTest, TheWheelLeadsTheCarsNoseUnderAKeyOfItsOwn)
{
    level->onSteeringWheelTouchedCallback();
    EXPECT_EQ(wheelTouches, 1);
    EXPECT_TRUE(level->dragActive);
    ASSERT_EQ(level->dragNodes.count(LevelLayer::SteeringWheelDragKey), 1u);
    EXPECT_EQ(level->dragNodes.count(0), 0u);
    // The holder's position is in the background's space, while drag nodes are compared in world
    // space, hence the conversion.
    const Vec2 nose = level->background->convertToWorldSpace(level->car->getPositionOfFrontlaceHolder());
    EXPECT_EQ(level->dragNodes[LevelLayer::SteeringWheelDragKey]->getPosition(), nose);

    level->onSteeringWheelTurnedCallback(Vec2(40, -20));
    EXPECT_EQ(level->dragNodes[LevelLayer::SteeringWheelDragKey]->getPosition(), nose + Vec2(40, -20));

    level->onSteeringWheelFinishedBeingTurnedCallback();
    EXPECT_FALSE(level->dragActive);
    EXPECT_TRUE(level->dragNodes.empty());
}

TEST_F(CarControlTest, TouchingTheOnScreenWheelStartsAWheelDrag)
{
    level->setSteeringWheelAsLeftHanded(true);
    const Rect box = level->steeringWheel->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMidX(), level->steeringWheel->getContentSize().width * 0.4f * 0.5f);
    EXPECT_FLOAT_EQ(box.getMinY(), 0.0f);
    const Vec2 centre(box.getMidX(), box.getMidY());
    harness().touchBegan(centre, 0);
    EXPECT_EQ(wheelTouches, 1);
    EXPECT_EQ(level->dragNodes.count(LevelLayer::SteeringWheelDragKey), 1u);
    // Lifting touch 0 has to end the drag although its node is stored under the wheel's key, not
    // under 0.
    harness().touchEnded(centre, 0);
    EXPECT_TRUE(level->dragNodes.empty());
}

TEST_F(CarControlTest, PausingEndsTheWheelDragButLeavesAFingerDragInPlace)
{
    harness().touchBegan(onCar, 0);
    level->stopCarFromDoingAnything();
    EXPECT_FALSE(level->dragActive);
    EXPECT_FALSE(level->car->isAccelerating());
    // The node under key 0 outlives the stop and goes only when the finger itself lifts.
    EXPECT_EQ(level->dragNodes.count(0), 1u);
    harness().touchEnded(onCar, 0);
    EXPECT_TRUE(level->dragNodes.empty());
}

TEST_F(CarControlTest, ATargetUnderAKeyInUseReplacesTheOldOne)
{
    PhysicsBody* body = level->car->getPhysicsBody();
    level->createPhysicsNodeToMoveCar(onCar, body, 5);
    level->createPhysicsNodeToMoveCar(onCar + Vec2(10, 0), body, 5);
    ASSERT_EQ(level->dragNodes.size(), 1u);
    EXPECT_EQ(level->dragNodes[5]->getPosition(), onCar + Vec2(10, 0));
    // After the step the replaced joint must be gone too, leaving one joint for the one node.
    harness().step();
    EXPECT_EQ(joints(), 1u);
    level->removePhysicsNodeToStopMovingCar(5);
    harness().step();
    EXPECT_EQ(joints(), 0u);
}

TEST_F(CarControlTest, TheBrakeTurnsAccelerationIntoABurnout)
{
    level->applyBreaksOnCar(true);
    level->applyBreaksOnCar(false);
    EXPECT_EQ(burnOuts, (std::vector<bool>{false, false}));
    burnOuts.clear();

    harness().touchBegan(onCar, 0); // accelerating: smoke, no burnout
    level->applyBreaksOnCar(true);
    level->applyBreaksOnCar(true);
    level->applyBreaksOnCar(false);
    // The first false comes from the touch, the two trues from the brake applied twice while
    // accelerating, and the last false from letting it go.
    EXPECT_EQ(burnOuts, (std::vector<bool>{false, true, true, false}));
    EXPECT_NE(level->currentSmoke, nullptr);
}

TEST_F(CarControlTest, ANegativeSmokeScaleMeansOne)
{
    level->setBurnOutEffectScaleSize(-2.0f);
    level->setNormalSmokeEffectScaleSize(0.5f);
    EXPECT_EQ(level->burnOutSmokeScale, 1.0f);
    EXPECT_EQ(level->normalSmokeScale, 0.5f);
    level->reset();
    // A reset drops the values set above and goes back to 1.5 for the burnout and 1 for normal
    // smoke.
    EXPECT_EQ(level->burnOutSmokeScale, 1.5f);
    EXPECT_EQ(level->normalSmokeScale, 1.0f);
}

} // namespace
