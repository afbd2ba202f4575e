// What each mission's set-up of the three race tracks and the service station puts on the
// level after a reset: people, gates, arrow, power-ups, parked cars, bins, the car's start
// and the laps.
#include "tests/levels/LevelTestBed.h"

#include "engine/scene/Label.h"
#include "game/objects/Car.h"
#include "game/overlays/CheckPointLayer.h"
#include "levels/arenas/ServiceStationLevelLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

// What one check point should look like: its caption, its category bitmask, its place and its
// rotation in degrees.
struct Gate {
    std::string text;
    int category;
    engine::Vec2 point;
    float rotation;
};

// The car's start: a fixed point, or the middle of the level (x w / 2 and y h / 2 or 50).
struct Start {
    // Tells the test whether to use the point as it stands or to work it out. The two middle kinds
    // leave the point unset, because the size is known only once the level exists.
    enum class Kind { Point, Middle, BottomMiddle } kind;
    engine::Vec2 point;
    float rotation; // NAN: the heading is not the set-up's
};

// Shortens the commonest kind of start in the table: at(240, 50, 270) is the fixed point 240, 50
// with a heading of 270 degrees.
Start at(float x, float y, float rotation) { return {Start::Kind::Point, {x, y}, rotation}; }
const Start Middle90 = {Start::Kind::Middle, {}, 90.0f};
// NAN equals nothing, not even itself, so the test has to ask std::isnan before it compares the
// heading.
const Start MiddleKept = {Start::Kind::Middle, {}, NAN};
// Only x depends on the level here; y is 50 whatever the height.
const Start BottomMiddle0 = {Start::Kind::BottomMiddle, {}, 0.0f};
const Start BottomMiddle270 = {Start::Kind::BottomMiddle, {}, 270.0f};

// One mission and all that its set-up should leave behind. The rows fill the fields by position,
// so a new field or a changed order means touching every row.
struct SetUpRow {
    const char* stage;
    const char* level;
    GameType type;
    int people;
    std::vector<Gate> gates; // the arrow points at the second when there are any
    // Compared kind by kind, and left as {} where the mission lays none.
    PowerUpCount powerUps;
    int parkedCars;
    int bins;
    Start start;
    int laps;
};

// Builds the two gates of a lap, start/finish first, since the test expects the arrow on the
// second. Caption, category and rotation go with the role and not with the place: Rt1 has its
// start/finish at 240, 50 and Rt1Reversed at 240, 170, yet both turn it by 180 degrees.
std::vector<Gate> lapGates(engine::Vec2 startFinish, engine::Vec2 halfway)
{
    return {{"start/finish", 4, startFinish, 180.0f}, {"halfway", 2, halfway, 0.0f}};
}

// Survivals and demolitions use this, which also tells the test to expect no arrow target.
const std::vector<Gate> NoGates = {};
// Each track has a pair of layouts with the same two points swapped, so a moved gate has to be
// changed in both.
const std::vector<Gate> Rt1 = lapGates({240, 50}, {240, 170});
const std::vector<Gate> Rt1Reversed = lapGates({240, 170}, {240, 50});
const std::vector<Gate> Rt2 = lapGates({340, 55}, {467, 510});
const std::vector<Gate> Rt2Reversed = lapGates({467, 510}, {340, 55});
const std::vector<Gate> Rt3 = lapGates({386, 86}, {386, 280});
const std::vector<Gate> Rt3Reversed = lapGates({386, 280}, {386, 86});
const std::vector<Gate> Station = lapGates({260, 126}, {260, 575});
const std::vector<Gate> StationReversed = lapGates({260, 575}, {260, 126});

constexpr GameType TT = GameType::TimeTrial;
constexpr GameType S = GameType::Survival;
constexpr GameType D = GameType::Demolition;

// The gate layouts and named starts are copied in here during initialisation, so they must be
// defined above. In the races the start repeats the point of the first gate, and the two have to
// be kept in step. As an example, RT2_Survival_S4 expects 40 people, no gates, nine parked cars,
// no bins, a start at the bottom middle heading 270, and 3 laps. Some rows differ from their
// neighbours: RT3_Demolition_S5 starts at 50, 300, and SERVICESTATION1_Demolition_S1 has no parked
// cars.
const std::vector<SetUpRow> Rows = {
    // Race track 1: no parked cars; every race watched by the ring of a hundred.
    {"RT1_S1", "RT1", TT, 100, Rt1, {}, 0, 0, at(240, 50, 270), 3},
    {"RT1_S2", "RT1", TT, 100, Rt1Reversed, {}, 0, 0, at(240, 170, 270), 3},
    {"RT1_S3", "RT1", TT, 100, Rt1, {}, 0, 0, at(240, 50, 270), 3},
    {"RT1_S4", "RT1", TT, 100, Rt1, {}, 0, 0, at(240, 50, 270), 3},
    {"RT1_S5", "RT1", TT, 100, Rt1Reversed, {}, 0, 0, at(240, 170, 270), 3},
    {"RT1_Survival_S1", "RT1", S, 10, NoGates, {5, 3, 0}, 0, 0, Middle90, 3},
    {"RT1_Survival_S2", "RT1", S, 15, NoGates, {5, 5, 0}, 0, 0, Middle90, 3},
    {"RT1_Survival_S3", "RT1", S, 15, NoGates, {5, 5, 0}, 0, 0, Middle90, 3},
    {"RT1_Survival_S4", "RT1", S, 20, NoGates, {5, 5, 3}, 0, 0, Middle90, 3},
    {"RT1_Survival_S5", "RT1", S, 40, NoGates, {5, 10, 3}, 0, 0, Middle90, 3},
    {"RT1_Survival_S6", "RT1", S, 100, NoGates, {5, 10, 2}, 0, 0, Middle90, 3},
    {"RT1_Demolition_S1", "RT1", D, 5, NoGates, {3, 5, 0}, 0, 0, MiddleKept, 3},
    {"RT1_Demolition_S2", "RT1", D, 10, NoGates, {3, 5, 0}, 0, 0, MiddleKept, 3},
    {"RT1_Demolition_S3", "RT1", D, 15, NoGates, {3, 5, 0}, 0, 0, MiddleKept, 3},
    {"RT1_Demolition_S4", "RT1", D, 20, NoGates, {3, 5, 0}, 0, 0, MiddleKept, 3},
    {"RT1_Demolition_S5", "RT1", D, 40, NoGates, {3, 5, 0}, 0, 0, MiddleKept, 3},
    {"RT1_Demolition_S6", "RT1", D, 40, NoGates, {3, 5, 0}, 0, 0, MiddleKept, 3},
    // Race track 2: nine parked cars in every mission.
    {"RT2_S1", "RT2", TT, 100, Rt2, {}, 9, 0, at(340, 55, 270), 3},
    {"RT2_S2", "RT2", TT, 100, Rt2Reversed, {}, 9, 0, at(467, 510, 270), 3},
    {"RT2_S3", "RT2", TT, 100, Rt2, {10, 5, 0}, 9, 0, at(340, 55, 270), 3},
    {"RT2_S4", "RT2", TT, 100, Rt2, {10, 5, 0}, 9, 0, at(340, 55, 270), 3},
    {"RT2_S5", "RT2", TT, 100, Rt2Reversed, {10, 5, 0}, 9, 0, at(467, 510, 270), 3},
    {"RT2_Survival_S1", "RT2", S, 15, NoGates, {15, 10, 0}, 9, 0, at(50, 290, 90), 3},
    {"RT2_Survival_S2", "RT2", S, 10, NoGates, {15, 10, 0}, 9, 0, at(50, 290, 90), 3},
    {"RT2_Survival_S3", "RT2", S, 30, NoGates, {15, 10, 0}, 9, 0, at(50, 290, 90), 3},
    {"RT2_Survival_S4", "RT2", S, 40, NoGates, {15, 10, 4}, 9, 0, BottomMiddle270, 3},
    {"RT2_Survival_S5", "RT2", S, 20, NoGates, {15, 15, 6}, 9, 0, BottomMiddle270, 3},
    {"RT2_Survival_S6", "RT2", S, 50, NoGates, {15, 15, 6}, 9, 0, BottomMiddle270, 3},
    {"RT2_Demolition_S1", "RT2", D, 15, NoGates, {3, 5, 0}, 9, 0, at(350, 200, 0), 3},
    {"RT2_Demolition_S2", "RT2", D, 20, NoGates, {3, 5, 0}, 9, 0, at(350, 200, 0), 3},
    {"RT2_Demolition_S3", "RT2", D, 30, NoGates, {3, 5, 0}, 9, 0, at(350, 200, 0), 3},
    {"RT2_Demolition_S4", "RT2", D, 50, NoGates, {3, 5, 0}, 9, 0, at(350, 200, 0), 3},
    {"RT2_Demolition_S5", "RT2", D, 50, NoGates, {3, 15, 0}, 9, 0, at(350, 200, 0), 3},
    {"RT2_Demolition_S6", "RT2", D, 50, NoGates, {3, 15, 0}, 9, 0, at(350, 200, 0), 3},
    // Race track 3: the eleven nitros on their spots in the races and the demolitions.
    {"RT3_S1", "RT3", TT, 100, Rt3, {0, 11, 0}, 0, 0, at(386, 86, 270), 3},
    {"RT3_S2", "RT3", TT, 100, Rt3Reversed, {0, 11, 0}, 0, 0, at(386, 280, 270), 3},
    {"RT3_S3", "RT3", TT, 100, Rt3, {0, 11, 0}, 0, 0, at(386, 86, 270), 3},
    {"RT3_S4", "RT3", TT, 100, Rt3, {0, 11, 0}, 0, 0, at(386, 86, 270), 3},
    {"RT3_S5", "RT3", TT, 100, Rt3Reversed, {0, 11, 0}, 0, 0, at(386, 280, 270), 3},
    {"RT3_Survival_S1", "RT3", S, 15, NoGates, {15, 10, 0}, 0, 0, Middle90, 3},
    {"RT3_Survival_S2", "RT3", S, 10, NoGates, {15, 10, 0}, 0, 0, Middle90, 3},
    {"RT3_Survival_S3", "RT3", S, 15, NoGates, {15, 10, 0}, 0, 0, Middle90, 3},
    {"RT3_Survival_S4", "RT3", S, 40, NoGates, {15, 10, 4}, 0, 0, Middle90, 3},
    {"RT3_Survival_S5", "RT3", S, 20, NoGates, {15, 15, 5}, 0, 0, Middle90, 3},
    {"RT3_Survival_S6", "RT3", S, 50, NoGates, {15, 15, 6}, 0, 0, Middle90, 3},
    {"RT3_Demolition_S1", "RT3", D, 15, NoGates, {0, 11, 0}, 0, 0, at(386, 280, 0), 3},
    {"RT3_Demolition_S2", "RT3", D, 20, NoGates, {0, 11, 0}, 0, 0, at(386, 280, 0), 3},
    {"RT3_Demolition_S3", "RT3", D, 30, NoGates, {0, 11, 0}, 0, 0, at(386, 280, 0), 3},
    {"RT3_Demolition_S4", "RT3", D, 50, NoGates, {0, 11, 0}, 0, 0, at(386, 280, 0), 3},
    {"RT3_Demolition_S5", "RT3", D, 50, NoGates, {0, 11, 0}, 0, 0, at(50, 300, 0), 3},
    {"RT3_Demolition_S6", "RT3", D, 50, NoGates, {0, 11, 0}, 0, 0, at(386, 280, 0), 3},
    // The service station: seven parked cars and two bins in the races; one lap against
    // the clock in the last two, the first with a shield below the start.
    {"SERVICESTATION1_S1", "SERVICESTATION1", TT, 20, Station, {}, 7, 2, at(260, 126, 270), 3},
    {"SERVICESTATION1_S2", "SERVICESTATION1", TT, 20, StationReversed, {}, 7, 2, at(260, 575, 270), 3},
    {"SERVICESTATION1_S3", "SERVICESTATION1", TT, 20, Station, {}, 7, 2, at(260, 126, 270), 3},
    {"SERVICESTATION1_S4", "SERVICESTATION1", TT, 20, Station, {0, 0, 1}, 7, 2, at(260, 126, 270), 1},
    {"SERVICESTATION1_S5", "SERVICESTATION1", TT, 20, StationReversed, {}, 7, 2, at(260, 575, 270), 1},
    {"SERVICESTATION1_Survival_S1", "SERVICESTATION1", S, 10, NoGates, {10, 5, 0}, 0, 0, at(260, 126, 0), 1},
    {"SERVICESTATION1_Survival_S2", "SERVICESTATION1", S, 15, NoGates, {10, 5, 0}, 0, 0, at(260, 126, 0), 1},
    {"SERVICESTATION1_Survival_S3", "SERVICESTATION1", S, 15, NoGates, {15, 10, 0}, 0, 0, at(260, 126, 0), 1},
    {"SERVICESTATION1_Survival_S4", "SERVICESTATION1", S, 40, NoGates, {15, 10, 4}, 0, 0, at(260, 126, 0), 1},
    {"SERVICESTATION1_Survival_S5", "SERVICESTATION1", S, 20, NoGates, {15, 15, 5}, 0, 0, at(260, 126, 0), 1},
    {"SERVICESTATION1_Survival_S6", "SERVICESTATION1", S, 50, NoGates, {15, 15, 6}, 0, 0, at(260, 126, 0), 1},
    {"SERVICESTATION1_Demolition_S1", "SERVICESTATION1", D, 5, NoGates, {3, 5, 0}, 0, 0, BottomMiddle0, 1},
    {"SERVICESTATION1_Demolition_S2", "SERVICESTATION1", D, 20, NoGates, {3, 5, 0}, 7, 0, BottomMiddle0, 1},
    {"SERVICESTATION1_Demolition_S3", "SERVICESTATION1", D, 20, NoGates, {3, 5, 0}, 7, 0, BottomMiddle0, 1},
    {"SERVICESTATION1_Demolition_S4", "SERVICESTATION1", D, 30, NoGates, {3, 5, 0}, 7, 0, BottomMiddle0, 1},
    {"SERVICESTATION1_Demolition_S5", "SERVICESTATION1", D, 40, NoGates, {3, 5, 0}, 7, 0, BottomMiddle0, 1},
    {"SERVICESTATION1_Demolition_S6", "SERVICESTATION1", D, 40, NoGates, {3, 5, 0}, 7, 0, BottomMiddle0, 1},
};

// Bins are reached through the service station's own class, so any other level fails the cast and
// counts as 0. That lets one test body serve all four levels.
int countBins(LevelLayer& level)
{
    auto* station = dynamic_cast<ServiceStationLevelLayer*>(&level);
    return station != nullptr ? static_cast<int>(station->getBins().size()) : 0;
}

// Joins the level test bed with the table; googletest makes a fresh fixture for each row.
class TrackSetUpTable : public LevelTestBed, public testing::WithParamInterface<SetUpRow> {
};

// Creates the level in the row's game type, plays the stage, then compares what the level holds
// with the row, and leaves the start for last because it may have to be worked out first.
TEST_P(TrackSetUpTable, PutsTheMissionsThingsOnTheLevel)
{
    const SetUpRow& row = GetParam();
    const Stage stage = stageRow(row.stage);
    // An id of 0 is treated as a stage that was not found, and the test stops before it builds a
    // level for it.
    ASSERT_NE(0, stage.Id()) << row.stage;
    LevelLayer* level = createLevel(levelRow(row.level), row.type);
    ASSERT_NE(nullptr, level);

    playStage(*level, stage);

    EXPECT_EQ(row.people, static_cast<int>(level->people.size()));
    // Fatal, as both the loop and the arrow check index the level's gates on the strength of this
    // count.
    ASSERT_EQ(row.gates.size(), level->checkPoints.size());
    for (std::size_t i = 0; i < row.gates.size(); ++i) {
        const CheckPointLayer* gate = level->checkPoints[i];
        // The caption is compared as shown to the player, and the gate's number is added to each
        // message because a failure inside the loop would not tell which gate it was.
        EXPECT_EQ(row.gates[i].text, gate->getCaption()->getString()) << "gate " << i;
        EXPECT_EQ(row.gates[i].category, gate->getCategoryBitmask()) << "gate " << i;
        EXPECT_EQ(row.gates[i].point, gate->getPosition()) << "gate " << i;
        EXPECT_FLOAT_EQ(row.gates[i].rotation, gate->getRotation()) << "gate " << i;
    }
    // The second gate is looked up only when the row has gates; the count checked above then
    // guarantees that it exists. The comparison is by pointer, so a different object at the same
    // place would fail.
    EXPECT_EQ(row.gates.empty() ? nullptr : level->checkPoints[1], level->arrowTarget);
    const PowerUpCount powerUps = countPowerUps(*level);
    EXPECT_EQ(row.powerUps.tyres, powerUps.tyres);
    EXPECT_EQ(row.powerUps.nitros, powerUps.nitros);
    EXPECT_EQ(row.powerUps.shields, powerUps.shields);
    EXPECT_EQ(row.parkedCars, static_cast<int>(level->standardCars.size()));
    // Zero is expected on the race tracks and also in the station's survivals and demolitions, so
    // this catches bins laid outside the races too.
    EXPECT_EQ(row.bins, countBins(*level));

    const engine::Size size = level->getSizeOfLevel();
    // Holds for the fixed points as it is; the two middle kinds overwrite it below.
    engine::Vec2 start = row.start.point;
    if (row.start.kind == Start::Kind::Middle) {
        // On a level of 480 by 320, for instance, this would give 240, 160.
        start = engine::Vec2(size.width / 2.0f, size.height / 2.0f);
    } else if (row.start.kind == Start::Kind::BottomMiddle) {
        start = engine::Vec2(size.width / 2.0f, 50.0f);
    }
    // The coordinates are compared one by one with a float tolerance, unlike the gates' exact
    // points, since a start may come from a division.
    EXPECT_FLOAT_EQ(start.x, level->car->getPositionX());
    EXPECT_FLOAT_EQ(start.y, level->car->getPositionY());
    // Skips the heading for the MiddleKept rows, where the set-up does not decide it and any fixed
    // number would be wrong.
    if (!std::isnan(row.start.rotation)) {
        EXPECT_FLOAT_EQ(row.start.rotation, level->car->getStartingRotation());
    }
    // Checked in every game type and not just the races: the race tracks expect 3 throughout,
    // while the station's last two races, survivals and demolitions expect 1.
    EXPECT_EQ(row.laps, level->getNumberOfLapsInTimeTrialMode());
}

// Names each case after its stage, so a failing mission can be run alone by filter. The names must
// be unique within the suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(RaceTracksAndServiceStation, TrackSetUpTable, testing::ValuesIn(Rows),
    [](const testing::TestParamInfo<SetUpRow>& info) { return std::string(info.param.stage); });

} // namespace
