/*
 * Keeps the player's statistics for each car in the CarStatistic table. StatisticRows supplies the
 * column list, the row reader and the counter binding, while this class adds the CarId key and the
 * choice between insert and update. A save first runs the public look-up, and the Id it returns
 * decides which statement is built.
 */
#include "data/Repository/ClientCarStatisticsRepository.h"

#include "data/Repository/StatisticRows.h"
#include "data/Utilities/SqlText.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::CarStatistic;
using Utilities::SqlText;

namespace {

const std::vector<std::string> CarStatisticColumns = StatisticRows::KeyedColumns("CarId");

} // namespace

CarStatistic ClientCarStatisticsRepository::PopulateStatistic(sqlite3pp::query::query_iterator row)
{
    return StatisticRows::ReadKeyed<CarStatistic>(row);
}

// The carId is not range-checked; it goes straight into the WHERE clause.
CarStatistic ClientCarStatisticsRepository::GetPlayerCarStatisticsForCarOnDevice(const int& carId)
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    return SelectSingle<CarStatistic>(*db,
        SqlText::Select("CarStatistic", CarStatisticColumns) + " WHERE " + SqlText::Equals("CarId"),
        [&carId](sqlite3pp::query& q) { q.bind(":CarId", carId); }, PopulateStatistic);
}

void ClientCarStatisticsRepository::AddOrUpdatePlayersStatisticsToDevice(const CarStatistic& statistic)
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    // Id 0 means that no row was found. With no row for car 7 the save inserts one; if the look-up
    // returns Id 3, row 3 is updated.
    const CarStatistic existing = GetPlayerCarStatisticsForCarOnDevice(statistic.CarId());
    // The row the look-up found is the one to update, whatever Id the record carries.
    const std::string sql = existing.Id() == 0
        ? SqlText::Insert("CarStatistic", WithoutId(CarStatisticColumns))
        : SqlText::Update("CarStatistic", StatisticRows::CounterColumns()) + " WHERE " + SqlText::Equals("Id");
    auto save = PrepareWrite(*db, sql.c_str());
    // Each statement has one parameter the other lacks: the insert needs the CarId, while the
    // update leaves that column alone and needs the row's Id.
    if (existing.Id() == 0)
        save->bind(":CarId", statistic.CarId());
    else
        save->bind(":Id", existing.Id());
    StatisticRows::BindCounters(*save, statistic);
    Execute(*db, *save);
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
