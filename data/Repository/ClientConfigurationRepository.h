#pragma once

#include "data/Model/Configuration.h"
#include "data/Repository/ClientRepositoryBase.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

// Table Configuration: the player's settings, one row.
class ClientConfigurationRepository : public ClientRepositoryBase {
public:
    using ClientRepositoryBase::ClientRepositoryBase;

    // The default Configuration while the table is empty. A stored blank Language fails
    // ("language cannot be empty").
    Model::Configuration GetConfigurationOnDevice();
    // Inserts the settings row, or rewrites it.
    void SaveOrCreateConfigurationOnDevice(const Model::Configuration& configuration);

private:
    static Model::Configuration PopulateConfiguration(sqlite3pp::query::query_iterator row);
};

} // namespace QuindleStudios::Vellum2d::Client::Repository
