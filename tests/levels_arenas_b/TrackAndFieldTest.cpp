// What each mission's set-up of the track and field places: the gates of its course, the
// people, the power-ups, the car's start and the arrow; the mascot chase; the mixed crowd of
// the last survival.
#include "tests/levels/LevelTestBed.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Label.h"
#include "game/objects/Car.h"
#include "game/objects/Person.h"
#include "game/overlays/CheckPointLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

constexpr GameType TT = GameType::TimeTrial;
constexpr GameType S = GameType::Survival;
constexpr GameType D = GameType::Demolition;

// The courses below name these points by index, from 0 to 8, so a point may not be moved within
// the list without renumbering them.
const std::vector<engine::Vec2> Spots = {{67, 74}, {109, 220}, {313, 500}, {302, 290}, {570, 160}, {570, 460},
    {835, 290}, {846, 524}, {1013, 290}};

// The expected outcome of one mission. A race with no gates stands for the mascot chase, which is
// how the test picks its branch.
struct FieldRow {
    const char* stage;
    GameType type;
    int people;
    // Indices into Spots in driving order: the car starts on the first and the arrow points at the
    // second.
    std::vector<int> gateSpots; // "start", "1" to "6", "finish"
    int tyres;
    int shields;
    int nitros;
    float startRotation;
};

// Takes the spots in their listed order but leaves out 7, so it runs from 67, 74 to 1013, 290.
const std::vector<int> Course1 = {0, 1, 2, 3, 4, 5, 6, 8};
const std::vector<int> Course2 = {4, 2, 7, 3, 6, 8, 5, 1};
// Begins and ends on spot 8, so its first and last gates share one point.
const std::vector<int> Course3 = {8, 1, 7, 4, 3, 6, 5, 8};
const std::vector<int> Course5 = {8, 1, 7, 4, 3, 6, 5, 0};
const std::vector<int> Course7 = {0, 2, 4, 6, 7, 5, 1, 8};

// Copies the courses while it is initialised, so they must stay above it. The three numbers after
// the course are tyres, shields and nitros, in that order.
const std::vector<FieldRow> Rows = {
    {"TRACKANDFIELD_TimeTrial_S1", TT, 70, Course1, 0, 0, 8, 90},
    {"TRACKANDFIELD_TimeTrial_S2", TT, 70, Course2, 0, 0, 8, 0},
    {"TRACKANDFIELD_TimeTrial_S3", TT, 70, Course3, 0, 0, 8, 90},
    {"TRACKANDFIELD_TimeTrial_S4", TT, 50, Course1, 0, 0, 8, 90},
    {"TRACKANDFIELD_TimeTrial_S5", TT, 75, Course5, 0, 0, 13, 90},
    {"TRACKANDFIELD_TimeTrial_S6", TT, 75, Course7, 0, 5, 5, 90},
    {"TRACKANDFIELD_TimeTrial_S7", TT, 50, Course7, 0, 5, 12, 90},
    {"TRACKANDFIELD_TimeTrial_S8", TT, 61, {}, 0, 1, 10, 90},
    {"TRACKANDFIELD_Survival_S1", S, 50, {}, 20, 0, 20, 90},
    {"TRACKANDFIELD_Survival_S2", S, 20, {}, 25, 0, 25, 90},
    {"TRACKANDFIELD_Survival_S3", S, 30, {}, 25, 0, 25, 90},
    {"TRACKANDFIELD_Survival_S4", S, 30, {}, 25, 9, 30, 90},
    {"TRACKANDFIELD_Survival_S5", S, 40, {}, 25, 9, 30, 90},
    {"TRACKANDFIELD_Survival_S6", S, 100, {}, 35, 6, 50, 90},
    {"TRACKANDFIELD_Demolition_S1", D, 5, {}, 3, 0, 10, 0},
    {"TRACKANDFIELD_Demolition_S2", D, 10, {}, 3, 0, 10, 0},
    {"TRACKANDFIELD_Demolition_S3", D, 15, {}, 3, 0, 15, 0},
    {"TRACKANDFIELD_Demolition_S4", D, 20, {}, 3, 0, 20, 0},
    {"TRACKANDFIELD_Demolition_S5", D, 40, {}, 3, 0, 20, 0},
    {"TRACKANDFIELD_Demolition_S6", D, 40, {}, 3, 0, 20, 0},
};

class FieldSetUpTable : public LevelTestBed, public testing::WithParamInterface<FieldRow> {
};

TEST_P(FieldSetUpTable, PutsTheMissionsThingsOnTheField)
{
    const FieldRow& row = GetParam();
    LevelLayer* level = createLevel(levelRow("TRACKANDFIELD1"), row.type);
    ASSERT_NE(nullptr, level);
    playStage(*level, stageRow(row.stage));
    // The size is asked of the level because the mascot and the centred starts are worked out from
    // it.
    const engine::Size size = level->getSizeOfLevel();

    EXPECT_EQ(row.people, static_cast<int>(level->people.size()));
    // Fatal, since the loop below indexes the level's gates by the row's count.
    ASSERT_EQ(row.gateSpots.size(), level->checkPoints.size());
    for (std::size_t i = 0; i < row.gateSpots.size(); ++i) {
        EXPECT_EQ(Spots[static_cast<std::size_t>(row.gateSpots[i])], level->checkPoints[i]->getPosition()) << "gate " << i;
    }
    // Counts by type in one pass; a power-up of another type would go unnoticed here.
    int tyres = 0, shields = 0, nitros = 0;
    for (const auto& entry : level->powerUps) {
        tyres += entry.second.type == PowerUpType::Tyre ? 1 : 0;
        shields += entry.second.type == PowerUpType::Shield ? 1 : 0;
        nitros += entry.second.type == PowerUpType::Nitro ? 1 : 0;
    }
    EXPECT_EQ(row.tyres, tyres);
    EXPECT_EQ(row.shields, shields);
    EXPECT_EQ(row.nitros, nitros);
    EXPECT_FLOAT_EQ(row.startRotation, level->car->getStartingRotation());
    EXPECT_EQ(1, level->getNumberOfLapsInTimeTrialMode());

    if (!row.gateSpots.empty()) {
        EXPECT_EQ(level->checkPoints[0]->getPosition(), level->car->getPosition());
        // Compares the gate object itself and not its position, as two gates can stand on the same
        // spot. In the second race the car waits at 570, 160 and the arrow leads to the gate at
        // 313, 500.
        EXPECT_EQ(level->checkPoints[1], level->arrowTarget);
    } else if (row.type == TT) {
        // The mascot chase: the mascot is person 60, its body tagged, on the far side.
        Person* mascot = level->getPersonMapAsVector().at(60);
        EXPECT_EQ(mascot, level->arrowTarget);
        // The tag that marks the mascot's body; the last survival test looks for it to show that
        // no mascot is there.
        EXPECT_EQ(69, mascot->getPhysicsBody()->getTag());
        EXPECT_EQ(engine::Vec2(size.width - 60.0f, size.height / 2.0f), mascot->getPosition());
        EXPECT_EQ(engine::Vec2(100.0f, size.height / 2.0f), level->car->getPosition());
    } else {
        // Survivals and demolitions start in the middle and have nothing for the arrow to point
        // at.
        EXPECT_EQ(engine::Vec2(size.width / 2.0f, size.height / 2.0f), level->car->getPosition());
        EXPECT_EQ(nullptr, level->arrowTarget);
    }
}

// The stage code becomes the test's name, so the codes must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TrackAndField, FieldSetUpTable, testing::ValuesIn(Rows),
    [](const testing::TestParamInfo<FieldRow>& info) { return std::string(info.param.stage); });

TEST_F(LevelTestBed, TheLastSurvivalLinesTheEdgesWithFourKindsAndNoMascotToChase)
{
    LevelLayer* level = createLevel(levelRow("TRACKANDFIELD1"), S);
    ASSERT_NE(nullptr, level);
    playStage(*level, stageRow("TRACKANDFIELD_Survival_S6"));
    const std::vector<Person*> people = level->getPersonMapAsVector();
    // Fatal, because fixed indices up to 75 are read next.
    ASSERT_EQ(100u, people.size());
    const engine::Size size = level->getSizeOfLevel();
    // Each of the three people checked stands 5 units from a corner: 0 at the lower left, 25 at
    // the lower right and 75 at the upper left. The order in which the crowd is made is therefore
    // part of what is tested.
    EXPECT_EQ(engine::Vec2(5.0f, 0.0f), people[0]->getPosition());
    EXPECT_EQ(engine::Vec2(size.width - 5.0f, 0.0f), people[25]->getPosition());
    EXPECT_EQ(engine::Vec2(0.0f, size.height - 5.0f), people[75]->getPosition());
    for (Person* person : people) {
        EXPECT_NE(69, person->getPhysicsBody()->getTag());
    }
}

} // namespace
