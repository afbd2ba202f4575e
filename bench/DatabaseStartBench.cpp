// What the database costs at start-up: the first start (create, seed, migrate) with the
// number of flushes to the disk it asks for, a later start (checks only), and, for reference,
// the same content written through one connection in one transaction.
//
// Goal: a first start asks for at most 50 flushes, so that its time does not follow the disk.

#include "data/DatabaseInitializer.h"
#include "engine/platform/FileUtils.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <dlfcn.h>

// Every flush to the disk this program asks for, counted on its way to the C library (the
// definitions here come before the library's for SQLite's calls too).
namespace {
// Shared by both functions below and never reset, so a reader takes the difference of two
// readings. Atomic, because a flush may come from any thread.
std::atomic<long> flushCalls{0};

// Finds the definition that comes after this program's own in the library search order. Calling
// fsync by name inside the replacement would call the replacement again without end.
template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" int fsync(int fd)
{
    // Looked up once, on the first call, and kept.
    static const auto real = next<int (*)(int)>("fsync");
    ++flushCalls;
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    // Counted together with fsync, since SQLite may use either one depending on how it was built.
    static const auto real = next<int (*)(int)>("fdatasync");
    ++flushCalls;
    return real(fd);
}

using QuindleStudios::Vellum2d::Client::DatabaseInitializer;

namespace {

std::string script(const std::string& name)
{
    return std::string(VELLUM_ASSET_DIR) + "/Scripts/" + name;
}

// A fresh folder under the system's temporary folder, removed afterwards.
class BenchFolder {
public:
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellum-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so it needs the writable
        // buffer.
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        _path = pattern;
        // These settings belong to the shared FileUtils instance and outlast this object. They
        // must be in place before a database is initialised or a script is read.
        engine::FileUtils::getInstance()->setAssetRoot(VELLUM_ASSET_DIR);
        engine::FileUtils::getInstance()->setSearchPaths({"Scripts"});
    }
    ~BenchFolder()
    {
        // The overload with an error code does not throw, which matters in a destructor: an
        // exception leaving it would end the program.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    std::string database() const { return _path + "/Database.db"; }

private:
    std::string _path;
};

// Takes the side files along as well, because SQLite could try to roll a leftover journal back
// into the new database. Files that do not exist are passed over.
void removeDatabase(const std::string& path)
{
    for (const char* suffix : {"", "-journal", ".partial", ".partial-journal"})
        std::remove((path + suffix).c_str());
}

void firstStart(const std::string& path)
{
    DatabaseInitializer(script("DatabaseScript.sql"), "Database.db").Initialize(path);
}

// Every round begins without a database, so each one measures a full first start. The clearing up
// happens while the clock is paused.
void BM_FirstStart(benchmark::State& state)
{
    BenchFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        removeDatabase(folder.database());
        const long before = flushCalls;
        state.ResumeTiming();
        firstStart(folder.database());
        // Assigned, not added, so the report shows the flushes of the last round and not their
        // sum.
        state.counters["flushes"] = static_cast<double>(flushCalls - before);
    }
    // Printed beside the measured count for comparison; going over it does not fail the run.
    state.counters["goal_flushes"] = 50;
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The database is created once before the loop, so the timed rounds find it already there.
void BM_LaterStart(benchmark::State& state)
{
    BenchFolder folder;
    firstStart(folder.database());
    for (auto _ : state)
        DatabaseInitializer(script("DatabaseScript.sql"), "Database.db").Initialize(folder.database());
}
BENCHMARK(BM_LaterStart)->Unit(benchmark::kMillisecond);

// One table's rows as SQLite gave them, to be written again unchanged.
struct TableContent {
    // A ready statement with one placeholder per column.
    std::string insert;
    // Copies made by sqlite3_value_dup and owned by whoever holds the content. The struct does not
    // free them, so each must go to sqlite3_value_free exactly once.
    std::vector<std::vector<sqlite3_value*>> rows;
};

// Accepts the row and done codes too, so it serves for sqlite3_step as well. Call it straight
// after the failing call, as the message is the connection's latest error.
void check(int code, sqlite3* db, const char* what)
{
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// Copies the rows of all ordinary tables into memory; the caller must free the values.
std::vector<TableContent> readContent(const std::string& path)
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db, "open");
    std::vector<std::string> tables;
    sqlite3_stmt* list = nullptr;
    // Leaves out SQLite's internal tables, such as sqlite_sequence, which it maintains itself.
    check(sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
              -1, &list, nullptr),
        db, "tables");
    while (sqlite3_step(list) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);

    std::vector<TableContent> content;
    for (const std::string& table : tables) {
        sqlite3_stmt* select = nullptr;
        // Ordering by rowid keeps a stable row order, but needs tables that have a rowid.
        check(sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY rowid").c_str(), -1, &select, nullptr),
            db, "select");
        TableContent entry;
        const int columns = sqlite3_column_count(select);
        std::string names;
        std::string marks;
        for (int i = 0; i < columns; ++i) {
            // For columns id and name this builds ("id", "name") and the marks (?, ?).
            names += std::string(i ? ", " : "") + "\"" + sqlite3_column_name(select, i) + "\"";
            marks += i ? ", ?" : "?";
        }
        entry.insert = "INSERT OR REPLACE INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")";
        while (sqlite3_step(select) == SQLITE_ROW) {
            std::vector<sqlite3_value*> row;
            // The column's value is valid only until the next step, so it is duplicated; the copy
            // keeps its type.
            for (int i = 0; i < columns; ++i)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(select, i)));
            entry.rows.push_back(row);
        }
        sqlite3_finalize(select);
        content.push_back(std::move(entry));
    }
    // Both kinds of statement are finalized by now; with one still open the close would be
    // refused.
    sqlite3_close(db);
    return content;
}

// Runs the scripts and then inserts the rows, all between one BEGIN and one COMMIT. The scripts
// must not begin or commit a transaction themselves. A row the scripts have already inserted under
// the same key is replaced instead of causing a conflict.
void writeInOneTransaction(const std::string& path, const std::string& scripts, const std::vector<TableContent>& content)
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), db, "open");
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    check(sqlite3_exec(db, scripts.c_str(), nullptr, nullptr, nullptr), db, "scripts");
    for (const TableContent& table : content) {
        sqlite3_stmt* insert = nullptr;
        check(sqlite3_prepare_v2(db, table.insert.c_str(), -1, &insert, nullptr), db, "insert");
        for (const auto& row : table.rows) {
            // SQLite counts parameters from 1, so column 0 goes to parameter 1.
            for (std::size_t i = 0; i < row.size(); ++i)
                sqlite3_bind_value(insert, static_cast<int>(i) + 1, row[i]);
            check(sqlite3_step(insert), db, "step");
            // A statement must be reset before it can be bound again. Old bindings need no
            // clearing, because each row sets every parameter.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

// Makes a real first start once, reads its content into memory and then times only the writing of
// that content to an empty database. The template has its own folder, so clearing the measured
// database leaves it alone.
void BM_OneTransactionReference(benchmark::State& state)
{
    BenchFolder templateFolder;
    firstStart(templateFolder.database());
    const std::vector<TableContent> content = readContent(templateFolder.database());
    // The added semicolon closes a script whose last statement has none; an extra one is harmless.
    std::string scripts;
    for (const char* name : {"DatabaseScript.sql", "InstalledAppVersion.sql", "Rating.sql"})
        scripts += engine::FileUtils::getInstance()->readText(script(name)) + ";\n";

    BenchFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        removeDatabase(folder.database());
        state.ResumeTiming();
        writeInOneTransaction(folder.database(), scripts, content);
    }

    // Freed only after the loop, since every round binds the same values again.
    for (const TableContent& table : content)
        for (const auto& row : table.rows)
            for (sqlite3_value* value : row)
                sqlite3_value_free(value);
}
BENCHMARK(BM_OneTransactionReference)->Unit(benchmark::kMillisecond);

} // namespace
