#include "data/DatabaseInitializer.h"

#include "data/ApplicationConfiguration.h"
#include "data/DurableFile.h"
#include "data/FileNotFoundException.h"
#include "data/Model/InstalledVersion.h"
#include "data/Repository/ClientInstalledVersionRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "data/SqlException.h"
#include "data/SqlScriptSplitter.h"
#include "data/UnsyncedBuildScope.h"
#include "data/Utilities/Assert.h"
#include "data/Utilities/SqlText.h"
#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/query.h"
#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

namespace QuindleStudios::Vellum2d::Client {

using Utilities::Assert;
using Utilities::SqlText;

namespace {

// The tables the creation script must make, checked in this order before any content is written.
const char* const RequiredTables[] = {
    "Car",
    "Configuration",
    "CrashReport",
    "Achievement",
    "Level",
    "PlayerAchievement",
    "GameStatistic",
    "CarStatistic",
    "LevelStatistic",
    "Stage",
};

bool EndsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The files SQLite may keep beside a database. SQLite plays a journal back into whatever file
// bears the matching name, so one that outlived its own database must never meet a new one.
void DiscardSideFiles(const std::string& path)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        std::remove((path + suffix).c_str());
}

// A database file with its side files, as an interrupted build may leave them.
void DiscardDatabaseFiles(const std::string& path)
{
    std::remove(path.c_str());
    DiscardSideFiles(path);
}

// A file with nothing in it (made by something other than the game) holds no database, though
// SQLite would open it as an empty one and every table would then be missing.
bool IsEmptyFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0 && !error;
}

} // namespace

DatabaseInitializer::DatabaseInitializer(const std::string& scriptName, const std::string& databaseName)
    : maxNumberOfTimesNeededToBePlayed(30)
{
    Assert::StringIsNotWhiteSpace(scriptName, "scriptName");
    Assert::StringIsNotWhiteSpace(databaseName, "databaseName");
    this->scriptName = scriptName;
    this->databaseName = databaseName;
}

std::string DatabaseInitializer::BuildingPathFor(const std::string& databasePath)
{
    return databasePath + UnsyncedBuildScope::BuildingSuffix;
}

bool DatabaseInitializer::Initialize(const std::string& databasePath)
{
    Assert::StringIsNotWhiteSpace(databasePath, "databasePath");
    if (!EndsWith(databasePath, databaseName))
        throw FileNotFoundException("Database Name: '" + databaseName + "' not found in path: " + databasePath);
    if (!DoesFileExist(scriptName))
        throw FileNotFoundException("File " + scriptName);

    // Only a missing or empty database file means a first start. The database is built and
    // seeded under another name and moved into place once complete and on disk: a start that
    // fails or is killed on the way leaves no database, and the next start begins again.
    if (!DoesFileExist(databasePath) || IsEmptyFile(databasePath)) {
        const std::string buildingPath = BuildingPathFor(databasePath);
        DiscardDatabaseFiles(buildingPath); // left by an earlier start that did not finish
        try {
            CreateAndSeed(buildingPath);
            // There is no database by the final name, so a journal beside it is left from one
            // that was removed; moved in beside it, the new database would be rolled back into
            // a corrupt one.
            DiscardSideFiles(databasePath);
            DurableFile::MoveOnto(buildingPath, databasePath);
        } catch (...) {
            DiscardDatabaseFiles(buildingPath);
            throw;
        }
    }

    CreateVersionTableIfNonExistent(databasePath);
    UpdateCurrentlyInstalledVersion(databasePath, ApplicationConfiguration::ApplicationVersion());
    CreateRatingTableIfNonExistent(databasePath);
    return true;
}

void DatabaseInitializer::CreateAndSeed(const std::string& buildingPath)
{
    // The file is thrown away unless finished, and MoveOnto flushes it once before it takes
    // the real name: its thousands of writes need not each wait for the disk.
    const UnsyncedBuildScope unsynced;
    RunSqlFile(buildingPath, scriptName);
    for (const char* table : RequiredTables)
        AssertTableExists(buildingPath, table);
    SeedLevels(buildingPath);
    createDefaultCars(databaseName, buildingPath);
    createDefaultAchievements(databaseName, buildingPath);
}

void DatabaseInitializer::SeedLevels(const std::string& buildingPath)
{
    Repository::ClientLevelRepository repository(databaseName, buildingPath);
    createBurnoutSchoolLevels(repository);
    createCarParkLevels(repository);
    createRaceTrackLevels(repository);
    createAirPortLevels(repository);
    createServiceStationLevels(repository);
    createResidentialLevels(repository);
    createBasketBallLevels(repository);
    createBaseBallLevel(repository);
    createTrackAndFieldLevels(repository);
    createCricketPitchLevels(repository);
    createGolfFieldLevels(repository);
    createNightClubLevels(repository);
}

void DatabaseInitializer::RunSqlFile(const std::string& databasePath, const std::string& scriptPath)
{
    // No foreign keys on this connection: the script may create the tables in any order.
    sqlite3pp::database database(databasePath.c_str());
    const std::string script = engine::FileUtils::getInstance()->readText(scriptPath);
    for (const std::string& statement : SqlScriptSplitter::Split(script)) {
        // A failing statement stops the script: a table it should have made or changed would
        // otherwise be missing without a word.
        if (database.execute(statement.c_str()) != SQLITE_OK)
            throw SqlException(database.error_description());
    }
}

bool DatabaseInitializer::CheckIfTableExists(const std::string& databasePath, const std::string& name)
{
    Assert::StringIsNotWhiteSpace(name, "name");
    if (!DoesFileExist(databasePath))
        throw FileNotFoundException("File " + databasePath);
    try {
        sqlite3pp::database database(databasePath.c_str());
        database.execute("PRAGMA foreign_keys = ON");
        // Preparing is enough: a missing table fails the prepare. Like every name joined into
        // SQL here, the name is quoted, so it can never end the statement or add another.
        sqlite3pp::query query(database, ("SELECT * FROM " + SqlText::QuoteIdentifier(name) + ";").c_str());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool DatabaseInitializer::DoesFileExist(const std::string& path)
{
    return engine::FileUtils::getInstance()->fileExists(path);
}

void DatabaseInitializer::AssertTableExists(const std::string& databasePath, const std::string& table)
{
    if (!CheckIfTableExists(databasePath, table))
        throw SqlException(table + "table not found");
}

void DatabaseInitializer::CreateVersionTableIfNonExistent(const std::string& databasePath)
{
    if (!CheckIfTableExists(databasePath, "InstalledVersion"))
        RunSqlFile(databasePath, engine::FileUtils::getInstance()->fullPathFor("InstalledAppVersion.sql"));
    AssertTableExists(databasePath, "InstalledVersion");
}

void DatabaseInitializer::CreateRatingTableIfNonExistent(const std::string& databasePath)
{
    if (!CheckIfTableExists(databasePath, "Rating"))
        RunSqlFile(databasePath, engine::FileUtils::getInstance()->fullPathFor("Rating.sql"));
    AssertTableExists(databasePath, "Rating");
}

bool DatabaseInitializer::UpdateCurrentlyInstalledVersion(const std::string& databasePath, const std::string& version)
{
    Repository::ClientInstalledVersionRepository repository(databaseName, databasePath);
    const Model::InstalledVersion installed = repository.GetInstalledVersionOnDevice(version);
    // One row per version that has ever run; the rows of earlier versions stay.
    if (installed.Id() == 0 || installed.AppVersion() != version)
        repository.SaveOrCreateInstalledVersionOnDevice(Model::InstalledVersion(0, version));

    // The one schema change since the first release.
    if (!CheckIfColumnExistsOnTable(databasePath, "Configuration", "Vibrate"))
        CreateColumnOnTable(databasePath, "Configuration", "Vibrate", "BOOLEAN NOT NULL DEFAULT 1");
    return true;
}

bool DatabaseInitializer::CheckIfColumnExistsOnTable(const std::string& databasePath, const std::string& table,
    const std::string& column)
{
    Assert::StringIsNotWhiteSpace(table, "table");
    Assert::StringIsNotWhiteSpace(column, "column");
    if (!DoesFileExist(databasePath))
        throw FileNotFoundException("File " + databasePath);
    try {
        sqlite3pp::database database(databasePath.c_str());
        database.execute("PRAGMA foreign_keys = ON");
        sqlite3pp::query query(database, ("PRAGMA table_info( " + SqlText::QuoteIdentifier(table) + ");").c_str());
        for (auto row = query.begin(); row != query.end(); ++row) {
            // Column 1 is the column's name; the names are compared exactly, case included.
            if ((*row).get<std::string>(1) == column)
                return true;
        }
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

void DatabaseInitializer::CreateColumnOnTable(const std::string& databasePath, const std::string& table,
    const std::string& column, const std::string& type)
{
    Assert::StringIsNotWhiteSpace(table, "table");
    Assert::StringIsNotWhiteSpace(column, "column");
    Assert::StringIsNotWhiteSpace(type, "type");
    if (!DoesFileExist(databasePath))
        throw FileNotFoundException("File " + databasePath);
    const std::string statement = "ALTER TABLE  " + SqlText::QuoteIdentifier(table) + " ADD COLUMN "
        + SqlText::QuoteIdentifier(column) + " " + type + ";";
    try {
        sqlite3pp::database database(databasePath.c_str());
        database.execute("PRAGMA foreign_keys = ON");
        // A failure leaves the table as it was; the next start checks and tries again.
        database.execute(statement.c_str());
    } catch (const std::exception&) {
    }
}

} // namespace QuindleStudios::Vellum2d::Client
