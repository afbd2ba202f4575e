// Starts after the first: nothing rewritten, versions recorded, the Vibrate migration.

#include "tests/database/InitializerFixture.h"

#include "data/ApplicationConfiguration.h"
#include "data/DatabaseInitializer.h"
#include "data/Repository/ClientInstalledVersionRepository.h"

#include <string>
#include <vector>

using namespace QuindleStudios::Vellum2d::Client;

namespace {

// Unlike FirstStartTest, SetUp starts nothing here: each test first makes its own file, by a real
// first start or from hand-written SQL, and then starts on it.
class LaterStartTest : public InitializerFixture {
protected:
    // Built before SetUp runs. The script path comes from a static function and needs no search
    // path; Initialize is called only in the test bodies, after SetUp has set one.
    DatabaseInitializer initializer {creationScript(), "Database.db"};

    // Opens the database anew on each call, so it shows what is stored in the file at that moment.
    std::vector<std::string> installedVersions() const
    {
        std::vector<std::string> versions;
        Repository::ClientInstalledVersionRepository repository("Database.db", databasePath);
        for (const auto& row : repository.GetInstalledVersionsOnDevice())
            versions.push_back(row.AppVersion());
        return versions;
    }
};

} // namespace

TEST_F(LaterStartTest, WithTheSameVersionWritesNothing)
{
    ASSERT_TRUE(initializer.Initialize(databasePath));
    // Holds the whole file as bytes, so even a write that leaves the rows unchanged is noticed.
    const std::string before = readFile(databasePath);

    // A new initializer, as in a new process: that nothing is written must follow from the file,
    // not from what the first object remembers.
    ASSERT_TRUE(DatabaseInitializer(creationScript(), "Database.db").Initialize(databasePath));

    // Not a byte changed: SQLite bumps the file's change counter on any write.
    EXPECT_EQ(readFile(databasePath), before);
    EXPECT_EQ(filesInFolder(), std::vector<std::string> {"Database.db"});
}

TEST_F(LaterStartTest, WithANewVersionAddsARowAndKeepsTheOld)
{
    ASSERT_TRUE(initializer.Initialize(databasePath));
    const std::string running = ApplicationConfiguration::ApplicationVersion();

    EXPECT_TRUE(initializer.UpdateCurrentlyInstalledVersion(databasePath, "9.9.9"));
    EXPECT_EQ(installedVersions(), (std::vector<std::string> {running, "9.9.9"}));

    EXPECT_TRUE(initializer.UpdateCurrentlyInstalledVersion(databasePath, "9.9.9"));
    // The running version is now recorded but is no longer the newest row. Comparing with the last
    // row alone would add it a second time.
    ASSERT_TRUE(initializer.Initialize(databasePath));
    EXPECT_EQ(installedVersions(), (std::vector<std::string> {running, "9.9.9"}));
}

TEST_F(LaterStartTest, NeverRebuildsAnExistingDatabase)
{
    // Whatever the file holds, a file that exists is not a first start.
    SqliteFile::create(databasePath, "CREATE TABLE Configuration (Id INTEGER PRIMARY KEY, Language TEXT NOT NULL)");

    ASSERT_TRUE(initializer.Initialize(databasePath));

    SqliteFile db(databasePath);
    // InstalledVersion and Rating are added to an existing file, but the remaining tables are not,
    // which shows that the creation script did not run.
    EXPECT_EQ(db.tables(), (std::vector<std::string> {"Configuration", "InstalledVersion", "Rating"}));
    EXPECT_EQ(installedVersions(), std::vector<std::string> {ApplicationConfiguration::ApplicationVersion()});
}

TEST_F(LaterStartTest, AddsVibrateWithOneInEveryExistingRow)
{
    // Two rows with different values, so the test sees that the new column is filled in both and
    // that neither row is mixed up or lost.
    SqliteFile::create(databasePath,
        "CREATE TABLE Configuration (Id INTEGER PRIMARY KEY, Volume REAL NOT NULL, Language TEXT NOT NULL);"
        "INSERT INTO Configuration (Volume, Language) VALUES (0.25, 'en-US');"
        "INSERT INTO Configuration (Volume, Language) VALUES (0.5, 'de-DE');");

    ASSERT_TRUE(initializer.Initialize(databasePath));

    SqliteFile db(databasePath);
    // SQLite appends an added column, so Vibrate comes last.
    EXPECT_EQ(db.columns("Configuration"), (std::vector<std::string> {"Id", "Volume", "Language", "Vibrate"}));
    EXPECT_EQ(db.column("SELECT Vibrate FROM Configuration ORDER BY Id"), (std::vector<std::string> {"1", "1"}));
    EXPECT_EQ(db.column("SELECT Language FROM Configuration ORDER BY Id"),
        (std::vector<std::string> {"en-US", "de-DE"}));

    // A column added once is found at the next start and left alone.
    const std::string before = readFile(databasePath);
    ASSERT_TRUE(initializer.Initialize(databasePath));
    // Equal bytes show that the second start neither altered the table nor set the values again.
    EXPECT_EQ(readFile(databasePath), before);
}

TEST_F(LaterStartTest, AColumnNamedInAnotherCaseDoesNotFailTheStart)
{
    // The look-up is case-sensitive, SQLite's names are not: the ALTER is refused, and
    // the refusal must not fail the start.
    SqliteFile::create(databasePath, "CREATE TABLE Configuration (Id INTEGER PRIMARY KEY, vibrate INTEGER);"
                                     "INSERT INTO Configuration (vibrate) VALUES (0);");

    ASSERT_TRUE(initializer.Initialize(databasePath));

    SqliteFile db(databasePath);
    EXPECT_EQ(db.columns("Configuration"), (std::vector<std::string> {"Id", "vibrate"}));
    // The stored 0 must survive: the refused ALTER may not be followed by anything that resets the
    // setting to 1.
    EXPECT_EQ(db.text("SELECT vibrate FROM Configuration"), "0");
}
