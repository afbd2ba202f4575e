// The real desktop executable in a real window: an X server of its own (Xvfb), the game run
// through the loading scene, and a screenshot of what the window shows saved under the build
// tree's screens/ folder. Skipped, with the reason, only where the machine has no Xvfb.
#include "tests/support/TempFolder.h"

#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/query.h"

#include "tests/window/GameWindow.h"
#include "tests/window/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

} // namespace

TEST(WindowTest, TheGameOpensItsWindowAndRunsThroughLoading)
{
    if (!VirtualDisplay::installed())
        GTEST_SKIP() << "no X server on this machine (" << VirtualDisplay::Server << " missing)";
    ASSERT_TRUE(fs::exists(GameWindow::game())) << "the game executable is not built: " << GameWindow::game();
    VirtualDisplay display;
    ASSERT_TRUE(display.running()) << "Xvfb is installed but no X server came up";

    TempFolder data;
    const std::string database = data.file("Database.db");
    // Home is up once the first start's settings row has its first-start flag cleared (home
    // then sends the first player on to the driving lessons, which the screenshot shows).
    const auto homeReached = [&database]() {
        if (!fs::exists(database))
            return false;
        try {
            sqlite3pp::database db(database.c_str());
            sqlite3pp::query settings(db, "SELECT ShowInstructionOnStartUp FROM Configuration");
            auto row = settings.begin();
            return row != settings.end() && (*row).get<int>(0) == 0;
        } catch (...) {
            return false;
        }
    };
    // At most a minute of frames in real time; the window is closed once home is up.
    GameWindow window(display.name(), data.path(), 3600);
    ASSERT_TRUE(window.started());
    const bool reached = GameWindow::waitUntil(homeReached, std::chrono::seconds(45));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000)); // drawn and presented
    const int colours = XScreen::saveScreenshot(display.name(), GameWindow::screens() / "window.png");
    const int windows = XScreen::shownWindows(display.name());
    // Closing the window ends the game normally.
    EXPECT_EQ(window.close(), 0);
    EXPECT_TRUE(reached) << "home was not reached; the game's last lines:" << window.lastLog();
    EXPECT_GT(windows, 0) << "the game's window did not come up";
    // A menu screen: many colours, not one splash.
    EXPECT_GT(colours, 16) << "the window showed too little";

    // The database was made and seeded in the data folder.
    ASSERT_TRUE(fs::exists(database));
    sqlite3pp::database db(database.c_str());
    sqlite3pp::query levels(db, "SELECT COUNT(*) FROM Level");
    EXPECT_EQ((*levels.begin()).get<int>(0), 21);
}
