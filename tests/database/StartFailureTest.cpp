// Starts that fail: bad arguments, missing or broken scripts, a failure while seeding. None of
// them may leave a database behind that a later start would take for a finished one.

#include "tests/database/InitializerFixture.h"

#include "data/DatabaseInitializer.h"
#include "data/FileNotFoundException.h"
#include "data/SqlException.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using namespace QuindleStudios::Vellum2d::Client;

static_assert(std::has_virtual_destructor_v<IDatabaseInitializer>);

namespace {

class StartFailureTest : public InitializerFixture {
protected:
    std::string writeScript(const std::string& text) const { return folder.write("scripts/Script.sql", text); }

    // Initialize's exception message, or "" when it succeeded.
    template <typename Exception>
    static std::string FailureOf(IDatabaseInitializer& initializer, const std::string& path)
    {
        try {
            initializer.Initialize(path);
        } catch (const Exception& error) {
            return error.what();
        }
        return "";
    }

    // A genuine hot journal, as a write cut short leaves it: SQLite would play it back into a
    // database file of the matching name. Made on a scratch file that is then removed.
    void WriteHotJournal(const std::string& journalPath) const
    {
        const std::string scratch = folder.file("Scratch.db");
        SqliteFile::create(scratch, "CREATE TABLE T (Text TEXT);"
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                                    "INSERT INTO T SELECT printf('%0200d', i) FROM n;");
        {
            SqliteFile db(scratch);
            // A one-page cache makes the change spill into the file, with its journal on disk.
            db.execute("PRAGMA cache_size = 1; BEGIN; UPDATE T SET Text = 'changed';");
            std::filesystem::copy_file(scratch + "-journal", journalPath);
        } // closing rolls the change back and removes the scratch journal
        std::remove(scratch.c_str());
    }

    // Only what a failed start may leave: the folder the test made for its scripts.
    void ExpectNoDatabaseLeft() const
    {
        for (const std::string& name : filesInFolder())
            EXPECT_EQ(name, "scripts");
    }
};

// Records which tables the initializer checks, through the interface as it must call it.
class RecordingInitializer : public DatabaseInitializer {
public:
    using DatabaseInitializer::DatabaseInitializer;
    bool CheckIfTableExists(const std::string& databasePath, const std::string& name) override
    {
        checked.push_back(name);
        return DatabaseInitializer::CheckIfTableExists(databasePath, name);
    }
    std::vector<std::string> checked;
};

} // namespace

TEST_F(StartFailureTest, BlankConstructorArgumentsAreRefused)
{
    const auto refusal = [](const std::string& script, const std::string& name) -> std::string {
        try {
            DatabaseInitializer initializer(script, name);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_EQ(refusal(" ", "Database.db"), "scriptName cannot be empty");
    EXPECT_EQ(refusal(creationScript(), ""), "databaseName cannot be empty");
    EXPECT_EQ(refusal(creationScript(), "Database.db"), "");
}

TEST_F(StartFailureTest, ThePathMustEndWithTheDatabaseName)
{
    // A script that is not there stops every start that passes the name check.
    const std::string missingScript = folder.file("nowhere/DatabaseScript.sql");
    DatabaseInitializer initializer(missingScript, "Database.db");
    const std::string dir = folder.path();
    const struct {
        std::string path;
        bool passes;
    } cases[] = {
        {dir + "/Database.db", true},
        {dir + "//Database.db", true},
        {dir + "/MyDatabase.db", true}, // only the ending is compared
        {"Database.db", true},
        {dir + "/Database.db.bak", false},
        {dir + "/database.db", false},
        {dir + "/Database.db/", false},
        {dir + "/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string expected = c.passes ? "File " + missingScript
                                              : "Database Name: 'Database.db' not found in path: " + c.path;
        EXPECT_EQ(FailureOf<FileNotFoundException>(initializer, c.path), expected);
    }
    EXPECT_EQ(FailureOf<std::invalid_argument>(initializer, ""), "databasePath cannot be empty");
    EXPECT_EQ(FailureOf<std::invalid_argument>(initializer, "   "), "databasePath cannot be empty");
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(StartFailureTest, AMissingScriptFailsBeforeAnyFileExists)
{
    const std::string missingScript = folder.file("DatabaseScript.sql");
    DatabaseInitializer initializer(missingScript, "Database.db");

    EXPECT_EQ(FailureOf<FileNotFoundException>(initializer, databasePath), "File " + missingScript);
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(StartFailureTest, AScriptMissingATableFailsBeforeAnySeeding)
{
    RecordingInitializer initializer(
        writeScript("CREATE TABLE Car (Id INTEGER PRIMARY KEY);\n"
                    "CREATE TABLE Configuration (Id INTEGER PRIMARY KEY);\n"
                    "CREATE TABLE Achievement (Id INTEGER PRIMARY KEY);\n"),
        "Database.db");

    EXPECT_EQ(FailureOf<SqlException>(initializer, databasePath), "CrashReporttable not found");
    EXPECT_EQ(initializer.checked, (std::vector<std::string> {"Car", "Configuration", "CrashReport"}));
    ExpectNoDatabaseLeft();
}

TEST_F(StartFailureTest, AFailingScriptStatementIsReportedWithSqlitesMessage)
{
    DatabaseInitializer initializer(writeScript(readFile(creationScript()) + "\nCREATE TABLEX Broken (Id INTEGER);\n"),
        "Database.db");

    EXPECT_EQ(FailureOf<SqlException>(initializer, databasePath), "near \"TABLEX\": syntax error");
    ExpectNoDatabaseLeft();
}

TEST_F(StartFailureTest, RunSqlFileStopsAtTheFirstFailingStatement)
{
    DatabaseInitializer initializer(creationScript(), "Database.db");
    const std::string script = writeScript(";;\n CREATE TABLE A (Id INTEGER) ;\n\t;"
                                           "INSERT INTO Missing VALUES (1);"
                                           "CREATE TABLE B (Id INTEGER);\n");
    try {
        initializer.RunSqlFile(databasePath, script);
        ADD_FAILURE() << "the failing statement was not reported";
    } catch (const SqlException& error) {
        EXPECT_EQ(error.Message, "no such table: Missing");
    }
    // The statements before it ran, blank pieces included; none after it.
    EXPECT_EQ(SqliteFile(databasePath).tables(), std::vector<std::string> {"A"});
}

TEST_F(StartFailureTest, AFailureWhileSeedingLeavesNoDatabaseAndTheNextStartCompletes)
{
    // Every achievement has the same image, so the second achievement row is refused: the
    // very last part of the content fails after all the levels and cars were written.
    DatabaseInitializer broken(
        writeScript(readFile(creationScript()) + "\nCREATE UNIQUE INDEX OneImageEach ON Achievement (ImageUrl);\n"),
        "Database.db");
    EXPECT_THROW(broken.Initialize(databasePath), std::exception);
    ExpectNoDatabaseLeft();

    ASSERT_TRUE(DatabaseInitializer(creationScript(), "Database.db").Initialize(databasePath));
    ExpectCompleteContent(databasePath);
}

TEST_F(StartFailureTest, FilesLeftFromEarlierStartsAreNeverPlayedIntoTheNewDatabase)
{
    const std::string building = DatabaseInitializer::BuildingPathFor(databasePath);
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        // A start killed part-way: a half-written build and the hot journal of its last write.
        {"an unfinished build",
            [&] {
                SqliteFile::create(building, "CREATE TABLE Level (Id INTEGER PRIMARY KEY, Code TEXT);"
                                             "INSERT INTO Level (Code) VALUES ('STALE');");
                WriteHotJournal(building + "-journal");
            }},
        // A database removed while a write of it was unfinished: the journal stays behind, and
        // SQLite would roll it back into whatever file next takes the name.
        {"the journal of a removed database", [&] { WriteHotJournal(databasePath + "-journal"); }},
        // A zero-length file by the database's name, made outside the game: SQLite would open
        // it as a database without a single table.
        {"an empty file", [&] { folder.write("Database.db", ""); }},
        {"an empty file and a journal",
            [&] {
                folder.write("Database.db", "");
                WriteHotJournal(databasePath + "-journal");
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();

        ASSERT_TRUE(DatabaseInitializer(creationScript(), "Database.db").Initialize(databasePath));

        ExpectCompleteContent(databasePath);
        EXPECT_EQ(SqliteFile(databasePath).count("Level", "Code = 'STALE'"), 0);
        EXPECT_EQ(filesInFolder(), std::vector<std::string> {"Database.db"});
        std::remove(databasePath.c_str());
    }
}

TEST_F(StartFailureTest, AFileThatIsNotADatabaseIsNamedWithSqlitesReason)
{
    const std::string text = "these are someone's notes, not a database, written in the game's folder\n";
    folder.write("Database.db", text);

    DatabaseInitializer initializer(creationScript(), "Database.db");
    const std::string failure = FailureOf<SqlException>(initializer, databasePath);
    EXPECT_NE(failure.find(databasePath), std::string::npos) << failure;
    EXPECT_NE(failure.find("file is not a database"), std::string::npos) << failure;
    EXPECT_EQ(readFile(databasePath), text); // left as it was
}

TEST_F(StartFailureTest, IsUsedThroughItsInterface)
{
    std::unique_ptr<IDatabaseInitializer> initializer =
        std::make_unique<DatabaseInitializer>(creationScript(), "Database.db");
    EXPECT_TRUE(initializer->Initialize(databasePath));
    EXPECT_TRUE(initializer->DoesFileExist(databasePath));
    EXPECT_TRUE(initializer->CheckIfTableExists(databasePath, "Stage"));
}
