/*
 * Keeps the player's overall statistics in the GameStatistic table, read and written as one
 * record. Dates are stored as text and converted with the format from DateFormats in both
 * directions. A save looks up the existing record first, then inserts or updates, with
 * StatisticRows binding the counters and this class binding the dates, the online flag and the row
 * Id.
 */
#include "data/Repository/ClientGameStatisticsRepository.h"

#include "data/Repository/StatisticRows.h"
#include "data/Utilities/DateFormats.h"
#include "data/Utilities/SqlText.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::GameStatistic;
using Utilities::DateFormats;
using Utilities::DateTime;
using Utilities::SqlText;

namespace {

const std::vector<std::string> GameStatisticColumns = {"Id", "DateTimeUtcLastPlayed", "HighestScore",
    "CurrentTotalScore", "CurrentNumberOfLives", "CurrentLevel", "CurrentlyOnline", "DateTimeUtcLastLogin",
    "NumberOfGamesPlayed", "CurrentPoints", "TotalTimePlayed", "Revolutions", "NumberOfPeopleHit",
    "NumberOfTimesKilled", "NumberOfBurnOuts"};

} // namespace

// Reads by position in the order of GameStatisticColumns. The dates arrive as text and the online
// flag sits between the level and the last login, so neighbours in this chain are easy to
// misplace.
GameStatistic ClientGameStatisticsRepository::PopulateStatistic(sqlite3pp::query::query_iterator row)
{
    int id = 0;
    std::string lastPlayed, lastLogin;
    double highestScore = 0, currentTotalScore = 0, totalTimePlayed = 0;
    int lives = 0, level = 0, gamesPlayed = 0, points = 0, revolutions = 0, peopleHit = 0, timesKilled = 0,
        burnOuts = 0;
    bool online = false;
    (*row).getter() >> id >> lastPlayed >> highestScore >> currentTotalScore >> lives >> level >> online >> lastLogin
        >> gamesPlayed >> points >> totalTimePlayed >> revolutions >> peopleHit >> timesKilled >> burnOuts;
    // Must be the same format the save uses, since the text in the row is parsed with it. Changing
    // it affects rows that are already stored.
    const std::string format = DateFormats().Format();
    return GameStatistic(id, DateTime(lastPlayed, format), highestScore, currentTotalScore, lives, level, online,
        DateTime(lastLogin, format), gamesPlayed, points, totalTimePlayed, revolutions, peopleHit, timesKilled,
        burnOuts);
}

GameStatistic ClientGameStatisticsRepository::GetPlayerGameStatisticsOnDevice()
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    return SelectSingle<GameStatistic>(*db, SqlText::Select("GameStatistic", GameStatisticColumns), NoParameters,
        PopulateStatistic);
}

void ClientGameStatisticsRepository::AddOrUpdatePlayersStatisticsToDevice(const GameStatistic& statistic)
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    const GameStatistic existing = GetPlayerGameStatisticsOnDevice();
    // Both statements cover every column except Id. An update therefore replaces the whole record,
    // and the caller must pass complete totals, not just the values that changed or an increment.
    const std::vector<std::string> columns = WithoutId(GameStatisticColumns);
    // The row the look-up found is the one to update, whatever Id the record carries.
    const std::string sql = existing.Id() == 0
        ? SqlText::Insert("GameStatistic", columns)
        : SqlText::Update("GameStatistic", columns) + " WHERE " + SqlText::Equals("Id");
    auto save = PrepareWrite(*db, sql.c_str());
    const std::string format = DateFormats().Format();
    save->bind(":DateTimeUtcLastPlayed", statistic.DateTimeUtcLastPlayed().GetTimeAsString(format));
    save->bind(":CurrentlyOnline", FlagValue(statistic.CurrentlyOnline()));
    save->bind(":DateTimeUtcLastLogin", statistic.DateTimeUtcLastLogin().GetTimeAsString(format));
    StatisticRows::BindCounters(*save, statistic);
    // Only the update has an :Id parameter. If the look-up returned Id 1, row 1 is rewritten; with
    // Id 0 the insert runs without one.
    if (existing.Id() != 0)
        save->bind(":Id", existing.Id());
    Execute(*db, *save);
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
