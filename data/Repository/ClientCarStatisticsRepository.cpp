#include "data/Repository/ClientCarStatisticsRepository.h"

#include "data/Utilities/SqlText.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::CarStatistic;
using Utilities::SqlText;

namespace {

const std::vector<std::string> CarStatisticColumns = {"Id", "CarId", "HighestScore", "CurrentTotalScore",
    "CurrentNumberOfLives", "CurrentLevel", "NumberOfGamesPlayed", "CurrentPoints", "TotalTimePlayed", "Revolutions",
    "NumberOfPeopleHit", "NumberOfTimesKilled", "NumberOfBurnOuts"};

// The counters an update writes: every column but Id and CarId.
const std::vector<std::string> CounterColumns(CarStatisticColumns.begin() + 2, CarStatisticColumns.end());

} // namespace

CarStatistic ClientCarStatisticsRepository::PopulateStatistic(sqlite3pp::query::query_iterator row)
{
    int id = 0, carId = 0;
    double highestScore = 0, currentTotalScore = 0, totalTimePlayed = 0;
    int lives = 0, level = 0, gamesPlayed = 0, points = 0, revolutions = 0, peopleHit = 0, timesKilled = 0,
        burnOuts = 0;
    (*row).getter() >> id >> carId >> highestScore >> currentTotalScore >> lives >> level >> gamesPlayed >> points
        >> totalTimePlayed >> revolutions >> peopleHit >> timesKilled >> burnOuts;
    return CarStatistic(id, carId, highestScore, currentTotalScore, lives, level, gamesPlayed, points, totalTimePlayed,
        revolutions, peopleHit, timesKilled, burnOuts);
}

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
    const CarStatistic existing = GetPlayerCarStatisticsForCarOnDevice(statistic.CarId());
    // The row the look-up found is the one to update, whatever Id the record carries.
    const std::string sql = existing.Id() == 0
        ? SqlText::Insert("CarStatistic", WithoutId(CarStatisticColumns))
        : SqlText::Update("CarStatistic", CounterColumns) + " WHERE " + SqlText::Equals("Id");
    sqlite3pp::command save(*db, sql.c_str());
    if (existing.Id() == 0)
        save.bind(":CarId", statistic.CarId());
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
