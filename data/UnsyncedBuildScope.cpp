#include "data/UnsyncedBuildScope.h"

#include <sqlite3.h>

#include <cstring>

namespace QuindleStudios::Vellum2d::Client {

namespace {

bool IsBuildingFile(const char* path)
{
    if (path == nullptr)
        return false;
    const std::size_t length = std::strlen(path);
    const std::size_t suffix = std::strlen(UnsyncedBuildScope::BuildingSuffix);
    return length > suffix && std::strcmp(path + length - suffix, UnsyncedBuildScope::BuildingSuffix) == 0;
}

// Runs on every connection SQLite opens while registered.
int OnConnectionOpened(sqlite3* db, char** /*error*/, const sqlite3_api_routines* /*api*/)
{
    if (IsBuildingFile(sqlite3_db_filename(db, "main")))
        sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;", nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

using EntryPoint = void (*)();

EntryPoint Hook()
{
    // SQLite takes extension entry points as a plain function pointer and calls them with
    // the (connection, error, routines) arguments.
    return reinterpret_cast<EntryPoint>(&OnConnectionOpened);
}

} // namespace

UnsyncedBuildScope::UnsyncedBuildScope()
{
    sqlite3_auto_extension(Hook());
}

UnsyncedBuildScope::~UnsyncedBuildScope()
{
    sqlite3_cancel_auto_extension(Hook());
}

} // namespace QuindleStudios::Vellum2d::Client
