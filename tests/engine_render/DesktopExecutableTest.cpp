// The desktop executable end to end: options, headless frames, the writable folder.
#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A skip in SetUp() also keeps the test body from running, so a build without the game reports
// skipped tests and not failures.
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
    // The folder does not exist yet and its name holds a space, so the path must arrive as one
    // argument. The second run finds the folder in place and uses the "--name=value" form with
    // zero frames.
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
    // Asking for help is a success, while a bad command line exits with 2: an option without its
    // value, a negative or non-numeric count, and an unknown option.
    EXPECT_EQ(runGame({"--help"}), 0);
    EXPECT_EQ(runGame({"--frames"}), 2);
    EXPECT_EQ(runGame({"--frames", "-3"}), 2);
    EXPECT_EQ(runGame({"--frames", "ten"}), 2);
    EXPECT_EQ(runGame({"--data-dir"}), 2);
    EXPECT_EQ(runGame({"--fullscreen"}), 2);
}
