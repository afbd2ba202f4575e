/*
 * Pins down the plain records the game passes around: the starting values of a play's tally and of
 * a stage rule, the independence of a copied rule, and the numbers behind the enumerations. The
 * tests build the records directly, with no scene or engine running, and the layer pointers given
 * to the hooks are null. A rule carries its behaviour as callable hooks next to its data, so
 * copying one must carry the hooks over while the data goes its own way.
 */
#include "game/records/CameraMovement.h"
#include "game/records/CollisionInfo.h"
#include "game/records/GameOptions.h"
#include "game/records/GamePlay.h"
#include "game/records/GameState.h"
#include "game/records/StageRule.h"

#include <gtest/gtest.h>

using QuindleStudios::Vellum2d::Client::Model::GamePlay;
using QuindleStudios::Vellum2d::Client::Model::GameState;

TEST(PlayRecordsTest, AFreshGamePlayIsAllZero)
{
    const GamePlay play;
    EXPECT_EQ(0, play.NumberOfDonuts);
    EXPECT_EQ(0.0, play.Score);
    EXPECT_EQ(0.0, play.TimePlayed);
    EXPECT_EQ(0, play.NumberOfPeopleHit);
    EXPECT_EQ(0, play.NumberOfDeaths);
    EXPECT_EQ(0, play.NumberOfObstacleCrashes);
    EXPECT_EQ(0, play.NumberOfBoundaryCrashes);
    EXPECT_EQ(0, play.NumberOfBurnOuts);
    EXPECT_EQ(0, play.NumberOfTimesCarTouched);
    EXPECT_EQ(0, play.NumberOfTimesSteeringWheelTouched);
    EXPECT_FALSE(play.Passed);
    EXPECT_FALSE(play.LeftLevel);
}

TEST(PlayRecordsTest, TheDefaultRuleAllowsEverythingAndHasNoHooks)
{
    // A const object with no initializer compiles only if the type sets its own starting values,
    // and these are the values checked here. An unset hook tests false, which lets a caller ask
    // before calling it.
    const StageRule rule;
    EXPECT_TRUE(rule.code.empty());
    EXPECT_TRUE(rule.title.empty());
    EXPECT_TRUE(rule.description.empty());
    EXPECT_EQ(0, rule.numberOfPeople);
    EXPECT_TRUE(rule.canHitObstacles);
    EXPECT_TRUE(rule.canHitPeople);
    EXPECT_TRUE(rule.canTouchBoundary);
    EXPECT_FALSE(rule.peopleIgnoreBoundary);
    EXPECT_FALSE(rule.passTest);
    EXPECT_FALSE(rule.setUp);
    EXPECT_FALSE(rule.onContact);
}

TEST(PlayRecordsTest, ACopiedRuleIsIndependentAndKeepsItsHooks)
{
    // Captured by reference, so the hook in the copy raises this same counter. A total of 1 shows
    // that neither building nor copying the rule ran it.
    int setUps = 0;
    StageRule rule("CARPARK1_TimeTrial_S1", "Mission 1", "Reach the finish in 20 seconds", 4,
        false, true, false, true,
        [](const GamePlay& play, LevelLayer*) { return play.TimePlayed < 20.0; },
        [&setUps](StageRule* self, LevelLayer*) {
            ++setUps;
            self->numberOfPeople = 99; // changes only the copy it runs on
        },
        [](DirectionCarIsFacing direction, engine::PhysicsContact&) { return direction == DirectionCarIsFacing::Up; });

    StageRule copy = rule;
    // The hook changes the rule it is handed, not the one it is stored in, so the address of the
    // copy must be passed. The original then keeps its 4 people.
    copy.setUp(&copy, nullptr);
    EXPECT_EQ(1, setUps);
    EXPECT_EQ(99, copy.numberOfPeople);
    EXPECT_EQ(4, rule.numberOfPeople);

    EXPECT_EQ("CARPARK1_TimeTrial_S1", copy.code);
    EXPECT_EQ("Mission 1", copy.title);
    EXPECT_EQ("Reach the finish in 20 seconds", copy.description);
    // The four flags were passed as false, true, false, true, so two neighbours swapped in the
    // constructor would fail here.
    EXPECT_FALSE(copy.canHitObstacles);
    EXPECT_TRUE(copy.canHitPeople);
    EXPECT_FALSE(copy.canTouchBoundary);
    EXPECT_TRUE(copy.peopleIgnoreBoundary);

    GamePlay play;
    // The hook compares with a strict less-than: 19.5 passes, and exactly 20.0 already fails.
    play.TimePlayed = 19.5;
    EXPECT_TRUE(copy.passTest(play, nullptr));
    play.TimePlayed = 20.0;
    EXPECT_FALSE(copy.passTest(play, nullptr));
}

TEST(PlayRecordsTest, EnumerationsKeepTheirStoredValues)
{
    // The numbers are written out because renumbering or inserting an enumerator would otherwise
    // change them silently. The values are not contiguous, for instance 4 is followed by 100.
    EXPECT_EQ(1, static_cast<int>(CarCollisionType::PersonHit));
    EXPECT_EQ(2, static_cast<int>(CarCollisionType::ObstacleCrash));
    EXPECT_EQ(3, static_cast<int>(CarCollisionType::BoundaryCrash));
    EXPECT_EQ(4, static_cast<int>(CarCollisionType::PowerUpCollected));
    EXPECT_EQ(100, static_cast<int>(CarCollisionType::LeftLevel));
    EXPECT_EQ(1, static_cast<int>(GameState::Stopped));
    EXPECT_EQ(2, static_cast<int>(GameState::Ready));
    EXPECT_EQ(3, static_cast<int>(GameState::Playing));
    EXPECT_EQ(0, static_cast<int>(GameOptions::MissionMenu));
    EXPECT_EQ(1, static_cast<int>(GameOptions::PlayAgain));
    EXPECT_EQ(2, static_cast<int>(GameOptions::NextStage));
    EXPECT_EQ(4, static_cast<int>(GameOptions::Resume));
    EXPECT_EQ(10, static_cast<int>(GameOptions::HomeMenu));
    EXPECT_EQ(4u, sizeof(CarCollisionType));
    EXPECT_EQ(4u, sizeof(GameOptions));
    EXPECT_EQ(4u, sizeof(CameraMovement));
}
