// The race scene on a seeded database with the test level registered for the golf field:
// a stage played end to end through injected touches, scoring, the end of an attempt and
// every row it writes, the pause menu and its options, leaving, and failing loads and saves.
#include "tests/game_race/RaceSceneTestBed.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "game/objects/Car.h"
#include "game/overlays/CarHornLayer.h"
#include "game/overlays/HUDLayer.h"
#include "game/overlays/TimeLayer.h"
#include "game/overlays/TrafficLightLayer.h"
#include "game/popups/ExitGamePopupLayer.h"
#include "game/popups/GameOverPopupLayer.h"

#include <string>
#include <vector>

using namespace engine;
using namespace QuindleStudios::Vellum2d::Client;
using Model::GameState;
using Model::GameType;

namespace {

// Follows one burnout through a single scene object: mission, play, stop, board, then the next
// stage. The steps share state, so their order matters. The row checks rely on the one horn tap
// worth 10 and on a database in which no attempt has been saved yet.
TEST_F(RaceSceneTest, AStagePlaysFromTheMissionToTheGameOverBoardAndSavesEveryRow)
{
    RaceScene* race = pushRace();
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->getGameState(), GameState::Ready);
    EXPECT_TRUE(played("donut_mode.mp3"));
    EXPECT_FALSE(race->getHud()->isVisible());
    EXPECT_GT(saveScreen("race-mission", nullptr, raceScene), 20000);

    // startPlaying taps the mission's Ok and steps past the traffic light. It returns with the
    // state at Playing, so from here the burnout clock is running and each step of the harness
    // uses up part of its 20 s.
    startPlaying(race);
    EXPECT_TRUE(race->getHud()->isVisible());
    EXPECT_TRUE(race->getPauseButton()->isEnabled());
    EXPECT_EQ(analytics->events(), std::vector<std::string>{"Playing Game. BurnOut"});
    EXPECT_GT(saveScreen("race-playing", nullptr, raceScene), 20000);

    // A real tap, so it also proves that the touch reaches the horn layer. These 10 points are the
    // only score of the attempt and come back below in both the game and the level totals.
    tapNode(race->getHornLayer());
    EXPECT_TRUE(played("carhorn.mp3"));
    EXPECT_DOUBLE_EQ(race->getGamePlay().Score, 10);

    harness().stepSeconds(20.0f); // the burnout clock runs out 20 s after the light
    EXPECT_EQ(race->getGameState(), GameState::Stopped);
    EXPECT_TRUE(played("game-over.mp3"));
    // Stopping and settling are two separate moments. At the stop there is neither a board nor a
    // row; both appear during the next 2.2 s, so a check for saved data placed here would find
    // nothing.
    EXPECT_EQ(race->getGameOverPopup(), nullptr);
    EXPECT_EQ(database->count("GamePlay"), 0);

    harness().stepSeconds(2.2f);
    GameOverPopupLayer* board = race->getGameOverPopup();
    ASSERT_NE(board, nullptr);
    // The fixture gave this stage a PassRequirement of 30, and the attempt lasted about 20 s, so
    // it passes.
    EXPECT_TRUE(race->getGamePlay().Passed);
    EXPECT_NEAR(race->getGamePlay().TimePlayed, 20.0, 0.05);

    EXPECT_EQ(statistic("GameStatistic", "NumberOfGamesPlayed"), 1);
    EXPECT_EQ(statistic("GameStatistic", "CurrentTotalScore"), 10);
    EXPECT_NEAR(database->scalar<double>("SELECT TotalTimePlayed FROM GameStatistic"), 20.0, 0.05);
    EXPECT_NE(database->scalar<std::string>("SELECT DateTimeUtcLastPlayed FROM GameStatistic"), "");
    EXPECT_EQ(database->scalar<int>("SELECT NumberOfGamesPlayed FROM CarStatistic WHERE CarId = "
                                    + std::to_string(car.Id())), 1);
    EXPECT_EQ(database->scalar<int>("SELECT CurrentTotalScore FROM LevelStatistic WHERE LevelId = "
                                    + std::to_string(level.Id())), 10);
    // The stage is read afresh from the database, so this checks the stored count and not the copy
    // the scene holds.
    EXPECT_EQ(stageRow(TestLevelLayer::LapCode).NumberOfTimesPlayed(), 1);
    ASSERT_EQ(database->count("GamePlay"), 1);
    EXPECT_EQ(database->scalar<std::string>("SELECT LevelName FROM GamePlay"), "Golf Field");
    EXPECT_EQ(database->scalar<std::string>("SELECT GameTypeName FROM GamePlay"), "GameType::BurnOut");
    EXPECT_EQ(database->scalar<int>("SELECT GameTypeId FROM GamePlay"), 3);
    EXPECT_EQ(database->scalar<std::string>("SELECT CarName FROM GamePlay"), car.Make());
    EXPECT_EQ(database->scalar<int>("SELECT StageId FROM GamePlay"), stageRow(TestLevelLayer::LapCode).Id());
    EXPECT_EQ(database->scalar<int>("SELECT Completed FROM GamePlay"), 1);
    // The board settled the attempt: the next stage is open.
    EXPECT_TRUE(stageRow("GOLF1_BurnOut_S2").Unlocked());

    harness().stepSeconds(1.0f);
    EXPECT_GT(saveScreen("race-game-over", nullptr, raceScene), 20000);

    // Next Stage plays the golf field's second burnout.
    tapNode(board->getNextStageButton());
    harness().step();
    // Next Stage restarts the same RaceScene in place: race stays usable and now holds the new
    // stage, but the board is gone, so its pointer must not be used after this step.
    EXPECT_EQ(race->getGameOverPopup(), nullptr);
    EXPECT_EQ(race->getStage().Code(), "GOLF1_BurnOut_S2");
    EXPECT_EQ(race->getGameState(), GameState::Ready);
}

TEST_F(RaceSceneTest, ATimeTrialDrivenByDraggingTheCarEndsOnItsLastLap)
{
    // With a picture of exactly the screen's size the camera stays put, so the level positions
    // given to dragCarTo can serve directly as touch positions.
    database->exec("UPDATE Level SET ImageUrl = '" + screenSizedPicture() + "' WHERE Code = 'GOLF1'");
    // pushRace hands the fixture's level member to the scene, so it has to be read again after the
    // update; otherwise the race would be built with the old picture.
    level = levels().FindByCodeOnDevice("GOLF1");
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    LevelLayer* course = race->getLevelLayer();
    course->car->setMassOfCar(100000.0f);

    for (int lap = 1; lap <= 2; ++lap) {
        // The two drags of a round run in opposite directions. Only the return over the finish,
        // after the half-way gate has been passed, completes the lap, which is why lapsDone is
        // checked after the second drag.
        dragCarTo(course, 420.0f); // over the finish and through the half-way gate
        dragCarTo(course, 60.0f);  // back over the finish: one lap
        EXPECT_EQ(course->lapsDone, lap);
    }
    EXPECT_EQ(race->getGameState(), GameState::Stopped);
    // Each drag is one touch that begins on the car: two drags a lap over two laps make 4. The
    // moves within a drag do not add to the count.
    EXPECT_EQ(race->getGamePlay().NumberOfTimesCarTouched, 4);
    EXPECT_GT(race->getGamePlay().TimePlayed, 1.0);

    harness().stepSeconds(2.2f);
    ASSERT_NE(race->getGameOverPopup(), nullptr);
    EXPECT_TRUE(race->getGamePlay().Passed);
    EXPECT_EQ(database->scalar<int>("SELECT Completed FROM GamePlay"), 1);
    EXPECT_EQ(database->scalar<std::string>("SELECT GameTypeName FROM GamePlay"), "GameType::TimeTrial");
}

TEST_F(RaceSceneTest, NextStageAfterTheLastOneRaisesLevelCompleted)
{
    // The test level's lap mission is moved from the first burnout to the second, so that the
    // stage played has none after it. The first row must give up LapCode before the second takes
    // it, or the second update would match the wrong set of rows and two stages would share a
    // code.
    database->exec("UPDATE Stage SET Code = 'GOLF1_BurnOut_S1' WHERE Code = '" + std::string(TestLevelLayer::LapCode) + "'");
    // The requirement of 30 moves along with the code, so that the attempt of about 20 s passes
    // here as well.
    database->exec(std::string("UPDATE Stage SET Code = '") + TestLevelLayer::LapCode
                   + "', PassRequirement = 30 WHERE Code = 'GOLF1_BurnOut_S2'");
    RaceScene* race = pushRace();
    startPlaying(race);
    // 23 s cover the 20 s of the burnout clock and the delay of up to 2.2 s before the board, with
    // a little to spare. Other burnout tests use the same figure.
    harness().stepSeconds(23.0f);
    ASSERT_NE(race->getGameOverPopup(), nullptr);
    harness().stepSeconds(1.0f);

    tapNode(race->getGameOverPopup()->getNextStageButton());
    harness().step();
    // The callback that pushRace passes to createScene appends to completed. One entry means that
    // the tap reported the finished level once and did not start another stage.
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].first, GameType::BurnOut);
    EXPECT_EQ(completed[0].second, "GOLF1");
}

TEST_F(RaceSceneTest, PlayAgainFromTheBoardStartsOverWithTheStoredStage)
{
    RaceScene* race = pushRace();
    startPlaying(race);
    harness().stepSeconds(23.0f);
    GameOverPopupLayer* board = race->getGameOverPopup();
    ASSERT_NE(board, nullptr);
    harness().stepSeconds(1.0f);
    tapNode(board->getPlayAgainButton());
    harness().step();
    EXPECT_EQ(race->getGameOverPopup(), nullptr);
    // The count was 0 when the race was pushed and the save raised it in the database. Seeing 1
    // here shows that Play Again took up the stored row instead of keeping the stage it started
    // with.
    EXPECT_EQ(race->getStage().NumberOfTimesPlayed(), 1);
    EXPECT_EQ(race->getGameState(), GameState::Ready);
    EXPECT_DOUBLE_EQ(race->getGamePlay().Score, 0);
}

TEST_F(RaceSceneTest, ScoringAndCountingFollowTheGameTypeAndTheState)
{
    // One hit and what it must leave behind: score to deaths are the expected values of the
    // attempt, and ends tells whether the hit stops the race.
    struct Case {
        GameType type;
        CollisionInfo info;
        double score;
        int peopleHit, obstacles, boundaries, deaths;
        bool ends;
    };
    // The same hit counts differently by game type. A person hit for 100 adds nothing in a
    // TimeTrial that goes on, counts as one person hit when it ends the TimeTrial, and counts as a
    // death, not as a person hit, in Survival. Neither ending hit scores its 100, while the 50 in
    // Demolition are scored.
    const Case cases[] = {
        {GameType::Demolition, {CarCollisionType::PersonHit, 50, false}, 50, 1, 0, 0, 0, false},
        {GameType::TimeTrial, {CarCollisionType::PersonHit, 100, false}, 0, 0, 0, 0, 0, false},
        {GameType::TimeTrial, {CarCollisionType::PersonHit, 100, true}, 0, 1, 0, 0, 0, true},
        {GameType::Survival, {CarCollisionType::PersonHit, 100, true}, 0, 0, 0, 0, 1, true},
        {GameType::TimeTrial, {CarCollisionType::ObstacleCrash, 0, true}, 0, 0, 1, 0, 0, true},
        {GameType::Demolition, {CarCollisionType::BoundaryCrash, 0, true}, 0, 0, 0, 1, 0, true},
        {GameType::Survival, {CarCollisionType::PowerUpCollected, 50, false}, 50, 0, 0, 0, 0, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        RaceScene* race = pushRace(c.type);
        startPlaying(race);
        // Calling the callback directly keeps the level's physics out of the case, so nothing but
        // the given type and info decides the result.
        race->onCarHittingSomethingCallback(c.type, c.info);
        // This refers to the attempt inside the scene, so it may be read only until the scene is
        // popped below.
        const auto& play = race->getGamePlay();
        EXPECT_DOUBLE_EQ(play.Score, c.score) << row;
        EXPECT_EQ(play.NumberOfPeopleHit, c.peopleHit) << row;
        EXPECT_EQ(play.NumberOfObstacleCrashes, c.obstacles) << row;
        EXPECT_EQ(play.NumberOfBoundaryCrashes, c.boundaries) << row;
        EXPECT_EQ(play.NumberOfDeaths, c.deaths) << row;
        EXPECT_EQ(race->getGameState() == GameState::Stopped, c.ends) << row;
        // Popping at once puts the wizard back on top for the next round and leaves no time for
        // the board of an ended race. The two frames let the scene change take place.
        Director::getInstance()->popScene();
        harness().stepFrames(2);
        ++row;
    }
}

TEST_F(RaceSceneTest, DonutsCountOnlyWhilePlayingButTheHornAndBurnoutsAlways)
{
    RaceScene* race = pushRace(GameType::BurnOut);
    // The mission is still showing, so the state is not yet Playing. The same call is made again
    // after the start, where it does count.
    race->onCarRotatedCallback();
    race->onCarHornTouchedCallback();
    race->onCarIsDoingABurnOut(true);
    // The burnout lasts from the true to the false, with 2.1 s between them. The 2 s stepped
    // afterwards would reveal points still being added once it has ended.
    harness().stepSeconds(2.1f);
    race->onCarIsDoingABurnOut(false);
    harness().stepSeconds(2.0f);
    EXPECT_EQ(race->getGamePlay().NumberOfDonuts, 0);
    EXPECT_EQ(race->getGamePlay().NumberOfBurnOuts, 1);
    // The horn gives 10 and the burnout 20, while the donut that came too early gives nothing.
    EXPECT_DOUBLE_EQ(race->getGamePlay().Score, 10 + 20);

    startPlaying(race);
    race->onCarRotatedCallback();
    race->onCarTouchedCallback();
    race->onCarSteeringWheelTouchedCallback();
    EXPECT_EQ(race->getGamePlay().NumberOfDonuts, 1);
    // The 30 points from before the start are kept and the donut adds 100, making 130. Touching
    // the car and the steering wheel raises their counters but not the score.
    EXPECT_DOUBLE_EQ(race->getGamePlay().Score, 30 + 100);
    EXPECT_EQ(race->getGamePlay().NumberOfTimesCarTouched, 1);
    EXPECT_EQ(race->getGamePlay().NumberOfTimesSteeringWheelTouched, 1);
}

TEST_F(RaceSceneTest, LeavingTheLevelFailsTheAttemptWhateverThePassTest)
{
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    // LeftLevel ends the race like a crash, so the board still appears and a row is still written;
    // the attempt is merely stored as not completed.
    race->onCarHittingSomethingCallback(GameType::TimeTrial, {CarCollisionType::LeftLevel, 0, true});
    harness().stepSeconds(2.2f);
    EXPECT_FALSE(race->getGamePlay().Passed);
    EXPECT_TRUE(race->getGamePlay().LeftLevel);
    ASSERT_NE(race->getGameOverPopup(), nullptr);
    EXPECT_EQ(database->scalar<int>("SELECT Completed FROM GamePlay"), 0);
}

TEST_F(RaceSceneTest, TheLastLapEndsATimeTrial)
{
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    harness().stepSeconds(1.0f);
    // The arguments are the laps done and the laps required: 1 of 2 lets the race go on, 2 of 2
    // stops it.
    race->onTimeTrialCallback(1, 2);
    EXPECT_EQ(race->getGameState(), GameState::Playing);
    race->onTimeTrialCallback(2, 2);
    EXPECT_EQ(race->getGameState(), GameState::Stopped);
    EXPECT_GT(race->getGamePlay().TimePlayed, 0.9);
}

TEST_F(RaceSceneTest, ThePauseMenuFreezesTheRaceAndPlayAgainSavesTheAttemptAsNotPassed)
{
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    harness().stepSeconds(2.0f);
    tapNode(race->getPauseButton());
    ExitGamePopupLayer* menu = race->getExitPopup();
    ASSERT_NE(menu, nullptr);
    // Pausing sets the speed of the scene's physics world to 0. The world outlives the restart, so
    // Play Again has to set it back to 1, which is checked further down.
    EXPECT_FLOAT_EQ(static_cast<Scene*>(raceScene)->getPhysicsWorld()->getSpeed(), 0.0f);
    // Read once the menu is up, this value serves twice: the clock must still show it a second
    // later, and the saved row must carry it as TimePlayed, so the time spent in the menu is not
    // counted.
    const float clock = race->getTimeLayer()->getElapsedTime();
    harness().stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(race->getTimeLayer()->getElapsedTime(), clock);
    EXPECT_GT(saveScreen("race-pause-menu", nullptr, raceScene), 20000);

    tapNode(menu->getPlayAgainButton());
    harness().step();
    EXPECT_EQ(race->getExitPopup(), nullptr);
    EXPECT_EQ(race->getGameState(), GameState::Ready);
    EXPECT_FLOAT_EQ(static_cast<Scene*>(raceScene)->getPhysicsWorld()->getSpeed(), 1.0f);
    EXPECT_EQ(statistic("GameStatistic", "NumberOfGamesPlayed"), 1);
    ASSERT_EQ(database->count("GamePlay"), 1);
    // Unlike the restart from the board, this one cuts an attempt short. It is still counted as a
    // game played, but with Completed at 0.
    EXPECT_EQ(database->scalar<int>("SELECT Completed FROM GamePlay"), 0);
    EXPECT_NEAR(database->scalar<double>("SELECT TimePlayed FROM GamePlay"), clock, 0.01);
}

TEST_F(RaceSceneTest, ResumeOnlyClosesTheMenu)
{
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    tapNode(race->getPauseButton());
    harness().stepSeconds(0.7f);
    tapNode(race->getExitPopup()->getPlayButton());
    harness().step();
    EXPECT_EQ(race->getExitPopup(), nullptr);
    EXPECT_EQ(race->getGameState(), GameState::Playing);
    // Resuming neither ends nor saves the attempt. The clock is read after the menu has closed and
    // must then move on.
    EXPECT_EQ(database->count("GamePlay"), 0);
    const float clock = race->getTimeLayer()->getElapsedTime();
    harness().stepSeconds(0.5f);
    EXPECT_GT(race->getTimeLayer()->getElapsedTime(), clock);
}

TEST_F(RaceSceneTest, MissionMenuLeavesForTheChooserAndHomeForTheHomeMenu)
{
    // The chooser comes first because that exit stops at the wizard, which the second race is then
    // pushed over. Home goes on past the wizard to scene().
    for (const bool home : {false, true}) {
        RaceScene* race = pushRace(GameType::TimeTrial);
        startPlaying(race);
        tapNode(race->getPauseButton());
        harness().stepSeconds(0.7f);
        ExitGamePopupLayer* menu = race->getExitPopup();
        tapNode(home ? menu->getHomeButton() : menu->getMissionMenuButton());
        harness().stepFrames(2);
        EXPECT_EQ(harness().runningScene(), home ? scene() : wizard) << home;
        if (home) {
            // Both rounds share one database and each exit saves its unfinished attempt, so the
            // count is 1 after the first round and 2 after the second.
            EXPECT_EQ(database->count("GamePlay"), 2);
        } else {
            EXPECT_EQ(database->count("GamePlay"), 1);
        }
    }
}

TEST_F(RaceSceneTest, SettingsFromThePauseMenuComesBackToThePausedRace)
{
    // A plain scene stands in for the settings. The factory is global and is cleared again by the
    // fixture's TearDown.
    RaceFrontEndHooks::setSettingsSceneFactory([] { return Scene::create(); });
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    harness().stepSeconds(1.0f);
    tapNode(race->getPauseButton());
    harness().stepSeconds(0.7f);
    const float clock = race->getTimeLayer()->getElapsedTime();
    tapNode(race->getExitPopup()->getSettingsButton());
    harness().stepFrames(3);
    EXPECT_NE(harness().runningScene(), raceScene);
    Director::getInstance()->popScene();
    // A full second after the return gives a clock that restarted with the scene time to show
    // itself; the menu must still be open and the time unchanged.
    harness().stepSeconds(1.0f);

    EXPECT_EQ(harness().runningScene(), raceScene);
    ASSERT_NE(race->getExitPopup(), nullptr);
    EXPECT_FLOAT_EQ(race->getTimeLayer()->getElapsedTime(), clock);
    // The pause menu does not change the game state. A paused race still reports Playing, so code
    // that needs to know about the pause cannot tell it from the state.
    EXPECT_EQ(race->getGameState(), GameState::Playing);
    tapNode(race->getExitPopup()->getPlayButton());
    harness().stepSeconds(0.5f);
    EXPECT_GT(race->getTimeLayer()->getElapsedTime(), clock);
}

TEST_F(RaceSceneTest, TheDrivingSchoolAsksAboutThePracticeSession)
{
    RaceScene* race = pushRace(GameType::DrivingShool);
    startPlaying(race);
    tapNode(race->getPauseButton());
    harness().stepSeconds(0.7f);
    ASSERT_NE(race->getExitPopup(), nullptr);
    EXPECT_TRUE(showsText(race->getExitPopup(), "Are you sure you want to end your current practice session?"));
    // Starting a BurnOut logs an event, but a DrivingShool session logs none.
    EXPECT_TRUE(analytics->events().empty());
}

TEST_F(RaceSceneTest, AFailingSaveShowsTheErrorAndLosesNothingAlreadySaved)
{
    RaceScene* race = pushRace();
    startPlaying(race);
    // These totals must be set before the trigger exists, as it would refuse this update too.
    // Being neither 0 nor 1, they would show both a reset and a partly kept save.
    database->exec("UPDATE GameStatistic SET NumberOfGamesPlayed = 7, CurrentTotalScore = 300");
    database->exec("CREATE TRIGGER ReadOnly BEFORE UPDATE ON GameStatistic BEGIN SELECT RAISE(ABORT, 'readonly'); END");
    harness().stepSeconds(23.0f);

    EXPECT_TRUE(showsErrorPopup(race, "Error Saving Settings"));
    EXPECT_EQ(race->getGameOverPopup(), nullptr);
    EXPECT_EQ(database->count("GamePlay"), 0);
    EXPECT_EQ(statistic("GameStatistic", "NumberOfGamesPlayed"), 7);
    EXPECT_EQ(statistic("GameStatistic", "CurrentTotalScore"), 300);
    EXPECT_EQ(stageRow(TestLevelLayer::LapCode).NumberOfTimesPlayed(), 0);
}

// Whichever of the attempt's writes the database refuses, none of them is kept, the player
// is told, and the error's Ok goes back to the stage chooser at once.
TEST_F(RaceSceneTest, ARefusedWriteOfTheSaveKeepsNoneOfTheAttemptAndOkLeaves)
{
    // The tables an attempt's save writes, one refused per round. Whichever it is, the writes to
    // the others have to be undone as well.
    const std::vector<std::pair<const char*, const char*>> refusals = {
        {"GameStatistic", "UPDATE"},
        {"CarStatistic", "UPDATE"},
        {"LevelStatistic", "UPDATE"},
        {"Stage", "UPDATE"},
        {"GamePlay", "INSERT"},
    };
    for (const auto& [table, write] : refusals) {
        RaceScene* race = pushRace();
        startPlaying(race);
        // Taken before the trigger is made and while nothing has been saved, this text covers the
        // totals of the game, cars and levels, the stage counts and the number of GamePlay rows,
        // so a single kept write would change it.
        const std::string before = storedAttempts();
        database->exec(std::string("CREATE TRIGGER Refuse BEFORE ") + write + " ON " + table
                       + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        harness().stepSeconds(23.0f);

        EXPECT_TRUE(showsErrorPopup(race, "Error Saving Settings")) << table;
        EXPECT_EQ(race->getGameOverPopup(), nullptr) << table;
        EXPECT_EQ(storedAttempts(), before) << table;
        EXPECT_EQ(race->getStage().NumberOfTimesPlayed(), 0) << table; // what is in hand is what is stored

        tapNode(findButton(popupOn<PopupLayer>(race), "Ok"));
        harness().stepFrames(2);
        EXPECT_EQ(harness().runningScene(), wizard) << table;
        // Each round creates a trigger of the same name, and exec throws when SQL fails, so the
        // old one must go before the next round.
        database->exec("DROP TRIGGER Refuse");
    }
}

TEST_F(RaceSceneTest, LeavingThroughThePauseMenuWhenTheSaveIsRefusedShowsTheErrorFirst)
{
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    const std::string before = storedAttempts();
    database->exec("CREATE TRIGGER Refuse BEFORE UPDATE ON Stage BEGIN SELECT RAISE(ABORT, 'refused'); END");
    tapNode(race->getPauseButton());
    harness().stepSeconds(0.7f);
    tapNode(race->getExitPopup()->getHomeButton());
    harness().stepSeconds(0.7f);

    // Home does not leave while the error is waiting to be read. The chosen target is remembered:
    // Ok then goes to scene(), not to the wizard as it does after a failed save at the end of a
    // race.
    EXPECT_EQ(harness().runningScene(), raceScene);
    EXPECT_TRUE(showsErrorPopup(race, "Error Saving Settings"));
    EXPECT_EQ(storedAttempts(), before);
    tapNode(findButton(popupOn<PopupLayer>(race), "Ok"));
    harness().stepFrames(2);
    EXPECT_EQ(harness().runningScene(), scene());
}

// The board shows only what its settlement stored: when the next stage's unlock or an
// achievement's bonus is refused, none of the settlement is kept, the board offers no Next
// Stage and no achievement, the player is told, and once the error is closed the board's
// buttons lead on as always.
TEST_F(RaceSceneTest, TheBoardOffersOnlyWhatItsSettlementStored)
{
    struct Case {
        const char* refused; // the trigger's condition, empty when nothing is refused
        bool stored;
    };
    // The stored case last: its achievement is then owned and would not be earned again.
    const Case cases[] = {
        {"UPDATE ON Stage WHEN OLD.Unlocked = 0 AND NEW.Unlocked = 1", false},
        {"UPDATE ON GameStatistic WHEN NEW.CurrentTotalScore >= OLD.CurrentTotalScore + 500", false}, // the bonus
        {"", true},
    };
    for (const Case& c : cases) {
        // The unlock condition fires on a change from 0 to 1, so the next stage has to be locked
        // when the round starts.
        database->exec("UPDATE Stage SET Unlocked = 0 WHERE Code = 'GOLF1_BurnOut_S2'");
        if (*c.refused != 0)
            database->exec(std::string("CREATE TRIGGER Refuse BEFORE ") + c.refused
                           + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        RaceScene* race = pushRace();
        startPlaying(race);
        // This makes the achievement due when the board settles. It leaves CurrentTotalScore as it
        // is, so the bonus trigger does not refuse it.
        database->exec("UPDATE GameStatistic SET NumberOfPeopleHit = 1"); // XJQNOH1: 500 coins
        harness().stepSeconds(23.0f);
        GameOverPopupLayer* board = race->getGameOverPopup();
        ASSERT_NE(board, nullptr) << c.refused;
        // In the refused rounds this is the total after the attempt's save but without the bonus.
        // The board's own statistic is compared with it below, so an undone bonus must not linger
        // in memory either.
        const double coinsOfTheAttempt = statistic("GameStatistic", "CurrentTotalScore");

        EXPECT_EQ(showsErrorPopup(race, "Error Saving Settings"), !c.stored) << c.refused;
        EXPECT_EQ(board->isNextStageAvailable(), c.stored) << c.refused;
        EXPECT_EQ(stageRow("GOLF1_BurnOut_S2").Unlocked(), c.stored) << c.refused;
        EXPECT_EQ(board->getUnlockedAchievements().size(), c.stored ? 1u : 0u) << c.refused;
        EXPECT_EQ(database->count("PlayerAchievement"), c.stored ? 1 : 0) << c.refused;
        // With everything stored there is no error to close and no trigger to drop, and dropping
        // one that does not exist would make exec throw.
        if (c.stored)
            break;
        EXPECT_DOUBLE_EQ(board->getGameStatistic().CurrentTotalScore(), coinsOfTheAttempt) << c.refused;
        // After a wait this long, a hidden Next Stage button is really withheld and not just late
        // to appear, while the way to the chooser is on show.
        harness().stepSeconds(8.0f);
        EXPECT_FALSE(board->getNextStageButton()->isVisible()) << c.refused;
        EXPECT_TRUE(board->getMissionMenuButton()->isVisible()) << c.refused;
        tapNode(findButton(popupOn<PopupLayer>(race), "Ok"));
        harness().stepSeconds(0.5f);
        // Here Ok only closes the error and the board stays usable, because the attempt itself was
        // saved. When that save fails there is no board and Ok leaves the race.
        EXPECT_FALSE(showsErrorPopup(race, "Error Saving Settings")) << c.refused;
        database->exec("DROP TRIGGER Refuse");
        tapNode(board->getMissionMenuButton());
        harness().stepFrames(2);
        EXPECT_EQ(harness().runningScene(), wizard) << c.refused;
    }
}

TEST_F(RaceSceneTest, StatisticsThatCannotBeLoadedFreezeTheRaceAndOkLeaves)
{
    // Dropped before the race is built, yet the scene is still created: missing statistics are
    // reported inside the race, which stands still until Ok, whereas missing settings prevent the
    // scene altogether.
    database->exec("DROP TABLE CarStatistic");
    RaceScene* race = pushRace();
    harness().stepSeconds(0.5f);
    EXPECT_TRUE(showsErrorPopup(race, "Error Loading Game Statistics"));
    EXPECT_EQ(race->getGameState(), GameState::Stopped);
    EXPECT_FLOAT_EQ(static_cast<Scene*>(raceScene)->getPhysicsWorld()->getSpeed(), 0.0f);

    tapNode(findButton(popupOn<PopupLayer>(race), "Ok"));
    harness().stepFrames(2);
    EXPECT_EQ(harness().runningScene(), wizard);
}

TEST_F(RaceSceneTest, ALevelWithoutARegisteredClassBuildsNoScene)
{
    LevelLayerFactory::getInstance()->removeLevelClass("GOLF1");
    EXPECT_EQ(RaceScene::createScene(GameType::BurnOut, car, level, stageRow(TestLevelLayer::LapCode), nullptr),
              nullptr);
    // A copy is changed, so the fixture's level keeps its code. The first call lacks a class
    // because it was just removed, the second because none was registered under this code.
    Model::Level unknown = level;
    unknown.SetCode("NOSUCHLEVEL");
    EXPECT_EQ(RaceScene::createScene(GameType::BurnOut, car, unknown, stageRow(TestLevelLayer::LapCode), nullptr),
              nullptr);
}

TEST_F(RaceSceneTest, SettingsThatCannotBeReadBuildNoScene)
{
    // The settings are needed while the scene is being built, so a failure comes back as a null
    // scene that the caller must check for before pushing it.
    database->exec("DROP TABLE Configuration");
    EXPECT_EQ(RaceScene::createScene(GameType::BurnOut, car, level, stageRow(TestLevelLayer::LapCode), nullptr),
              nullptr);
}

TEST_F(RaceSceneTest, SettingsThatCannotBeReadAgainAfterTheMenuKeepTheOldOnes)
{
    RaceScene* race = pushRace(GameType::TimeTrial);
    startPlaying(race);
    tapNode(race->getPauseButton());
    harness().stepSeconds(0.7f);
    // The table has to survive until the race is built and paused. Closing the menu then reads the
    // settings again, and a failure there is reported without ending the race.
    database->exec("DROP TABLE Configuration");
    tapNode(race->getExitPopup()->getPlayButton());
    harness().step();
    EXPECT_TRUE(showsErrorPopup(race, "Error Loading Settings"));
    EXPECT_EQ(race->getGameState(), GameState::Playing);
}

TEST_F(RaceSceneTest, PlayAgainWithAStageThatCannotBeReadPlaysTheOneInHand)
{
    RaceScene* race = pushRace();
    startPlaying(race);
    harness().stepSeconds(23.0f);
    GameOverPopupLayer* board = race->getGameOverPopup();
    ASSERT_NE(board, nullptr);
    harness().stepSeconds(1.0f);
    // Renamed only once the board is up, so the save and the settlement have gone through and the
    // read made by Play Again is the first to fail.
    database->exec("ALTER TABLE Stage RENAME TO StageGone");
    tapNode(board->getPlayAgainButton());
    harness().step();
    EXPECT_TRUE(showsErrorPopup(race, "Error Loading Stages"));
    EXPECT_EQ(race->getStage().Code(), TestLevelLayer::LapCode);
    EXPECT_EQ(race->getGameState(), GameState::Ready);
}

TEST_F(RaceSceneTest, TheTimeGuardLeavesForTheChooserWithoutSaving)
{
    EXPECT_FLOAT_EQ(RaceScene::timeGuardSeconds(GameType::TimeTrial), 600);
    EXPECT_FLOAT_EQ(RaceScene::timeGuardSeconds(GameType::Survival), 600);
    EXPECT_FLOAT_EQ(RaceScene::timeGuardSeconds(GameType::Demolition), 300);
    EXPECT_FLOAT_EQ(RaceScene::timeGuardSeconds(GameType::BurnOut), 120);
    EXPECT_FLOAT_EQ(RaceScene::timeGuardSeconds(GameType::DrivingShool), 0);

    RaceScene* race = pushRace(GameType::Demolition);
    // The mission has not been dismissed, so the guard counts before play begins. 299 s stay below
    // Demolition's 300; another 2 bring the sum to 301 and the race is left without a row.
    race->updatTotalGamePlayedTime(299.0f);
    harness().stepFrames(2);
    EXPECT_EQ(harness().runningScene(), raceScene);
    race->updatTotalGamePlayedTime(2.0f);
    harness().stepFrames(2);
    EXPECT_EQ(harness().runningScene(), wizard);
    EXPECT_EQ(database->count("GamePlay"), 0);
}

TEST_F(RaceSceneTest, LeftHandedPlayersGetTheControlsOnTheRight)
{
    // Stored before the race is pushed, because the scene reads its settings when it is built. The
    // later update therefore affects only the second race.
    database->exec("INSERT OR REPLACE INTO Configuration (Id, LeftHandedControls) VALUES (1, 1)");
    RaceScene* race = pushRace();
    // 240 is the middle of a screen 480 points wide, so the comparison tells which half the horn
    // is in without fixing its exact place.
    EXPECT_GT(race->getHornLayer()->getPositionX(), 240);
    database->exec("UPDATE Configuration SET LeftHandedControls = 0");
    RaceScene* right = pushRace();
    EXPECT_LT(right->getHornLayer()->getPositionX(), 240);
}

} // namespace
