// What each mission's set-up of the car parks with two-gate courses puts on the level after
// a reset: people, gates, the arrow, power-ups, parked cars, the car's start, laps, night.
#include "tests/levels/LevelTestBed.h"

#include "engine/scene/Label.h"
#include "game/objects/Car.h"
#include "game/overlays/CheckPointLayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

// Checks mission set-ups from a table: each row names a stage and what must be on the level once
// it has been played. The parameterised test takes the level's code from the stage name, creates a
// new level in the row's game type, plays the stage once and compares the level with the row.
// Gates and starts are shared constants, so one edit to them changes the expectation of many rows.
// Gate order carries meaning: the car stands on the first gate and the arrow points at the second.
struct Gate {
    std::string text;
    // Compared with the gate's category bitmask. In the lists below 4 goes with the gate that ends
    // the course or lap, and 2 with the other one.
    int category;
};

// The car's start: (x + w * ofWidth, y + h * ofHeight), x measured from the car's width
// when `fromCarWidth`.
struct Start {
    // A fixed offset, added to whatever share of the level's size the next two fields ask for.
    float x;
    float y;
    // A fraction of the level's width, so 0.5 means the middle whatever the size of the level. The
    // default of 0 leaves x independent of that size.
    float ofWidth = 0.0f;
    float ofHeight = 0.0f;
    // Adds the car's own content width to x. It is read from the level's car during the test,
    // because the table cannot know it.
    bool fromCarWidth = false;
};
// Fills in x and y only; the fractions stay 0 and the flag false, so the start is exactly the
// given point on a level of any size.
Start at(float x, float y) { return {x, y}; }
const Start Middle = {0.0f, 0.0f, 0.5f, 0.5f};
const Start LeftEdge = {0.0f, 0.0f, 0.0f, 0.5f, true};   // (the car's width, h / 2)
const Start BottomMiddle = {0.0f, 50.0f, 0.5f, 0.0f};    // (w / 2, 50)
const Start RightOfMiddle = {10.0f, 0.0f, 0.5f, 0.5f};   // (w / 2 + 10, h / 2)

// Rows fill these fields by position, so a field added or moved here needs the same change in
// every row of the table.
struct SetUpRow {
    const char* stage;
    GameType type;
    int people;
    std::vector<Gate> gates;
    // Compared member by member as tyres, nitros and shields, so a mismatch shows which kind is
    // off.
    PowerUpCount powerUps;
    int parkedCars;
    Start start;
    std::optional<float> rotation; // none: the car keeps whatever heading it had
    // Rows without lap gates expect 1, survival and demolition included, since the level is asked
    // for its lap count in every game type.
    int laps;
    // Judged by whether the night overlay is on the background, not by lamps or light.
    bool night;
};

// The first entry is the gate the car starts on, the second the one the arrow targets. Swapping
// them would break both checks even with the right captions.
const std::vector<Gate> PointToPoint = {{"start", 2}, {"finish", 4}};
// Here the first gate has category 4, the reverse of a point-to-point course, because the lap ends
// on the gate where it began.
const std::vector<Gate> Lap = {{"start/finish", 4}, {"halfway", 2}};
// Besides expecting no gates, an empty list makes the test expect no arrow target and skip the
// comparison of the car with the first gate.
const std::vector<Gate> NoGates = {};

constexpr GameType TT = GameType::TimeTrial;
constexpr GameType S = GameType::Survival;
constexpr GameType D = GameType::Demolition;

// The starts and gate lists have to stay above this table: it copies them during static
// initialisation, which runs in order of definition within a file. As an example of a row,
// CARPARK5_TimeTrial_S7 expects no people, the two lap gates, nine parked cars, the car at (280,
// 335) with a starting rotation of 270, three laps and no night.
const std::vector<SetUpRow> Rows = {
    // The car park with walker rows.
    {"CARPARK3_TimeTrial_S1", TT, 0, PointToPoint, {}, 0, at(126, 332), 90.0f, 1, false},
    {"CARPARK3_TimeTrial_S2", TT, 0, PointToPoint, {}, 0, at(126, 332), 90.0f, 1, false},
    {"CARPARK3_TimeTrial_S3", TT, 0, PointToPoint, {}, 0, at(675, 45), 270.0f, 1, false},
    {"CARPARK3_TimeTrial_S4", TT, 0, PointToPoint, {}, 0, at(675, 45), 270.0f, 1, false},
    {"CARPARK3_TimeTrial_S5", TT, 0, PointToPoint, {}, 0, at(126, 332), 90.0f, 1, false},
    {"CARPARK3_TimeTrial_S6", TT, 0, PointToPoint, {}, 0, at(126, 332), 90.0f, 1, false},
    {"CARPARK3_TimeTrial_S7", TT, 0, PointToPoint, {}, 8, at(126, 332), 90.0f, 1, false},
    {"CARPARK3_TimeTrial_S8", TT, 0, PointToPoint, {}, 13, at(126, 332), 90.0f, 1, false},
    {"CARPARK3_TimeTrial_S9", TT, 0, PointToPoint, {}, 13, at(675, 45), 270.0f, 1, false},
    {"CARPARK3_TimeTrial_S10", TT, 30, PointToPoint, {}, 13, at(126, 332), 90.0f, 1, false},
    {"CARPARK3_TimeTrial_S11", TT, 0, Lap, {}, 13, at(126, 332), 90.0f, 3, false},
    {"CARPARK3_TimeTrial_S12", TT, 0, Lap, {}, 13, at(675, 45), 270.0f, 3, false},
    {"CARPARK3_Survival_S1", S, 5, NoGates, {3, 5, 0}, 0, Middle, 0.0f, 1, false},
    {"CARPARK3_Survival_S2", S, 10, NoGates, {3, 5, 0}, 0, Middle, 0.0f, 1, false},
    {"CARPARK3_Survival_S3", S, 15, NoGates, {3, 5, 0}, 0, Middle, 0.0f, 1, false},
    {"CARPARK3_Survival_S4", S, 40, NoGates, {3, 5, 2}, 0, Middle, 0.0f, 1, false},
    {"CARPARK3_Survival_S5", S, 20, NoGates, {3, 5, 2}, 0, Middle, 0.0f, 1, false},
    {"CARPARK3_Survival_S6", S, 50, NoGates, {3, 5, 5}, 0, Middle, 0.0f, 1, false},
    {"CARPARK3_Demolition_S1", D, 5, NoGates, {3, 5, 0}, 0, Middle, std::nullopt, 1, false},
    {"CARPARK3_Demolition_S2", D, 10, NoGates, {3, 5, 0}, 0, Middle, std::nullopt, 1, false},
    {"CARPARK3_Demolition_S3", D, 15, NoGates, {3, 5, 0}, 0, Middle, std::nullopt, 1, false},
    {"CARPARK3_Demolition_S4", D, 20, NoGates, {3, 5, 0}, 0, Middle, std::nullopt, 1, false},
    {"CARPARK3_Demolition_S5", D, 40, NoGates, {3, 5, 0}, 0, Middle, std::nullopt, 1, false},
    {"CARPARK3_Demolition_S6", D, 40, NoGates, {3, 5, 0}, 0, Middle, std::nullopt, 1, false},
    // The night car park: every set-up turns the night on.
    {"CARPARK4_TimeTrial_S1", TT, 0, PointToPoint, {}, 0, at(1090, 167), 0.0f, 1, true},
    {"CARPARK4_TimeTrial_S2", TT, 0, PointToPoint, {}, 0, at(105, 620), 90.0f, 1, true},
    {"CARPARK4_TimeTrial_S3", TT, 0, PointToPoint, {}, 0, at(1090, 167), 0.0f, 1, true},
    {"CARPARK4_TimeTrial_S4", TT, 0, PointToPoint, {}, 0, at(1090, 167), 0.0f, 1, true},
    {"CARPARK4_TimeTrial_S5", TT, 0, PointToPoint, {}, 0, at(1090, 167), 0.0f, 1, true},
    {"CARPARK4_TimeTrial_S6", TT, 0, PointToPoint, {}, 21, at(1090, 167), 0.0f, 1, true},
    {"CARPARK4_TimeTrial_S7", TT, 0, PointToPoint, {}, 21, at(105, 620), 0.0f, 1, true},
    {"CARPARK4_TimeTrial_S8", TT, 0, Lap, {}, 21, at(1090, 167), 0.0f, 2, true},
    {"CARPARK4_TimeTrial_S9", TT, 0, Lap, {}, 21, at(105, 620), 0.0f, 2, true},
    {"CARPARK4_Survival_S1", S, 20, NoGates, {10, 10, 0}, 0, Middle, 0.0f, 1, true},
    {"CARPARK4_Survival_S2", S, 20, NoGates, {10, 10, 0}, 0, Middle, 0.0f, 1, true},
    {"CARPARK4_Survival_S3", S, 30, NoGates, {10, 10, 0}, 0, Middle, 0.0f, 1, true},
    {"CARPARK4_Survival_S4", S, 40, NoGates, {10, 10, 3}, 0, Middle, 0.0f, 1, true},
    {"CARPARK4_Survival_S5", S, 40, NoGates, {10, 10, 3}, 0, Middle, 0.0f, 1, true},
    {"CARPARK4_Survival_S6", S, 60, NoGates, {10, 15, 5}, 0, Middle, 0.0f, 1, true},
    // The reset's start heading stays; the car stands at the centre.
    {"CARPARK4_Demolition_S1", D, 15, NoGates, {3, 5, 0}, 21, Middle, 0.0f, 1, true},
    {"CARPARK4_Demolition_S2", D, 50, NoGates, {3, 5, 0}, 21, Middle, 0.0f, 1, true},
    {"CARPARK4_Demolition_S3", D, 50, NoGates, {3, 5, 0}, 21, Middle, 0.0f, 1, true},
    {"CARPARK4_Demolition_S4", D, 50, NoGates, {10, 15, 0}, 21, Middle, 0.0f, 1, true},
    {"CARPARK4_Demolition_S5", D, 50, NoGates, {10, 15, 0}, 21, Middle, 0.0f, 1, true},
    {"CARPARK4_Demolition_S6", D, 50, NoGates, {3, 5, 0}, 21, Middle, 0.0f, 1, true},
    // The police car park: police cars on nine, six or two bays.
    {"CARPARK5_TimeTrial_S1", TT, 0, PointToPoint, {}, 9, at(280, 335), 90.0f, 1, false},
    {"CARPARK5_TimeTrial_S2", TT, 0, PointToPoint, {}, 9, at(280, 60), 270.0f, 1, false},
    {"CARPARK5_TimeTrial_S3", TT, 0, PointToPoint, {}, 9, at(280, 335), 270.0f, 1, false},
    {"CARPARK5_TimeTrial_S4", TT, 0, PointToPoint, {}, 9, at(280, 335), 270.0f, 1, false},
    {"CARPARK5_TimeTrial_S5", TT, 0, PointToPoint, {}, 9, at(280, 335), 270.0f, 1, false},
    {"CARPARK5_TimeTrial_S6", TT, 0, PointToPoint, {}, 9, at(280, 335), 270.0f, 1, false},
    {"CARPARK5_TimeTrial_S7", TT, 0, Lap, {}, 9, at(280, 335), 270.0f, 3, false},
    {"CARPARK5_TimeTrial_S8", TT, 0, Lap, {}, 9, at(280, 60), 270.0f, 3, false},
    {"CARPARK5_TimeTrial_S9", TT, 0, Lap, {}, 9, at(280, 335), 270.0f, 5, false},
    {"CARPARK5_Survival_S1", S, 5, NoGates, {3, 5, 0}, 2, LeftEdge, 90.0f, 1, false},
    {"CARPARK5_Survival_S2", S, 10, NoGates, {3, 5, 0}, 6, LeftEdge, 90.0f, 1, false},
    {"CARPARK5_Survival_S3", S, 15, NoGates, {3, 5, 0}, 6, LeftEdge, 90.0f, 1, false},
    {"CARPARK5_Survival_S4", S, 40, NoGates, {3, 5, 2}, 6, LeftEdge, 90.0f, 1, false},
    {"CARPARK5_Survival_S5", S, 20, NoGates, {3, 5, 3}, 6, RightOfMiddle, 0.0f, 1, false},
    {"CARPARK5_Survival_S6", S, 50, NoGates, {3, 5, 6}, 6, RightOfMiddle, 0.0f, 1, false},
    {"CARPARK5_Demolition_S1", D, 5, NoGates, {3, 5, 0}, 0, BottomMiddle, 0.0f, 1, false},
    {"CARPARK5_Demolition_S2", D, 10, NoGates, {3, 5, 0}, 9, BottomMiddle, 0.0f, 1, false},
    {"CARPARK5_Demolition_S3", D, 15, NoGates, {3, 5, 0}, 9, BottomMiddle, 0.0f, 1, false},
    {"CARPARK5_Demolition_S4", D, 20, NoGates, {3, 5, 0}, 9, BottomMiddle, 0.0f, 1, false},
    {"CARPARK5_Demolition_S5", D, 40, NoGates, {3, 5, 0}, 9, BottomMiddle, 0.0f, 1, false},
    {"CARPARK5_Demolition_S6", D, 40, NoGates, {3, 5, 0}, 9, BottomMiddle, 0.0f, 1, false},
    // The hospital car park: 25 walkers in every time trial.
    {"CARPARK6_TimeTrial_S1", TT, 25, PointToPoint, {}, 0, at(750, 180), 270.0f, 1, false},
    {"CARPARK6_TimeTrial_S2", TT, 25, PointToPoint, {}, 0, at(750, 180), 90.0f, 1, false},
    {"CARPARK6_TimeTrial_S3", TT, 25, PointToPoint, {}, 0, at(750, 180), 270.0f, 1, false},
    {"CARPARK6_TimeTrial_S4", TT, 25, PointToPoint, {}, 17, at(750, 180), 270.0f, 1, false},
    {"CARPARK6_TimeTrial_S5", TT, 25, Lap, {}, 21, at(750, 180), 270.0f, 2, false},
    {"CARPARK6_TimeTrial_S6", TT, 25, Lap, {}, 21, at(255, 680), 90.0f, 2, false},
    {"CARPARK6_TimeTrial_S7", TT, 25, Lap, {}, 28, at(750, 180), 270.0f, 2, false},
    {"CARPARK6_TimeTrial_S8", TT, 25, Lap, {}, 28, at(750, 180), 270.0f, 2, false},
    {"CARPARK6_TimeTrial_S9", TT, 25, Lap, {}, 28, at(750, 180), 270.0f, 2, false},
    {"CARPARK6_Survival_S1", S, 10, NoGates, {20, 10, 0}, 0, LeftEdge, 90.0f, 1, false},
    {"CARPARK6_Survival_S2", S, 20, NoGates, {20, 10, 0}, 0, LeftEdge, 90.0f, 1, false},
    {"CARPARK6_Survival_S3", S, 30, NoGates, {20, 10, 0}, 0, LeftEdge, 90.0f, 1, false},
    {"CARPARK6_Survival_S4", S, 60, NoGates, {20, 15, 5}, 0, LeftEdge, 90.0f, 1, false},
    {"CARPARK6_Survival_S5", S, 60, NoGates, {20, 10, 5}, 0, Middle, 90.0f, 1, false},
    {"CARPARK6_Survival_S6", S, 100, NoGates, {20, 15, 7}, 17, Middle, 90.0f, 1, false},
    {"CARPARK6_Demolition_S1", D, 5, NoGates, {3, 5, 0}, 17, BottomMiddle, 0.0f, 1, false},
    {"CARPARK6_Demolition_S2", D, 10, NoGates, {3, 5, 0}, 17, BottomMiddle, 0.0f, 1, false},
    {"CARPARK6_Demolition_S3", D, 15, NoGates, {3, 7, 0}, 17, BottomMiddle, 0.0f, 1, false},
    {"CARPARK6_Demolition_S4", D, 20, NoGates, {10, 8, 0}, 17, BottomMiddle, 0.0f, 1, false},
    {"CARPARK6_Demolition_S5", D, 40, NoGates, {8, 8, 0}, 17, BottomMiddle, 0.0f, 1, false},
    {"CARPARK6_Demolition_S6", D, 60, NoGates, {10, 10, 0}, 17, BottomMiddle, 0.0f, 1, false},
    // The fast-food car park: fifteen cars and ten walkers in every time trial.
    {"CARPARK7_TimeTrial_S1", TT, 10, PointToPoint, {}, 15, at(320, 41), 90.0f, 1, false},
    {"CARPARK7_TimeTrial_S2", TT, 10, PointToPoint, {}, 15, at(320, 41), 270.0f, 1, false},
    {"CARPARK7_TimeTrial_S3", TT, 10, PointToPoint, {}, 15, at(320, 785), 270.0f, 1, false},
    {"CARPARK7_TimeTrial_S4", TT, 10, PointToPoint, {}, 15, at(320, 785), 90.0f, 1, false},
    {"CARPARK7_TimeTrial_S5", TT, 10, PointToPoint, {}, 15, at(320, 41), 270.0f, 1, false},
    {"CARPARK7_TimeTrial_S6", TT, 10, Lap, {}, 15, at(320, 41), 270.0f, 2, false},
    {"CARPARK7_TimeTrial_S7", TT, 10, Lap, {}, 15, at(320, 785), 270.0f, 2, false},
    {"CARPARK7_TimeTrial_S8", TT, 10, Lap, {}, 15, at(320, 41), 270.0f, 2, false},
    {"CARPARK7_TimeTrial_S9", TT, 10, Lap, {}, 15, at(320, 41), 270.0f, 2, false},
    {"CARPARK7_Survival_S1", S, 15, NoGates, {15, 10, 0}, 0, Middle, 90.0f, 1, false},
    {"CARPARK7_Survival_S2", S, 10, NoGates, {15, 10, 0}, 15, Middle, 90.0f, 1, false},
    {"CARPARK7_Survival_S3", S, 15, NoGates, {15, 10, 0}, 15, Middle, 90.0f, 1, false},
    {"CARPARK7_Survival_S4", S, 40, NoGates, {15, 10, 4}, 15, Middle, 90.0f, 1, false},
    {"CARPARK7_Survival_S5", S, 20, NoGates, {15, 15, 5}, 15, Middle, 90.0f, 1, false},
    {"CARPARK7_Survival_S6", S, 50, NoGates, {15, 15, 6}, 0, Middle, 90.0f, 1, false},
    {"CARPARK7_Demolition_S1", D, 5, NoGates, {3, 5, 0}, 0, BottomMiddle, 0.0f, 1, false},
    {"CARPARK7_Demolition_S2", D, 10, NoGates, {3, 5, 0}, 15, BottomMiddle, 0.0f, 1, false},
    {"CARPARK7_Demolition_S3", D, 15, NoGates, {3, 5, 0}, 15, BottomMiddle, 0.0f, 1, false},
    {"CARPARK7_Demolition_S4", D, 20, NoGates, {3, 5, 0}, 15, BottomMiddle, 0.0f, 1, false},
    {"CARPARK7_Demolition_S5", D, 40, NoGates, {3, 5, 0}, 15, BottomMiddle, 0.0f, 1, false},
    {"CARPARK7_Demolition_S6", D, 40, NoGates, {3, 5, 0}, 15, BottomMiddle, 0.0f, 1, false},
};

// Joins the level test bed with the row parameter; it needs no state of its own, since everything
// expected comes from the row.
class CarParkMissionSetUp : public LevelTestBed, public testing::WithParamInterface<SetUpRow> {
};

// Most checks are EXPECTs, so one run of a row reports all its differences. The ASSERTs stand
// where going on would use a missing level or index past the gates.
TEST_P(CarParkMissionSetUp, PutsTheMissionsThingsOnTheLevel)
{
    const SetUpRow& row = GetParam();
    const Stage stage = stageRow(row.stage);
    // Stops a row whose stage has Id 0 before any level is created, and prints the stage name.
    ASSERT_NE(0, stage.Id()) << row.stage;
    // Every level code in the table is eight characters long, so "CARPARK3_TimeTrial_S10" gives
    // "CARPARK3". A code of another length would need a different split, for instance at the first
    // underscore.
    const std::string levelCode = std::string(row.stage).substr(0, 8);
    LevelLayer* level = createLevel(levelRow(levelCode), row.type);
    ASSERT_NE(nullptr, level);

    // The level is new and the stage is played once, so the counts below owe nothing to an earlier
    // mission.
    playStage(*level, stage);

    EXPECT_EQ(row.people, static_cast<int>(level->people.size()));
    // Has to stop the test on a mismatch: the loop indexes the level's gates by the row's count,
    // and the arrow and start checks below read gates 0 and 1.
    ASSERT_EQ(row.gates.size(), level->checkPoints.size());
    for (std::size_t i = 0; i < row.gates.size(); ++i) {
        EXPECT_EQ(row.gates[i].text, level->checkPoints[i]->getCaption()->getString()) << "gate " << i;
        EXPECT_EQ(row.gates[i].category, level->checkPoints[i]->getCategoryBitmask()) << "gate " << i;
    }
    // Every course points the player at its second gate.
    if (!row.gates.empty()) {
        // Compares pointers, so the target must be that very gate and not one with an equal
        // caption. Index 1 exists because both non-empty lists hold two gates.
        EXPECT_EQ(level->checkPoints[1], level->arrowTarget);
    } else {
        // Survival and demolition rows have no gates, and a target left set there would fail here.
        EXPECT_EQ(nullptr, level->arrowTarget);
    }
    const PowerUpCount powerUps = countPowerUps(*level);
    EXPECT_EQ(row.powerUps.tyres, powerUps.tyres);
    EXPECT_EQ(row.powerUps.nitros, powerUps.nitros);
    EXPECT_EQ(row.powerUps.shields, powerUps.shields);
    // The container's size is unsigned and the row's count is an int, hence the cast.
    EXPECT_EQ(row.parkedCars, static_cast<int>(level->standardCars.size()));

    const engine::Size size = level->getSizeOfLevel();
    // Only the left edge start uses this: its x becomes the car's width alone, as its offset and
    // width fraction are both 0.
    const float fromX = row.start.fromCarWidth ? level->car->getContentSize().width : 0.0f;
    // For the start right of the middle, a level 1000 wide would give 0 + 10 + 1000 * 0.5 = 510.
    EXPECT_FLOAT_EQ(fromX + row.start.x + size.width * row.start.ofWidth, level->car->getPositionX());
    // The bottom middle start has a height fraction of 0, so y is 50 on a level of any height.
    EXPECT_FLOAT_EQ(row.start.y + size.height * row.start.ofHeight, level->car->getPositionY());
    // The demolition rows of CARPARK3 hold no rotation. The test is whether a value is present, so
    // a row with 0.0f is still checked.
    if (row.rotation) {
        // Reads the starting rotation, the heading kept for the start, and not the car's current
        // rotation.
        EXPECT_FLOAT_EQ(*row.rotation, level->car->getStartingRotation());
    }
    if (!row.gates.empty()) {
        // The car's position was matched with the row above, so this also pins the first gate: in
        // a row starting at (126, 332) the gate must stand there too.
        EXPECT_EQ(level->checkPoints[0]->getPosition(), level->car->getPosition());
    }
    EXPECT_EQ(row.laps, level->getNumberOfLapsInTimeTrialMode());
    // The overlay is looked up by its tag among the background's children. Rows with night false
    // also fail if it is present, so the check works both ways.
    EXPECT_EQ(row.night, level->background->getChildByTag(level->nightOverlayTag) != nullptr);
}

// The stage name becomes the test's name, so a failure points straight at its row. GoogleTest
// needs these names to be unique and made of letters, digits and underscores, which means a stage
// can appear in the table only once.
INSTANTIATE_TEST_SUITE_P(CarParks, CarParkMissionSetUp, testing::ValuesIn(Rows),
    [](const testing::TestParamInfo<SetUpRow>& info) { return std::string(info.param.stage); });

} // namespace
