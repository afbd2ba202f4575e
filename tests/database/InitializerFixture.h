#pragma once

#include "tests/support/TempFolder.h"
#include "tests/database/SqliteFile.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A temporary folder for the database and the game's real SQL scripts as assets.
class InitializerFixture : public testing::Test {
protected:
    // The scripts are found as at start-up: through the "Scripts" search path.
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setAssetRoot(VELLUM_ASSET_DIR);
        engine::FileUtils::getInstance()->setSearchPaths({"Scripts"});
    }
    void TearDown() override { engine::FileUtils::getInstance()->reset(); }

    static std::string creationScript() { return std::string(VELLUM_ASSET_DIR) + "/Scripts/DatabaseScript.sql"; }

    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    // Names of the files in the temporary folder.
    std::vector<std::string> filesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // The content a finished first start leaves, checked by count and by SQLite's own check.
    static void ExpectCompleteContent(const std::string& path)
    {
        SqliteFile db(path);
        EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(db.count("Level"), 21);
        EXPECT_EQ(db.count("Stage"), 320);
        EXPECT_EQ(db.count("Car"), 31);
        EXPECT_EQ(db.count("Achievement"), 60);
    }

    TempFolder folder;
    const std::string databasePath = folder.file("Database.db");
};
