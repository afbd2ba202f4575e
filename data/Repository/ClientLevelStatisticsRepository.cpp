#include "data/Repository/ClientLevelStatisticsRepository.h"

#include "data/Utilities/SqlText.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::LevelStatistic;
using Utilities::SqlText;

namespace {

const std::vector<std::string> LevelStatisticColumns = {"Id", "LevelId", "HighestScore", "CurrentTotalScore",
    "CurrentNumberOfLives", "CurrentLevel", "NumberOfGamesPlayed", "CurrentPoints", "TotalTimePlayed", "Revolutions",
    "NumberOfPeopleHit", "NumberOfTimesKilled", "NumberOfBurnOuts"};

// The counters an update writes: every column but Id and LevelId.
const std::vector<std::string> CounterColumns(LevelStatisticColumns.begin() + 2, LevelStatisticColumns.end());

} // namespace

LevelStatistic ClientLevelStatisticsRepository::PopulateStatistic(sqlite3pp::query::query_iterator row)
{
    int id = 0, levelId = 0;
    double highestScore = 0, currentTotalScore = 0, totalTimePlayed = 0;
    int lives = 0, level = 0, gamesPlayed = 0, points = 0, revolutions = 0, peopleHit = 0, timesKilled = 0,
        burnOuts = 0;
    (*row).getter() >> id >> levelId >> highestScore >> currentTotalScore >> lives >> level >> gamesPlayed >> points
        >> totalTimePlayed >> revolutions >> peopleHit >> timesKilled >> burnOuts;
    return LevelStatistic(id, levelId, highestScore, currentTotalScore, lives, level, gamesPlayed, points, totalTimePlayed,
        revolutions, peopleHit, timesKilled, burnOuts);
}

LevelStatistic ClientLevelStatisticsRepository::GetPlayerLevelStatisticsForLevelOnDevice(const int& levelId)
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    return SelectSingle<LevelStatistic>(*db,
        SqlText::Select("LevelStatistic", LevelStatisticColumns) + " WHERE " + SqlText::Equals("LevelId"),
        [&levelId](sqlite3pp::query& q) { q.bind(":LevelId", levelId); }, PopulateStatistic);
}

void ClientLevelStatisticsRepository::AddOrUpdatePlayersStatisticsToDevice(const LevelStatistic& statistic)
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    const LevelStatistic existing = GetPlayerLevelStatisticsForLevelOnDevice(statistic.LevelId());
    // The row the look-up found is the one to update, whatever Id the record carries.
    const std::string sql = existing.Id() == 0
        ? SqlText::Insert("LevelStatistic", WithoutId(LevelStatisticColumns))
        : SqlText::Update("LevelStatistic", CounterColumns) + " WHERE " + SqlText::Equals("Id");
    sqlite3pp::command save(*db, sql.c_str());
    if (existing.Id() == 0)
        save.bind(":LevelId", statistic.LevelId());
    else
        save.bind(":Id", existing.Id());
    save.bind(":HighestScore", statistic.HighestScore());
    save.bind(":CurrentTotalScore", statistic.CurrentTotalScore());
    save.bind(":CurrentNumberOfLives", static_cast<double>(statistic.CurrentNumberOfLives()));
    save.bind(":CurrentLevel", static_cast<double>(statistic.CurrentLevel()));
    save.bind(":NumberOfGamesPlayed", statistic.NumberOfGamesPlayed());
    save.bind(":CurrentPoints", static_cast<double>(statistic.CurrentPoints()));
    save.bind(":TotalTimePlayed", statistic.TotalTimePlayed());
    save.bind(":Revolutions", statistic.Revolutions());
    save.bind(":NumberOfPeopleHit", statistic.NumberOfPeopleHit());
    save.bind(":NumberOfTimesKilled", statistic.NumberOfTimesKilled());
    save.bind(":NumberOfBurnOuts", statistic.NumberOfBurnOuts());
    Execute(*db, save);
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
