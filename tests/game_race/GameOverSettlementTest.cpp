/*
 * Checks how an attempt is graded in stars and how its result is written to the device database.
 * The first test calls the rating function alone with thresholds made in memory. The others run a
 * settlement on a seeded database, starting from a statistic, level and stage that the fixture has
 * read out of it. They then compare three things: the returned outcome, the records still in hand,
 * and the rows read back. Several tests depend on the difference between these, as a record in
 * hand may differ from its row until a settlement stores it.
 */
#include "tests/game_race/SeededDatabase.h"

#include "data/Repository/ClientGameStatisticsRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "game/popups/GameOverSettlement.h"

#include <gtest/gtest.h>

#include <string>

using namespace QuindleStudios::Vellum2d::Client;
using Model::GamePlay;
using Model::GameStatistic;
using Model::GameType;
using Model::Level;
using Model::Stage;

namespace {

// The order of the thresholds is not checked here, and one row below relies on that by passing
// them reversed.
Stage stageWithThresholds(double one, double two, double three)
{
    Stage stage;
    stage.SetOneStarThreshold(one);
    stage.SetTwoStarThreshold(two);
    stage.SetThreeStarThreshold(three);
    return stage;
}

// Passed is left at its default, which the settlement tests use as a failed attempt.
GamePlay playOf(double seconds, int donuts = 0)
{
    GamePlay play;
    play.TimePlayed = seconds;
    play.NumberOfDonuts = donuts;
    return play;
}

TEST(GameOverStars, FollowTheStagesThresholdsByGameType)
{
    struct Case {
        GameType type;
        Stage stage;
        GamePlay play;
        int stars;
    };
    const Case cases[] = {
        {GameType::TimeTrial, stageWithThresholds(60, 40, 30), playOf(41.9), 1},
        {GameType::TimeTrial, stageWithThresholds(60, 40, 30), playOf(40.0), 2},
        {GameType::TimeTrial, stageWithThresholds(60, 40, 30), playOf(29.5), 3},
        {GameType::TimeTrial, stageWithThresholds(60, 40, 30), playOf(60.5), 0},
        // Single precision: 40.000000001 is 40 as a float, so it earns two stars.
        {GameType::TimeTrial, stageWithThresholds(60, 40, 30), playOf(40.000000001), 2},
        {GameType::Demolition, stageWithThresholds(20, 15, 12), playOf(12.0), 3},
        {GameType::Demolition, stageWithThresholds(20, 15, 12), playOf(19.0), 1},
        {GameType::Survival, stageWithThresholds(30, 60, 120), playOf(120.0), 3},
        {GameType::Survival, stageWithThresholds(30, 60, 120), playOf(59.9), 1},
        {GameType::Survival, stageWithThresholds(30, 60, 120), playOf(10.0), 0},
        {GameType::BurnOut, stageWithThresholds(5, 10, 15), playOf(20.0, 4), 0},
        {GameType::BurnOut, stageWithThresholds(5, 10, 15), playOf(0.0, 10), 2},
        {GameType::BurnOut, stageWithThresholds(5, 10, 15), playOf(0.0, 15), 3},
        // The best count that holds wins, whatever order the thresholds are in.
        {GameType::Survival, stageWithThresholds(120, 60, 30), playOf(40.0), 3},
        {GameType::DrivingShool, stageWithThresholds(0, 0, 0), playOf(10.0), 0},
    };
    // The cases carry no name, so a failure is reported by its position in the table, counted from
    // 0.
    int row = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(GameOverSettlement::howManyStarsDidPlayerAchieveForStage(c.type, c.stage, c.play), c.stars)
            << "row " << row;
        ++row;
    }
}

// The members statistic, level and stage are the records in hand. Tests change them before
// settling, and such a change is not in the database until something stores it.
class GameOverSettlementTest : public ::testing::Test {
protected:
    SeededDatabase database; // first: the repositories below take its path
    Repository::ClientLevelRepository levels {SeededDatabase::name(), SeededDatabase::path()};
    Repository::ClientGameStatisticsRepository statistics {SeededDatabase::name(), SeededDatabase::path()};

    void SetUp() override
    {
        // The row is stored and then read back, so statistic stands for a record that exists on
        // the device, and not for a new object without a row.
        GameStatistic first;
        statistics.AddOrUpdatePlayersStatisticsToDevice(first);
        statistic = statistics.GetPlayerGameStatisticsOnDevice();
        level = levels.FindByCodeOnDevice("CARPARK1");
        stage = levels.FindStageByCodeOnDevice("CARPARK1_TimeTrial_S1");
    }

    // Builds a new settlement for each call, so two calls in one test share just the database and
    // the fixture's records. The game type is fixed to time trial, so the stage in hand has to be
    // a time-trial stage.
    GameOverSettlement::Outcome settle(const GamePlay& play, bool record = true)
    {
        GameOverSettlement settlement(SeededDatabase::name(), SeededDatabase::path(), record);
        return settlement.settle(statistic, play, GameType::TimeTrial, level, stage);
    }

    // Reads the row again, so a check sees what was written and not the copy in hand.
    Stage stored(const std::string& code) { return levels.FindStageByCodeOnDevice(code); }

    // Everything a settlement writes, as one text to compare.
    std::string storedSettlement() const
    {
        // In SQL, joining text with NULL gives NULL, so one missing value would blank the whole
        // text. The comparison therefore needs rows in GameStatistic, Car, Stage and Level. SetUp
        // provides the first.
        return database.scalar<std::string>(
            "SELECT (SELECT COUNT(*) FROM PlayerAchievement) || '|' || (SELECT CurrentTotalScore FROM GameStatistic)"
            " || '|' || (SELECT SUM(Unlocked) FROM Car)"
            " || '|' || (SELECT group_concat(Unlocked || '/' || Rating || '/' || ActualValue || '/'"
            " || ThreeStarCompletionCount) FROM Stage)"
            " || '|' || (SELECT group_concat(TimeTrialUnlocked || SurvivalUnlocked || DemolitionUnlocked"
            " || BurnOutUnlocked) FROM Level)");
    }

    GameStatistic statistic;
    Level level;
    Stage stage;
};

// A good time alone is not a pass; the flag has to be set as well.
GamePlay passedIn(double seconds)
{
    GamePlay play = playOf(seconds);
    play.Passed = true;
    return play;
}

TEST_F(GameOverSettlementTest, APassRecordsTheStageAndUnlocksTheNextOne)
{
    stage.SetNumberOfTimesPlayed(1);
    // The next stage must start locked, or finding it unlocked afterwards would prove nothing.
    ASSERT_FALSE(stored("CARPARK1_TimeTrial_S2").Unlocked());

    // 7.5 s is within 8 but over 6, which makes two stars.
    const auto outcome = settle(passedIn(7.5)); // thresholds 10 / 8 / 6

    EXPECT_TRUE(outcome.passed);
    EXPECT_EQ(outcome.stars, 2);
    EXPECT_TRUE(outcome.nextStageUnlocked);
    const Stage record = stored("CARPARK1_TimeTrial_S1");
    EXPECT_DOUBLE_EQ(record.ActualValue(), 7.5);
    EXPECT_EQ(record.Rating(), 2);
    EXPECT_EQ(record.ThreeStarCompletionCount(), 0);
    EXPECT_TRUE(stored("CARPARK1_TimeTrial_S2").Unlocked());
    // A pass opens one stage ahead, not the rest of the level.
    EXPECT_FALSE(stored("CARPARK1_TimeTrial_S3").Unlocked());
}

TEST_F(GameOverSettlementTest, ThreeStarsCountAndTheBestRatingIsKept)
{
    // 5.0 s is under the three-star threshold of 6. The 9.0 s run below is within 10 but not 8, so
    // it earns one star and leaves both the rating of 3 and the count of 1 alone.
    settle(passedIn(5.0));
    EXPECT_EQ(stored("CARPARK1_TimeTrial_S1").Rating(), 3);
    EXPECT_EQ(stored("CARPARK1_TimeTrial_S1").ThreeStarCompletionCount(), 1);

    const auto outcome = settle(passedIn(9.0));
    EXPECT_EQ(outcome.stars, 1);
    const Stage record = stored("CARPARK1_TimeTrial_S1");
    EXPECT_EQ(record.Rating(), 3);
    EXPECT_DOUBLE_EQ(record.ActualValue(), 9.0); // the poorer value replaces the better one
    EXPECT_EQ(record.ThreeStarCompletionCount(), 1);
}

TEST_F(GameOverSettlementTest, AFailureBelowThePlayCountOnlyWritesTheValue)
{
    // Three plays are still too few for a failure to count as a pass; the next test covers the
    // limit itself.
    stage.SetNumberOfTimesPlayed(3);
    const auto outcome = settle(playOf(50.0));

    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(outcome.stars, 0);
    EXPECT_FALSE(outcome.nextStageUnlocked);
    const Stage record = stored("CARPARK1_TimeTrial_S1");
    EXPECT_DOUBLE_EQ(record.ActualValue(), 50.0);
    EXPECT_EQ(record.Rating(), 0);
    EXPECT_FALSE(stored("CARPARK1_TimeTrial_S2").Unlocked());
}

TEST_F(GameOverSettlementTest, AFailureAtThePlayCountPassesWithoutStars)
{
    // This rating is set in hand and not in the database. Finding 1 in the row afterwards shows
    // that the better of the old rating and the attempt's 0 stars was written.
    stage.SetRating(1);
    stage.SetNumberOfTimesPlayed(stage.MaxNumberOfTimesNeededToBePlayed());

    const auto outcome = settle(playOf(5.0)); // fast enough for three stars, but not passed

    EXPECT_TRUE(outcome.passed);
    EXPECT_EQ(outcome.stars, 0);
    EXPECT_TRUE(outcome.nextStageUnlocked);
    EXPECT_EQ(stored("CARPARK1_TimeTrial_S1").Rating(), 1);
    EXPECT_TRUE(stored("CARPARK1_TimeTrial_S2").Unlocked());
}

TEST_F(GameOverSettlementTest, TheLastStageOfTheFirstCarParkOpensCarParksTwoToSix)
{
    // The level in hand is still CARPARK1 from SetUp, which is the level this stage belongs to.
    stage = stored("CARPARK1_TimeTrial_S7");
    settle(passedIn(7.0));

    for (const char* code : {"CARPARK2", "CARPARK3", "CARPARK4", "CARPARK5", "CARPARK6"})
        EXPECT_TRUE(levels.FindByCodeOnDevice(code).TimeTrialUnlocked()) << code;
    EXPECT_FALSE(levels.FindByCodeOnDevice("CARPARK7").TimeTrialUnlocked());
    // The unlock applies to the game type that was played, so demolition stays closed.
    EXPECT_FALSE(levels.FindByCodeOnDevice("CARPARK2").DemolitionUnlocked());
}

TEST_F(GameOverSettlementTest, TheLastStageOfAnotherLevelOpensOnlyTheNextLevel)
{
    // Level and stage have to be changed together, since settle passes both. The last entry of the
    // list is taken as the level's last stage.
    level = levels.FindByCodeOnDevice("CARPARK2");
    const auto stages = levels.GetStagesForLevelOnDevice(level, GameType::TimeTrial);
    stage = stages.back();
    settle(passedIn(1.0));

    EXPECT_TRUE(levels.FindByCodeOnDevice("CARPARK3").TimeTrialUnlocked());
    EXPECT_FALSE(levels.FindByCodeOnDevice("CARPARK4").TimeTrialUnlocked());
}

TEST_F(GameOverSettlementTest, AnUnlockedNextStageStaysAsItWasAndNextStillShows)
{
    // The rating of 2 is a marker: it would be lost if unlocking wrote a fresh record over a stage
    // that is already open.
    database.exec("UPDATE Stage SET Unlocked = 1, Rating = 2 WHERE Code = 'CARPARK1_TimeTrial_S2'");
    const auto outcome = settle(passedIn(9.0));
    // True here means that the next stage can be played, not that this attempt opened it.
    EXPECT_TRUE(outcome.nextStageUnlocked);
    EXPECT_EQ(stored("CARPARK1_TimeTrial_S2").Rating(), 2);
}

TEST_F(GameOverSettlementTest, EachAchievementIsRecordedAndPaysItsBonusOnce)
{
    statistic.SetNumberOfPeopleHit(1);    // XJQNOH1: 500 coins, gives FREECAR3
    statistic.SetNumberOfGamesPlayed(100); // XJQNGP1: 1000 coins
    statistic.SetCurrentTotalScore(200);
    // Stored before settling, so that the row and the record in hand both start from 200 coins.
    // With bonuses of 500 and 1000, both must end at 1700.
    statistics.AddOrUpdatePlayersStatisticsToDevice(statistic);

    const auto outcome = settle(passedIn(9.0));

    ASSERT_EQ(outcome.achievements.size(), 2u);
    EXPECT_EQ(outcome.achievements[0].Code(), "XJQNOH1");
    EXPECT_EQ(outcome.achievements[1].Code(), "XJQNGP1");
    EXPECT_DOUBLE_EQ(statistic.CurrentTotalScore(), 1700);
    EXPECT_DOUBLE_EQ(statistics.GetPlayerGameStatisticsOnDevice().CurrentTotalScore(), 1700);
    EXPECT_EQ(database.count("PlayerAchievement"), 2);
    ASSERT_EQ(outcome.cars.size(), 1u);
    EXPECT_EQ(outcome.cars[0].Code(), "FREECAR3");
    EXPECT_EQ(database.scalar<int>("SELECT Unlocked FROM Car WHERE Code = 'FREECAR3'"), 1);

    // The test leaves the people hit and games played as they were, so both conditions still hold.
    // The score staying at 1700 shows that recorded achievements are not paid again.
    const auto again = settle(passedIn(9.0));
    EXPECT_TRUE(again.achievements.empty());
    EXPECT_TRUE(again.cars.empty());
    EXPECT_DOUBLE_EQ(statistics.GetPlayerGameStatisticsOnDevice().CurrentTotalScore(), 1700);
}

// Whichever write of the settlement the database refuses, none of it is kept, and the outcome
// and the records in hand say what is stored: no achievement, no car, no Next Stage.
TEST_F(GameOverSettlementTest, ARefusedWriteKeepsNoneOfTheSettlement)
{
    // The text in refused is pasted into the trigger's definition, so it may carry a WHEN clause
    // to pick out a single row.
    struct Case {
        const char* refused; // the trigger's event and table
        const char* stage;   // the stage played
    };
    const Case cases[] = {
        {"INSERT ON PlayerAchievement", "CARPARK1_TimeTrial_S1"},
        {"UPDATE ON GameStatistic", "CARPARK1_TimeTrial_S1"}, // the achievement's bonus
        {"UPDATE ON Car", "CARPARK1_TimeTrial_S1"},
        {"UPDATE ON Stage", "CARPARK1_TimeTrial_S1"}, // the stage's record
        {"UPDATE ON Stage WHEN NEW.Code = 'CARPARK1_TimeTrial_S2'", "CARPARK1_TimeTrial_S1"}, // the unlock
        {"UPDATE ON Level", "CARPARK1_TimeTrial_S7"}, // the next level and car parks 2 to 6
    };
    statistic.SetNumberOfPeopleHit(1); // XJQNOH1: 500 coins, gives FREECAR3
    // Taken once for all rounds, which works because each round must leave the database exactly as
    // it found it.
    const std::string before = storedSettlement();
    for (const Case& c : cases) {
        // The stage is read afresh for each round, and a copy is kept to show that a refused
        // settlement leaves the record in hand unchanged too.
        stage = stored(c.stage);
        stage.SetNumberOfTimesPlayed(1);
        const Stage inHand = stage;
        // In SQLite, ABORT undoes the failing statement but keeps earlier ones of the same
        // transaction. An unchanged database therefore shows that the settlement took back its
        // earlier writes as well.
        database.exec(std::string("CREATE TRIGGER Refuse BEFORE ") + c.refused
                      + " BEGIN SELECT RAISE(ABORT, 'disk full'); END");

        GameOverSettlement::Outcome outcome;
        EXPECT_NO_THROW(outcome = settle(passedIn(7.0))) << c.refused;

        EXPECT_FALSE(outcome.stored) << c.refused;
        EXPECT_TRUE(outcome.achievements.empty()) << c.refused;
        EXPECT_TRUE(outcome.cars.empty()) << c.refused;
        EXPECT_FALSE(outcome.nextStageUnlocked) << c.refused;
        EXPECT_TRUE(outcome.passed) << c.refused;
        EXPECT_EQ(outcome.stars, 2) << c.refused; // the attempt's own rating still shows
        EXPECT_EQ(storedSettlement(), before) << c.refused;
        // The 500-coin bonus must not stay in hand when its row was refused.
        EXPECT_DOUBLE_EQ(statistic.CurrentTotalScore(), 0) << c.refused;
        EXPECT_EQ(stage.Rating(), inHand.Rating()) << c.refused;
        EXPECT_DOUBLE_EQ(stage.ActualValue(), inHand.ActualValue()) << c.refused;
        // Dropped before the next round, which creates a trigger of the same name, and before the
        // unhindered attempt at the end.
        database.exec("DROP TRIGGER Refuse");
    }

    // With nothing refused the same attempt is settled in full.
    stage = stored("CARPARK1_TimeTrial_S1");
    const auto outcome = settle(passedIn(7.0));
    EXPECT_TRUE(outcome.stored);
    EXPECT_EQ(outcome.achievements.size(), 1u);
    EXPECT_DOUBLE_EQ(statistic.CurrentTotalScore(), 500);
    EXPECT_NE(storedSettlement(), before);
}

TEST_F(GameOverSettlementTest, UnreadableAchievementsUnlockNothing)
{
    statistic.SetNumberOfPeopleHit(1);
    // Without the table, achievements can be neither read nor recorded. Unlike a refused write,
    // this does not cancel the settlement: the attempt still gets its star and the next stage
    // opens.
    database.exec("DROP TABLE PlayerAchievement");

    GameOverSettlement::Outcome outcome;
    EXPECT_NO_THROW(outcome = settle(passedIn(9.0)));

    EXPECT_TRUE(outcome.achievements.empty());
    EXPECT_TRUE(outcome.cars.empty());
    EXPECT_EQ(outcome.stars, 1);
    EXPECT_TRUE(stored("CARPARK1_TimeTrial_S2").Unlocked());
}

TEST_F(GameOverSettlementTest, WithoutRecordingTheResultsAreShownButNothingIsKept)
{
    statistic.SetNumberOfPeopleHit(1);

    // With recording off, the outcome still lists the achievement and its car, but the score in
    // hand and the rows stay as they were.
    const auto outcome = settle(passedIn(9.0), false);

    ASSERT_EQ(outcome.achievements.size(), 1u);
    ASSERT_EQ(outcome.cars.size(), 1u);
    EXPECT_EQ(database.count("PlayerAchievement"), 0);
    EXPECT_DOUBLE_EQ(statistic.CurrentTotalScore(), 0);
    EXPECT_EQ(database.scalar<int>("SELECT Unlocked FROM Car WHERE Code = 'FREECAR3'"), 0);
}

} // namespace
