#pragma once

#include "data/Model/GameStatistic.h"
#include "data/Repository/ClientRepositoryBase.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

// Table GameStatistic: the player's overall statistics, one row, with the coin balance.
class ClientGameStatisticsRepository : public ClientRepositoryBase {
public:
    using ClientRepositoryBase::ClientRepositoryBase;

    // The default record (Id 0) while the table is empty.
    Model::GameStatistic GetPlayerGameStatisticsOnDevice();
    // Inserts the first row, or updates the row that is there.
    void AddOrUpdatePlayersStatisticsToDevice(const Model::GameStatistic& statistic);

private:
    static Model::GameStatistic PopulateStatistic(sqlite3pp::query::query_iterator row);
};

} // namespace QuindleStudios::Vellum2d::Client::Repository
