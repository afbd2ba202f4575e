// The police, hospital and fast-food car parks: their lights, the parked cars that the
// demolition set-ups rebuild, and the fast-food walkers who set off after a wait.
#include "tests/levels/LevelTestBed.h"

#include "engine/scene/Sprite.h"
#include "game/objects/Car.h"
#include "game/objects/LightEffect.h"
#include "game/objects/Person.h"
#include "levels/frame/FramedLevelLayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

// Marks the cars parked now, and counts the marked ones still parked.
void markParkedCars(LevelLayer& level)
{
    for (const auto& [id, car] : level.standardCars) {
        (void)id;
        car->setName("parked before");
    }
}
std::size_t markedCarsLeft(const LevelLayer& level)
{
    std::size_t marked = 0;
    for (const auto& [id, car] : level.standardCars) {
        (void)id;
        marked += car->getName() == "parked before" ? 1 : 0;
    }
    return marked;
}

class CarParks5To7 : public LevelTestBed {
protected:
    FramedLevelLayer* levelOf(const char* code, GameType type)
    {
        return dynamic_cast<FramedLevelLayer*>(createLevel(levelRow(code), type));
    }
};

TEST_F(CarParks5To7, OnlyThePoliceCarParkMakesItsLight)
{
    struct Case {
        const char* level;
        bool makesLight;
    };
    for (const Case& c : {Case{"CARPARK5", true}, Case{"CARPARK6", false}, Case{"CARPARK7", false}}) {
        SCOPED_TRACE(c.level);
        FramedLevelLayer* level = levelOf(c.level, GameType::TimeTrial);
        ASSERT_NE(nullptr, level);
        playStage(*level, stageRow(std::string(c.level) + "_TimeTrial_S1"));
        EXPECT_EQ(nullptr, level->getLevelLight());
        harness().stepFrames(3);
        ASSERT_EQ(c.makesLight, level->getLevelLight() != nullptr);
        if (c.makesLight) {
            EXPECT_FLOAT_EQ(300.0f, level->getLevelLight()->getLightPos().z);
        }
        level->removeFromParentAndCleanup(true);
    }
}

TEST_F(CarParks5To7, ThePoliceCarsStandOnTheirBaysFacingTheirBlock)
{
    FramedLevelLayer* level = levelOf("CARPARK5", GameType::TimeTrial);
    ASSERT_NE(nullptr, level);
    playStage(*level, stageRow("CARPARK5_TimeTrial_S1"));
    ASSERT_EQ(9u, level->standardCars.size());
    for (const auto& [id, car] : level->standardCars) {
        (void)id;
        const float x = car->getPositionX();
        EXPECT_FLOAT_EQ(x < 100.0f ? 180.0f : x < 300.0f ? 90.0f : 270.0f, car->getRotation());
        EXPECT_FLOAT_EQ(0.85f, car->getScale());
    }
}

TEST_F(CarParks5To7, TheFirstDemolitionLeavesTheParkedCarsAndTheOthersParkThemAnew)
{
    struct Case {
        const char* level;
        std::size_t cars;
        bool firstKeepsThem;
    };
    for (const Case& c : {Case{"CARPARK5", 9, true}, Case{"CARPARK6", 17, false}, Case{"CARPARK7", 15, true}}) {
        SCOPED_TRACE(c.level);
        FramedLevelLayer* level = levelOf(c.level, GameType::Demolition);
        ASSERT_NE(nullptr, level);
        const std::string prefix = std::string(c.level) + "_Demolition_S";

        playStage(*level, stageRow(prefix + "2"));
        EXPECT_EQ(c.cars, level->standardCars.size());

        markParkedCars(*level);
        playStage(*level, stageRow(prefix + "1"));
        EXPECT_EQ(c.cars, level->standardCars.size());
        EXPECT_EQ(c.firstKeepsThem ? c.cars : 0u, markedCarsLeft(*level));

        for (const char* again : {"3", "6"}) {
            markParkedCars(*level);
            playStage(*level, stageRow(prefix + again));
            EXPECT_EQ(c.cars, level->standardCars.size());
            EXPECT_EQ(0u, markedCarsLeft(*level));
        }
        level->removeFromParentAndCleanup(true);
    }
}

class FastFoodWalkers : public LevelTestBed {
protected:
    // The walkers up the lot start at (335, -30) and those down it at the building, both
    // shifted back by 10 to 20 (and nudged a little by their neighbours' bodies).
    static bool atWalkStart(const Person* person, const engine::Vec2& from)
    {
        return person->getPosition().distance(from) < 45.0f;
    }
    static bool standing(const Person* person) { return person->getNumberOfRunningActions() == 0; }

    const engine::Vec2 below{335.0f, -30.0f};
    const engine::Vec2 building{335.0f, 627.0f};
};

TEST_F(FastFoodWalkers, TheTenWalkersSetOffThreeSecondsAfterTheSetUp)
{
    LevelLayer* level = createLevel(levelRow("CARPARK7"), GameType::TimeTrial);
    ASSERT_NE(nullptr, level);
    playStage(*level, stageRow("CARPARK7_TimeTrial_S2"));
    std::vector<Person*> walkers = level->getPersonMapAsVector();
    ASSERT_EQ(10u, walkers.size());

    harness().stepSeconds(2.9f);
    for (const Person* walker : walkers) {
        EXPECT_TRUE(standing(walker));
    }

    harness().stepSeconds(0.2f);
    // Persons 1 to 4 (counted from 1) walk up from below the lot; 5 to 10 down from the
    // building, person 5 taken by the later line. Each waits 0.4 s times its number first.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(standing(walkers[static_cast<std::size_t>(i)]));
        EXPECT_TRUE(atWalkStart(walkers[static_cast<std::size_t>(i)], i < 4 ? below : building));
    }
}

TEST_F(FastFoodWalkers, ARestartWithinTheWaitWalksTheNewWalkersEarly)
{
    LevelLayer* level = createLevel(levelRow("CARPARK7"), GameType::TimeTrial);
    ASSERT_NE(nullptr, level);
    const Stage stage = stageRow("CARPARK7_TimeTrial_S1");
    playStage(*level, stage);
    harness().stepSeconds(2.0f);

    // The first wait is still running: it starts the new walkers 1 s after the restart.
    playStage(*level, stage);
    std::vector<Person*> walkers = level->getPersonMapAsVector();
    ASSERT_EQ(10u, walkers.size());
    harness().stepSeconds(0.9f);
    EXPECT_TRUE(standing(walkers[0]));
    harness().stepSeconds(0.2f);
    EXPECT_FALSE(standing(walkers[0]));
    EXPECT_TRUE(atWalkStart(walkers[9], building));

    // The restart's own wait starts them again from their line's start.
    harness().stepSeconds(2.0f);
    EXPECT_TRUE(atWalkStart(walkers[9], building));
    EXPECT_FALSE(standing(walkers[9]));
    EXPECT_EQ(10u, level->people.size());
}

} // namespace
