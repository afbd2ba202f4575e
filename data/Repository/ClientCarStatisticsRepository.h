#pragma once

#include "data/Model/CarStatistic.h"
#include "data/Repository/ClientRepositoryBase.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

// Table CarStatistic: the player's statistics per car, one row per car.
class ClientCarStatisticsRepository : public ClientRepositoryBase {
public:
    using ClientRepositoryBase::ClientRepositoryBase;

    // All zero (Id 0) when the car has no row yet.
    Model::CarStatistic GetPlayerCarStatisticsForCarOnDevice(const int& carId);
    // Inserts the car's first row, or updates its counters in the row that is there.
    void AddOrUpdatePlayersStatisticsToDevice(const Model::CarStatistic& statistic);

private:
    static Model::CarStatistic PopulateStatistic(sqlite3pp::query::query_iterator row);
};

} // namespace QuindleStudios::Vellum2d::Client::Repository
