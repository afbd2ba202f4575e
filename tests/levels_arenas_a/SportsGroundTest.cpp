// The baseball pitch and the basketball court: what every mission's set-up places, the
// ordered course over their spots, and the mascot chase ended through the mascot.
#include "tests/levels/LevelTestBed.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "game/objects/Car.h"
#include "game/objects/Person.h"
#include "game/overlays/CheckPointLayer.h"
#include "levels/arenas/BaseballPitchLevelLayer.h"
#include "levels/arenas/BasketballLevelLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;

// Checks a baseball pitch and a basketball court through the base class they share. A table lists,
// for each mission, the counts, car rotation and arrow target expected after set-up; further tests
// drive contacts through the gates, the mascot and a spectator, or step time to watch walkers and
// light. SportsGroundTest::start creates the level, hooks the lap and collision callbacks and
// plays the stage, so it must precede pass. The callbacks append to laps and collisions, which the
// tests read after each contact.
enum class Arrow { None, GateOne, Mascot };

// One mission and what its set-up must leave on the ground. The stage code also becomes the test's
// name, so it must be unique in the table and hold only letters, digits and underscores.
struct Placed {
    const char* level;
    const char* stage;
    GameType type;
    int people;
    int gates;
    int powerUps;
    float carRotation;
    Arrow arrow;
};

constexpr GameType TT = GameType::TimeTrial;
constexpr GameType S = GameType::Survival;
constexpr GameType D = GameType::Demolition;

// Time trials S1 to S7 have eight gates (start, six numbered, finish) and an arrow to gate "1". S8
// has no gates but 61 people, the last being the mascot. Survival and demolition rows have neither
// gates nor an arrow.
const Placed SetUps[] = {
    {"BASEBALL1", "BASEBALL_TimeTrial_S1", TT, 0, 8, 4, 90.0f, Arrow::GateOne},
    {"BASEBALL1", "BASEBALL_TimeTrial_S2", TT, 15, 8, 8, 0.0f, Arrow::GateOne},
    {"BASEBALL1", "BASEBALL_TimeTrial_S3", TT, 30, 8, 20, 90.0f, Arrow::GateOne},
    {"BASEBALL1", "BASEBALL_TimeTrial_S4", TT, 35, 8, 10, 90.0f, Arrow::GateOne},
    {"BASEBALL1", "BASEBALL_TimeTrial_S5", TT, 55, 8, 13, 90.0f, Arrow::GateOne},
    {"BASEBALL1", "BASEBALL_TimeTrial_S6", TT, 50, 8, 10, 90.0f, Arrow::GateOne},
    {"BASEBALL1", "BASEBALL_TimeTrial_S7", TT, 50, 8, 17, 90.0f, Arrow::GateOne},
    {"BASEBALL1", "BASEBALL_TimeTrial_S8", TT, 61, 0, 13, 90.0f, Arrow::Mascot},
    {"BASEBALL1", "BASEBALL_Demolition_S1", D, 5, 0, 8, 0.0f, Arrow::None},
    {"BASEBALL1", "BASEBALL_Demolition_S2", D, 10, 0, 8, 0.0f, Arrow::None},
    {"BASEBALL1", "BASEBALL_Demolition_S3", D, 15, 0, 11, 0.0f, Arrow::None},
    {"BASEBALL1", "BASEBALL_Demolition_S4", D, 20, 0, 11, 0.0f, Arrow::None},
    {"BASEBALL1", "BASEBALL_Demolition_S5", D, 40, 0, 11, 0.0f, Arrow::None},
    {"BASEBALL1", "BASEBALL_Demolition_S6", D, 40, 0, 11, 0.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_TimeTrial_S1", TT, 70, 8, 8, 90.0f, Arrow::GateOne},
    {"BASKETBALL1", "BASKETBALL_TimeTrial_S2", TT, 70, 8, 8, 0.0f, Arrow::GateOne},
    {"BASKETBALL1", "BASKETBALL_TimeTrial_S3", TT, 70, 8, 8, 90.0f, Arrow::GateOne},
    {"BASKETBALL1", "BASKETBALL_TimeTrial_S4", TT, 50, 8, 8, 90.0f, Arrow::GateOne},
    {"BASKETBALL1", "BASKETBALL_TimeTrial_S5", TT, 75, 8, 13, 90.0f, Arrow::GateOne},
    {"BASKETBALL1", "BASKETBALL_TimeTrial_S6", TT, 75, 8, 10, 90.0f, Arrow::GateOne},
    {"BASKETBALL1", "BASKETBALL_TimeTrial_S7", TT, 50, 8, 17, 90.0f, Arrow::GateOne},
    {"BASKETBALL1", "BASKETBALL_TimeTrial_S8", TT, 61, 0, 11, 90.0f, Arrow::Mascot},
    {"BASKETBALL1", "BASKETBALL_Survival_S1", S, 10, 0, 8, 90.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_Survival_S2", S, 20, 0, 10, 90.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_Survival_S3", S, 30, 0, 15, 90.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_Survival_S4", S, 30, 0, 19, 90.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_Survival_S5", S, 40, 0, 18, 90.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_Survival_S6", S, 100, 0, 21, 90.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_Demolition_S1", D, 5, 0, 8, 0.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_Demolition_S2", D, 10, 0, 8, 0.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_Demolition_S3", D, 15, 0, 8, 0.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_Demolition_S4", D, 20, 0, 8, 0.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_Demolition_S5", D, 40, 0, 8, 0.0f, Arrow::None},
    {"BASKETBALL1", "BASKETBALL_Demolition_S6", D, 40, 0, 8, 0.0f, Arrow::None},
};

class SportsGroundTest : public LevelTestBed {
protected:
    // Returns null when the level can't be created as a sports ground. It uses EXPECT because
    // GoogleTest's ASSERT works only in functions returning void, so callers assert on the result.
    SportsGroundLevelLayer* start(const char* levelCode, GameType type, const std::string& stageCode)
    {
        level = dynamic_cast<SportsGroundLevelLayer*>(createLevel(levelRow(levelCode), type));
        EXPECT_NE(nullptr, level);
        if (level != nullptr) {
            // Both callbacks are hooked before the stage is played, so a report raised during
            // set-up would be recorded too.
            level->setTimeTrialCallback([this](int done, int required) { laps.emplace_back(done, required); });
            level->setCarHittingSomethingCallback(
                [this](const GameType&, const CollisionInfo& info) { collisions.push_back(info); });
            playStage(*level, stageRow(stageCode));
        }
        return level;
    }

    // The index follows the gate order: 0 is the start, 1 to 6 the numbered gates, 7 the finish.
    // On a mission without gates, at() throws.
    bool pass(int gate) { return touch(*level, carShape(*level), gateShape(level->checkPoints.at(gate))); }

    SportsGroundLevelLayer* level = nullptr;
    // Laps done and laps required, one pair for each report.
    std::vector<std::pair<int, int>> laps;
    std::vector<CollisionInfo> collisions;
};

// Adds the parameter to an existing fixture; TestWithParam would bring in a second ::testing::Test
// base.
class SportsGroundSetUps : public SportsGroundTest, public ::testing::WithParamInterface<Placed> {};

TEST_P(SportsGroundSetUps, PlaceWhatTheMissionSays)
{
    const Placed& row = GetParam();
    ASSERT_NE(nullptr, start(row.level, row.type, row.stage));
    // Makes sure that the level knows a rule for this very mission before its counts are compared.
    ASSERT_EQ(row.stage, level->getStageRuleByCode(row.stage).code);
    EXPECT_EQ(row.people, static_cast<int>(level->people.size()));
    ASSERT_EQ(row.gates, static_cast<int>(level->checkPoints.size()));
    EXPECT_EQ(row.powerUps, static_cast<int>(level->powerUps.size()));
    EXPECT_FLOAT_EQ(row.carRotation, level->car->getRotation());
    EXPECT_EQ(1, level->lapsRequired);

    const engine::Size size = level->background->getContentSize();
    // Compared as a std::string, since == on two char pointers would compare addresses.
    const bool baseball = std::string(row.level) == "BASEBALL1";
    const char* texts[] = {"start", "1", "2", "3", "4", "5", "6", "finish"};
    const int categories[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, level->finishCategoryBitmask};
    for (int k = 0; k < row.gates; ++k) {
        // In range because the ASSERT on the gate count above has already matched the list's size.
        CheckPointLayer* gate = level->checkPoints[static_cast<std::size_t>(k)];
        EXPECT_EQ(categories[k], gate->getGate()->getPhysicsBody()->getCategoryBitmask()) << texts[k];
        // The court shows its gates while the pitch keeps them hidden, yet both give them the same
        // categories.
        EXPECT_EQ(!baseball, gate->isVisible()) << texts[k];
        const auto& spots = level->getCheckPointPositions();
        // Exact equality is intended: a gate has to stand on one of the level's listed spots, so
        // the table needs no coordinates.
        EXPECT_NE(spots.end(), std::find(spots.begin(), spots.end(), gate->getPosition())) << texts[k];
    }
    switch (row.arrow) {
    case Arrow::GateOne:
        EXPECT_EQ(level->checkPoints.at(1), level->arrowTarget);
        // The car begins on the start gate itself, with the arrow already pointing to the next
        // one.
        EXPECT_EQ(level->checkPoints.at(0)->getPosition(), level->car->getPosition());
        break;
    case Arrow::Mascot: {
        // Index 60 is the 61st person, which is why the mascot missions list 61 people.
        Person* mascot = level->getPersonMapAsVector().at(60);
        EXPECT_EQ(mascot, level->arrowTarget);
        EXPECT_EQ(SportsGroundLevelLayer::MascotBodyTag, mascot->getPhysicsBody()->getTag());
        // Only the first six letters are compared, so the rest of the frame name may vary.
        EXPECT_EQ("mascot", mascot->getFrameName().substr(0, 6));
        // Mascot and car face each other at half height: on a ground 1000 wide and 600 high they
        // stand at (940, 300) and (100, 300).
        EXPECT_EQ(engine::Vec2(size.width - 60.0f, size.height / 2.0f), mascot->getPosition());
        EXPECT_EQ(engine::Vec2(100.0f, size.height / 2.0f), level->car->getPosition());
        break;
    }
    case Arrow::None:
        EXPECT_EQ(nullptr, level->arrowTarget);
        break;
    }
    // The mascot's tag must single out one person. In missions without a mascot, nobody may carry
    // it.
    for (Person* person : level->getPersonMapAsVector()) {
        if (row.arrow != Arrow::Mascot || person != level->arrowTarget) {
            EXPECT_NE(SportsGroundLevelLayer::MascotBodyTag, person->getPhysicsBody()->getTag());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, SportsGroundSetUps, ::testing::ValuesIn(SetUps),
    [](const ::testing::TestParamInfo<Placed>& info) { return std::string(info.param.stage); });

// Hidden gates still take contacts. Touches out of turn must change neither the course nor the
// sound count; touches in turn move the arrow, show the caption and play a sound.
TEST_F(SportsGroundTest, TheBaseballGatesAreHiddenButCountInOrder)
{
    // Layout 4: "1", "3", "5" and the finish all stand on base 1.
    ASSERT_NE(nullptr, start("BASEBALL1", TT, "BASEBALL_TimeTrial_S4"));
    const auto& bases = level->getCheckPointPositions();
    // With four gates on one spot, position can't tell them apart; only the order of the course
    // decides which one counts.
    for (int k : {1, 3, 5, 7}) {
        EXPECT_EQ(bases.at(1), level->checkPoints.at(static_cast<std::size_t>(k))->getPosition());
    }
    // Kept as a baseline, so sounds from the set-up don't matter: six gates and the finish add
    // seven.
    const int soundsBefore = checkPointSounds();
    pass(3); // out of turn
    pass(7); // the finish before "6"
    pass(0); // the start never counts
    EXPECT_EQ(1000, level->getCourse().currentCheckPointTag());
    EXPECT_EQ(soundsBefore, checkPointSounds());
    for (int k = 1; k <= 6; ++k) {
        pass(k);
        EXPECT_EQ(1000 + k, level->getCourse().currentCheckPointTag());
        // After gate k the arrow points to index k + 1, so after "6" it points to index 7, the
        // finish.
        EXPECT_EQ(level->checkPoints.at(static_cast<std::size_t>(k + 1)), level->arrowTarget);
        EXPECT_EQ("Check Point", caption(*level));
    }
    EXPECT_TRUE(laps.empty());
    pass(7);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}}), laps);
    // The finish sends the arrow back to gate "1", even though the single required lap is done.
    EXPECT_EQ(level->checkPoints.at(1), level->arrowTarget);
    EXPECT_EQ(soundsBefore + 7, checkPointSounds());
}

TEST_F(SportsGroundTest, AGateTheCarStoodInBeforePlayCountsOnlyOnItsNextContact)
{
    ASSERT_NE(nullptr, start("BASKETBALL1", TT, "BASKETBALL_TimeTrial_S1"));
    // Made of the same two shapes that pass(1) uses, so this contact fails to count because of the
    // game state and not the shapes.
    engine::PhysicsContact standing(carShape(*level), gateShape(level->checkPoints.at(1)));
    level->setCurrentGameState(QuindleStudios::Vellum2d::Client::Model::GameState::Stopped);
    level->onContactBegin(standing);
    EXPECT_EQ(1000, level->getCourse().currentCheckPointTag());
    pass(1);
    EXPECT_EQ(1001, level->getCourse().currentCheckPointTag());
    // Played again: the course waits for gate "1" once more.
    playStage(*level, stageRow("BASKETBALL_TimeTrial_S2"));
    // The tag was 1001 a moment ago; playing another mission on the same level must bring it back
    // to 1000.
    EXPECT_EQ(1000, level->getCourse().currentCheckPointTag());
}

struct Chase {
    const char* level;
    const char* stage;
};

class MascotChase : public SportsGroundTest, public ::testing::WithParamInterface<Chase> {};

// The same spectator is hit with and without the shield, then the mascot, so each report can be
// tied to one cause.
TEST_P(MascotChase, TouchingTheMascotFinishesAndASpectatorEndsTheStageUnlessShielded)
{
    ASSERT_NE(nullptr, start(GetParam().level, TT, GetParam().stage));
    const std::vector<Person*> people = level->getPersonMapAsVector();
    engine::PhysicsShape* spectator = people.at(0)->getPhysicsBody()->getFirstShape();
    engine::PhysicsShape* mascot = people.at(60)->getPhysicsBody()->getFirstShape();

    level->shieldActive = true;
    EXPECT_TRUE(touch(*level, carShape(*level), spectator)); // the physics bumps them apart
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_EQ(1u, collisions.size());
    EXPECT_FALSE(collisions.back().endsGame);
    level->shieldActive = false;
    EXPECT_TRUE(touch(*level, carShape(*level), spectator)); // the physics bumps them apart
    EXPECT_TRUE(collisions.back().endsGame);
    EXPECT_EQ(CarCollisionType::PersonHit, collisions.back().type);
    // Ending the game on a spectator must not be reported as a lap.
    EXPECT_TRUE(laps.empty());

    // Cleared so that the count below covers the mascot's contact alone.
    collisions.clear();
    EXPECT_TRUE(touch(*level, carShape(*level), mascot));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}}), laps);
    ASSERT_EQ(1u, collisions.size()); // raised after the finish; the race has stopped by then
    // Filled in by hand, apart from the contacts above: with nobody hit the mission is met, and
    // one person hit is enough to fail it.
    LevelLayer::GamePlay play;
    EXPECT_TRUE(level->didPlayerSatisfyTheStageMissionObjectives(play));
    play.NumberOfPeopleHit = 1;
    EXPECT_FALSE(level->didPlayerSatisfyTheStageMissionObjectives(play));
}

// Named after the level, which works because each level appears once here.
INSTANTIATE_TEST_SUITE_P(Grounds, MascotChase,
    ::testing::Values(Chase{"BASEBALL1", "BASEBALL_TimeTrial_S8"}, Chase{"BASKETBALL1", "BASKETBALL_TimeTrial_S8"}),
    [](const ::testing::TestParamInfo<Chase>& info) { return std::string(info.param.level); });

// Person numbers count from 1 and indexes from 0, so person 35 is all.at(34).
TEST_F(SportsGroundTest, TheSpareWalkersSetOffAlongTheSidesAfterAMoment)
{
    // This mission places no people, so the 55 counted below all come from the direct call to
    // addPeople.
    ASSERT_NE(nullptr, start("BASEBALL1", TT, "BASEBALL_TimeTrial_S1"));
    ASSERT_TRUE(level->people.empty());
    level->addPeople();
    ASSERT_EQ(55u, level->people.size());
    const std::vector<Person*> all = level->getPersonMapAsVector();
    // How many actions a waiting person runs; setting off shows as a rise above this number,
    // whatever it is.
    const std::size_t idle = all.at(0)->getNumberOfRunningActions();
    EXPECT_EQ(idle, all.at(34)->getNumberOfRunningActions());
    // At 1.1 s the walkers along the sides have been sent but those across have not; the further
    // second, to 2.1 s, takes in both.
    harness().stepSeconds(1.1f);
    // Person 35 walks up the left side; person 1 waits for the lines across.
    EXPECT_GT(all.at(34)->getNumberOfRunningActions(), idle);
    EXPECT_EQ(idle, all.at(0)->getNumberOfRunningActions());
    EXPECT_EQ(idle, all.at(30)->getNumberOfRunningActions()); // 31 to 34 walk no line
    harness().stepSeconds(1.0f);
    EXPECT_GT(all.at(0)->getNumberOfRunningActions(), idle);
    EXPECT_EQ(idle, all.at(30)->getNumberOfRunningActions());
}

// The rules depend on the game type given at creation, so a survival level has none even when a
// time-trial stage is played on it.
TEST_F(SportsGroundTest, TheBaseballPitchHasNoSurvivalMissions)
{
    ASSERT_NE(nullptr, start("BASEBALL1", S, "BASEBALL_TimeTrial_S1"));
    EXPECT_TRUE(level->stageRules.empty());
}

TEST_F(SportsGroundTest, TheCourtsLightFollowsTheCarFromTheFirstFrame)
{
    ASSERT_NE(nullptr, start("BASKETBALL1", TT, "BASKETBALL_TimeTrial_S1"));
    // Set-up alone makes no light; the first step of the harness does.
    EXPECT_EQ(nullptr, level->getLevelLight());
    harness().step();
    ASSERT_NE(nullptr, level->getLevelLight());
    harness().stepSeconds(0.2f);
    EXPECT_GT(saveScreen("basketball-time-trial-1"), 0);
}

} // namespace
