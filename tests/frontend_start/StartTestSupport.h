/*
 * Sets up and undoes the global state that the start-up tests share: the writable folder, the task
 * pool's mode, the two plug-ins and the device log. SetUp points FileUtils and databasePath at the
 * same temporary folder, so the screens and the SQL helpers work on one file. The helpers open a
 * connection of their own for each call and therefore see what has reached the file, not what a
 * screen holds in memory. Tests read the recorded calls through plain pointers to the installed
 * fakes.
 */
#pragma once
// The front end's start-up screens against real database files in a temporary writable
// folder, with the task pool run by hand and the plug-ins recorded.

#include "tests/data/TestSupport.h"
#include "tests/support/PopupTestSupport.h"
#include "tests/support/TempFolder.h"

#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/query.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/plugin/FakeAnalyticsPlugin.h"
#include "engine/plugin/FakeSocialPlugin.h"
#include "engine/plugin/SocialPlugin.h"
#include "engine/ui/Button.h"
#include "game/popups/PopupLayer.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

class StartScreenTest : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        // The folder is given with a trailing slash, while databasePath is built by the folder
        // object; both must keep naming the same place.
        engine::FileUtils::getInstance()->setWritableFolder(folder.path() + "/");
        databasePath = folder.file("Database.db");
        // In manual mode queued work waits until a test calls runPending, so the test decides in
        // which frame a task runs.
        engine::TaskPool::getInstance()->setMode(engine::TaskPool::Mode::Manual);
        // Ownership passes to install, and the fixture keeps only a pointer. The cast is unchecked
        // and holds because the object just installed is the fake.
        analytics = static_cast<engine::FakeAnalyticsPlugin*>(
            engine::AnalyticsPlugin::install(std::make_unique<engine::FakeAnalyticsPlugin>()));
        social = static_cast<engine::FakeSocialPlugin*>(
            engine::SocialPlugin::install(std::make_unique<engine::FakeSocialPlugin>()));
        engine::Device::getInstance()->useHeadlessServices();
        engine::Device::getInstance()->clearLog();
    }

    void TearDown() override
    {
        PopupTest::TearDown();
        // Leftover tasks are dropped before the pool goes back to threads, so none of them can
        // start on a worker once this test's folder is gone.
        engine::TaskPool::getInstance()->clear();
        engine::TaskPool::getInstance()->setMode(engine::TaskPool::Mode::Threaded);
        engine::AnalyticsPlugin::install(nullptr);
        engine::SocialPlugin::install(nullptr);
    }

    // The game's tables made by the shipped scripts, without the seeded content.
    void createTables() const
    {
        testsupport::RunScript(databasePath, "DatabaseScript.sql");
        testsupport::RunScript(databasePath, "InstalledAppVersion.sql");
        testsupport::RunScript(databasePath, "Rating.sql");
    }

    void exec(const std::string& sql) const
    {
        // A failed ASSERT_EQ returns from this helper only: the test is marked as failed but its
        // next lines still run.
        sqlite3pp::database db(databasePath.c_str());
        ASSERT_EQ(db.execute(sql.c_str()), SQLITE_OK) << sql << ": " << db.error_msg();
    }

    long long count(const std::string& table) const { return scalar("SELECT COUNT(*) FROM " + table); }

    // Gives the first column of the first row, or -1 when there is no row, so a stored -1 looks
    // the same. COUNT(*) yields a row even for an empty table, which makes count return 0 there.
    long long scalar(const std::string& sql) const
    {
        sqlite3pp::database db(databasePath.c_str());
        sqlite3pp::query query(db, sql.c_str());
        auto row = query.begin();
        return row == query.end() ? -1 : (*row).get<long long>(0);
    }

    std::string fileBytes(const std::string& path) const
    {
        // Binary mode keeps every byte as stored. A file that cannot be opened gives an empty
        // string, just like an empty file.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The first node of type T in the running scene (through a transition's incoming scene).
    template <class T>
    T* findInRunningScene()
    {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running == nullptr ? nullptr : findFirst<T>(running);
    }

    // The message popup titled so in the running scene, or null.
    PopupLayer* popupTitled(const std::string& title)
    {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // The title is looked for in the whole scene and the first popup found is returned, so
        // with two popups up the result may not be the one bearing the title.
        return running != nullptr && showsText(running, title) ? findFirst<PopupLayer>(running) : nullptr;
    }

    TempFolder folder;
    std::string databasePath;
    engine::FakeAnalyticsPlugin* analytics = nullptr;
    engine::FakeSocialPlugin* social = nullptr;
};
