#include "LevelTestSupport.h"

#include "engine/physics/PhysicsBody.h"

#include <cmath>

using namespace engine;

namespace {

class LapTest : public LevelTest {
protected:
    // Drags the car with one finger to x (on a level the size of the screen, whose
    // background never moves), a few points a frame.
    void dragCarTo(TestLevelLayer* level, float x)
    {
        Vec2 finger = carOnScreen(level);
        harness().touchBegan(finger, 0);
        ASSERT_TRUE(level->dragActive);
        const float step = x > finger.x ? 4.0f : -4.0f;
        while (std::abs(finger.x - x) > 4.0f) {
            finger.x += step;
            finger.y = TestLevelLayer::CourseY;
            harness().touchMoved(finger, 0);
            harness().step();
        }
        harness().stepFrames(30);
        harness().touchEnded(finger, 0);
        harness().stepFrames(5);
    }
};

TEST_F(LapTest, DrivingThroughTheHalfwayGateAndBackOverTheFinishCountsALap)
{
    TestLevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::LapCode, 480, 320);
    ASSERT_NE(level, nullptr);
    level->reset();
    EXPECT_EQ(level->getNumberOfLapsInTimeTrialMode(), 2);
    level->car->setMassOfCar(100000.0f);
    level->setCurrentGameState(GameState::Playing);
    harness().step();

    dragCarTo(level, 420.0f); // over the finish (not counted yet) and through the half-way gate
    EXPECT_TRUE(laps.empty());
    EXPECT_TRUE(level->halfwayPassed);
    dragCarTo(level, 60.0f); // back over the finish
    ASSERT_EQ(laps.size(), 1u);
    EXPECT_EQ(laps[0], std::make_pair(1, 2));

    dragCarTo(level, 420.0f);
    dragCarTo(level, 60.0f);
    ASSERT_EQ(laps.size(), 2u);
    EXPECT_EQ(laps[1], std::make_pair(2, 2));
    EXPECT_EQ(level->lapsDone, 2);
    EXPECT_EQ(carTouches, 4);
    // Gates and the edge of this course cost nothing.
    EXPECT_TRUE(collisions.empty());
}

TEST_F(LapTest, ALapIsCountedOnceAndTheResetStartsFromNone)
{
    TestLevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::LapCode, 480, 320);
    ASSERT_NE(level, nullptr);
    level->reset();
    level->onCrossingFinishLine(DirectionCarIsFacing::Up, Vec2(0, 1));
    EXPECT_EQ(laps.back(), std::make_pair(1, 2));
    // The car points right; the direction passed in is not used.
    EXPECT_EQ(level->directionAtFinishLine, DirectionCarIsFacing::Right);
    level->reset();
    EXPECT_EQ(level->lapsDone, 0);
    EXPECT_EQ(level->lapsRequired, 2);
}

TEST_F(LapTest, NitroPushesATurnedCarWhereItPoints)
{
    TestLevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode);
    ASSERT_NE(level, nullptr);
    level->reset();
    level->car->setRotation(90.0f); // nose to the right
    harness().step();
    level->applyNitroBoostToCar();
    harness().stepSeconds(0.55f);
    const Vec2 velocity = level->car->getPhysicsBody()->getVelocity();
    EXPECT_GT(velocity.x, 0.0f);
    EXPECT_LT(std::abs(velocity.y), std::abs(velocity.x) * 0.01f);
}

TEST_F(LapTest, ThePlayedLevelIsDrawn)
{
    TestLevelLayer* level = addLevel(GameType::Demolition, TestLevelLayer::PeopleCode, 480, 320);
    ASSERT_NE(level, nullptr);
    level->setCurrentStage(stageRow(TestLevelLayer::PeopleCode));
    level->reset();
    level->addPowerUpToLevelAndAnimate(PowerUpType::Shield, Vec2(100, 250));
    level->addPowerUpToLevelAndAnimate(PowerUpType::Nitro, Vec2(150, 250));
    level->addCheckPointToBackground("Finish", 1, level->finishCategoryBitmask, 1.0f, Vec2(60, 160), 0.0f);
    level->setSteeringWheelAsLeftHanded(false);
    level->createOrUpdateInformationNodeAndShowToUser("Check Point");
    harness().stepFrames(10);
    EXPECT_GT(saveScreen("level_layer_test_level"), 10000);
}

} // namespace
