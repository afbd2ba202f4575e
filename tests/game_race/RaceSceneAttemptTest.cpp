// What the player sees around one attempt: coins stored elsewhere during a race survive its
// save, the board's two-second wait, a pause button that is dead once the attempt is over,
// the controls following a change of hand made behind the pause menu, the time guard starting
// again with every new attempt, and the level shaking when a power-up is taken.
#include "tests/game_race/RaceSceneTestBed.h"

#include "engine/ui/Button.h"
#include "game/overlays/BreakLayer.h"
#include "game/overlays/CarHornLayer.h"
#include "game/popups/ExitGamePopupLayer.h"
#include "game/popups/GameOverPopupLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;
using QuindleStudios::Vellum2d::Client::Model::GameState;
using QuindleStudios::Vellum2d::Client::Model::GameType;

namespace {

class RaceSceneAttemptTest : public RaceSceneTest {
protected:
    // Ends the attempt at once, as a crash that ends the stage does.
    static void crash(RaceScene* race, GameType type)
    {
        race->onCarHittingSomethingCallback(type, {CarCollisionType::ObstacleCrash, 0, true});
    }

    // Ends the attempt and waits for the board's buttons.
    GameOverPopupLayer* crashAndWaitForTheBoard(RaceScene* race, GameType type)
    {
        crash(race, type);
        harness().stepSeconds(3.2f);
        return race->getGameOverPopup();
    }

    int coins(const std::string& table) const { return statistic(table, "CurrentTotalScore"); }
};

TEST_F(RaceSceneAttemptTest, CoinsStoredWhileTheRaceRunsAreKeptWhenTheAttemptIsSaved)
{
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    // The game-over board of an earlier attempt paid bonuses into all three records.
    database->exec("UPDATE GameStatistic SET CurrentTotalScore = 500");
    database->exec("UPDATE CarStatistic SET CurrentTotalScore = 70");
    database->exec("UPDATE LevelStatistic SET CurrentTotalScore = 80");
    race->onCarHornTouchedCallback(); // 10 coins in this attempt
    crash(race, GameType::TimeTrial);
    harness().stepSeconds(2.2f);

    ASSERT_NE(race->getGameOverPopup(), nullptr);
    EXPECT_EQ(coins("GameStatistic"), 510);
    EXPECT_EQ(coins("CarStatistic"), 80);
    EXPECT_EQ(coins("LevelStatistic"), 90);
}

TEST_F(RaceSceneAttemptTest, TheBoardComesTwoSecondsAfterTheEndWithNothingSavedBefore)
{
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    crash(race, GameType::TimeTrial);

    harness().stepSeconds(1.9f);
    EXPECT_EQ(race->getGameOverPopup(), nullptr);
    EXPECT_EQ(database->count("GamePlay"), 0);
    EXPECT_EQ(statistic("GameStatistic", "NumberOfGamesPlayed"), 0);

    harness().stepSeconds(0.2f);
    EXPECT_NE(race->getGameOverPopup(), nullptr);
    EXPECT_EQ(database->count("GamePlay"), 1);
    EXPECT_EQ(statistic("GameStatistic", "NumberOfGamesPlayed"), 1);
}

TEST_F(RaceSceneAttemptTest, ThePauseButtonDoesNothingOnceTheAttemptHasEnded)
{
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    crash(race, GameType::TimeTrial);
    harness().stepSeconds(0.5f);

    tapNode(race->getPauseButton());
    harness().stepSeconds(0.5f);
    EXPECT_EQ(race->getExitPopup(), nullptr);
    harness().stepSeconds(1.2f);
    EXPECT_NE(race->getGameOverPopup(), nullptr) << "the board still comes";
}

TEST_F(RaceSceneAttemptTest, AChangeOfHandMadeBehindThePauseMenuMovesTheControls)
{
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    ASSERT_LT(race->getHornLayer()->getPositionX(), 240);
    tapNode(race->getPauseButton());
    harness().stepSeconds(0.7f);
    ASSERT_NE(race->getExitPopup(), nullptr);
    // Switched to left-handed in the settings scene the menu opens.
    database->exec("INSERT OR REPLACE INTO Configuration (Id, LeftHandedControls) VALUES (1, 1)");

    tapNode(race->getExitPopup()->getPlayButton());
    harness().step();
    EXPECT_GT(race->getHornLayer()->getPositionX(), 240);
    EXPECT_GT(race->getBrakeLayer()->getPositionX(), 240);
}

TEST_F(RaceSceneAttemptTest, EveryPlayAgainStartsTheTimeGuardAgain)
{
    // The burnout guard gives up after 120 s in one attempt.
    for (const bool fromTheBoard : {true, false}) {
        RaceScene* race = pushRace(GameType::BurnOut);
        startPlaying(race);
        race->updatTotalGamePlayedTime(100.0f); // a long first attempt
        if (fromTheBoard) {
            GameOverPopupLayer* board = crashAndWaitForTheBoard(race, GameType::BurnOut);
            ASSERT_NE(board, nullptr);
            tapNode(board->getPlayAgainButton());
        } else {
            tapNode(race->getPauseButton());
            harness().stepSeconds(0.7f);
            ASSERT_NE(race->getExitPopup(), nullptr);
            tapNode(race->getExitPopup()->getPlayAgainButton());
        }
        harness().step();
        ASSERT_EQ(race->getGameState(), GameState::Ready) << fromTheBoard;
        harness().stepSeconds(25.0f);
        EXPECT_EQ(harness().runningScene(), raceScene) << "still racing, from the board: " << fromTheBoard;
        Director::getInstance()->popScene();
        harness().stepFrames(2);
    }
}

TEST_F(RaceSceneAttemptTest, TakingAPowerUpShakesTheLevelAndPutsItBack)
{
    RaceScene* race = pushRace(GameType::Survival);
    startPlaying(race);
    LevelLayer* course = race->getLevelLayer();
    const Vec2 rest = course->getPosition();

    race->onCarHittingSomethingCallback(GameType::Survival, {CarCollisionType::PowerUpCollected, 50, false});
    float furthest = 0;
    for (int frame = 0; frame < 25; ++frame) {
        harness().step();
        const Vec2 offset = course->getPosition() - rest;
        EXPECT_LE(std::abs(offset.x), 2.0f);
        EXPECT_LE(std::abs(offset.y), 2.0f);
        furthest = std::max({furthest, std::abs(offset.x), std::abs(offset.y)});
    }
    EXPECT_GT(furthest, 0.2f);
    harness().stepSeconds(0.2f);
    EXPECT_EQ(course->getPosition(), rest);
}

} // namespace
