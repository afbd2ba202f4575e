/*
 * Checks the shared base of the repositories: its constructor checks, the test for an existing
 * file, row selection, writes and number cutting. ProbeRepository makes the protected members
 * callable, and the fixture creates a small Parent and Child database in a temporary folder for
 * them to work on. A read goes from OpenConnection through a binder, which fills in the
 * parameters, to a populate function, which turns a row into a Row. Writes can fail while the
 * statement is prepared or while it is executed, and both stages are expected to throw
 * SqlException with SQLite's own message.
 */
#include "data/FileNotFoundException.h"
#include "data/Repository/ClientRepositoryBase.h"
#include "data/SqlException.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>


using namespace QuindleStudios::Vellum2d::Client;
using namespace QuindleStudios::Vellum2d::Client::Repository;

namespace {

// The default Id of 0 cannot be confused with a row of the fixture, whose ids start at 1.
// SelectSingle hands back such a default when nothing matches.
struct Row {
    int Id = 0;
    std::string Name;
};

// Opens the protected routine for the tests.
class ProbeRepository : public ClientRepositoryBase {
public:
    using ClientRepositoryBase::ClientRepositoryBase;
    using ClientRepositoryBase::AssertDatabaseExists;
    using ClientRepositoryBase::Execute;
    using ClientRepositoryBase::PrepareWrite;
    using ClientRepositoryBase::OpenConnection;
    using ClientRepositoryBase::Select;
    using ClientRepositoryBase::SelectSingle;
    using ClientRepositoryBase::TruncateToInt;
    const std::string& NotFoundMessage() const { return notFoundMessage; }

    // Reads columns by position, so a query used with it must select Id first and Name second.
    // Being static, it can be passed directly as the populate callback.
    static Row Populate(sqlite3pp::query::query_iterator row)
    {
        return Row{(*row).get<int>(0), (*row).get<std::string>(1)};
    }
};

class ClientRepositoryBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path must be set before the database is opened, which creates the file. The
        // connection is local and closes when set-up returns, so the tests begin with no
        // connection left open.
        path = folder.file("Database.db");
        sqlite3pp::database db(path.c_str());
        db.execute("CREATE TABLE Parent (Id INTEGER PRIMARY KEY, Name TEXT NOT NULL)");
        db.execute("CREATE TABLE Child (Id INTEGER PRIMARY KEY, ParentId INTEGER NOT NULL REFERENCES Parent(Id))");
        // The rows get ids 1 to 3. The names are chosen for the three outcomes of SelectSingle:
        // "one" matches once, "two" matches twice and any other name matches nothing.
        db.execute("INSERT INTO Parent (Name) VALUES ('one'), ('two'), ('two')");
    }

    // Returns the message of the constructor's exception so that it can be compared as text. The
    // path parameter hides the fixture's path, which lets a test pass an empty one.
    std::string InvalidArgument(const std::string& name, const std::string& path)
    {
        try {
            ProbeRepository repository(name, path);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        // Reached when the constructor accepts its arguments; the marker then turns up in the
        // failed comparison.
        return "<no exception>";
    }

    TempFolder folder;
    std::string path;
};

// The name is captured by value, so the binder does not depend on the caller's string, which is a
// temporary in calls such as BindName("none").
const ClientRepositoryBase::Binder BindName(const std::string& name)
{
    return [name](sqlite3pp::query& q) { q.bind(":Name", name); };
}

} // namespace

TEST_F(ClientRepositoryBaseTest, ConstructorChecksNameAndPath)
{
    EXPECT_EQ(InvalidArgument("Database.db", ""), "databasePath cannot be empty");
    // A name made only of spaces counts as empty.
    EXPECT_EQ(InvalidArgument("   ", path), "databaseName cannot be empty");
    const ProbeRepository repository("Database.db", path);
    EXPECT_EQ(repository.DatabaseName(), "Database.db");
    EXPECT_EQ(repository.DatabasePath(), path);
    EXPECT_EQ(repository.NotFoundMessage(), "Achievement does not exist");
    // The default constructor skips both checks and leaves the path empty, so that a repository
    // can be declared first and assigned later.
    const ProbeRepository empty;
    EXPECT_EQ(empty.DatabasePath(), "");
    EXPECT_EQ(empty.NotFoundMessage(), "Achievement does not exist");
}

TEST_F(ClientRepositoryBaseTest, AssignmentCopiesPathAndName)
{
    ProbeRepository target;
    // The file need not exist, since neither constructing nor assigning looks for it. That check
    // is left to AssertDatabaseExists.
    target = ProbeRepository("Other.db", "/elsewhere/Other.db");
    EXPECT_EQ(target.DatabaseName(), "Other.db");
    EXPECT_EQ(target.DatabasePath(), "/elsewhere/Other.db");
    EXPECT_EQ(target.NotFoundMessage(), "Achievement does not exist");
}

TEST_F(ClientRepositoryBaseTest, MissingDatabaseIsReportedAndNotCreated)
{
    const std::string missing = folder.file("Missing.db");
    const ProbeRepository repository("Missing.db", missing);
    try {
        repository.AssertDatabaseExists();
        FAIL() << "no exception";
    } catch (const FileNotFoundException& error) {
        EXPECT_EQ(error.Message, "Database has not been created: " + missing);
    }
    // The check itself must not leave an empty database behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_NO_THROW(ProbeRepository("Database.db", path).AssertDatabaseExists());
}

TEST_F(ClientRepositoryBaseTest, SelectReturnsRowsInTableOrder)
{
    const ProbeRepository repository("Database.db", path);
    auto db = repository.OpenConnection();
    // The binder does nothing because this query has no parameters, but one must still be passed.
    const auto rows = repository.Select<Row>(*db, "SELECT Id, Name FROM Parent",
        [](sqlite3pp::query&) {}, ProbeRepository::Populate);
    // Stops the test on a wrong size, because the lines below index the rows without a bounds
    // check.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Name, "one");
    EXPECT_EQ(rows[2].Id, 3);
    // A null binder becomes an empty std::function, and calling that throws bad_function_call.
    // Passing null is therefore no shortcut for "no parameters".
    EXPECT_THROW(repository.Select<Row>(*db, "SELECT Id, Name FROM Parent", nullptr, ProbeRepository::Populate),
        std::bad_function_call);
}

TEST_F(ClientRepositoryBaseTest, SelectSingleGivesDefaultOrOneRowOrFails)
{
    const ProbeRepository repository("Database.db", path);
    auto db = repository.OpenConnection();
    const std::string sql = "SELECT Id, Name FROM Parent WHERE Name = :Name";
    EXPECT_EQ(repository.SelectSingle<Row>(*db, sql, BindName("none"), ProbeRepository::Populate).Id, 0);
    EXPECT_EQ(repository.SelectSingle<Row>(*db, sql, BindName("one"), ProbeRepository::Populate).Id, 1);
    try {
        repository.SelectSingle<Row>(*db, sql, BindName("two"), ProbeRepository::Populate);
        FAIL() << "no exception";
    } catch (const SqlException& error) {
        EXPECT_EQ(error.Message, "Multiple records returned");
    }
}

TEST_F(ClientRepositoryBaseTest, RejectedWritesThrowSqliteMessage)
{
    const ProbeRepository repository("Database.db", path);
    auto db = repository.OpenConnection();
    struct Case { const char* sql; const char* message; };
    // One failing insert per kind of constraint: a null name, parent 99, which does not exist, and
    // id 1, which is already taken. SQLite checks foreign keys only where they are switched on, so
    // the second case also depends on how OpenConnection sets up the connection.
    const Case cases[] = {
        {"INSERT INTO Parent (Name) VALUES (NULL)", "NOT NULL constraint failed: Parent.Name"},
        {"INSERT INTO Child (ParentId) VALUES (99)", "FOREIGN KEY constraint failed"},
        {"INSERT INTO Parent (Id, Name) VALUES (1, 'again')", "UNIQUE constraint failed: Parent.Id"},
    };
    for (const auto& c : cases) {
        sqlite3pp::command cmd(*db, c.sql);
        try {
            ProbeRepository::Execute(*db, cmd);
            // ADD_FAILURE records the problem and lets the loop go on to the remaining cases,
            // where FAIL would leave the test.
            ADD_FAILURE() << "no exception for " << c.sql;
        } catch (const SqlException& error) {
            EXPECT_EQ(error.Message, c.message);
        }
    }
    // Parent 1 exists, so this insert must succeed on the same connection that has just refused
    // three others.
    sqlite3pp::command fine(*db, "INSERT INTO Child (ParentId) VALUES (1)");
    EXPECT_NO_THROW(ProbeRepository::Execute(*db, fine));
}

TEST_F(ClientRepositoryBaseTest, WritesToMissingTablesOrColumnsThrowSqliteMessage)
{
    const ProbeRepository repository("Database.db", path);
    auto db = repository.OpenConnection();
    struct Case { const char* sql; const char* message; };
    // SQLite looks up tables and columns while it compiles a statement, so these errors appear in
    // PrepareWrite, before there is anything to execute.
    const Case cases[] = {
        {"INSERT INTO Nowhere (a) VALUES (1)", "no such table: Nowhere"},
        {"INSERT INTO Parent (Missing) VALUES (1)", "table Parent has no column named Missing"},
    };
    for (const auto& c : cases) {
        try {
            ProbeRepository::PrepareWrite(*db, c.sql);
            ADD_FAILURE() << "no exception for " << c.sql;
        } catch (const SqlException& error) {
            EXPECT_EQ(error.Message, c.message);
        }
    }
}

TEST_F(ClientRepositoryBaseTest, BusyDatabaseRejectsWrites)
{
    sqlite3pp::database other(path.c_str());
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. The
    // repository's connection can still prepare its insert, but executing it must fail.
    ASSERT_EQ(other.execute("BEGIN IMMEDIATE"), SQLITE_OK);
    const ProbeRepository repository("Database.db", path);
    auto db = repository.OpenConnection();
    sqlite3pp::command cmd(*db, "INSERT INTO Parent (Name) VALUES ('x')");
    try {
        ProbeRepository::Execute(*db, cmd);
        FAIL() << "no exception";
    } catch (const SqlException& error) {
        EXPECT_EQ(error.Message, "database is locked");
    }
    other.execute("ROLLBACK");
}

TEST_F(ClientRepositoryBaseTest, TruncatesTowardsZeroInsideIntRange)
{
    EXPECT_EQ(ProbeRepository::TruncateToInt(59.9), 59);
    // Cutting goes towards zero, so -2.7 becomes -2 and not -3.
    EXPECT_EQ(ProbeRepository::TruncateToInt(-2.7), -2);
    // Converting a double outside the int range is undefined in C++, so such values must be
    // limited to the nearest end of the range before the cast.
    EXPECT_EQ(ProbeRepository::TruncateToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(ProbeRepository::TruncateToInt(-1e300), std::numeric_limits<int>::min());
    // NaN compares false with both limits, so a range check alone would not catch it. It has to
    // come out as 0.
    EXPECT_EQ(ProbeRepository::TruncateToInt(std::nan("")), 0);
}
