#pragma once

#include "data/Model/InstalledVersion.h"
#include "data/Repository/ClientRepositoryBase.h"

#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Repository {

// Table InstalledVersion: the application versions that have run on the device.
class ClientInstalledVersionRepository : public ClientRepositoryBase {
public:
    using ClientRepositoryBase::ClientRepositoryBase;

    // Id 0 when the version never ran.
    Model::InstalledVersion GetInstalledVersionOnDevice(const std::string& appVersion);
    // Adds the version once; saving it again keeps its one row.
    void SaveOrCreateInstalledVersionOnDevice(const Model::InstalledVersion& appVersion);
    // Sorted by Id.
    std::vector<Model::InstalledVersion> GetInstalledVersionsOnDevice();

private:
    static Model::InstalledVersion PopulateInstalledVersion(sqlite3pp::query::query_iterator row);
};

} // namespace QuindleStudios::Vellum2d::Client::Repository
