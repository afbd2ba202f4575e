/*
 * Compares a player's running totals with a flat threshold table and turns the achievements
 * reached into free cars. GetAchievementsJustUnlocked filters the candidates and tries each
 * against five series; its result can then be passed to
 * GetUnlockedCarsFromAchievementsJustUnlocked, which maps codes to cars and reads their rows. Both
 * steps lean on positions in AchievementThresholds, so its order is part of the rules.
 */
#include "game/race/AchievementRulesEngine.h"

#include "data/AchievementThresholds.h"
#include "data/ApplicationConfiguration.h"
#include "data/Repository/ClientCarRepository.h"
#include "data/Utilities/Assert.h"
#include "codes/CurrentStoreAssetsCodes.h"

#include <cstddef>
#include <set>

namespace QuindleStudios::Vellum2d::Client {

namespace {

// Where each series of twelve starts in AchievementThresholds.
constexpr std::size_t SeriesLength = 12;
// Series number k, counted from 0, covers entries 12k to 12k + 11. The last one ends at 59, so the
// table needs at least 60 entries in this order.
constexpr std::size_t TotalTimePlayedSeries = 0;
constexpr std::size_t DonutSeries = 12;
constexpr std::size_t HitsSeries = 24;
constexpr std::size_t GamesPlayedSeries = 36;
constexpr std::size_t DeathsSeries = 48;

// Appends the achievement once for every entry of the series with its code whose threshold
// `reached` accepts.
template <class Reached>
void processSeries(std::size_t first, const Model::Achievement& achievement, std::vector<Model::Achievement>& result,
    Reached reached)
{
    // For the hits series this visits entries 24 to 35. The code is compared first, so `reached`
    // is asked only about thresholds that belong to this achievement.
    for (std::size_t i = first; i < first + SeriesLength; ++i) {
        const auto& entry = AchievementThresholds[i];
        if (achievement.Code() == entry.first && reached(entry.second))
            result.push_back(achievement);
    }
}

} // namespace

// The achievement codes are taken by position: 48 opens the deaths series, 24 and 25 are the first
// two of the hits series, and 12 opens the donut series. Reordering the table would silently
// change which achievement gives which car.
AchievementRulesEngine::AchievementRulesEngine()
    : achievementToCarMappings{
        {CurrentStoreAssetsCodes::AmericanCarExpansionPack1CodeCar1, AchievementThresholds[48].first},
        {CurrentStoreAssetsCodes::FreeCarCode3, AchievementThresholds[24].first},
        {CurrentStoreAssetsCodes::FreeCarCode4, AchievementThresholds[12].first},
        {CurrentStoreAssetsCodes::FreeCarCode5, AchievementThresholds[25].first},
    }
{
}

std::vector<Model::Achievement> AchievementRulesEngine::GetAchievementsJustUnlocked(
    const Model::GameStatistic& statistic, const Model::GamePlay&, std::vector<Model::Achievement>& all,
    std::vector<Model::Achievement>& owned)
{
    // Ownership is decided by Id, while the thresholds below are matched by code. The set spares a
    // scan of `owned` for each candidate.
    std::set<int> ownedIds;
    for (const Model::Achievement& achievement : owned)
        ownedIds.insert(achievement.Id());

    std::vector<Model::Achievement> result;
    for (const Model::Achievement& achievement : all) {
        if (achievement.Type() != Model::AchievementType::Ordinary || ownedIds.count(achievement.Id()) != 0)
            continue;
        // The achievement does not say which series it belongs to, so each one is tried; a code
        // found in none of them adds nothing.
        processTotalTimePlayedRules(statistic, achievement, result);
        processNumberOfDonutRules(statistic, achievement, result);
        processNumberOfHitsRules(statistic, achievement, result);
        processNumberOfGamesPlayedRules(statistic, achievement, result);
        processNumberOfDeathsRules(statistic, achievement, result);
    }
    return result;
}

std::vector<Model::CarInfo> AchievementRulesEngine::GetUnlockedCarsFromAchievementsJustUnlocked(
    const std::vector<Model::Achievement>& achievements)
{
    const std::string databaseName = ApplicationConfiguration::DatabaseName();
    const std::string databasePath = ApplicationConfiguration::PathToDatabase();
    Utilities::Assert::StringIsNotWhiteSpace(databaseName, "databaseName");
    Utilities::Assert::StringIsNotWhiteSpace(databasePath, "databasePath");
    // The repository is replaced on each call, so the cars come from the database configured at
    // that moment and the constructor needs no configuration.
    repository = Repository::ClientRepositoryBase(databaseName, databasePath);
    Repository::ClientCarRepository cars(repository.DatabaseName(), repository.DatabasePath());

    std::vector<Model::CarInfo> result;
    for (const Model::Achievement& achievement : achievements) {
        const std::string carCode = GetCarWhichPlayerCanGetForFreeWhenUnlockingAchievement(achievement.Code());
        // An empty code is the lookup's sign that this achievement gives no car, and the database
        // is not asked.
        if (carCode.empty())
            continue;
        const Model::CarInfo car = cars.GetCarByCodeOnDevice(carCode);
        // Id 0 marks a car that was not found.
        if (car.Id() != 0)
            result.push_back(car);
    }
    return result;
}

std::string AchievementRulesEngine::GetCarWhichPlayerCanGetForFreeWhenUnlockingAchievement(
    const std::string& achievementCode) const
{
    // The first match wins, so a second car mapped to the same achievement would not be returned.
    for (const AchievementToCarMapping& mapping : achievementToCarMappings) {
        if (mapping.AchievementCode == achievementCode)
            return mapping.CarCode;
    }
    return std::string();
}

std::string AchievementRulesEngine::GetAchievementCodeForCarWhichPlayerCanUnlock(const std::string& carCode) const
{
    // The same table read the other way round, again with the first match winning.
    for (const AchievementToCarMapping& mapping : achievementToCarMappings) {
        if (mapping.CarCode == carCode)
            return mapping.AchievementCode;
    }
    return std::string();
}

void AchievementRulesEngine::processTotalTimePlayedRules(const Model::GameStatistic& statistic,
    const Model::Achievement& achievement, std::vector<Model::Achievement>& result) const
{
    // The seconds keep their fraction: 59.9 does not reach a threshold of 60, while 60.0 does.
    processSeries(TotalTimePlayedSeries, achievement, result,
        [&](int threshold) { return statistic.TotalTimePlayed() >= static_cast<double>(threshold); });
}

void AchievementRulesEngine::processNumberOfDonutRules(const Model::GameStatistic& statistic,
    const Model::Achievement& achievement, std::vector<Model::Achievement>& result) const
{
    // AttemptRecorder adds each attempt's NumberOfDonuts to Revolutions, so this is a lifetime
    // total and not the best single attempt.
    processSeries(DonutSeries, achievement, result,
        [&](int threshold) { return statistic.Revolutions() >= threshold; });
}

void AchievementRulesEngine::processNumberOfHitsRules(const Model::GameStatistic& statistic,
    const Model::Achievement& achievement, std::vector<Model::Achievement>& result) const
{
    processSeries(HitsSeries, achievement, result,
        [&](int threshold) { return statistic.NumberOfPeopleHit() >= threshold; });
}

void AchievementRulesEngine::processNumberOfGamesPlayedRules(const Model::GameStatistic& statistic,
    const Model::Achievement& achievement, std::vector<Model::Achievement>& result) const
{
    // An attempt adds one here whether it was passed or not.
    processSeries(GamesPlayedSeries, achievement, result,
        [&](int threshold) { return statistic.NumberOfGamesPlayed() >= threshold; });
}

void AchievementRulesEngine::processNumberOfDeathsRules(const Model::GameStatistic& statistic,
    const Model::Achievement& achievement, std::vector<Model::Achievement>& result) const
{
    processSeries(DeathsSeries, achievement, result,
        [&](int threshold) { return statistic.NumberOfTimesKilled() >= threshold; });
}

} // namespace QuindleStudios::Vellum2d::Client
