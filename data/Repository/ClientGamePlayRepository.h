#pragma once

#include "data/Model/GamePlayInfo.h"
#include "data/Repository/ClientRepositoryBase.h"

#include <vector>

namespace QuindleStudios::Vellum2d::Client::Repository {

// Table GamePlay: the log of finished attempts.
class ClientGamePlayRepository : public ClientRepositoryBase {
public:
    using ClientRepositoryBase::ClientRepositoryBase;

    void SaveGamePlayToDevice(const Model::GamePlayInfo& info);
    // Every attempt in row-id order.
    std::vector<Model::GamePlayInfo> GetGamePlaysOnDevice();

private:
    static Model::GamePlayInfo PopulateGamePlay(sqlite3pp::query::query_iterator row);
};

} // namespace QuindleStudios::Vellum2d::Client::Repository
