#pragma once

#include "tests/support/TempFolder.h"

#include "data/ApplicationConfiguration.h"
#include "data/DatabaseInitializer.h"
#include "data/sqlite3pp/sqlite3pp.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// A game database created and seeded by the game's own initializer, as the game's
// "Database.db" in a temporary writable folder. The first start is run once per test
// program; every test gets its own copy of that file.
class SeededDatabase {
public:
    // Makes the temporary folder the writable folder; the search paths are left alone.
    SeededDatabase()
        : previousWritableFolder(engine::FileUtils::getInstance()->writableFolder())
    {
        engine::FileUtils::getInstance()->setWritableFolder(folder.path());
        std::filesystem::copy_file(seededTemplate(), path());
    }
    ~SeededDatabase() { engine::FileUtils::getInstance()->setWritableFolder(previousWritableFolder); }
    SeededDatabase(const SeededDatabase&) = delete;
    SeededDatabase& operator=(const SeededDatabase&) = delete;

    static std::string name() { return QuindleStudios::Vellum2d::Client::ApplicationConfiguration::DatabaseName(); }
    static std::string path() { return QuindleStudios::Vellum2d::Client::ApplicationConfiguration::PathToDatabase(); }
    const TempFolder& writableFolder() const { return folder; }

    // Runs SQL directly on the file, for set-ups and checks the repositories do not offer.
    void exec(const std::string& sql) const
    {
        sqlite3pp::database db(path().c_str());
        if (db.execute(sql.c_str()) != SQLITE_OK)
            throw std::runtime_error(std::string(db.error_msg()) + " in: " + sql);
    }

    template <typename T>
    T scalar(const std::string& sql) const
    {
        sqlite3pp::database db(path().c_str());
        sqlite3pp::query q(db, sql.c_str());
        auto row = q.begin();
        if (row == q.end())
            throw std::runtime_error("no row for " + sql);
        return (*row).template get<T>(0);
    }

    int count(const std::string& table, const std::string& where = "1") const
    {
        return scalar<int>("SELECT COUNT(*) FROM " + table + " WHERE " + where);
    }

    // Makes the database file read-only for this process (writes fail, reads work).
    void makeReadOnly() const
    {
        std::filesystem::permissions(path(),
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read
                | std::filesystem::perms::others_read);
    }

private:
    // Seeded once per build of the test program, before the first test sets up its own engine
    // state, and kept in the build tree for the program's other runs (CTest starts one per
    // test). The initializer finds its scripts through the start-up's "Scripts" search path,
    // which is taken away again.
    class SeedOnce : public ::testing::Environment {
    public:
        void SetUp() override { seededTemplate(); }
    };

    static const std::string& seededTemplate()
    {
        static const std::string file = [] {
            namespace fs = std::filesystem;
            const fs::path program = fs::read_symlink("/proc/self/exe");
            const auto built = fs::last_write_time(program).time_since_epoch().count();
            const fs::path folder = fs::path(VELLUM_ASSET_DIR).parent_path() / "seeded-databases";
            const fs::path target = folder / (program.filename().string() + "-" + std::to_string(built) + ".db");
            if (fs::exists(target))
                return target.string();
            fs::create_directories(folder);
            const TempFolder building(folder);
            auto* files = engine::FileUtils::getInstance();
            files->reset();
            files->setAssetRoot(VELLUM_ASSET_DIR);
            files->setSearchPaths({"Scripts"});
            QuindleStudios::Vellum2d::Client::DatabaseInitializer initializer(
                std::string(VELLUM_ASSET_DIR) + "/Scripts/DatabaseScript.sql", "Database.db");
            const bool seeded = initializer.Initialize(building.file("Database.db"));
            files->reset();
            if (!seeded)
                throw std::runtime_error("the first start failed");
            fs::rename(building.file("Database.db"), target); // atomic: parallel runs never see half a file
            return target.string();
        }();
        return file;
    }

    static inline ::testing::Environment* const seedOnce = ::testing::AddGlobalTestEnvironment(new SeedOnce);

    std::string previousWritableFolder;
    TempFolder folder;
};
