#pragma once

#include "data/Model/LevelStatistic.h"
#include "data/Repository/ClientRepositoryBase.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

// Table LevelStatistic: the player's statistics per level, one row per level.
class ClientLevelStatisticsRepository : public ClientRepositoryBase {
public:
    using ClientRepositoryBase::ClientRepositoryBase;

    // All zero (Id 0) when the level has no row yet.
    Model::LevelStatistic GetPlayerLevelStatisticsForLevelOnDevice(const int& levelId);
    // Inserts the level's first row, or updates its counters in the row that is there.
    void AddOrUpdatePlayersStatisticsToDevice(const Model::LevelStatistic& statistic);

private:
    static Model::LevelStatistic PopulateStatistic(sqlite3pp::query::query_iterator row);
};

} // namespace QuindleStudios::Vellum2d::Client::Repository
