// The lap missions of the five car parks with two-gate courses: the car starts on the
// start/finish gate, a lap counts at halfway then start/finish, and the last lap ends the trial.
#include "tests/levels/LevelTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

struct LapRow {
    const char* stage;
    int laps;
};

class CarParkLaps : public LevelTestBed, public testing::WithParamInterface<LapRow> {
};

TEST_P(CarParkLaps, HalfwayThenStartFinishIsALapUntilTheLast)
{
    const LapRow& row = GetParam();
    LevelLayer* level = createLevel(levelRow(std::string(row.stage).substr(0, 8)), GameType::TimeTrial);
    ASSERT_NE(nullptr, level);
    std::pair<int, int> reported{-1, -1};
    level->setTimeTrialCallback([&reported](int done, int required) { reported = {done, required}; });
    playStage(*level, stageRow(row.stage));
    ASSERT_EQ(2u, level->checkPoints.size());
    ASSERT_EQ(row.laps, level->getNumberOfLapsInTimeTrialMode());

    CheckPointLayer* startFinish = level->checkPoints[0];
    CheckPointLayer* halfway = level->checkPoints[1];
    // Driving through start/finish first counts nothing.
    touch(*level, carShape(*level), gateShape(startFinish));
    EXPECT_EQ(0, level->lapsDone);
    for (int lap = 1; lap <= row.laps; ++lap) {
        touch(*level, carShape(*level), gateShape(halfway));
        touch(*level, gateShape(startFinish), carShape(*level));
        EXPECT_EQ(lap, level->lapsDone);
        EXPECT_EQ(std::make_pair(lap, row.laps), reported);
    }
}

INSTANTIATE_TEST_SUITE_P(CarParks, CarParkLaps,
    testing::Values(LapRow{"CARPARK3_TimeTrial_S12", 3}, LapRow{"CARPARK4_TimeTrial_S9", 2},
        LapRow{"CARPARK5_TimeTrial_S9", 5}, LapRow{"CARPARK6_TimeTrial_S6", 2}, LapRow{"CARPARK7_TimeTrial_S7", 2}),
    [](const testing::TestParamInfo<LapRow>& info) { return std::string(info.param.stage); });

} // namespace
