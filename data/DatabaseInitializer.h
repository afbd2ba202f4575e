#pragma once

#include "data/IDatabaseInitializer.h"

#include <initializer_list>
#include <string>

namespace QuindleStudios::Vellum2d::Client {

namespace Repository {
class ClientLevelRepository;
}

// Creates the database from "DatabaseScript.sql" and fills in the game's content on the first
// start (recognised only by a missing or zero-length database file), then, at every start, makes sure of
// the InstalledVersion and Rating tables, records the running version and adds
// Configuration.Vibrate where it is missing.
//
// The first start builds the database under a temporary name beside the final one and moves
// it into place only once it is complete and on disk, so a start that fails or is killed
// leaves no database rather than a half-seeded one that later starts would accept.
class DatabaseInitializer : public IDatabaseInitializer {
public:
    // scriptName: full path of the creation script; databaseName: "Database.db".
    DatabaseInitializer(const std::string& scriptName, const std::string& databaseName);

    bool Initialize(const std::string& databasePath) override;
    void RunSqlFile(const std::string& databasePath, const std::string& scriptPath) override;
    bool CheckIfTableExists(const std::string& databasePath, const std::string& name) override;
    bool DoesFileExist(const std::string& path) override;

    // Throws SqlException "<table>table not found" when the table is missing.
    void AssertTableExists(const std::string& databasePath, const std::string& table);
    // Run "InstalledAppVersion.sql" or "Rating.sql" when their table is missing.
    void CreateVersionTableIfNonExistent(const std::string& databasePath);
    void CreateRatingTableIfNonExistent(const std::string& databasePath);
    // Adds a row for a version that has not run before, then applies the Vibrate migration,
    // both on the database at databasePath. Always true.
    bool UpdateCurrentlyInstalledVersion(const std::string& databasePath, const std::string& version);
    // Never fail outward once the file exists and the arguments are not blank.
    bool CheckIfColumnExistsOnTable(const std::string& databasePath, const std::string& table,
        const std::string& column);
    void CreateColumnOnTable(const std::string& databasePath, const std::string& table,
        const std::string& column, const std::string& type);

    // The level and stage content, written in this order on the first start.
    void createBurnoutSchoolLevels(Repository::ClientLevelRepository& repository);
    void createCarParkLevels(Repository::ClientLevelRepository& repository);
    void createRaceTrackLevels(Repository::ClientLevelRepository& repository);
    void createAirPortLevels(Repository::ClientLevelRepository& repository);
    void createServiceStationLevels(Repository::ClientLevelRepository& repository);
    void createResidentialLevels(Repository::ClientLevelRepository& repository);
    void createBasketBallLevels(Repository::ClientLevelRepository& repository);
    void createBaseBallLevel(Repository::ClientLevelRepository& repository);
    void createTrackAndFieldLevels(Repository::ClientLevelRepository& repository);
    void createCricketPitchLevels(Repository::ClientLevelRepository& repository);
    void createGolfFieldLevels(Repository::ClientLevelRepository& repository);
    void createNightClubLevels(Repository::ClientLevelRepository& repository);
    // The 31 cars and the 60 achievements.
    void createDefaultCars(const std::string& databaseName, const std::string& databasePath);
    void createDefaultAchievements(const std::string& databaseName, const std::string& databasePath);

    // Where the first start builds the database before moving it onto databasePath.
    static std::string BuildingPathFor(const std::string& databasePath);

private:
    // Steps of the first start, run on the file at buildingPath.
    void CreateAndSeed(const std::string& buildingPath);
    void SeedLevels(const std::string& buildingPath);

    // One mission of the seed; its number k is its position in its group, from 1.
    struct StageSeed {
        const char* code;
        double oneStarThreshold;
        double twoStarThreshold;
        double threeStarThreshold;
        const char* title = nullptr; // "Mission k" unless given
    };
    // Writes one level's stages of one game type, in mission order; only the first is open.
    void SaveStages(Repository::ClientLevelRepository& repository, int levelId, int typeId,
        std::initializer_list<StageSeed> stages);

    std::string scriptName;
    std::string databaseName;
    int maxNumberOfTimesNeededToBePlayed;
};

} // namespace QuindleStudios::Vellum2d::Client
