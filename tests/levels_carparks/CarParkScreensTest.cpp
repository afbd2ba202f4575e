// What a player sees of the car parks: the night car park with its lamps and parked cars, the
// fast-food car park with its building, and the walker rows crossing the third car park.
#include "tests/levels/LevelTestBed.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

class CarParkScreens : public LevelTestBed {
};

TEST_F(CarParkScreens, EachCarParkDrawsItsMission)
{
    struct Case {
        const char* level;
        const char* stage;
        float seconds;
        const char* screen;
    };
    const Case cases[] = {
        {"CARPARK3", "CARPARK3_TimeTrial_S10", 9.0f, "carpark3_walker_rows"},
        {"CARPARK4", "CARPARK4_TimeTrial_S6", 1.0f, "carpark4_night"},
        {"CARPARK5", "CARPARK5_Survival_S4", 1.0f, "carpark5_police"},
        {"CARPARK6", "CARPARK6_TimeTrial_S7", 3.0f, "carpark6_walkers"},
        {"CARPARK7", "CARPARK7_TimeTrial_S1", 5.0f, "carpark7_fast_food"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        LevelLayer* level = createLevel(levelRow(c.level), GameType::TimeTrial);
        if (std::string(c.stage).find("Survival") != std::string::npos) {
            level->removeFromParentAndCleanup(true);
            level = createLevel(levelRow(c.level), GameType::Survival);
        }
        ASSERT_NE(nullptr, level);
        const Stage stage = stageRow(c.stage);
        // The second attempt, as after playing again: the parked cars get the level's light.
        playStage(*level, stage);
        harness().step();
        playStage(*level, stage);
        harness().stepSeconds(c.seconds);
        EXPECT_GT(saveScreen(c.screen), 20000);
        level->removeFromParentAndCleanup(true);
        harness().step();
    }
}

} // namespace
