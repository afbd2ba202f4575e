/*
 * Exercises the SQLite wrapper against a real database file: opening, preparing, binding,
 * stepping, transactions, hooks, user-defined SQL functions and attaching. The fixture creates
 * table T before each test, so the first generated row id is 1 and a count covers only that test's
 * inserts. Two error styles are pinned here: opening a database, preparing a statement and
 * stepping a query throw database_error, while running a command or calling execute returns an
 * SQLite code. Tests usually write through one statement, then read the result back through a
 * separate query on the same connection.
 */
#include "data/sqlite3pp/sqlite3pp.h"
#include "data/sqlite3pp/sqlite3ppext.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace sqlite3pp;

namespace {

class Sqlite3ppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<database>(folder.file("test.db").c_str());
        // There is no IF NOT EXISTS, so a leftover file that already held T would fail here. A
        // fatal failure in SetUp also keeps the test body from running.
        ASSERT_EQ(db->execute("CREATE TABLE T (Id INTEGER PRIMARY KEY, Name TEXT NOT NULL UNIQUE, Value REAL, Note TEXT)"),
            SQLITE_OK);
    }

    int Count()
    {
        // COUNT(*) yields one row even for an empty table, so begin() can be dereferenced without
        // comparing it with end().
        query q(*db, "SELECT COUNT(*) FROM T");
        return (*q.begin()).get<int>(0);
    }

    // Declared before db because members are destroyed in reverse order: the connection closes
    // while the folder holding its file still exists.
    TempFolder folder;
    std::unique_ptr<database> db;
};

} // namespace

TEST_F(Sqlite3ppTest, ConnectingToAnImpossiblePathThrows)
{
    try {
        // SQLite creates a missing file but not missing parent folders, so opening fails and the
        // constructor throws.
        database broken(folder.file("missing/folder/x.db").c_str());
        FAIL() << "no exception";
    } catch (const database_error& error) {
        EXPECT_EQ(std::string(error.what()),
            "can't connect database \"" + folder.file("missing/folder/x.db") + "\": unable to open database file");
    }
    // A default-constructed database has no connection. Disconnecting it still succeeds, and
    // executing on it returns an error code rather than throwing.
    database closed;
    EXPECT_EQ(closed.disconnect(), SQLITE_OK);
    EXPECT_NE(closed.execute("SELECT 1"), SQLITE_OK);
}

TEST_F(Sqlite3ppTest, AnErrorAboutTheFileNamesTheFile)
{
    const std::string notes = folder.file("notes.db");
    std::ofstream(notes) << "plain text, long enough to be taken for a database header by nobody\n";
    // SQLite reads the file header only when a statement first needs it, so opening succeeds here
    // and the error surfaces when the query is prepared.
    database other(notes.c_str());
    try {
        query q(other, "SELECT * FROM sqlite_master");
        FAIL() << "no exception";
    } catch (const database_error& error) {
        EXPECT_EQ(std::string(error.what()), "database \"" + notes + "\": file is not a database");
    }
    // Errors about the SQL keep SQLite's own words.
    EXPECT_NE(db->execute("SELECT * FROM Nowhere"), SQLITE_OK);
    EXPECT_EQ(db->error_description(), "no such table: Nowhere");
}

TEST_F(Sqlite3ppTest, QueryWithoutRowsStartsAtTheEnd)
{
    query q(*db, "SELECT Id FROM T");
    // With no row to show, begin() already equals end(). The column details below come from the
    // prepared statement, so they are available without any row.
    EXPECT_TRUE(q.begin() == q.end());
    EXPECT_EQ(q.column_count(), 1);
    EXPECT_STREQ(q.column_name(0), "Id");
    EXPECT_STREQ(q.column_decltype(0), "INTEGER");
}

TEST_F(Sqlite3ppTest, CommandReportsCodesAndNeverThrows)
{
    command insert(*db, "INSERT INTO T (Name, Value) VALUES (:Name, :Value)");
    EXPECT_EQ(insert.bind(":Name", std::string("one")), SQLITE_OK);
    EXPECT_EQ(insert.bind(":Value", 1.5), SQLITE_OK);
    EXPECT_EQ(insert.execute(), SQLITE_OK);
    EXPECT_EQ(db->last_insert_rowid(), 1);

    // Resetting makes the statement runnable again but keeps its bound values, so the next execute
    // tries to insert "one" a second time.
    EXPECT_EQ(insert.reset(), SQLITE_OK);
    EXPECT_NE(insert.execute(), SQLITE_OK);  // the same Name again violates UNIQUE
    // Here reset hands back the error of the run before it; a code other than SQLITE_OK does not
    // mean that the reset itself failed.
    EXPECT_EQ(insert.reset(), SQLITE_CONSTRAINT);
    // The message is read before Count() runs, because later calls on the same connection can
    // replace it.
    EXPECT_NE(std::string(db->error_msg()).find("UNIQUE constraint failed: T.Name"), std::string::npos);
    EXPECT_EQ(Count(), 1);
}

TEST_F(Sqlite3ppTest, PreparingAgainstAMissingTableThrowsSqliteMessage)
{
    try {
        query q(*db, "SELECT * FROM Nowhere");
        FAIL() << "no exception";
    } catch (const database_error& error) {
        EXPECT_EQ(std::string(error.what()), "no such table: Nowhere");
    }
    // Column names are resolved while preparing, so a command throws from its constructor too,
    // although running one reports codes.
    EXPECT_THROW(command(*db, "INSERT INTO T (Missing) VALUES (1)"), database_error);
}

TEST_F(Sqlite3ppTest, FailedQueryStepThrowsWithTheSpecificMessage)
{
    // The expression is the smallest 64-bit integer, whose absolute value is one more than the
    // largest. The statement prepares without error and fails only when begin() takes the first
    // step.
    query q(*db, "SELECT abs(-9223372036854775807 - 1)");
    try {
        q.begin();
        FAIL() << "no exception";
    } catch (const database_error& error) {
        EXPECT_EQ(std::string(error.what()), "integer overflow");
    }
}

TEST_F(Sqlite3ppTest, UnknownBindNameChangesNothing)
{
    command insert(*db, "INSERT INTO T (Name) VALUES (:Name)");
    // A name the statement does not contain yields SQLITE_RANGE and leaves the statement usable,
    // as the bind and insert that follow show.
    EXPECT_EQ(insert.bind(":Nope", 5), SQLITE_RANGE);
    EXPECT_EQ(insert.bind(":Name", std::string("kept")), SQLITE_OK);
    EXPECT_EQ(insert.execute(), SQLITE_OK);
    query q(*db, "SELECT Name FROM T");
    EXPECT_EQ((*q.begin()).get<std::string>(0), "kept");
}

TEST_F(Sqlite3ppTest, EmptySqlPreparesNothingAndReportsMisuse)
{
    // Preparing empty text is no error in SQLite but gives no statement, so construction does not
    // throw and each later use reports SQLITE_MISUSE.
    command nothing(*db, "");
    EXPECT_EQ(nothing.bind(":Name", 1), SQLITE_MISUSE);
    EXPECT_EQ(nothing.bind(1, 1), SQLITE_MISUSE);
    EXPECT_EQ(nothing.execute(), SQLITE_MISUSE);
    EXPECT_EQ(Count(), 0);
}

TEST_F(Sqlite3ppTest, BoundTextIsCopied)
{
    command insert(*db, "INSERT INTO T (Name) VALUES (:Name)");
    {
        std::string temporary(40, 'q');
        insert.bind(":Name", temporary);
        // Overwrites the source after binding, and the scope then ends its lifetime. A statement
        // that kept only a pointer would insert z's or read freed memory; the q's prove it holds
        // its own copy.
        temporary.assign(40, 'z');
    }
    EXPECT_EQ(insert.execute(), SQLITE_OK);
    query q(*db, "SELECT Name FROM T");
    EXPECT_EQ((*q.begin()).get<std::string>(0), std::string(40, 'q'));
}

TEST_F(Sqlite3ppTest, ExecutefQuotesText)
{
    // %q doubles single quotes, so the SQL contains 'O''Brien' and the stored text has one quote
    // again. The surrounding quotes must be written in the format.
    EXPECT_EQ(db->executef("INSERT INTO T (Name) VALUES ('%q')", "O'Brien"), SQLITE_OK);
    query q(*db, "SELECT Name FROM T");
    EXPECT_EQ((*q.begin()).get<std::string>(0), "O'Brien");
}

TEST_F(Sqlite3ppTest, ReadsEveryTypeAndNull)
{
    ASSERT_EQ(db->execute("INSERT INTO T (Name, Value, Note) VALUES ('a', 2.5, NULL)"), SQLITE_OK);
    // 7000000000 is above the 32-bit limit of 2147483647, so it shows whether the 64-bit read
    // loses bits. The trailing 0 and 3 are there for the bool reads.
    query q(*db, "SELECT Id, Name, Value, Note, 7000000000, 0, 3 FROM T");
    auto row = *q.begin();
    EXPECT_EQ(row.data_count(), 7);
    EXPECT_EQ(row.column_type(3), SQLITE_NULL);
    EXPECT_EQ(row.get<const char*>(3), nullptr);
    // A null pointer can stand for NULL, but std::string has no such state, so this read throws
    // instead of passing NULL off as empty text.
    EXPECT_THROW(row.get<std::string>(3), std::logic_error);
    EXPECT_EQ(row.get<long long int>(4), 7000000000LL);

    int id = 0;
    std::string name;
    double value = 0;
    // The starting values from here on differ from the expected ones, so a variable that the
    // getter skipped would fail its check.
    const char* note = "x";
    long long int big = 0;
    bool no = true, yes = false;
    // Each >> takes the next column from the left, so the variables must follow the order of the
    // SELECT list.
    row.getter() >> id >> name >> value >> note >> big >> no >> yes;
    EXPECT_EQ(id, 1);
    EXPECT_EQ(name, "a");
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_EQ(note, nullptr);
    EXPECT_EQ(big, 7000000000LL);
    EXPECT_FALSE(no);
    EXPECT_TRUE(yes);
}

TEST_F(Sqlite3ppTest, IteratesRowsInOrder)
{
    command insert(*db, "INSERT INTO T (Name) VALUES (?)");
    for (const char* name : {"c", "a", "b"}) {
        insert.binder() << name;
        ASSERT_EQ(insert.execute(), SQLITE_OK);
        // SQLite refuses to bind to a statement that has been stepped and not reset, so the next
        // pass depends on this call.
        insert.reset();
    }
    // Name alone would be read from its UNIQUE index, in name order; with Note it is read
    // from the table, in row-id order.
    query q(*db, "SELECT Name, Note FROM T");
    std::vector<std::string> names;
    for (auto row : q)
        names.push_back(row.get<std::string>(0));
    EXPECT_EQ(names, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(Sqlite3ppTest, PositionalBindsOfEveryKind)
{
    command insert(*db, "INSERT INTO T (Id, Name, Value, Note) VALUES (?, ?, ?, ?)");
    // Parameters are numbered from 1, whereas the result columns read elsewhere are numbered from
    // 0.
    EXPECT_EQ(insert.bind(1, 10LL), SQLITE_OK);
    EXPECT_EQ(insert.bind(2, "static", true), SQLITE_OK);
    EXPECT_EQ(insert.bind(3, 0.5), SQLITE_OK);
    EXPECT_EQ(insert.bind(4, null_type()), SQLITE_OK);
    EXPECT_EQ(insert.execute(), SQLITE_OK);
    command blob(*db, "INSERT INTO T (Name, Note) VALUES ('b', :Note)");
    const unsigned char bytes[] = {1, 2, 3};
    EXPECT_EQ(blob.bind(":Note", bytes, 3, false), SQLITE_OK);
    EXPECT_EQ(blob.execute(), SQLITE_OK);
    // For a BLOB, length() counts bytes, so 3 shows that the whole array arrived without needing a
    // terminator.
    query q(*db, "SELECT length(Note) FROM T WHERE Name = 'b'");
    EXPECT_EQ((*q.begin()).get<int>(0), 3);
}

TEST_F(Sqlite3ppTest, ExecuteAllRunsEveryStatement)
{
    // The newline after the last semicolon must not be taken for one more statement, which would
    // spoil the result code.
    command several(*db, "INSERT INTO T (Name) VALUES ('x'); INSERT INTO T (Name) VALUES ('y');\n");
    EXPECT_EQ(several.execute_all(), SQLITE_OK);
    EXPECT_EQ(Count(), 2);
    // 'z' goes in, 'x' breaks the UNIQUE rule and 'w' is not reached. No transaction surrounds the
    // batch, so 'z' stays and the count goes from 2 to 3.
    command failing(*db, "INSERT INTO T (Name) VALUES ('z'); INSERT INTO T (Name) VALUES ('x'); INSERT INTO T (Name) VALUES ('w')");
    EXPECT_NE(failing.execute_all(), SQLITE_OK);
    EXPECT_EQ(Count(), 3);
}

TEST_F(Sqlite3ppTest, TransactionsCommitRollBackAndRollBackWhenDropped)
{
    {
        transaction t(*db);
        db->execute("INSERT INTO T (Name) VALUES ('kept')");
        EXPECT_EQ(t.commit(), SQLITE_OK);
        // The first commit ended the transaction, so a second one has nothing to act on.
        EXPECT_EQ(t.commit(), SQLITE_MISUSE);
    }
    {
        transaction t(*db);
        db->execute("INSERT INTO T (Name) VALUES ('dropped')");
        EXPECT_EQ(t.rollback(), SQLITE_OK);
    }
    {
        // Neither commit() nor rollback() is called, so the destructor ends the transaction. With
        // false as second argument it rolls back; with true, as in the next block, it commits.
        transaction t(*db, false, true);
        db->execute("INSERT INTO T (Name) VALUES ('dropped too')");
    }
    {
        transaction t(*db, true);
        db->execute("INSERT INTO T (Name) VALUES ('committed on exit')");
    }
    EXPECT_EQ(Count(), 2);
}

TEST_F(Sqlite3ppTest, HooksAreCalledAndCanBeRemoved)
{
    std::vector<std::string> updates;
    int commits = 0;
    db->set_update_handler([&](int, const char*, const char* table, long long int rowid) {
        updates.push_back(std::string(table) + ":" + std::to_string(rowid));
    });
    // Returning 0 lets the commit go ahead; SQLite turns any other value into a rollback.
    db->set_commit_handler([&] { ++commits; return 0; });
    db->execute("INSERT INTO T (Name) VALUES ('a')");
    db->set_update_handler(nullptr);
    db->execute("INSERT INTO T (Name) VALUES ('b')");
    // The second insert came after the update handler was removed, so only row 1 is listed, while
    // the commit handler was still in place and counted both.
    EXPECT_EQ(updates, std::vector<std::string>{"T:1"});
    EXPECT_EQ(commits, 2);

    // SQLite consults the authorizer while preparing, so the DELETE is refused before it touches a
    // row.
    db->set_authorize_handler([](int action, const char*, const char*, const char*, const char*) {
        return action == SQLITE_DELETE ? SQLITE_DENY : SQLITE_OK;
    });
    EXPECT_NE(db->execute("DELETE FROM T"), SQLITE_OK);
    db->set_authorize_handler(nullptr);
    EXPECT_EQ(Count(), 2);
}

TEST_F(Sqlite3ppTest, FunctionsAndAggregates)
{
    ext::function functions(*db);
    EXPECT_EQ(functions.create("twice", [](ext::context& c) { c.result(c.get<int>(0) * 2); }, 1), SQLITE_OK);
    EXPECT_EQ(functions.create("shout", [](ext::context& c) { c.result(c.get<std::string>(0) + "!"); }, 1), SQLITE_OK);
    // The exception must not escape through SQLite's C code. It becomes the SQL error of the call,
    // and its text comes back in the database_error checked below.
    EXPECT_EQ(functions.create("fails", [](ext::context&) { throw std::runtime_error("bad input"); }, 0), SQLITE_OK);

    ext::aggregate aggregates(*db);
    // SQLite zero-fills this memory on first use and returns the same block for the rest of the
    // group, so the sum runs 0, 2, 7 and the final step reads it.
    EXPECT_EQ(aggregates.create("total",
        [](ext::context& c) { *static_cast<int*>(c.aggregate_data(sizeof(int))) += c.get<int>(0); },
        [](ext::context& c) { c.result(*static_cast<int*>(c.aggregate_data(sizeof(int)))); }, 1), SQLITE_OK);

    db->execute("INSERT INTO T (Name, Value) VALUES ('a', 2), ('b', 5)");
    query q(*db, "SELECT twice(21), shout('hey'), (SELECT total(Value) FROM T)");
    auto row = *q.begin();
    EXPECT_EQ(row.get<int>(0), 42);
    EXPECT_EQ(row.get<std::string>(1), "hey!");
    EXPECT_EQ(row.get<int>(2), 7);

    query failing(*db, "SELECT fails()");
    try {
        failing.begin();
        FAIL() << "no exception";
    } catch (const database_error& error) {
        EXPECT_EQ(std::string(error.what()), "bad input");
    }
}

TEST_F(Sqlite3ppTest, AttachAndConfigurationSwitches)
{
    const std::string other = folder.file("other.db");
    EXPECT_EQ(db->attach(other.c_str(), "other"), SQLITE_OK);
    // The name passed to attach is the schema prefix used in SQL. Writing a table makes sure the
    // file exists on disk for the check after detaching.
    EXPECT_EQ(db->execute("CREATE TABLE other.X (a)"), SQLITE_OK);
    EXPECT_EQ(db->detach("other"), SQLITE_OK);
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_EQ(db->enable_foreign_keys(true), SQLITE_OK);
    EXPECT_EQ(db->enable_triggers(true), SQLITE_OK);
    EXPECT_EQ(db->enable_extended_result_codes(true), SQLITE_OK);
    EXPECT_EQ(db->set_busy_timeout(100), SQLITE_OK);
    int calls = 0;
    db->set_busy_handler([&](int) { ++calls; return 0; });
    db->set_rollback_handler([] {});
    // Installing the handler must not call it; no other connection competes for a lock here, so
    // the count stays 0.
    EXPECT_EQ(calls, 0);
}
