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
#include "data/Repository/ClientUnitOfWork.h"
#include "game/race/AchievementRulesEngine.h"
#include "game/records/GamePlay.h"

#include <functional>
#include <string>
#include <vector>

// What follows in the database from a finished attempt, worked out once by the game-over
// popup: the achievements it earned and their coin bonus, the cars those give, the star
// rating, the stage's record and the next stage or level unlocked.
//
// The settlement is stored whole or not at all, in one transaction: when any of its writes
// is refused, nothing of it is kept, the records in hand stay the stored ones, and the
// outcome says so (no achievement, no car, no Next Stage), so the board never shows what the
// database does not hold. The reads that decide what was earned, when they fail, count as
// nothing earned. With `recordResults` false the achievements and cars are still worked out,
// but no achievement is recorded, no bonus paid and no car unlocked.
//
// The single steps below write through the settlement's repositories and throw when a write
// is refused; run them through inOneTransaction() to keep them whole.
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
        bool nextStageUnlocked = false;        // the unlock was stored (the Next Stage button shows)
        bool stored = false;                   // the settlement was kept in the database
    };

    GameOverSettlement(const std::string& databaseName, const std::string& databasePath, bool recordResults);
    // A settlement whose writes join the unit's transaction.
    GameOverSettlement(const QuindleStudios::Vellum2d::Client::Repository::ClientUnitOfWork& unit,
                       bool recordResults);

    // Achievements, cars, stars, the passed rule, the stage record and the unlocks, in that
    // order, in one transaction. Once stored, `statistic` holds the bonuses and `stage` the new
    // record; when anything is refused both stay as they were and `stored` is false.
    Outcome settle(GameStatistic& statistic, const GamePlay& gamePlay, const GameType& gameType, const Level& level,
                   Stage& stage);

    // Runs `steps` with a settlement joined to a transaction of its own: true when all they
    // wrote was stored, false (nothing kept) when a write or the commit failed.
    bool inOneTransaction(const std::function<void(GameOverSettlement&)>& steps) const;

    // The achievements the statistics have just earned, each recorded and its bonus (when not
    // 0) added to `statistic` and stored. Throws when a write is refused.
    std::vector<Achievement> processAnyAchievementsWhichPlayerHasJustUnlocked(GameStatistic& statistic,
                                                                              const GamePlay& gamePlay);
    // The cars the achievements give, each unlocked in the database. Throws when refused.
    std::vector<CarInfo> processAnyCarsWhichPlayerHasJustUnlocked(const std::vector<Achievement>& achievements);

    // The attempt's value (through single precision) against the stage's thresholds, from three
    // stars down: time trial and demolition by time (lower is better), survival by time and
    // burnout by donuts (higher is better); 0 for any other game type.
    static int howManyStarsDidPlayerAchieveForStage(const GameType& gameType, const Stage& stage,
                                                    const GamePlay& gamePlay);
    // Whether the stage counts as passed: by the attempt, or by the number of times played.
    static bool stageCountsAsPassed(const Stage& stage, const GamePlay& gamePlay);

    // This attempt's value, the best rating, the three-star count and the unlocked flag,
    // written to the stage. Throws when the write is refused.
    void updateStageRecord(const GameType& gameType, Stage& stage, const GamePlay& gamePlay, int stars, bool passed);
    // Opens the next stage of the level, or else the game type on the next level (and the
    // first car park's followers). A next stage or level that cannot be looked up counts as
    // none; a refused write throws.
    void unlockNextStage(const Stage& stage, const Level& level, const GameType& gameType);
    // Finishing the first car park (not in burnout) opens car parks 2 to 6 for the game type;
    // one missing from the database is passed over, a refused write throws.
    void unlockLevels(const Level& level, const GameType& gameType);

private:
    // The stars and the passed rule of an attempt, without the database.
    static Outcome rate(const GameType& gameType, const Stage& stage, const GamePlay& gamePlay);
    // The settlement's steps, in order, on the settlement's repositories.
    Outcome settleSteps(GameStatistic& statistic, const GamePlay& gamePlay, const GameType& gameType,
                        const Level& level, Stage& stage);

    bool recordResults;
    QuindleStudios::Vellum2d::Client::AchievementRulesEngine rulesEngine;
    QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository levelRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientAchievementRepository achievementRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientGameStatisticsRepository gameStatisticsRepository;
    QuindleStudios::Vellum2d::Client::Repository::ClientCarRepository carRepository;
};
