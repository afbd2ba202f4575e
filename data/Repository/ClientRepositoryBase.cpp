/*
 * Supplies the file check, connection opening and write handling that the table repositories build
 * on. A write goes from OpenConnection through a prepared command to Execute, which turns a failed
 * step into an SqlException. Whether the connection is new or borrowed depends on joinsUnit and
 * the weak pointer, which are set when the repository is built on a unit and copied by assignment.
 */
#include "data/Repository/ClientRepositoryBase.h"

#include "data/FileNotFoundException.h"
#include "data/Repository/ClientUnitOfWork.h"
#include "data/Utilities/Assert.h"

#include <cmath>
#include <fstream>
#include <limits>

namespace QuindleStudios::Vellum2d::Client::Repository {

namespace {

// Read-write, created when missing.
constexpr int OpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

} // namespace

ClientRepositoryBase::ClientRepositoryBase()
    : notFoundMessage("Achievement does not exist")
{
}

ClientRepositoryBase::ClientRepositoryBase(const std::string& databaseName, const std::string& databasePath)
    : notFoundMessage("Achievement does not exist")
{
    Utilities::Assert::StringIsNotWhiteSpace(databaseName, "databaseName");
    Utilities::Assert::StringIsNotWhiteSpace(databasePath, "databasePath");
    this->databasePath = databasePath;
    this->databaseName = databaseName;
}

ClientRepositoryBase::ClientRepositoryBase(const ClientUnitOfWork& unit)
    : ClientRepositoryBase(unit.DatabaseName(), unit.DatabasePath())
{
    // The flag is kept apart from the pointer, since an expired pointer alone could not tell a
    // finished unit from a repository that never had one.
    joinsUnit = true;
    unitConnection = unit.Connection();
}

ClientRepositoryBase& ClientRepositoryBase::operator=(const ClientRepositoryBase& other)
{
    databasePath = other.databasePath;
    databaseName = other.databaseName;
    joinsUnit = other.joinsUnit;
    unitConnection = other.unitConnection;
    return *this;
}

void ClientRepositoryBase::AssertDatabaseExists() const
{
    // An input stream does not create a missing file, unlike the connection, whose flags would.
    std::ifstream file(databasePath);
    if (!file.is_open())
        throw FileNotFoundException("Database has not been created: " + databasePath);
}

std::shared_ptr<sqlite3pp::database> ClientRepositoryBase::OpenConnection() const
{
    if (joinsUnit) {
        // A connection of its own would write outside the unit's transaction (or wait on its lock).
        std::shared_ptr<sqlite3pp::database> shared = unitConnection.lock();
        if (shared == nullptr)
            throw SqlException("The unit of work has already finished");
        return shared;
    }
    auto db = std::make_shared<sqlite3pp::database>(databasePath.c_str(), OpenFlags, nullptr);
    // SQLite keeps this setting per connection, so every new one has to switch it on again.
    db->execute("PRAGMA foreign_keys = ON");
    return db;
}

std::unique_ptr<sqlite3pp::command> ClientRepositoryBase::PrepareWrite(sqlite3pp::database& db, const char* sql)
{
    try {
        return std::make_unique<sqlite3pp::command>(db, sql);
    } catch (const sqlite3pp::database_error& error) {
        throw SqlException(error.what());
    }
}

void ClientRepositoryBase::Execute(sqlite3pp::database& db, sqlite3pp::command& cmd)
{
    const int rc = cmd.execute();
    if (rc == SQLITE_OK)
        return;
    // Statements are prepared with the legacy interface: the step reports only a generic
    // code, and the reset brings the specific code and message to the connection.
    cmd.reset();
    const std::string message = db.error_description();
    // Without a text from SQLite the code stands in for it: result 19 would read "SQLite error
    // 19".
    throw SqlException(message.empty() ? "SQLite error " + std::to_string(rc) : message);
}

int ClientRepositoryBase::TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // The limits are tested before the cast, because converting an out-of-range double to int is
    // undefined. So 2.9 gives 2, -2.9 gives -2, and 1e12 or infinity gives the largest int.
    const double truncated = std::trunc(value);
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
