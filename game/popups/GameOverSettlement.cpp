#include "game/popups/GameOverSettlement.h"

#include "codes/CarPark1LevelCodes.h"
#include "codes/CarPark2LevelCodes.h"
#include "codes/CarPark3LevelCodes.h"
#include "codes/CarPark4LevelCodes.h"
#include "codes/CarPark5LevelCodes.h"
#include "codes/CarPark6LevelCodes.h"

#include <exception>

using namespace QuindleStudios::Vellum2d::Client;

GameOverSettlement::GameOverSettlement(const std::string& databaseName, const std::string& databasePath,
    bool recordResults)
    : recordResults(recordResults)
    , levelRepository(databaseName, databasePath)
    , achievementRepository(databaseName, databasePath)
    , gameStatisticsRepository(databaseName, databasePath)
    , carRepository(databaseName, databasePath)
{
}

GameOverSettlement::Outcome GameOverSettlement::settle(GameStatistic& statistic, const GamePlay& gamePlay,
    const GameType& gameType, const Level& level, Stage& stage)
{
    Outcome outcome;
    outcome.achievements = processAnyAchievementsWhichPlayerHasJustUnlocked(statistic, gamePlay);
    outcome.cars = processAnyCarsWhichPlayerHasJustUnlocked(outcome.achievements);
    outcome.stars = howManyStarsDidPlayerAchieveForStage(gameType, stage, gamePlay);
    outcome.passed = stageCountsAsPassed(stage, gamePlay);
    if (outcome.passed && !gamePlay.Passed)
        outcome.stars = 0;
    if (outcome.passed) {
        updateStageRecord(gameType, stage, gamePlay, outcome.stars, true);
        unlockNextStage(stage, level, gameType);
        outcome.nextStageUnlocked = true;
    } else {
        outcome.stars = 0;
        updateStageRecord(gameType, stage, gamePlay, 0, false);
    }
    return outcome;
}

std::vector<GameOverSettlement::Achievement> GameOverSettlement::processAnyAchievementsWhichPlayerHasJustUnlocked(
    GameStatistic& statistic, const GamePlay& gamePlay)
{
    std::vector<Achievement> unlocked;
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

    for (const Achievement& achievement : unlocked) {
        try {
            achievementRepository.AddPlayerAchievementToDevice(achievement);
        } catch (const std::exception&) {
            continue; // not recorded, so not paid: it will be earned (and paid) again later
        }
        if (achievement.BonusPercentage() == 0)
            continue;
        const double before = statistic.CurrentTotalScore();
        statistic.SetCurrentTotalScore(before + achievement.BonusPercentage());
        try {
            gameStatisticsRepository.AddOrUpdatePlayersStatisticsToDevice(statistic);
        } catch (const std::exception&) {
            statistic.SetCurrentTotalScore(before);
        }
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
    for (CarInfo& car : cars) {
        car.SetUnlocked(true);
        try {
            carRepository.UnlockCarOnDevice(car);
        } catch (const std::exception&) {
        }
    }
    return cars;
}

int GameOverSettlement::howManyStarsDidPlayerAchieveForStage(const GameType& gameType, const Stage& stage,
    const GamePlay& gamePlay)
{
    const auto throughFloat = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    const auto lowerIsBetter = [&](double value) {
        if (value <= stage.ThreeStarThreshold())
            return 3;
        if (value <= stage.TwoStarThreshold())
            return 2;
        if (value <= stage.OneStarThreshold())
            return 1;
        return 0;
    };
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
    return gamePlay.Passed || stage.NumberOfTimesPlayed() >= stage.MaxNumberOfTimesNeededToBePlayed();
}

void GameOverSettlement::updateStageRecord(const GameType& gameType, Stage& stage, const GamePlay& gamePlay, int stars,
    bool passed)
{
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
    try {
        levelRepository.UpdateStageOnDevice(stage);
    } catch (const std::exception&) {
    }
}

void GameOverSettlement::unlockNextStage(const Stage& stage, const Level& level, const GameType& gameType)
{
    try {
        Stage next = levelRepository.GetNextStageForLevelOnDevice(stage, level, gameType);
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
        unlockLevels(level, gameType);
    } catch (const std::exception&) {
    }
}

void GameOverSettlement::unlockLevels(const Level& level, const GameType& gameType)
{
    if (level.Code() != CarPark1LevelCodes::LevelCode || gameType == GameType::BurnOut)
        return;
    try {
        for (const char* code : {CarPark2LevelCodes::LevelCode, CarPark3LevelCodes::LevelCode,
                 CarPark4LevelCodes::LevelCode, CarPark5LevelCodes::LevelCode, CarPark6LevelCodes::LevelCode}) {
            levelRepository.UnlockLevelOnDevice(levelRepository.FindByCodeOnDevice(code), gameType);
        }
    } catch (const std::exception&) {
    }
}
