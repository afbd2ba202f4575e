/*
 * Turns one finished attempt into stored progress: a star rating, achievements with their bonus,
 * cars, the stage's record and the opening of the next stage or level. The entry point settle
 * copies the statistic and stage, then runs settleSteps on a second instance whose repositories
 * share one unit of work. Failures while reading achievements or working out cars count as "none",
 * whereas a failed write has to escape as an exception, since that is what abandons the whole
 * settlement. The caller's objects are replaced only after success.
 */
#include "game/popups/GameOverSettlement.h"

#include "codes/CarPark1LevelCodes.h"
#include "codes/CarPark2LevelCodes.h"
#include "codes/CarPark3LevelCodes.h"
#include "codes/CarPark4LevelCodes.h"
#include "codes/CarPark5LevelCodes.h"
#include "codes/CarPark6LevelCodes.h"

#include <exception>

using namespace QuindleStudios::Vellum2d::Client;

// This instance opens its repositories from the name and path. Its level repository later supplies
// both to the transaction.
GameOverSettlement::GameOverSettlement(const std::string& databaseName, const std::string& databasePath,
    bool recordResults)
    : recordResults(recordResults)
    , levelRepository(databaseName, databasePath)
    , achievementRepository(databaseName, databasePath)
    , gameStatisticsRepository(databaseName, databasePath)
    , carRepository(databaseName, databasePath)
{
}

// Binds all four repositories to the one unit, so their reads and writes belong to the same
// transaction.
GameOverSettlement::GameOverSettlement(const Repository::ClientUnitOfWork& unit, bool recordResults)
    : recordResults(recordResults)
    , levelRepository(unit)
    , achievementRepository(unit)
    , gameStatisticsRepository(unit)
    , carRepository(unit)
{
}

// Gives `steps` a joined instance and reports whether they were stored. The steps must work
// through that argument; calls on the outer object would use repositories that are not bound to
// the unit.
bool GameOverSettlement::inOneTransaction(const std::function<void(GameOverSettlement&)>& steps) const
{
    try {
        Repository::ClientUnitOfWork::Run(levelRepository.DatabaseName(), levelRepository.DatabasePath(),
            [&](Repository::ClientUnitOfWork& unit) {
                GameOverSettlement joined(unit, recordResults);
                steps(joined);
            });
        return true;
    } catch (const std::exception&) {
        // Exceptions derived from std::exception end here as a plain false, so the caller learns
        // that nothing was stored but not why.
        return false;
    }
}

GameOverSettlement::Outcome GameOverSettlement::settle(GameStatistic& statistic, const GamePlay& gamePlay,
    const GameType& gameType, const Level& level, Stage& stage)
{
    // Worked on copies: what the caller holds changes only once the settlement is stored.
    GameStatistic settledStatistic = statistic;
    Stage settledStage = stage;
    Outcome outcome;
    const bool stored = inOneTransaction([&](GameOverSettlement& joined) {
        outcome = joined.settleSteps(settledStatistic, gamePlay, gameType, level, settledStage);
    });
    if (!stored)
        return rate(gameType, stage, gamePlay); // the attempt's rating, and nothing earned or opened
    statistic = settledStatistic;
    stage = settledStage;
    outcome.stored = true;
    return outcome;
}

// Needs no database, which lets settle use it again for the attempt's rating when storing has
// failed.
GameOverSettlement::Outcome GameOverSettlement::rate(const GameType& gameType, const Stage& stage,
    const GamePlay& gamePlay)
{
    Outcome outcome;
    outcome.passed = stageCountsAsPassed(stage, gamePlay);
    // A pass by the play count alone earns no stars, and neither does a failure.
    if (outcome.passed && gamePlay.Passed)
        outcome.stars = howManyStarsDidPlayerAchieveForStage(gameType, stage, gamePlay);
    return outcome;
}

GameOverSettlement::Outcome GameOverSettlement::settleSteps(GameStatistic& statistic, const GamePlay& gamePlay,
    const GameType& gameType, const Level& level, Stage& stage)
{
    Outcome outcome = rate(gameType, stage, gamePlay);
    // Cars are worked out from the achievements found here, so this call has to come first.
    outcome.achievements = processAnyAchievementsWhichPlayerHasJustUnlocked(statistic, gamePlay);
    outcome.cars = processAnyCarsWhichPlayerHasJustUnlocked(outcome.achievements);
    updateStageRecord(gameType, stage, gamePlay, outcome.stars, outcome.passed);
    if (outcome.passed) {
        // Runs even when recordResults is false, as does the stage update above: that flag holds
        // back only achievements, bonuses and cars.
        unlockNextStage(stage, level, gameType);
        outcome.nextStageUnlocked = true;
    }
    return outcome;
}

std::vector<GameOverSettlement::Achievement> GameOverSettlement::processAnyAchievementsWhichPlayerHasJustUnlocked(
    GameStatistic& statistic, const GamePlay& gamePlay)
{
    std::vector<Achievement> unlocked;
    // Only the reads and the rules are guarded. The writes further down stay outside the try so
    // that their exceptions reach inOneTransaction.
    try {
        std::vector<Achievement> owned = achievementRepository.GetPlayerAchievementsOnDevice();
        std::vector<Achievement> all = achievementRepository.GetAchievementsOnDevice();
        unlocked = rulesEngine.GetAchievementsJustUnlocked(statistic, gamePlay, all, owned);
    } catch (const std::exception&) {
        // Without the lists nothing can be known to be earned; the attempt unlocks nothing.
        return {};
    }
    if (!recordResults)
        return unlocked;

    // Recorded first, then paid: one write per achievement and one per bonus, as the rows
    // have always been written. Inside the settlement's transaction a refusal of either keeps
    // neither, so an achievement is never owned unpaid nor paid twice.
    for (const Achievement& achievement : unlocked) {
        achievementRepository.AddPlayerAchievementToDevice(achievement);
        if (achievement.BonusPercentage() == 0)
            continue;
        // The bonus is added as plain points, despite its name: a total of 1000 with a bonus of 50
        // becomes 1050, not 1500.
        statistic.SetCurrentTotalScore(statistic.CurrentTotalScore() + achievement.BonusPercentage());
        gameStatisticsRepository.AddOrUpdatePlayersStatisticsToDevice(statistic);
    }
    return unlocked;
}

std::vector<GameOverSettlement::CarInfo> GameOverSettlement::processAnyCarsWhichPlayerHasJustUnlocked(
    const std::vector<Achievement>& achievements)
{
    std::vector<CarInfo> cars;
    try {
        cars = rulesEngine.GetUnlockedCarsFromAchievementsJustUnlocked(achievements);
    } catch (const std::exception&) {
        return {};
    }
    if (!recordResults)
        return cars;
    // Taken by reference so that the returned cars also carry the unlocked flag.
    for (CarInfo& car : cars) {
        car.SetUnlocked(true);
        carRepository.UnlockCarOnDevice(car);
    }
    return cars;
}

int GameOverSettlement::howManyStarsDidPlayerAchieveForStage(const GameType& gameType, const Stage& stage,
    const GamePlay& gamePlay)
{
    // Reduces the attempt's value to float precision before comparing, so 12.3 is tested as about
    // 12.3000002.
    const auto throughFloat = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    // Tests the strictest limit first, which relies on the limits rising from three stars to one.
    // With 30, 40 and 50, a value of 40 earns two stars and 51 earns none.
    const auto lowerIsBetter = [&](double value) {
        if (value <= stage.ThreeStarThreshold())
            return 3;
        if (value <= stage.TwoStarThreshold())
            return 2;
        if (value <= stage.OneStarThreshold())
            return 1;
        return 0;
    };
    // Mirror image, with limits falling from three stars to one: with 30, 20 and 10, a value of 25
    // earns two stars.
    const auto higherIsBetter = [&](double value) {
        if (value >= stage.ThreeStarThreshold())
            return 3;
        if (value >= stage.TwoStarThreshold())
            return 2;
        if (value >= stage.OneStarThreshold())
            return 1;
        return 0;
    };
    switch (gameType) {
    case GameType::TimeTrial:
    // Demolition is rated by time, although updateStageRecord stores the number of people hit as
    // its value.
    case GameType::Demolition:
        return lowerIsBetter(throughFloat(gamePlay.TimePlayed));
    case GameType::BurnOut:
        return higherIsBetter(throughFloat(gamePlay.NumberOfDonuts));
    case GameType::Survival:
        return higherIsBetter(throughFloat(gamePlay.TimePlayed));
    default:
        return 0;
    }
}

bool GameOverSettlement::stageCountsAsPassed(const Stage& stage, const GamePlay& gamePlay)
{
    // With a maximum of 5, the fifth attempt passes the stage even if it failed. The play count
    // must therefore already include this attempt.
    return gamePlay.Passed || stage.NumberOfTimesPlayed() >= stage.MaxNumberOfTimesNeededToBePlayed();
}

void GameOverSettlement::updateStageRecord(const GameType& gameType, Stage& stage, const GamePlay& gamePlay, int stars,
    bool passed)
{
    // The actual value is that of the latest attempt, even if it is worse than the one before. The
    // rating below, by contrast, can only rise.
    switch (gameType) {
    case GameType::TimeTrial:
    case GameType::Survival:
        stage.SetActualValue(gamePlay.TimePlayed);
        break;
    case GameType::Demolition:
        stage.SetActualValue(gamePlay.NumberOfPeopleHit);
        break;
    case GameType::BurnOut:
        stage.SetActualValue(gamePlay.NumberOfDonuts);
        break;
    default:
        break;
    }
    if (stars > stage.Rating())
        stage.SetRating(stars);
    if (stars == 3)
        stage.SetThreeStarCompletionCount(stage.ThreeStarCompletionCount() + 1);
    if (passed && !stage.Unlocked())
        stage.SetUnlocked(true);
    levelRepository.UpdateStageOnDevice(stage);
}

void GameOverSettlement::unlockNextStage(const Stage& stage, const Level& level, const GameType& gameType)
{
    // The look-ups read a failure as "none" (the race then treats the level as completed).
    Stage next = levelRepository.GetNextStageForLevelOnDevice(stage, level, gameType);
    // An Id of 0 means that no stage follows. Any other result ends the method here, so a further
    // level opens only after the last stage of this one.
    if (next.Id() != 0) {
        if (!next.Unlocked()) {
            next.SetUnlocked(true);
            levelRepository.UpdateStageOnDevice(next);
        }
        return;
    }
    Level nextLevel = levelRepository.GetNextLevelOnDevice(level, gameType);
    if (nextLevel.Id() == 0)
        return;
    switch (gameType) {
    case GameType::TimeTrial: nextLevel.SetTimeTrialUnlocked(true); break;
    case GameType::Demolition: nextLevel.SetDemolitionUnlocked(true); break;
    case GameType::BurnOut: nextLevel.SetBurnOutUnlocked(true); break;
    case GameType::Survival: nextLevel.SetSurvivalUnlocked(true); break;
    default: break;
    }
    levelRepository.UpdateLevelOnDevice(nextLevel);
    // Passes the level just finished, not the one opened above, because unlockLevels checks for
    // the first car park.
    unlockLevels(level, gameType);
}

void GameOverSettlement::unlockLevels(const Level& level, const GameType& gameType)
{
    // Finishing the first car park opens the five others for the same game type. BurnOut is left
    // out and so advances one level at a time.
    if (level.Code() != CarPark1LevelCodes::LevelCode || gameType == GameType::BurnOut)
        return;
    for (const char* code : {CarPark2LevelCodes::LevelCode, CarPark3LevelCodes::LevelCode,
             CarPark4LevelCodes::LevelCode, CarPark5LevelCodes::LevelCode, CarPark6LevelCodes::LevelCode}) {
        const Level carPark = levelRepository.FindByCodeOnDevice(code);
        // A car park that isn't found is skipped, and the remaining ones are still opened.
        if (carPark.Id() != 0)
            levelRepository.UnlockLevelOnDevice(carPark, gameType);
    }
}
