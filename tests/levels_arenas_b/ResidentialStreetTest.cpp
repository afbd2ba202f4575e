// The two residential streets: what every mission's set-up places, the first street's
// walkers sent onto their lines late by the level (a restart before the call-backs included),
// and people passing through the level's edge.
#include "tests/levels/LevelTestBed.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/scene/Label.h"
#include "game/objects/Car.h"
#include "game/objects/Person.h"
#include "game/overlays/CheckPointLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
using GameState = QuindleStudios::Vellum2d::Client::Model::GameState;

// Checks two residential streets: a table of missions for what set-up places, and timed tests for
// the first street's walkers, which are sent onto their lines about one and two seconds into play.
// Each table row is played on a new level and compared with its people, gates, power-ups, parked
// cars and start. Rows gives places as indexes into R1 and R2, so both lists must stay defined
// above it. The timed tests look people up again on each read, because a reset replaces them.
constexpr GameType TT = GameType::TimeTrial;
constexpr GameType D = GameType::Demolition;

// What one mission must place. The size of gates is also the expected gate count, and
// startRotation is compared with the car's starting rotation, not its current one.
struct StreetRow {
    const char* stage;
    const char* level;
    GameType type;
    int people;
    std::vector<engine::Vec2> gates; // "start", "1" to "6", "finish"; none in demolition
    int parkedCars;
    engine::Vec2 start;
    float startRotation;
};

// The first street's 13 spots, indexed 0 to 12. The rows refer to them by index, so changing their
// order would move the expected gates and starts.
const std::vector<engine::Vec2> R1 = {{372, 72}, {873, 72}, {953, 392}, {637, 392}, {273, 392}, {372, 706},
    {873, 706}, {101, 581}, {101, 203}, {101, 392}, {1095, 588}, {1095, 392}, {1095, 209}};
const std::vector<engine::Vec2> R2 = {{225, 560}, {597, 560}, {974, 560}, {42, 425}, {1156, 425}, {225, 300},
    {597, 300}, {974, 300}, {42, 162}, {1156, 162}, {225, 41}, {597, 41}, {974, 41}};

// Turns indexes into points in the order given: {0, 1, 2} on R1 gives (372, 72), (873, 72) and
// (953, 392). Repeats are kept, and the index isn't checked, so it must lie between 0 and 12.
std::vector<engine::Vec2> on(const std::vector<engine::Vec2>& spots, std::vector<int> picks)
{
    std::vector<engine::Vec2> points;
    for (int pick : picks) {
        points.push_back(spots[static_cast<std::size_t>(pick)]);
    }
    return points;
}

// In the time trials the car's start is the spot of the first gate. RESIDENTUALT1_S2 uses spot 4
// twice, for "start" and for "4". The first street's demolition missions go from 8 to 64 people,
// while the second street has 52 throughout.
const std::vector<StreetRow> Rows = {
    {"RESIDENTUALT1_S1", "RESIDENTUALT1", TT, 55, on(R1, {0, 1, 2, 3, 5, 10, 12, 8}), 14, R1[0], 90},
    {"RESIDENTUALT1_S2", "RESIDENTUALT1", TT, 55, on(R1, {4, 2, 7, 3, 4, 8, 9, 10}), 14, R1[4], 90},
    {"RESIDENTUALT1_S3", "RESIDENTUALT1", TT, 55, on(R1, {10, 9, 8, 2, 1, 6, 5, 0}), 14, R1[10], 270},
    {"RESIDENTUALT1_S4", "RESIDENTUALT1", TT, 55, on(R1, {3, 4, 5, 6, 7, 8, 9, 10}), 14, R1[3], 270},
    {"RESIDENTUALT1_S5", "RESIDENTUALT1", TT, 55, on(R1, {4, 2, 5, 1, 12, 6, 8, 11}), 14, R1[4], 90},
    {"RESIDENTUALT1_S6", "RESIDENTUALT1", TT, 55, on(R1, {1, 0, 5, 3, 2, 11, 12, 9}), 14, R1[1], 90},
    {"RESIDENTUALT1_S7", "RESIDENTUALT1", TT, 55, on(R1, {0, 2, 4, 10, 12, 5, 1, 9}), 14, R1[0], 90},
    {"RESIDENTUALT1_Demolition_S1", "RESIDENTUALT1", D, 8, {}, 14, R1[0], 90},
    {"RESIDENTUALT1_Demolition_S2", "RESIDENTUALT1", D, 16, {}, 14, R1[3], 90},
    {"RESIDENTUALT1_Demolition_S3", "RESIDENTUALT1", D, 32, {}, 14, R1[6], 90},
    {"RESIDENTUALT1_Demolition_S4", "RESIDENTUALT1", D, 64, {}, 14, R1[12], 90},
    {"RESIDENTUALT1_Demolition_S5", "RESIDENTUALT1", D, 64, {}, 14, R1[1], 270},
    {"RESIDENTUALT1_Demolition_S6", "RESIDENTUALT1", D, 64, {}, 14, R1[5], 270},
    {"RESIDENTUALT2_S1", "RESIDENTUALT2", TT, 52, on(R2, {0, 1, 2, 3, 5, 10, 12, 8}), 6, R2[0], 90},
    {"RESIDENTUALT2_S2", "RESIDENTUALT2", TT, 52, on(R2, {4, 2, 7, 3, 12, 8, 9, 10}), 6, R2[4], 90},
    {"RESIDENTUALT2_S3", "RESIDENTUALT2", TT, 52, on(R2, {10, 9, 8, 2, 1, 6, 5, 0}), 6, R2[10], 270},
    {"RESIDENTUALT2_S4", "RESIDENTUALT2", TT, 52, on(R2, {3, 4, 5, 6, 7, 8, 9, 10}), 6, R2[3], 270},
    {"RESIDENTUALT2_S5", "RESIDENTUALT2", TT, 52, on(R2, {4, 2, 5, 1, 12, 6, 8, 11}), 6, R2[4], 90},
    {"RESIDENTUALT2_S6", "RESIDENTUALT2", TT, 52, on(R2, {1, 0, 5, 3, 2, 11, 12, 6}), 6, R2[1], 90},
    {"RESIDENTUALT2_S7", "RESIDENTUALT2", TT, 52, on(R2, {6, 2, 4, 10, 12, 5, 1, 9}), 6, R2[6], 90},
    {"RESIDENTUALT2_Demolition_S1", "RESIDENTUALT2", D, 52, {}, 6, R2[0], 90},
    {"RESIDENTUALT2_Demolition_S2", "RESIDENTUALT2", D, 52, {}, 6, R2[3], 90},
    {"RESIDENTUALT2_Demolition_S3", "RESIDENTUALT2", D, 52, {}, 6, R2[6], 90},
    {"RESIDENTUALT2_Demolition_S4", "RESIDENTUALT2", D, 52, {}, 6, R2[12], 90},
    {"RESIDENTUALT2_Demolition_S5", "RESIDENTUALT2", D, 52, {}, 6, R2[1], 270},
    {"RESIDENTUALT2_Demolition_S6", "RESIDENTUALT2", D, 52, {}, 6, R2[5], 270},
};

// Runs parallel to GateCategories and to the gates of a row: index 0 is the start and index 7 the
// finish.
const char* const GateTexts[] = {"start", "1", "2", "3", "4", "5", "6", "finish"};
const int GateCategories[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 4};

// The level's edge box.
engine::PhysicsShape* edgeShape(LevelLayer& level)
{
    for (engine::Node* child : level.background->getChildren()) {
        // Children without a body give null and are passed over; the first body whose category
        // equals the boundary's whole value is taken.
        engine::PhysicsBody* body = child->getPhysicsBody();
        if (body != nullptr && body->getCategoryBitmask() == level.boundaryCategoryBitmask) {
            return body->getFirstShape();
        }
    }
    return nullptr;
}

class StreetSetUpTable : public LevelTestBed, public testing::WithParamInterface<StreetRow> {
};

TEST_P(StreetSetUpTable, PutsTheMissionsThingsOnTheStreet)
{
    const StreetRow& row = GetParam();
    LevelLayer* level = createLevel(levelRow(row.level), row.type);
    ASSERT_NE(nullptr, level);
    playStage(*level, stageRow(row.stage));

    EXPECT_EQ(row.people, static_cast<int>(level->people.size()));
    // Has to stop the test on a mismatch, since the loop below indexes checkPoints by the row's
    // size.
    ASSERT_EQ(row.gates.size(), level->checkPoints.size());
    for (std::size_t i = 0; i < row.gates.size(); ++i) {
        EXPECT_EQ(GateTexts[i], level->checkPoints[i]->getCaption()->getString()) << "gate " << i;
        EXPECT_EQ(GateCategories[i], level->checkPoints[i]->getCategoryBitmask()) << "gate " << i;
        EXPECT_EQ(row.gates[i], level->checkPoints[i]->getPosition()) << "gate " << i;
    }
    // checkPoints[1] is evaluated only when the row has gates, so a demolition level's empty list
    // is never indexed.
    EXPECT_EQ(row.gates.empty() ? nullptr : level->checkPoints[1], level->arrowTarget);
    int nitros = 0;
    for (const auto& entry : level->powerUps) {
        nitros += entry.second.type == PowerUpType::Nitro ? 1 : 0;
    }
    EXPECT_EQ(11, nitros);
    // Together with the 11 nitros counted above, this total shows that the street holds no other
    // kind of power-up.
    EXPECT_EQ(11u, level->powerUps.size());
    EXPECT_EQ(row.parkedCars, static_cast<int>(level->standardCars.size()));
    EXPECT_EQ(row.start, level->car->getPosition());
    EXPECT_FLOAT_EQ(row.startRotation, level->car->getStartingRotation());
    EXPECT_EQ(1, level->getNumberOfLapsInTimeTrialMode());
    EXPECT_TRUE(level->getStageRuleByCode(row.stage).peopleIgnoreBoundary);

    // The walkers pass through the level's edge.
    engine::PhysicsShape* edge = edgeShape(*level);
    ASSERT_NE(nullptr, edge);
    // front() needs at least one person; the smallest row has 8.
    Person* walker = level->getPersonMapAsVector().front();
    engine::PhysicsContact contact(walker->getPhysicsBody()->getFirstShape(), edge);
    // False tells the physics engine to ignore the contact, so the walker isn't stopped at the
    // edge.
    EXPECT_FALSE(level->onContactBegin(contact));
}

INSTANTIATE_TEST_SUITE_P(ResidentialStreets, StreetSetUpTable, testing::ValuesIn(Rows),
    [](const testing::TestParamInfo<StreetRow>& info) { return std::string(info.param.stage); });

// Plays one time trial on the first street and judges walkers by where they stand: below the level
// until they are sent, near the start of their line afterwards.
class FirstStreetWalkers : public LevelTestBed {
protected:
    void start()
    {
        level = createLevel(levelRow("RESIDENTUALT1"), TT);
        ASSERT_NE(nullptr, level);
        playStage(*level, stageRow("RESIDENTUALT1_S1"));
        size = level->getSizeOfLevel();
    }

    // Fetches the list on each call, so after a reset it reads the new people and not the old
    // ones.
    engine::Vec2 at(int k) const { return level->getPersonMapAsVector().at(static_cast<std::size_t>(k))->getPosition(); }

    // New people stand below the level (jostling one another) until someone places them.
    bool offLevel(int k) const { return at(k).y < 0.0f; }
    // Walkers set off from one point together and jostle one another along their line.
    void expectOnLineStart(int k, const engine::Vec2& start) const
    {
        // The 30 units allow for jostling: an expected x of 38 accepts 8 to 68.
        EXPECT_NEAR(start.x, at(k).x, 30.0f) << "person " << k;
        EXPECT_NEAR(start.y, at(k).y, 30.0f) << "person " << k;
        // A running action shows that the walker has been sent on its way and not merely placed
        // there.
        EXPECT_GT(level->getPersonMapAsVector().at(static_cast<std::size_t>(k))->getNumberOfRunningActions(), 0u);
    }
    LevelLayer* level = nullptr;
    engine::Size size;
};

// Samples at 0.9, 1.1 and 2.1 s, either side of the first call-back and just past the second.
TEST_F(FirstStreetWalkers, TheSidesWalkAfterASecondAndTheTopAndBottomAfterTwo)
{
    start();
    harness().stepSeconds(0.9f);
    EXPECT_TRUE(offLevel(34));
    EXPECT_TRUE(offLevel(0));

    harness().stepSeconds(0.2f);
    // Walker 35 (line E, from (50, h + 20)) stands at the start of its line less (12, 12),
    // waiting its 14 s; walker 1 (line A) has not been sent yet.
    expectOnLineStart(34, engine::Vec2(38.0f, size.height + 8.0f));
    // The two groups have separate call-backs, so the first must leave this walker alone.
    EXPECT_TRUE(offLevel(0));

    harness().stepSeconds(1.0f);
    expectOnLineStart(0, engine::Vec2(-32.0f, 8.0f));
    // Walkers 31 to 34 are on no line.
    for (int k = 30; k <= 33; ++k) {
        EXPECT_TRUE(offLevel(k)) << "person " << k;
    }
}

// The call-backs outlive a reset, so they have to look up the people present when they fire
// instead of holding on to those of the first attempt.
TEST_F(FirstStreetWalkers, ARestartBeforeTheCallBacksHandsThemTheNewWalkers)
{
    start();
    harness().stepSeconds(0.5f);
    level->reset(); // restart from the pause menu
    // Taken after the reset, so it points to a walker of the new attempt.
    const Person* newWalker = level->getPersonMapAsVector().at(34);
    EXPECT_TRUE(offLevel(34));

    // The first attempt's call-back fires half a second into the new one.
    harness().stepSeconds(0.6f);
    // The same object as before the call-back: the walkers are sent off, not created again.
    EXPECT_EQ(newWalker, level->getPersonMapAsVector().at(34));
    expectOnLineStart(34, engine::Vec2(38.0f, size.height + 8.0f));
    // By now 2.6 s have passed since the restart, enough for the call-backs of both attempts; the
    // count must still be 55, with nobody added twice.
    harness().stepSeconds(2.0f);
    EXPECT_EQ(55u, level->people.size());
}

TEST_F(FirstStreetWalkers, CallBacksFiringOnALevelWithoutPeopleDoNothing)
{
    start();
    // A stage without a mission: the reset clears the people and sets nothing up.
    Stage other = stageRow("RESIDENTUALT1_S1");
    // No rule has this code, so the set-up finds no mission to place people for.
    other.SetCode("RESIDENTUALT1_NONE");
    playStage(*level, other);
    EXPECT_TRUE(level->people.empty());
    // Outlasts the call-backs at one and two seconds, which both fire with an empty list of
    // people.
    harness().stepSeconds(2.5f);
    EXPECT_TRUE(level->people.empty());
}

} // namespace
