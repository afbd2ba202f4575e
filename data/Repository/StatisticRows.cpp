/*
 * Builds the column name lists that the statistics SQL is made from, holding the counters once and
 * appending them after the key columns.
 */
#include "data/Repository/StatisticRows.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

std::vector<std::string> StatisticRows::KeyedColumns(const std::string& keyColumn)
{
    // Id has to stay first, because WithoutId drops the first entry for inserts.
    std::vector<std::string> columns = {"Id", keyColumn};
    const std::vector<std::string>& counters = CounterColumns();
    columns.insert(columns.end(), counters.begin(), counters.end());
    return columns;
}

const std::vector<std::string>& StatisticRows::CounterColumns()
{
    // ReadKeyed extracts the counters in this order, so moving one here means moving it there too.
    static const std::vector<std::string> counters = {"HighestScore", "CurrentTotalScore", "CurrentNumberOfLives",
        "CurrentLevel", "NumberOfGamesPlayed", "CurrentPoints", "TotalTimePlayed", "Revolutions", "NumberOfPeopleHit",
        "NumberOfTimesKilled", "NumberOfBurnOuts"};
    return counters;
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
