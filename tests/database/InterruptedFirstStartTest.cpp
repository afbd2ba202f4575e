// A first start killed at a random moment, again and again: whatever the moment, it leaves no
// database or a complete one, and the next start finishes the job.

#include "tests/database/InitializerFixture.h"

#include "data/DatabaseInitializer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace QuindleStudios::Vellum2d::Client;

namespace {

// A process kill loses nothing the kernel already holds, so the disk plays no part here: the
// rounds run in memory where there is a memory file system, to keep the many starts quick.
std::filesystem::path MemoryBase()
{
    return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
}

class InterruptedFirstStartTest : public InitializerFixture {
protected:
    TempFolder memory{MemoryBase()};
    const std::string memoryDatabase = memory.file("Database.db");

    // Runs a first start in a child process and kills it after `delay` (or lets it end when it
    // is faster). Returns the time until the child was gone.
    std::chrono::steady_clock::duration runChild(std::chrono::microseconds delay) const
    {
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            int code = 0;
            try {
                DatabaseInitializer(creationScript(), "Database.db").Initialize(memoryDatabase);
            } catch (...) {
                code = 1;
            }
            _exit(code);
        }
        if (child < 0) {
            ADD_FAILURE() << "fork failed";
            return {};
        }
        if (delay.count() >= 0) {
            std::this_thread::sleep_for(delay);
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the start failed on its own";
        }
        return std::chrono::steady_clock::now() - started;
    }
};

} // namespace

TEST_F(InterruptedFirstStartTest, LeavesNoDatabaseOrACompleteOne)
{
    // How long an uninterrupted first start takes here, so that the kills spread over all of it.
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(runChild(std::chrono::microseconds(-1)));
    ExpectCompleteContent(memoryDatabase);
    std::remove(memoryDatabase.c_str());

    // One kill in each of `kills` equal slices of a span a quarter longer than the start, at a
    // random point of its slice: the moments cover the whole start, its very end included.
    const int kills = 30;
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> within(0.0, 1.0);
    const double span = static_cast<double>(whole.count()) * 1.25;
    int leftNothing = 0;
    int leftComplete = 0;
    for (int i = 0; i < kills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        runChild(std::chrono::microseconds(static_cast<long long>(span * (i + within(random)) / kills)));

        if (exists(memoryDatabase)) {
            ++leftComplete;
            ExpectCompleteContent(memoryDatabase);
        } else {
            ++leftNothing;
        }

        // The next start completes it, whatever the kill left beside it.
        ASSERT_TRUE(DatabaseInitializer(creationScript(), "Database.db").Initialize(memoryDatabase));
        ExpectCompleteContent(memoryDatabase);
        EXPECT_EQ(SqliteFile(memoryDatabase).count("InstalledVersion"), 1);
        EXPECT_FALSE(exists(DatabaseInitializer::BuildingPathFor(memoryDatabase)));

        // The following round is a first start again, over whatever else this one left.
        std::remove(memoryDatabase.c_str());
    }
    RecordProperty("killed_before_the_move", leftNothing);
    RecordProperty("killed_after_the_move", leftComplete);
    // Kills at the very start always find the build unfinished.
    EXPECT_GT(leftNothing, 0);
}
