// The night car park: the night mode on and off, and the 21 cars of its demolition parking.
#include "tests/levels/LevelTestBed.h"

#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "game/objects/Car.h"
#include "game/objects/CarParkLight.h"
#include "game/objects/LightEffect.h"
#include "game/objects/Person.h"
#include "levels/carparks/CarPark4LevelLayer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

// Plays stages on a real night car park level and checks that lamps, flashlights, overlay and
// ambient light switch together. The fixture creates the level and reads what is on at the moment
// of the call, so each helper is used after the step it judges. The demolition test bypasses the
// stage set-up: it clears and parks the cars itself under known random seeds, then maps each car
// back to a bay.
class CarPark4Test : public LevelTestBed {
protected:
    // The cast gives null when the row builds another class of level, so each test asserts on the
    // result before using it.
    CarPark4LevelLayer* levelOf(GameType type)
    {
        return dynamic_cast<CarPark4LevelLayer*>(createLevel(levelRow("CARPARK4"), type));
    }

    static int lampsOn(const CarPark4LevelLayer& level)
    {
        int on = 0;
        for (const CarParkLight* lamp : level.getCarParkLights()) {
            on += lamp->isLightOn() ? 1 : 0;
        }
        return on;
    }

    static int flashLightsOn(const CarPark4LevelLayer& level)
    {
        int on = 0;
        for (Person* person : level.getPersonMapAsVector()) {
            // The conditional covers the whole && expression, so a person without a flashlight
            // adds 0 and the null test guards the visibility call.
            on += person->getFlashLight() != nullptr && person->getFlashLight()->isVisible() ? 1 : 0;
        }
        return on;
    }

    static bool tinted(const CarPark4LevelLayer& level)
    {
        return level.background->getChildByTag(level.nightOverlayTag) != nullptr;
    }
};

TEST_F(CarPark4Test, EightLampsStandDarkUntilTheFirstSetUpTurnsTheNightOn)
{
    CarPark4LevelLayer* level = levelOf(GameType::Survival);
    ASSERT_NE(nullptr, level);
    ASSERT_EQ(8u, level->getCarParkLights().size());
    EXPECT_EQ(engine::Vec2(415.0f, 287.0f), level->getCarParkLights().front()->getPosition());
    EXPECT_EQ(engine::Vec2(1080.0f, 450.0f), level->getCarParkLights().back()->getPosition());
    EXPECT_EQ(0, lampsOn(*level));
    EXPECT_EQ(nullptr, level->getLevelLight());
    EXPECT_EQ(60u, level->getParkingBayPositions().size());

    // The set-up's night on comes before the first frame and makes the light itself.
    playStage(*level, stageRow("CARPARK4_Survival_S1"));
    ASSERT_NE(nullptr, level->getLevelLight());
    EXPECT_EQ(engine::Color3B(0, 0, 255), level->getLevelLight()->getAmbientLightColor());
    EXPECT_EQ(8, lampsOn(*level));
    // This equals the 20 people the stage puts on the level: everyone carries a lit flashlight.
    EXPECT_EQ(20, flashLightsOn(*level));
    EXPECT_TRUE(tinted(*level));
    harness().step();
    EXPECT_FLOAT_EQ(500.0f, level->getLevelLight()->getLightPos().z);
}

TEST_F(CarPark4Test, TheNightGoesOffAtTheResetAndOnAgainWithTheSetUp)
{
    CarPark4LevelLayer* level = levelOf(GameType::Survival);
    ASSERT_NE(nullptr, level);
    playStage(*level, stageRow("CARPARK4_Survival_S2"));

    level->turnOffNightMode();
    // The light object outlives the night; only its ambient colour returns to the default, so it
    // can still be dereferenced here.
    EXPECT_EQ(LightEffect::defaultAmbientLightColor(), level->getLevelLight()->getAmbientLightColor());
    EXPECT_EQ(0, lampsOn(*level));
    EXPECT_EQ(0, flashLightsOn(*level));
    EXPECT_FALSE(tinted(*level));

    // A stage with no mission of this level runs no set-up: the reset leaves the night off.
    playStage(*level, stageRow("CARPARK3_Survival_S1"));
    EXPECT_EQ(0, lampsOn(*level));
    EXPECT_FALSE(tinted(*level));
    EXPECT_TRUE(level->people.empty());
    EXPECT_FLOAT_EQ(0.0f, level->car->getStartingRotation());

    playStage(*level, stageRow("CARPARK4_Survival_S2"));
    EXPECT_EQ(8, lampsOn(*level));
    EXPECT_EQ(20, flashLightsOn(*level));
    EXPECT_TRUE(tinted(*level));
}

TEST_F(CarPark4Test, TheDemolitionParkingTakes21DifferentBaysButNever16Or54)
{
    CarPark4LevelLayer* level = levelOf(GameType::Demolition);
    ASSERT_NE(nullptr, level);
    const auto& bays = level->getParkingBayPositions();
    ASSERT_EQ(60u, bays.size());
    EXPECT_EQ(engine::Vec2(155.0f, 150.0f), bays[0]);
    EXPECT_EQ(engine::Vec2(1000.0f, 150.0f), bays[14]);
    // Bays 30 to 34 form a column counted downwards, from y 530 to y 330.
    EXPECT_EQ(engine::Vec2(355.0f, 530.0f), bays[30]);
    EXPECT_EQ(engine::Vec2(355.0f, 330.0f), bays[34]);

    std::set<int> everUsed;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        // Cars of the previous seed must go first, or the count below would exceed 21.
        level->removeCarsAddedToLevel();
        level->addCarsForDemolitionMode();
        ASSERT_EQ(21u, level->standardCars.size());
        std::set<int> used;
        for (const auto& [id, car] : level->standardCars) {
            (void)id;
            // Stays -1 when the car stands on no bay, which the assertion after the loop catches.
            int bay = -1;
            for (std::size_t i = 0; i < bays.size(); ++i) {
                if (bays[i] == car->getPosition()) {
                    bay = static_cast<int>(i);
                }
            }
            ASSERT_GE(bay, 0);
            used.insert(bay);
            // The two rows face along the lot; the columns face across it.
            const float expected = bay < 15 ? 180.0f
                : bay < 30                  ? 0.0f
                : (bay < 35 || (bay >= 45 && bay < 50) || bay >= 55) ? 90.0f
                                                                     : 270.0f;
            // Bay 47 lies in 45 to 49 and expects 90; bay 52 falls through every range and expects
            // 270.
            EXPECT_FLOAT_EQ(expected, car->getRotation()) << "bay " << bay;
        }
        // The set drops repeats, so a size of 21 proves that no two cars share a bay.
        EXPECT_EQ(21u, used.size()) << "seed " << seed;
        everUsed.insert(used.begin(), used.end());
    }
    // Bay numbers count from 0, as indices into the bay list.
    EXPECT_EQ(0u, everUsed.count(16));
    EXPECT_EQ(0u, everUsed.count(54));
    // Every other bay comes up: the ranges include both their ends.
    EXPECT_EQ(58u, everUsed.size());
}

TEST_F(CarPark4Test, TheNinthTimeTrialParksItsCarsInTheLightFromTheFirstAttempt)
{
    CarPark4LevelLayer* level = levelOf(GameType::TimeTrial);
    ASSERT_NE(nullptr, level);
    playStage(*level, stageRow("CARPARK4_TimeTrial_S9"));
    ASSERT_NE(nullptr, level->getLevelLight());
    EXPECT_EQ(21u, level->standardCars.size());
    // The car starts on the start/finish gate, so that gate already counts as passed and halfway
    // is still to come.
    EXPECT_TRUE(level->course().hasPassedStartFinish());
    EXPECT_FALSE(level->course().hasPassedHalfway());
}

} // namespace
