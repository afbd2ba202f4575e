#pragma once

#include "data/Model/Achievement.h"
#include "data/Model/CarInfo.h"
#include "data/Model/GameStatistic.h"
#include "data/Repository/ClientRepositoryBase.h"
#include "game/records/GamePlay.h"

#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client {

// One free car and the achievement that gives it.
struct AchievementToCarMapping {
    std::string CarCode;
    std::string AchievementCode;
};

// Decides, once a stage has ended, which achievements the player's lifetime statistics have
// just earned and which free cars those achievements give. The thresholds are the constant
// table AchievementThresholds; each of its five series of twelve is compared (>=) with one
// statistic: seconds played, donuts, people hit, games played, deaths. Codes compare exactly.
class AchievementRulesEngine {
public:
    AchievementRulesEngine();

    // The achievements of `all` (in its order) of the ordinary kind that `statistic` has
    // reached and that are not among `owned`. The statistics already include the finished
    // attempt, so the play itself is not consulted.
    std::vector<Model::Achievement> GetAchievementsJustUnlocked(const Model::GameStatistic& statistic,
        const Model::GamePlay& gamePlay, std::vector<Model::Achievement>& all,
        std::vector<Model::Achievement>& owned);

    // The car rows (read from the game's database) that the achievements give, in their
    // order; a mapped car without a row is left out. Repository errors propagate.
    std::vector<Model::CarInfo> GetUnlockedCarsFromAchievementsJustUnlocked(
        const std::vector<Model::Achievement>& achievements);

    // The code of the car the achievement gives, or "".
    std::string GetCarWhichPlayerCanGetForFreeWhenUnlockingAchievement(const std::string& achievementCode) const;
    // The code of the achievement that gives the car, or "".
    std::string GetAchievementCodeForCarWhichPlayerCanUnlock(const std::string& carCode) const;

    // One series each: appends `achievement` to `result` when its code is in the series and
    // the statistic has reached that entry's threshold.
    void processTotalTimePlayedRules(const Model::GameStatistic& statistic, const Model::Achievement& achievement,
        std::vector<Model::Achievement>& result) const;
    void processNumberOfDonutRules(const Model::GameStatistic& statistic, const Model::Achievement& achievement,
        std::vector<Model::Achievement>& result) const;
    void processNumberOfHitsRules(const Model::GameStatistic& statistic, const Model::Achievement& achievement,
        std::vector<Model::Achievement>& result) const;
    void processNumberOfGamesPlayedRules(const Model::GameStatistic& statistic,
        const Model::Achievement& achievement, std::vector<Model::Achievement>& result) const;
    void processNumberOfDeathsRules(const Model::GameStatistic& statistic, const Model::Achievement& achievement,
        std::vector<Model::Achievement>& result) const;

    const std::vector<AchievementToCarMapping>& carMappings() const { return achievementToCarMappings; }

private:
    Repository::ClientRepositoryBase repository;
    std::vector<AchievementToCarMapping> achievementToCarMappings;
};

} // namespace QuindleStudios::Vellum2d::Client
