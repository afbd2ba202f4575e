#pragma once

#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/transaction.h"

#include <exception>
#include <memory>
#include <string>

namespace QuindleStudios::Vellum2d::Client::Repository {

// One transaction on one connection, shared by the repository operations that make up one
// step of the game (the save of an attempt, the settlement of its results), so that the step
// is stored whole or not at all. Begins at once ("BEGIN IMMEDIATE", so no other writer can
// slip in between its reads and its writes); Commit() makes the work durable, and anything
// else - an explicit Rollback(), an exception, the object going away - rolls it all back.
//
// A repository built on a unit runs every operation on the unit's connection instead of
// opening its own; once the unit has finished, such a repository refuses to run.
class ClientUnitOfWork {
public:
    // The same checks as a repository: blank texts are invalid arguments, a missing file is a
    // FileNotFoundException (no empty database is ever created). SqlException when the
    // transaction cannot begin (a busy or read-only file).
    ClientUnitOfWork(const std::string& databaseName, const std::string& databasePath);
    // Rolls back when neither Commit() nor Rollback() ran; never throws.
    ~ClientUnitOfWork() = default;
    ClientUnitOfWork(const ClientUnitOfWork&) = delete;
    ClientUnitOfWork& operator=(const ClientUnitOfWork&) = delete;

    // SqlException when the commit fails; the work is rolled back then.
    void Commit();
    void Rollback();
    // True until Commit() or Rollback().
    bool IsActive() const { return connection != nullptr; }

    const std::string& DatabaseName() const { return databaseName; }
    const std::string& DatabasePath() const { return databasePath; }

    // The unit's connection, for the repositories built on it; expires when the unit ends.
    std::weak_ptr<sqlite3pp::database> Connection() const { return connection; }

    // Runs `work` (called with the unit) in a unit of its own: committed when it returns,
    // rolled back when it throws, and the exception passed on.
    template <typename Work>
    static void Run(const std::string& databaseName, const std::string& databasePath, Work&& work);

private:
    void Close();

    std::string databaseName;
    std::string databasePath;
    std::shared_ptr<sqlite3pp::database> connection;
    // Declared after the connection, so it ends (rolling back unless finished) before it.
    std::unique_ptr<sqlite3pp::transaction> transaction;
};

template <typename Work>
void ClientUnitOfWork::Run(const std::string& databaseName, const std::string& databasePath, Work&& work)
{
    ClientUnitOfWork unit(databaseName, databasePath);
    work(unit);
    unit.Commit();
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
