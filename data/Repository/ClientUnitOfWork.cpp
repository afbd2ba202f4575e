#include "data/Repository/ClientUnitOfWork.h"

#include "data/FileNotFoundException.h"
#include "data/SqlException.h"
#include "data/Utilities/Assert.h"

#include <fstream>

namespace QuindleStudios::Vellum2d::Client::Repository {

namespace {

constexpr int OpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
// How long the unit waits for another connection's lock before it gives up.
constexpr int BusyTimeoutMilliseconds = 1000;

std::string failureOf(const sqlite3pp::database& db, const std::string& what)
{
    const std::string message = db.error_description();
    return message.empty() ? what : what + ": " + message;
}

} // namespace

ClientUnitOfWork::ClientUnitOfWork(const std::string& databaseName, const std::string& databasePath)
{
    Utilities::Assert::StringIsNotWhiteSpace(databaseName, "databaseName");
    Utilities::Assert::StringIsNotWhiteSpace(databasePath, "databasePath");
    this->databaseName = databaseName;
    this->databasePath = databasePath;
    if (!std::ifstream(databasePath).is_open())
        throw FileNotFoundException("Database has not been created: " + databasePath);
    auto db = std::make_shared<sqlite3pp::database>(databasePath.c_str(), OpenFlags, nullptr);
    // Inside a transaction the pragma would be ignored: it has to come first.
    db->execute("PRAGMA foreign_keys = ON");
    db->set_busy_timeout(BusyTimeoutMilliseconds);
    if (db->execute("BEGIN IMMEDIATE") != SQLITE_OK)
        throw SqlException(failureOf(*db, "Cannot begin a transaction"));
    connection = std::move(db);
}

ClientUnitOfWork::~ClientUnitOfWork()
{
    if (connection != nullptr)
        connection->execute("ROLLBACK");
}

void ClientUnitOfWork::Commit()
{
    if (connection == nullptr)
        throw SqlException("The unit of work has already finished");
    if (connection->execute("COMMIT") == SQLITE_OK) {
        connection.reset();
        return;
    }
    const std::string failure = failureOf(*connection, "Cannot commit the transaction");
    RollBackAndClose();
    throw SqlException(failure);
}

void ClientUnitOfWork::Rollback()
{
    if (connection != nullptr)
        RollBackAndClose();
}

void ClientUnitOfWork::RollBackAndClose()
{
    connection->execute("ROLLBACK");
    connection.reset();
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
