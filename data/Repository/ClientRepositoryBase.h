#pragma once

#include "data/SqlException.h"
#include "data/sqlite3pp/command.h"
#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/database_error.h"
#include "data/sqlite3pp/query.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Repository {

class ClientUnitOfWork;

// Common base of the table repositories: where the database file is, and the routine every
// operation follows: check the file, check the arguments, open a fresh connection with
// foreign keys on, run the statements with named parameters, close. No connection outlives
// an operation, so a repository is a cheap value.
//
// A repository built on a ClientUnitOfWork joins the unit's transaction instead: every
// operation runs on the unit's one connection, and nothing it writes is kept unless the unit
// commits. Once the unit has finished, its repositories refuse to run (SqlException).
class ClientRepositoryBase {
public:
    using Binder = std::function<void(sqlite3pp::query&)>;
    template <typename T>
    using Populator = std::function<T(sqlite3pp::query::query_iterator)>;

    // Name and path empty, for members assigned later.
    ClientRepositoryBase();
    // Both must hold more than blanks ("databaseName cannot be empty", "databasePath ...").
    ClientRepositoryBase(const std::string& databaseName, const std::string& databasePath);
    // The unit's database, its operations joined to the unit's transaction.
    explicit ClientRepositoryBase(const ClientUnitOfWork& unit);
    ClientRepositoryBase(const ClientRepositoryBase& other) = default;
    // Copies path, name and the unit joined; the not-found message stays as built.
    ClientRepositoryBase& operator=(const ClientRepositoryBase& other);
    virtual ~ClientRepositoryBase() = default;

    const std::string& DatabaseName() const { return databaseName; }
    const std::string& DatabasePath() const { return databasePath; }

protected:
    // FileNotFoundException "Database has not been created: <path>" when the file cannot be
    // opened for reading. Runs before any connection, so no empty file is ever created.
    void AssertDatabaseExists() const;

    // A new connection (read-write, create) with "PRAGMA foreign_keys = ON" run on it, or,
    // for a repository built on a unit of work, the unit's connection.
    std::shared_ptr<sqlite3pp::database> OpenConnection() const;

    // Prepares a write. A statement SQLite cannot prepare (a missing table or column) throws
    // SqlException with SQLite's own message, like a write rejected when it runs.
    static std::unique_ptr<sqlite3pp::command> PrepareWrite(sqlite3pp::database& db, const char* sql);

    // Runs a write. A step that SQLite rejects (a constraint, a busy or read-only file)
    // throws SqlException with SQLite's own message instead of losing the write.
    static void Execute(sqlite3pp::database& db, sqlite3pp::command& cmd);

    // Every row of the query, in the order SQLite delivers them.
    template <typename T>
    std::vector<T> Select(sqlite3pp::database& db, const std::string& sql, const Binder& binder,
        const Populator<T>& populator) const;

    // The one row of the query; the record's default value (Id 0) when there is none;
    // SqlException "Multiple records returned" at a second row.
    template <typename T>
    T SelectSingle(sqlite3pp::database& db, const std::string& sql, const Binder& binder,
        const Populator<T>& populator) const;

    // A binder for statements without parameters.
    static void NoParameters(sqlite3pp::query&) {}
    // The column list without its first entry, the row key Id that the database assigns.
    static std::vector<std::string> WithoutId(const std::vector<std::string>& columns)
    {
        return std::vector<std::string>(columns.begin() + 1, columns.end());
    }

    static int FlagValue(bool flag) { return flag ? 1 : 0; }
    // Towards zero, kept inside the int range (NaN gives 0).
    static int TruncateToInt(double value);

    std::string notFoundMessage;
    std::string databasePath;
    std::string databaseName;

private:
    bool joinsUnit = false;
    std::weak_ptr<sqlite3pp::database> unitConnection;
};

template <typename T>
std::vector<T> ClientRepositoryBase::Select(sqlite3pp::database& db, const std::string& sql,
    const Binder& binder, const Populator<T>& populator) const
{
    sqlite3pp::query query(db, sql.c_str());
    binder(query);
    std::vector<T> records;
    for (auto row = query.begin(); row != query.end(); ++row)
        records.push_back(populator(row));
    return records;
}

template <typename T>
T ClientRepositoryBase::SelectSingle(sqlite3pp::database& db, const std::string& sql,
    const Binder& binder, const Populator<T>& populator) const
{
    sqlite3pp::query query(db, sql.c_str());
    binder(query);
    T record{};
    bool found = false;
    for (auto row = query.begin(); row != query.end(); ++row) {
        if (found)
            throw SqlException("Multiple records returned");
        record = populator(row);
        found = true;
    }
    return record;
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
