/*
 * Reads and writes level statistics by level id, with the column lists, row reading and counter
 * binding taken from StatisticRows. A save first looks the level up and lets the Id it finds, 0
 * for none, choose between an insert and an update.
 */
#include "data/Repository/ClientLevelStatisticsRepository.h"

#include "data/Repository/StatisticRows.h"
#include "data/Utilities/SqlText.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::LevelStatistic;
using Utilities::SqlText;

namespace {

// Built during static initialisation, which works across source files because the counter names
// live in a function-local static that is constructed on first use.
const std::vector<std::string> LevelStatisticColumns = StatisticRows::KeyedColumns("LevelId");

} // namespace

LevelStatistic ClientLevelStatisticsRepository::PopulateStatistic(sqlite3pp::query::query_iterator row)
{
    return StatisticRows::ReadKeyed<LevelStatistic>(row);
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
    // Two rows for the level would make this look-up throw before anything is written.
    const LevelStatistic existing = GetPlayerLevelStatisticsForLevelOnDevice(statistic.LevelId());
    // The row the look-up found is the one to update, whatever Id the record carries.
    const std::string sql = existing.Id() == 0
        ? SqlText::Insert("LevelStatistic", WithoutId(LevelStatisticColumns))
        : SqlText::Update("LevelStatistic", StatisticRows::CounterColumns()) + " WHERE " + SqlText::Equals("Id");
    auto save = PrepareWrite(*db, sql.c_str());
    // The insert has no :Id and the update no :LevelId, so only the parameter the chosen statement
    // contains is bound.
    if (existing.Id() == 0)
        save->bind(":LevelId", statistic.LevelId());
    else
        save->bind(":Id", existing.Id());
    StatisticRows::BindCounters(*save, statistic);
    Execute(*db, *save);
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
