// The table and column checks and the column creation that the start and the migration use.

#include "tests/database/InitializerFixture.h"

#include "data/DatabaseInitializer.h"
#include "data/FileNotFoundException.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace QuindleStudios::Vellum2d::Client;

namespace {

// Gives each test a file with one plainly named table and one whose name contains double quotes,
// so that the quoting of names is put to the test along with the lookup.
class SchemaChecksTest : public InitializerFixture {
protected:
    void SetUp() override
    {
        InitializerFixture::SetUp();
        // Two layers of escaping: the C++ text yields "Odd ""Name""" in SQL, where a doubled quote
        // stands for one, so the table is really called Odd "Name".
        SqliteFile::create(databasePath, "CREATE TABLE Configuration (Id INTEGER PRIMARY KEY, Language TEXT);"
                                         "CREATE TABLE \"Odd \"\"Name\"\"\" (Id INTEGER PRIMARY KEY);");
    }

    // Returns the message of the expected exception type. Another type passes through and fails
    // the test, and no exception gives an empty text, which matches none of the expected messages.
    template <typename Exception>
    static std::string FailureOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const Exception& error) {
            return error.what();
        }
        return "";
    }

    DatabaseInitializer initializer {creationScript(), "Database.db"};
};

} // namespace

TEST_F(SchemaChecksTest, FindsTablesByTheirExactName)
{
    EXPECT_TRUE(initializer.CheckIfTableExists(databasePath, "Configuration"));
    // The caller passes the bare name, without SQL escaping.
    EXPECT_TRUE(initializer.CheckIfTableExists(databasePath, "Odd \"Name\""));
    EXPECT_FALSE(initializer.CheckIfTableExists(databasePath, "Stage"));
    // A name is a name, never more SQL.
    EXPECT_FALSE(initializer.CheckIfTableExists(databasePath, "Configuration; DROP TABLE Configuration"));
    // If the name were pasted in unescaped, its quote would end the identifier and the rest would
    // become a comment, leaving a match on Configuration.
    EXPECT_FALSE(initializer.CheckIfTableExists(databasePath, "Configuration\" --"));
    // Both tables are still there, so the DROP TABLE text above was not run.
    EXPECT_EQ(SqliteFile(databasePath).tables(), (std::vector<std::string> {"Configuration", "Odd \"Name\""}));
}

TEST_F(SchemaChecksTest, FindsColumnsCaseSensitively)
{
    EXPECT_TRUE(initializer.CheckIfColumnExistsOnTable(databasePath, "Configuration", "Language"));
    // SQLite itself ignores case in column names, so this answer is stricter than a query would
    // be.
    EXPECT_FALSE(initializer.CheckIfColumnExistsOnTable(databasePath, "Configuration", "language"));
    EXPECT_FALSE(initializer.CheckIfColumnExistsOnTable(databasePath, "Configuration", "Vibrate"));
    // A missing table counts as a missing column and not as an error.
    EXPECT_FALSE(initializer.CheckIfColumnExistsOnTable(databasePath, "Missing", "Id"));
    EXPECT_TRUE(initializer.CheckIfColumnExistsOnTable(databasePath, "Odd \"Name\"", "Id"));
}

TEST_F(SchemaChecksTest, CreatesAColumnUnderExactlyTheGivenName)
{
    initializer.CreateColumnOnTable(databasePath, "Configuration", "Vibrate", "BOOLEAN NOT NULL DEFAULT 1");
    initializer.CreateColumnOnTable(databasePath, "Odd \"Name\"", "Also \"Odd\"", "TEXT");

    SqliteFile db(databasePath);
    EXPECT_EQ(db.columns("Configuration"), (std::vector<std::string> {"Id", "Language", "Vibrate"}));
    // The columns helper puts its argument between quotes unchanged, so here the test doubles the
    // inner quotes itself; the names that come back are unescaped.
    EXPECT_EQ(db.columns("Odd \"\"Name\"\""), (std::vector<std::string> {"Id", "Also \"Odd\""}));

    // Refused changes are swallowed: the column is already there, the table is not.
    EXPECT_NO_THROW(initializer.CreateColumnOnTable(databasePath, "Configuration", "Vibrate", "INTEGER"));
    EXPECT_NO_THROW(initializer.CreateColumnOnTable(databasePath, "Missing", "Vibrate", "INTEGER"));
    // Read through the connection opened before the refused calls; SQLite notices schema changes
    // made by other connections, so the list is current.
    EXPECT_EQ(db.columns("Configuration"), (std::vector<std::string> {"Id", "Language", "Vibrate"}));
}

TEST_F(SchemaChecksTest, BlankNamesAreRefused)
{
    const std::string& path = databasePath;
    // A single space counts as blank, just like an empty text.
    EXPECT_EQ(FailureOf<std::invalid_argument>([&] { initializer.CheckIfTableExists(path, " "); }),
        "name cannot be empty");
    EXPECT_EQ(FailureOf<std::invalid_argument>([&] { initializer.CheckIfColumnExistsOnTable(path, "", "Id"); }),
        "table cannot be empty");
    // The file has no Level table, yet the complaint is about the argument.
    EXPECT_EQ(FailureOf<std::invalid_argument>([&] { initializer.CheckIfColumnExistsOnTable(path, "Level", ""); }),
        "column cannot be empty");
    EXPECT_EQ(FailureOf<std::invalid_argument>([&] { initializer.CreateColumnOnTable(path, "", "A", "TEXT"); }),
        "table cannot be empty");
    EXPECT_EQ(FailureOf<std::invalid_argument>([&] { initializer.CreateColumnOnTable(path, "Level", " ", "TEXT"); }),
        "column cannot be empty");
    EXPECT_EQ(FailureOf<std::invalid_argument>([&] { initializer.CreateColumnOnTable(path, "Level", "A", ""); }),
        "type cannot be empty");
}

TEST_F(SchemaChecksTest, AMissingFileIsReportedAndNotCreated)
{
    const std::string missing = folder.file("Other.db");
    EXPECT_EQ(FailureOf<FileNotFoundException>([&] { initializer.CheckIfTableExists(missing, "Level"); }),
        "File " + missing);
    EXPECT_EQ(FailureOf<FileNotFoundException>([&] { initializer.CheckIfColumnExistsOnTable(missing, "A", "B"); }),
        "File " + missing);
    EXPECT_EQ(FailureOf<FileNotFoundException>([&] { initializer.CreateColumnOnTable(missing, "A", "B", "TEXT"); }),
        "File " + missing);
    // Opening with SQLite's create flag can leave an empty file behind, which a later start could
    // take for a database.
    EXPECT_FALSE(exists(missing));
}

TEST_F(SchemaChecksTest, AnUnreadableFileIsNoTable)
{
    // The file exists but lacks the SQLite header, so SQLite reports the error when it first reads
    // it. Unlike a missing file, this leads to false or to no effect, not to an exception.
    const std::string garbage = folder.write("Garbage.db", std::string(2048, 'g'));
    EXPECT_FALSE(initializer.CheckIfTableExists(garbage, "Level"));
    EXPECT_FALSE(initializer.CheckIfColumnExistsOnTable(garbage, "Level", "Id"));
    EXPECT_NO_THROW(initializer.CreateColumnOnTable(garbage, "Level", "Id", "TEXT"));
}
