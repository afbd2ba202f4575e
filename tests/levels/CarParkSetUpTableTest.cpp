// What each mission's set-up of the two teaching car parks puts on the level after a reset.
#include "tests/levels/LevelTestBed.h"

#include "engine/scene/Label.h"
#include "game/objects/Car.h"
#include "game/overlays/CheckPointLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

// Holds a table with one row per mission of the two car parks and checks each mission's set-up
// against it. For each row the test looks up the stage, creates the level named by the start of
// the stage code, plays the stage and compares rules, people, gates, arrow, power-ups and the
// car's start. A changed set-up therefore needs its row changed as well. The expected values are
// written out by hand, not worked out from the level, so an unintended change shows up as a
// mismatch.
struct Gate {
    std::string text;
    int category;
};

// Names the place where the car must stand after the set-up; the test turns it into coordinates
// from the level's size and the car's.
enum class Start {
    LeftEdge, // (the car's content width, h / 2)
    Middle,   // (w / 2, h / 2)
};

// What one mission must leave on the level. target and people are separate because they can
// differ: CARPARK1_Survival_S1 has a target of 5 with 15 people standing, and CARPARK2_Survival_S5
// a target of 25 with only 20.
struct SetUpRow {
    const char* stage;
    GameType type;
    int target;        // the mission's people count
    // Four digits in a fixed order: may hit obstacles, may hit people, may touch the boundary,
    // people ignore the boundary. "1011" thus allows everything but hitting people, and "1110"
    // keeps people from ignoring the boundary.
    const char* flags; // as the mission tables write them
    int people;
    std::vector<Gate> gates;
    // Index into gates, counted from 0, so 1 is the finish of a two-gate course and the first
    // sensor of the roundabout. It must be smaller than the number of gates.
    int arrowGate; // -1: no arrow
    PowerUpCount powerUps;
    Start start;
    // Compared for each game type, not just time trials; it is 1 in all the rows.
    int laps;
};

// Differs from MarkedCourse only in the start gate's category, 2 here and 0 there; the finish has
// category 4 in both.
const std::vector<Gate> TeachingCourse = {{"start", 2}, {"finish", 4}};
const std::vector<Gate> MarkedCourse = {{"start", 0}, {"finish", 4}};
// The order matters, as gates are compared by index: start, the two sensors with categories 1000
// and 1001, then the finish.
const std::vector<Gate> RoundaboutCourse = {{"start", 0}, {"", 1000}, {"", 1001}, {"finish", 4}};
const std::vector<Gate> NoGates = {};

constexpr GameType TT = GameType::TimeTrial;
constexpr GameType S = GameType::Survival;
constexpr GameType D = GameType::Demolition;

// The rows copy the course vectors while the program starts up. Objects in one source file are
// initialised in the order they are written, so the courses have to stay above this table.
const std::vector<SetUpRow> Rows = {
    // The teaching car park.
    {"CARPARK1_TimeTrial_S1", TT, 0, "1111", 0, TeachingCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK1_TimeTrial_S2", TT, 0, "1111", 0, TeachingCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK1_TimeTrial_S3", TT, 0, "1111", 0, TeachingCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK1_TimeTrial_S4", TT, 0, "1111", 0, TeachingCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK1_TimeTrial_S5", TT, 0, "1111", 0, TeachingCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK1_TimeTrial_S6", TT, 0, "1111", 0, TeachingCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK1_TimeTrial_S7", TT, 5, "1011", 5, TeachingCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK1_Survival_S1", S, 5, "1011", 15, NoGates, -1, {3, 0, 1}, Start::LeftEdge, 1},
    {"CARPARK1_Survival_S2", S, 10, "1011", 10, NoGates, -1, {3, 0, 0}, Start::LeftEdge, 1},
    {"CARPARK1_Survival_S3", S, 15, "1011", 15, NoGates, -1, {3, 1, 1}, Start::LeftEdge, 1},
    {"CARPARK1_Survival_S4", S, 20, "1011", 20, NoGates, -1, {3, 4, 0}, Start::LeftEdge, 1},
    {"CARPARK1_Survival_S5", S, 25, "1011", 25, NoGates, -1, {3, 4, 0}, Start::LeftEdge, 1},
    {"CARPARK1_Survival_S6", S, 50, "1011", 50, NoGates, -1, {3, 10, 3}, Start::LeftEdge, 1},
    {"CARPARK1_Demolition_S1", D, 5, "1110", 5, NoGates, -1, {}, Start::LeftEdge, 1},
    {"CARPARK1_Demolition_S2", D, 10, "1110", 10, NoGates, -1, {}, Start::LeftEdge, 1},
    {"CARPARK1_Demolition_S3", D, 15, "1110", 15, NoGates, -1, {}, Start::LeftEdge, 1},
    {"CARPARK1_Demolition_S4", D, 20, "1110", 20, NoGates, -1, {}, Start::LeftEdge, 1},
    {"CARPARK1_Demolition_S5", D, 40, "1110", 40, NoGates, -1, {}, Start::LeftEdge, 1},
    {"CARPARK1_Demolition_S6", D, 40, "1110", 40, NoGates, -1, {}, Start::LeftEdge, 1},
    // The roundabout car park.
    {"CARPARK2_TimeTrial_S1", TT, 4, "1011", 4, MarkedCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK2_TimeTrial_S2", TT, 4, "1011", 4, MarkedCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK2_TimeTrial_S3", TT, 4, "1011", 4, MarkedCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK2_TimeTrial_S4", TT, 4, "1011", 4, MarkedCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK2_TimeTrial_S5", TT, 20, "1011", 20, MarkedCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK2_TimeTrial_S6", TT, 4, "1111", 4, RoundaboutCourse, 1, {}, Start::LeftEdge, 1},
    {"CARPARK2_Survival_S1", S, 5, "1011", 5, NoGates, -1, {3, 5, 0}, Start::LeftEdge, 1},
    {"CARPARK2_Survival_S2", S, 10, "1011", 10, NoGates, -1, {3, 5, 0}, Start::LeftEdge, 1},
    {"CARPARK2_Survival_S3", S, 15, "1011", 15, NoGates, -1, {3, 5, 0}, Start::LeftEdge, 1},
    {"CARPARK2_Survival_S4", S, 20, "1011", 40, NoGates, -1, {3, 5, 2}, Start::LeftEdge, 1},
    {"CARPARK2_Survival_S5", S, 25, "1011", 20, NoGates, -1, {3, 5, 2}, Start::Middle, 1},
    {"CARPARK2_Survival_S6", S, 30, "1011", 50, NoGates, -1, {3, 5, 5}, Start::Middle, 1},
    {"CARPARK2_Demolition_S1", D, 5, "1110", 5, NoGates, -1, {}, Start::LeftEdge, 1},
    {"CARPARK2_Demolition_S2", D, 10, "1110", 10, NoGates, -1, {2, 2, 0}, Start::LeftEdge, 1},
    {"CARPARK2_Demolition_S3", D, 15, "1110", 15, NoGates, -1, {3, 5, 0}, Start::LeftEdge, 1},
    {"CARPARK2_Demolition_S4", D, 20, "1110", 20, NoGates, -1, {3, 5, 0}, Start::LeftEdge, 1},
    {"CARPARK2_Demolition_S5", D, 25, "1110", 25, NoGates, -1, {3, 5, 0}, Start::LeftEdge, 1},
    {"CARPARK2_Demolition_S6", D, 30, "1110", 30, NoGates, -1, {3, 5, 0}, Start::LeftEdge, 1},
};

// Adds nothing of its own; it joins the level bed with the parameter so that TEST_P can use both.
class CarParkSetUpTable : public LevelTestBed, public testing::WithParamInterface<SetUpRow> {
};

TEST_P(CarParkSetUpTable, PutsTheMissionsThingsOnTheLevel)
{
    const SetUpRow& row = GetParam();
    const Stage stage = stageRow(row.stage);
    // A stage code that finds no row must stop the test here, before an empty stage is played and
    // every later comparison fails for the wrong reason.
    ASSERT_NE(0, stage.Id()) << row.stage;
    // Both level codes are eight characters long, so "CARPARK1_TimeTrial_S1" gives "CARPARK1". A
    // level with a longer or shorter code would need another way to cut it.
    const std::string levelCode = std::string(row.stage).substr(0, 8);
    LevelLayer* level = createLevel(levelRow(levelCode), row.type);
    ASSERT_NE(nullptr, level);

    playStage(*level, stage);

    const StageRule mission = level->getStageRuleByCode(row.stage);
    const auto digit = [](bool flag) { return flag ? '1' : '0'; };
    // The braces build a string of exactly these four characters, in the order the flags column
    // uses. A mission that forbids only hitting people gives "1011".
    const std::string flags = {digit(mission.canHitObstacles), digit(mission.canHitPeople),
        digit(mission.canTouchBoundary), digit(mission.peopleIgnoreBoundary)};
    EXPECT_EQ(row.flags, flags);
    EXPECT_EQ(row.target, mission.numberOfPeople);
    EXPECT_EQ(row.people, static_cast<int>(level->people.size()));
    // Has to be an ASSERT: the loop and the arrow check below index checkPoints without a bounds
    // check and rely on the sizes being equal.
    ASSERT_EQ(row.gates.size(), level->checkPoints.size());
    for (std::size_t i = 0; i < row.gates.size(); ++i) {
        EXPECT_EQ(row.gates[i].text, level->checkPoints[i]->getCaption()->getString()) << "gate " << i;
        EXPECT_EQ(row.gates[i].category, level->checkPoints[i]->getCategoryBitmask()) << "gate " << i;
    }
    if (row.arrowGate >= 0) {
        EXPECT_EQ(level->checkPoints[static_cast<std::size_t>(row.arrowGate)], level->arrowTarget);
    } else {
        // A mission without gates must also leave no arrow target, such as one kept from an
        // earlier stage.
        EXPECT_EQ(nullptr, level->arrowTarget);
    }
    const PowerUpCount powerUps = countPowerUps(*level);
    EXPECT_EQ(row.powerUps.tyres, powerUps.tyres);
    EXPECT_EQ(row.powerUps.nitros, powerUps.nitros);
    EXPECT_EQ(row.powerUps.shields, powerUps.shields);
    // None of these missions places standard cars, so this is checked for all rows and has no
    // column.
    EXPECT_TRUE(level->standardCars.empty());

    const engine::Size size = level->getSizeOfLevel();
    // On a level 800 by 400, Middle means (400, 200), while LeftEdge means one car width from the
    // left at height 200.
    const engine::Vec2 start = row.start == Start::LeftEdge
        ? engine::Vec2(level->car->getContentSize().width, size.height / 2.0f)
        : engine::Vec2(size.width / 2.0f, size.height / 2.0f);
    EXPECT_FLOAT_EQ(start.x, level->car->getPositionX());
    EXPECT_FLOAT_EQ(start.y, level->car->getPositionY());
    // The car starts turned by 90 in every mission here, which is why the table has no column for
    // it.
    EXPECT_FLOAT_EQ(90.0f, level->car->getStartingRotation());
    EXPECT_EQ(row.laps, level->getNumberOfLapsInTimeTrialMode());
}

// Each row becomes a test named after its stage, so a failure points at the mission directly.
// Stage codes must stay unique in the table, since GoogleTest refuses two parameters with the same
// name.
INSTANTIATE_TEST_SUITE_P(TeachingAndRoundaboutCarParks, CarParkSetUpTable, testing::ValuesIn(Rows),
    [](const testing::TestParamInfo<SetUpRow>& info) { return std::string(info.param.stage); });

} // namespace
