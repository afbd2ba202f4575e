#pragma once

#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Model/Stage.h"
#include "data/Repository/ClientRepositoryBase.h"

#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Repository {

// Tables Level (the arenas, the game types each offers and has unlocked) and Stage (the
// missions of each level per game type, with the player's results). Lists come in row-id
// order, which is the seed order the choosers show and "next" follows.
class ClientLevelRepository : public ClientRepositoryBase {
public:
    using ClientRepositoryBase::ClientRepositoryBase;

    std::vector<Model::Level> GetLevelsOnDevice();
    // The levels whose offering flag for the type is set; empty for an unknown type.
    std::vector<Model::Level> GetLevelsForGameTypeOnDevice(const Model::GameType& type);
    // The level after the given one among the type's levels; Id 0 after the last one and
    // whenever anything fails on the way.
    Model::Level GetNextLevelOnDevice(const Model::Level& level, const Model::GameType& type);
    Model::Level FindByCodeOnDevice(const std::string& code);
    Model::Level FindByIdOnDevice(const int& id);
    // Returns the new row's Id.
    int SaveLevelToDevice(const Model::Level& level);
    // Writes the four unlocked flags from the record, so it can lock as well.
    void UpdateLevelOnDevice(const Model::Level& level);
    // Sets the type's unlocked flag to 1; does nothing for the driving school or an unknown type.
    void UnlockLevelOnDevice(const Model::Level& level, const Model::GameType& type);

    Model::Stage FindStageByCodeOnDevice(const std::string& code);
    Model::Stage FindStageByIdOnDevice(const int& id);
    // PassRequirement is cut to a whole number before it is written.
    void SaveStageToDevice(const Model::Stage& stage);
    // Writes ActualValue, Unlocked, Rating, ThreeStarCompletionCount and NumberOfTimesPlayed.
    void UpdateStageOnDevice(const Model::Stage& stage);
    std::vector<Model::Stage> GetStagesForLevelOnDevice(const Model::Level& level, const Model::GameType& type);
    std::vector<Model::Stage> GetStagesForLevelOnDevice(const Model::Level& level);
    // The stage after the given one among the level's stages of the type; Id 0 after the
    // last one and whenever anything fails on the way.
    Model::Stage GetNextStageForLevelOnDevice(const Model::Stage& stage, const Model::Level& level,
        const Model::GameType& type);

private:
    static Model::Level PopulateLevel(sqlite3pp::query::query_iterator row);
    static Model::Stage PopulateStage(sqlite3pp::query::query_iterator row);
};

} // namespace QuindleStudios::Vellum2d::Client::Repository
