#pragma once

#include "data/Model/Achievement.h"
#include "data/Repository/ClientRepositoryBase.h"

#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Repository {

// Table Achievement (every achievement the game knows) and table PlayerAchievement (the
// ones the player has earned).
class ClientAchievementRepository : public ClientRepositoryBase {
public:
    using ClientRepositoryBase::ClientRepositoryBase;

    // Every achievement in row-id order.
    std::vector<Model::Achievement> GetAchievementsOnDevice();
    // The earned achievements, one entry per PlayerAchievement row.
    std::vector<Model::Achievement> GetPlayerAchievementsOnDevice();
    Model::Achievement FindByCodeOnDevice(const std::string& code);
    Model::Achievement FindByIdOnDevice(const int& id);
    void SaveAchievementToDevice(const Model::Achievement& achievement);
    // Records the achievement as earned; SqlException "Achievement does not exist" when it
    // has no row. The schema allows one record per achievement: a second one is rejected.
    void AddPlayerAchievementToDevice(const Model::Achievement& achievement);

private:
    static Model::Achievement PopulateAchievement(sqlite3pp::query::query_iterator row);
};

} // namespace QuindleStudios::Vellum2d::Client::Repository
