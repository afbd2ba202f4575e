#pragma once

#include "data/sqlite3pp/command.h"
#include "data/sqlite3pp/query.h"

#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Repository {

// What the three statistics tables have in common: the same eleven counters, which the
// per-car and per-level tables keep after an Id and their key column. Shared here so the
// column lists, the row reading and the binding cannot drift apart between the tables.
class StatisticRows {
public:
    // "Id", keyColumn, then the counters in table order.
    static std::vector<std::string> KeyedColumns(const std::string& keyColumn);
    // The counters alone, in table order: what an update of a keyed row writes.
    static const std::vector<std::string>& CounterColumns();

    // Reads Id, key and the counters from the current row, in that order, into a record
    // whose constructor takes them in that order (CarStatistic, LevelStatistic).
    template <typename Statistic>
    static Statistic ReadKeyed(sqlite3pp::query::query_iterator row);

    // Binds the eleven counters of the record to their named parameters.
    template <typename Statistic>
    static void BindCounters(sqlite3pp::command& save, const Statistic& statistic);
};

template <typename Statistic>
Statistic StatisticRows::ReadKeyed(sqlite3pp::query::query_iterator row)
{
    int id = 0, key = 0;
    double highestScore = 0, currentTotalScore = 0, totalTimePlayed = 0;
    int lives = 0, level = 0, gamesPlayed = 0, points = 0, revolutions = 0, peopleHit = 0, timesKilled = 0,
        burnOuts = 0;
    (*row).getter() >> id >> key >> highestScore >> currentTotalScore >> lives >> level >> gamesPlayed >> points
        >> totalTimePlayed >> revolutions >> peopleHit >> timesKilled >> burnOuts;
    return Statistic(id, key, highestScore, currentTotalScore, lives, level, gamesPlayed, points, totalTimePlayed,
        revolutions, peopleHit, timesKilled, burnOuts);
}

template <typename Statistic>
void StatisticRows::BindCounters(sqlite3pp::command& save, const Statistic& statistic)
{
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
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
