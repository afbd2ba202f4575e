// A first start killed at a random moment, again and again: whatever the moment, it leaves no
// database or a complete one, and the next start finishes the job.

#include "tests/database/InitializerFixture.h"

#include "data/DatabaseInitializer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace QuindleStudios::Vellum2d::Client;

namespace {

class InterruptedFirstStartTest : public InitializerFixture {
protected:
    // Runs a first start in a child process and kills it after `delay` (or lets it end when it
    // is faster). Returns the time until the child was gone.
    std::chrono::steady_clock::duration runChild(std::chrono::microseconds delay) const
    {
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            int code = 0;
            try {
                DatabaseInitializer(creationScript(), "Database.db").Initialize(databasePath);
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
        if (WIFEXITED(status))
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the start failed on its own";
        return std::chrono::steady_clock::now() - started;
    }
};

} // namespace

TEST_F(InterruptedFirstStartTest, LeavesNoDatabaseOrACompleteOne)
{
    // How long an uninterrupted first start takes here, so that the kills spread over all of it.
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(runChild(std::chrono::microseconds(-1)));
    ExpectCompleteContent(databasePath);
    std::remove(databasePath.c_str());

    std::mt19937 random(20240611);
    std::uniform_int_distribution<long long> moment(0, whole.count() * 11 / 10);
    int leftNothing = 0;
    int leftComplete = 0;
    const int kills = 40;
    for (int i = 0; i < kills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        runChild(std::chrono::microseconds(moment(random)));

        if (exists(databasePath)) {
            ++leftComplete;
            ExpectCompleteContent(databasePath);
        } else {
            ++leftNothing;
        }

        // The next start completes it, whatever the kill left beside it.
        ASSERT_TRUE(DatabaseInitializer(creationScript(), "Database.db").Initialize(databasePath));
        ExpectCompleteContent(databasePath);
        EXPECT_EQ(SqliteFile(databasePath).count("InstalledVersion"), 1);
        EXPECT_FALSE(exists(DatabaseInitializer::BuildingPathFor(databasePath)));

        // The following round is a first start again, over whatever else this one left.
        std::remove(databasePath.c_str());
    }
    RecordProperty("killed_before_the_move", leftNothing);
    RecordProperty("killed_after_the_move", leftComplete);
    // Kills at the very start always find the build unfinished.
    EXPECT_GT(leftNothing, 0);
}
