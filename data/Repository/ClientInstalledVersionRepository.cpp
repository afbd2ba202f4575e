/*
 * Records which application versions are known on the device, one row per version text in the
 * InstalledVersion table. Saving looks the version up by its text and then inserts or updates, so
 * repeated saves do not pile up rows. The statements are written out here, and both SELECTs list
 * Id before AppVersion because PopulateInstalledVersion reads by position.
 */
#include "data/Repository/ClientInstalledVersionRepository.h"

#include "data/Utilities/Assert.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::InstalledVersion;
using Utilities::Assert;

InstalledVersion ClientInstalledVersionRepository::PopulateInstalledVersion(sqlite3pp::query::query_iterator row)
{
    int id = 0;
    std::string appVersion;
    (*row).getter() >> id >> appVersion;
    return InstalledVersion(id, appVersion);
}

// Versions are compared as text, not as numbers, so "1.0" and "1.00" are two different versions.
InstalledVersion ClientInstalledVersionRepository::GetInstalledVersionOnDevice(const std::string& appVersion)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(appVersion, "appVersion");
    auto db = OpenConnection();
    return SelectSingle<InstalledVersion>(*db,
        "SELECT Id, AppVersion FROM InstalledVersion WHERE AppVersion = :AppVersion;",
        [&appVersion](sqlite3pp::query& q) { q.bind(":AppVersion", appVersion); }, PopulateInstalledVersion);
}

void ClientInstalledVersionRepository::SaveOrCreateInstalledVersionOnDevice(const InstalledVersion& appVersion)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(appVersion.AppVersion(), "appVersion.AppVersion()");
    auto db = OpenConnection();
    const InstalledVersion existing = GetInstalledVersionOnDevice(appVersion.AppVersion());
    // The first save of "2.1" finds Id 0 and inserts. The next one finds that row's Id and goes on
    // to the update.
    if (existing.Id() == 0) {
        sqlite3pp::command insert(*db, "INSERT INTO InstalledVersion (AppVersion ) VALUES (:AppVersion )");
        insert.bind(":AppVersion", appVersion.AppVersion());
        Execute(*db, insert);
        // Without this return a new version would go on to the update with Id 0.
        return;
    }
    // The row the look-up found is the one to update, whatever Id the record carries.
    sqlite3pp::command update(*db, "UPDATE InstalledVersion SET AppVersion = :AppVersion WHERE Id = :Id;");
    // This is the same text the row was found by, so the update does not turn the row into another
    // version.
    update.bind(":AppVersion", appVersion.AppVersion());
    update.bind(":Id", existing.Id());
    Execute(*db, update);
}

std::vector<InstalledVersion> ClientInstalledVersionRepository::GetInstalledVersionsOnDevice()
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    return Select<InstalledVersion>(*db, "SELECT Id, AppVersion FROM InstalledVersion ORDER BY Id;", NoParameters,
        PopulateInstalledVersion);
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
