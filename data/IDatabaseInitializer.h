#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client {

// Makes sure, at every start, that the game's database exists with its tables, its content and
// its latest schema change. The loading scene calls Initialize once per start.
class IDatabaseInitializer {
public:
    // True whenever it returns; every failure is an exception.
    virtual bool Initialize(const std::string& databasePath) = 0;
    // Runs the statements of an SQL script, split at every ";", against the database.
    virtual void RunSqlFile(const std::string& databasePath, const std::string& scriptPath) = 0;
    virtual bool CheckIfTableExists(const std::string& databasePath, const std::string& name) = 0;
    virtual bool DoesFileExist(const std::string& path) = 0;

    // Last, so that the four operations keep their slots.
    virtual ~IDatabaseInitializer() = default;
};

} // namespace QuindleStudios::Vellum2d::Client
