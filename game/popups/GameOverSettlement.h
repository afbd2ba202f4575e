#pragma once

#include "data/Model/Achievement.h"
#include "data/Model/CarInfo.h"
#include "data/Model/GameStatistic.h"
#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Model/Stage.h"
#include "data/Repository/ClientAchievementRepository.h"
#include "data/Repository/ClientCarRepository.h"
#include "data/Repository/ClientGameStatisticsRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "game/race/AchievementRulesEngine.h"
#include "game/records/GamePlay.h"

#include <string>
#include <vector>

// What follows in the database from a finished attempt, worked out once by the game-over
// popup: the achievements it earned and their coin bonus, the cars those give, the star
// rating, the stage's record and the next stage or level unlocked.
//
// Every write catches its own failure and goes on with the in-memory copies, so the board can
// always be shown; the reads that decide what was earned, when they fail, count as nothing
// earned. With `recordResults` false the achievements and cars are still worked out, but no
// achievement is recorded, no bonus paid and no car unlocked.
class GameOverSettlement {
public:
    using Achievement = QuindleStudios::Vellum2d::Client::Model::Achievement;
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    using GamePlay = QuindleStudios::Vellum2d::Client::Model::GamePlay;
    using GameStatistic = QuindleStudios::Vellum2d::Client::Model::GameStatistic;
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;

    // The whole settlement of one attempt.
    struct Outcome {
        std::vector<Achievement> achievements; // earned by this attempt
        std::vector<CarInfo> cars;             // given by those achievements
        int stars = 0;                         // 0 to 3
        bool passed = false;                   // passed, or played the stage's maximum number of times
        bool nextStageUnlocked = false;        // the unlock step ran (the Next Stage button shows)
    };

    GameOverSettlement(const std::string& databaseName, const std::string& databasePath, bool recordResults);

    // Achievements, cars, stars, the passed rule, the stage record and the unlocks, in that
    // order. `statistic` receives the bonuses; `stage` the new record.
    Outcome settle(GameStatistic& statistic, const GamePlay& gamePlay, const GameType& gameType, const Level& level,
                   Stage& stage);

    // The achievements the statistics have just earned. Each one is recorded first and its
    // bonus (when not 0) paid afterwards, so that a failed record can never pay twice; a
    // bonus whose write fails is taken back from `statistic`.
    std::vector<Achievement> processAnyAchievementsWhichPlayerHasJustUnlocked(GameStatistic& statistic,
                                                                              const GamePlay& gamePlay);
    // The cars the achievements give, each unlocked in the database.
    std::vector<CarInfo> processAnyCarsWhichPlayerHasJustUnlocked(const std::vector<Achievement>& achievements);

    // The attempt's value (through single precision) against the stage's thresholds, from three
    // stars down: time trial and demolition by time (lower is better), survival by time and
    // burnout by donuts (higher is better); 0 for any other game type.
    static int howManyStarsDidPlayerAchieveForStage(const GameType& gameType, const Stage& stage,
                                                    const GamePlay& gamePlay);
    // Whether the stage counts as passed: by the attempt, or by the number of times played.
    static bool stageCountsAsPassed(const Stage& stage, const GamePlay& gamePlay);

    // This attempt's value, the best rating, the three-star count and the unlocked flag,
    // written to the stage (a failed write keeps the in-memory record).
    void updateStageRecord(const GameType& gameType, Stage& stage, const GamePlay& gamePlay, int stars, bool passed);
    // Opens the next stage of the level, or else the game type on the next level (and the
    // first car park's followers). Failures are ignored.
    void unlockNextStage(const Stage& stage, const Level& level, const GameType& gameType);
    // Finishing the first car park (not in burnout) opens car parks 2 to 6 for the game type.
    void unlockLevels(const Level& level, const GameType& gameType);

private:
    bool recordResults;
    QuindleStudios::Vellum2d::Client::AchievementRulesEngine rulesEngine;
    QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository levelRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientAchievementRepository achievementRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository gameStatisticsRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientCarRepository carRepository;
};
