#include "data/Repository/ClientUnitOfWork.h"

#include "data/FileNotFoundException.h"
#include "data/SqlException.h"
#include "data/Utilities/Assert.h"
#include "data/sqlite3pp/database_error.h"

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
    try {
        // Reserved at once ("BEGIN IMMEDIATE"), rolled back when it goes away unfinished.
        transaction = std::make_unique<sqlite3pp::transaction>(*db, false, true);
    } catch (const sqlite3pp::database_error& error) {
        throw SqlException(std::string("Cannot begin a transaction: ") + error.what());
    }
    connection = std::move(db);
}

void ClientUnitOfWork::Commit()
{
    if (connection == nullptr)
        throw SqlException("The unit of work has already finished");
    if (transaction->commit() == SQLITE_OK) {
        Close();
        return;
    }
    // A failed COMMIT leaves the transaction open: end it here.
    const std::string failure = failureOf(*connection, "Cannot commit the transaction");
    connection->execute("ROLLBACK");
    Close();
    throw SqlException(failure);
}

void ClientUnitOfWork::Rollback()
{
    if (connection == nullptr)
        return;
    transaction->rollback();
    Close();
}

void ClientUnitOfWork::Close()
{
    transaction.reset();
    connection.reset();
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
