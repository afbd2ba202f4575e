// The desktop executable end to end: options, headless frames, the writable folder.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

std::string gameBinary()
{
    return (std::filesystem::path(VELLUM_ASSET_DIR).parent_path() / "bin" / "game").string();
}

// Runs the game with the arguments (no shell) and returns its exit status, or -1.
int runGame(const std::vector<std::string>& arguments)
{
    const std::string binary = gameBinary();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

class DesktopExecutableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(gameBinary()))
            GTEST_SKIP() << "the game executable is not built: " << gameBinary();
    }
};

TEST_F(DesktopExecutableTest, HeadlessFramesEndCleanlyAndMakeTheDataFolder)
{
    TempFolder folder;
    const std::string data = folder.path() + "/data dir";
    EXPECT_EQ(runGame({"--headless", "--frames", "30", "--data-dir", data}), 0);
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_EQ(runGame({"--headless", "--frames=0", "--data-dir=" + data}), 0);
}

TEST_F(DesktopExecutableTest, DummyVideoWindowRunsFramesToo)
{
    // CTest sets SDL_VIDEODRIVER=dummy: a window on SDL's dummy video, software renderer.
    TempFolder folder;
    EXPECT_EQ(runGame({"--frames", "5", "--data-dir", folder.path()}), 0);
}

TEST_F(DesktopExecutableTest, BadCommandLinesAreRefused)
{
    EXPECT_EQ(runGame({"--help"}), 0);
    EXPECT_EQ(runGame({"--frames"}), 2);
    EXPECT_EQ(runGame({"--frames", "-3"}), 2);
    EXPECT_EQ(runGame({"--frames", "ten"}), 2);
    EXPECT_EQ(runGame({"--data-dir"}), 2);
    EXPECT_EQ(runGame({"--fullscreen"}), 2);
}
