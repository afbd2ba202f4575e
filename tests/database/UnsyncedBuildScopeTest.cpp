// Connections to a database being built skip the disk flushes; every other database keeps
// SQLite's safe defaults, and so does the built one once the scope has ended.

#include "tests/support/TempFolder.h"

#include "data/DatabaseInitializer.h"
#include "data/UnsyncedBuildScope.h"
#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/query.h"

#include <gtest/gtest.h>

#include <string>

using namespace QuindleStudios::Vellum2d::Client;

namespace {

std::string Pragma(const std::string& path, const char* name)
{
    sqlite3pp::database database(path.c_str());
    sqlite3pp::query query(database, (std::string("PRAGMA ") + name).c_str());
    return (*query.begin()).get<std::string>(0);
}

// SQLite's own values on a fresh connection: synchronous FULL, journal in a file.
const std::string Full = "2";
const std::string Off = "0";

} // namespace

TEST(UnsyncedBuildScopeTest, OnlyTheFileBeingBuiltSkipsTheFlushesAndOnlyWhileTheScopeLasts)
{
    TempFolder folder;
    const std::string finalPath = folder.file("Database.db");
    const std::string buildingPath = DatabaseInitializer::BuildingPathFor(finalPath);
    {
        const UnsyncedBuildScope unsynced;
        EXPECT_EQ(Pragma(buildingPath, "synchronous"), Off);
        EXPECT_EQ(Pragma(buildingPath, "journal_mode"), "memory");
        EXPECT_EQ(Pragma(finalPath, "synchronous"), Full);
        EXPECT_EQ(Pragma(finalPath, "journal_mode"), "delete");
    }
    EXPECT_EQ(Pragma(buildingPath, "synchronous"), Full);
    EXPECT_EQ(Pragma(buildingPath, "journal_mode"), "delete");
}
