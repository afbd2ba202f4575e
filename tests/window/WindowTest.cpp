// The real desktop executable in a real window: an X server of its own (Xvfb), the game run
// through the loading scene, and a screenshot of what the window shows saved under the build
// tree's screens/ folder. Skipped, with the reason, where no X server can be started.
#include "tests/support/TempFolder.h"

#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/query.h"

#include "tests/window/XScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path BuildFolder = fs::path(VELLUM_ASSET_DIR).parent_path();

// Starts a program without a shell, with extra environment entries, output to /dev/null.
pid_t start(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const std::string& extra : extraEnvironment)
            replaced = replaced || text.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0;
        if (!replaced)
            environment.push_back(text);
    }
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Exit status of the child, or -1 when it did not end normally within the time.
int waitFor(pid_t pid, std::chrono::seconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// An X server on a free display number, ended with the test.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        const std::string server = "/usr/bin/Xvfb";
        if (!fs::exists(server))
            return;
        for (int number = 90 + getpid() % 50; number < 250 && _pid <= 0; ++number) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
                continue;
            const std::string name = ":" + std::to_string(number);
            const pid_t pid = start({server, name, "-screen", "0", "960x640x24", "-nolisten", "tcp"}, {});
            if (pid <= 0)
                return;
            for (int attempt = 0; attempt < 100; ++attempt) {
                if (XScreen::reachable(name)) {
                    _pid = pid;
                    _name = name;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    ~VirtualDisplay()
    {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitFor(_pid, std::chrono::seconds(5));
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool running() const { return _pid > 0; }
    const std::string& name() const { return _name; }

private:
    pid_t _pid = -1;
    std::string _name;
};

} // namespace

TEST(WindowTest, TheGameOpensItsWindowAndRunsThroughLoading)
{
    const fs::path game = BuildFolder / "bin" / "game";
    if (!fs::exists(game))
        GTEST_SKIP() << "the game executable is not built: " << game;
    VirtualDisplay display;
    if (!display.running())
        GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";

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
    const pid_t pid = start({game.string(), "--frames", "3600", "--data-dir", data.path()},
                            {"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                             // the X and D-Bus client libraries keep allocations to the end
                             "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_GT(pid, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(45);
    while (!homeReached() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const bool reached = homeReached();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000)); // drawn and presented
    const int colours = XScreen::saveScreenshot(display.name(), BuildFolder / "screens" / "window.png");
    // Closing the window ends the game normally.
    kill(pid, SIGTERM);
    EXPECT_EQ(waitFor(pid, std::chrono::seconds(60)), 0);
    EXPECT_TRUE(reached) << "home was not reached";
    // A menu screen: many colours, not one splash.
    EXPECT_GT(colours, 16) << "the window showed too little";

    // The database was made and seeded in the data folder.
    ASSERT_TRUE(fs::exists(database));
    sqlite3pp::database db(database.c_str());
    sqlite3pp::query levels(db, "SELECT COUNT(*) FROM Level");
    EXPECT_EQ((*levels.begin()).get<int>(0), 21);
}
