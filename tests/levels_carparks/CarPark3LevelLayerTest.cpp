// The car park with walker rows: its parked-car arrangements and the three rows of walkers
// of time trial 10, played frame by frame.
#include "tests/levels/LevelTestBed.h"

#include "engine/scene/Sprite.h"
#include "game/objects/Car.h"
#include "game/objects/LightEffect.h"
#include "game/objects/Person.h"
#include "levels/carparks/CarPark3LevelLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

class CarPark3Test : public LevelTestBed {
protected:
    CarPark3LevelLayer* timeTrialLevel()
    {
        return dynamic_cast<CarPark3LevelLayer*>(createLevel(levelRow("CARPARK3"), GameType::TimeTrial));
    }

    // Seconds on from the set-up, frame by frame.
    void stepTo(float secondsAfterSetUp)
    {
        harness().stepSeconds(secondsAfterSetUp - elapsed);
        elapsed = secondsAfterSetUp;
    }

    static engine::Vec2 positionOf(LevelLayer& level, int id) { return level.people.at(id)->getPosition(); }

    float elapsed = 0.0f;
};

std::set<int> occupiedBays(const CarPark3LevelLayer& level)
{
    std::set<int> bays;
    const auto& positions = level.getParkingBayPositions();
    for (const auto& [id, car] : level.standardCars) {
        (void)id;
        for (std::size_t bay = 0; bay < positions.size(); ++bay) {
            if (positions[bay] == car->getPosition()) {
                bays.insert(static_cast<int>(bay));
            }
        }
    }
    return bays;
}

TEST_F(CarPark3Test, TheEightCarsLeaveBaysOneFourFiveNineAndTenFree)
{
    CarPark3LevelLayer* level = timeTrialLevel();
    ASSERT_NE(nullptr, level);
    playStage(*level, stageRow("CARPARK3_TimeTrial_S7"));
    EXPECT_EQ((std::set<int>{0, 2, 3, 6, 7, 8, 11, 12}), occupiedBays(*level));
    for (const auto& [id, car] : level->standardCars) {
        (void)id;
        EXPECT_FLOAT_EQ(car->getPositionX() < 400.0f ? 270.0f : 90.0f, car->getRotation());
        EXPECT_FLOAT_EQ(0.8f, car->getScale());
    }

    playStage(*level, stageRow("CARPARK3_TimeTrial_S8"));
    EXPECT_EQ(13u, occupiedBays(*level).size());
}

TEST_F(CarPark3Test, TheRowsSendTheirWalkersOnTheirTimeline)
{
    CarPark3LevelLayer* level = timeTrialLevel();
    ASSERT_NE(nullptr, level);
    playStage(*level, stageRow("CARPARK3_TimeTrial_S10"));
    const float h = level->getSizeOfLevel().height;
    // Until a row takes them, the walkers stand off the level where they were made.
    const auto waiting = [&](int id) { return positionOf(*level, id).x < 0.0f && positionOf(*level, id).y < 0.0f; };
    ASSERT_EQ(30u, level->people.size());

    stepTo(4.5f);
    EXPECT_TRUE(level->isScheduled("first"));
    EXPECT_FALSE(level->isScheduled("second"));
    EXPECT_TRUE(waiting(0));

    // The first walker sets off at 5 s from just above the top, walking down at x 230.
    stepTo(5.5f);
    EXPECT_NEAR(230.0f, positionOf(*level, 0).x, 1.0f);
    EXPECT_LT(positionOf(*level, 0).y, h + 30.0f);
    EXPECT_GT(positionOf(*level, 0).y, h - 30.0f);
    EXPECT_FLOAT_EQ(180.0f, level->people.at(0)->getRotation());
    EXPECT_TRUE(waiting(1));
    EXPECT_EQ(2, level->getFirstRowCounter());

    // The second row starts with person 9 walking up at x 449, the third with person 19.
    stepTo(7.5f);
    EXPECT_NEAR(449.0f, positionOf(*level, 9).x, 1.0f);
    EXPECT_FLOAT_EQ(0.0f, level->people.at(9)->getRotation());
    EXPECT_TRUE(waiting(10));
    stepTo(8.5f);
    EXPECT_NEAR(650.0f, positionOf(*level, 19).x, 1.0f);

    // The first row takes person 9 back at 14 s and ends there.
    stepTo(13.5f);
    EXPECT_NEAR(449.0f, positionOf(*level, 9).x, 1.0f);
    stepTo(14.5f);
    EXPECT_NEAR(230.0f, positionOf(*level, 9).x, 1.0f);
    EXPECT_FALSE(level->isScheduled("first"));
    EXPECT_EQ(11, level->getFirstRowCounter());

    // A walker back from its 10 s walk waits at its row's start.
    stepTo(15.5f);
    EXPECT_NEAR(230.0f, positionOf(*level, 0).x, 1.0f);
    EXPECT_NEAR(h + 30.0f, positionOf(*level, 0).y, 1.0f);

    stepTo(17.5f);
    EXPECT_NEAR(449.0f, positionOf(*level, 19).x, 1.0f);
    EXPECT_FALSE(level->isScheduled("second"));
    stepTo(18.5f);
    EXPECT_NEAR(650.0f, positionOf(*level, 29).x, 1.0f);
    EXPECT_FALSE(level->isScheduled("third"));
    EXPECT_EQ(21, level->getSecondRowCounter());
    EXPECT_EQ(31, level->getThirdRowCounter());
}

TEST_F(CarPark3Test, RowsThatOutliveTheirMissionSendNobodyAndStillEnd)
{
    CarPark3LevelLayer* level = timeTrialLevel();
    ASSERT_NE(nullptr, level);
    playStage(*level, stageRow("CARPARK3_TimeTrial_S10"));
    stepTo(5.5f);
    ASSERT_TRUE(level->isScheduled("first"));

    // Another mission, without walkers, between two ticks: the counters start again and the
    // rows (and the starts still pending) keep going with nobody to send.
    playStage(*level, stageRow("CARPARK3_TimeTrial_S1"));
    EXPECT_EQ(1, level->getFirstRowCounter());
    EXPECT_EQ(10, level->getSecondRowCounter());
    EXPECT_EQ(20, level->getThirdRowCounter());
    ASSERT_TRUE(level->people.empty());

    stepTo(10.5f);
    EXPECT_EQ(6, level->getFirstRowCounter());
    EXPECT_TRUE(level->people.empty());
    stepTo(19.5f);
    EXPECT_FALSE(level->isScheduled("first"));
    EXPECT_FALSE(level->isScheduled("second"));
    EXPECT_FALSE(level->isScheduled("third"));
    EXPECT_EQ(11, level->getFirstRowCounter());
    EXPECT_EQ(21, level->getSecondRowCounter());
    EXPECT_EQ(31, level->getThirdRowCounter());
    EXPECT_TRUE(level->people.empty());
}

TEST_F(CarPark3Test, TheLightComesWithTheFirstFrameSoOnlyLaterAttemptsParkLitCars)
{
    CarPark3LevelLayer* level = timeTrialLevel();
    ASSERT_NE(nullptr, level);
    playStage(*level, stageRow("CARPARK3_TimeTrial_S8"));
    EXPECT_EQ(nullptr, level->getLevelLight());
    harness().step();
    ASSERT_NE(nullptr, level->getLevelLight());
    const engine::Vec3 light = level->getLevelLight()->getLightPos();
    const engine::Vec2 car = level->background->convertToWorldSpace(level->car->getPosition());
    EXPECT_FLOAT_EQ(100.0f, light.z);
    EXPECT_NEAR(car.x, light.x, 1.0f);
    EXPECT_NEAR(car.y, light.y, 1.0f);
}

} // namespace
