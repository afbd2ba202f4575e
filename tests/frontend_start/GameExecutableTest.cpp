// The desktop game run headless on a fresh writable folder for a few hundred real-time
// frames: it creates, seeds and migrates the database and reaches the home menu; a later
// run opens it; a corrupt database file is left as it was.
#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"

#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/query.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Runs the game headless for the frames on the folder; its exit status, or -1.
int runHeadless(int frames, const std::string& dataFolder)
{
    return runGame({"--headless", "--frames", std::to_string(frames), "--data-dir", dataFolder});
}

long long scalar(const std::string& database, const std::string& sql)
{
    sqlite3pp::database db(database.c_str());
    sqlite3pp::query query(db, sql.c_str());
    auto row = query.begin();
    return row == query.end() ? -1 : (*row).get<long long>(0);
}

} // namespace

class GameExecutableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(gameBinary()))
            GTEST_SKIP() << "the game executable is not built: " << gameBinary();
    }
};

TEST_F(GameExecutableTest, AFirstRunLeavesASeededDatabaseAndALaterRunReachesTheGreeting)
{
    TempFolder data;
    const std::string database = data.file("Database.db");
    // Fifteen seconds of the game: the first start's database, the splash wait, then home
    // (ten are enough on an idle machine).
    ASSERT_EQ(runHeadless(900, data.path()), 0);
    ASSERT_TRUE(std::filesystem::exists(database));
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM Level"), 21);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM Stage"), 320);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM Car"), 31);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM Achievement"), 60);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM InstalledVersion"), 1);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM pragma_table_info('Configuration') WHERE name = 'Vibrate'"), 1);
    // Home was reached: the first start sent the player to the lessons and cleared the flag.
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM Configuration"), 1);
    EXPECT_EQ(scalar(database, "SELECT ShowInstructionOnStartUp FROM Configuration"), 0);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM Rating"), 0);
    EXPECT_FALSE(std::filesystem::exists(database + ".partial"));

    // A later start greets the player, which makes this version's rating reminder.
    ASSERT_EQ(runHeadless(480, data.path()), 0);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM Configuration"), 1);
    EXPECT_EQ(scalar(database, "SELECT COUNT(*) FROM Rating"), 1);
    EXPECT_EQ(scalar(database, "SELECT NumberTimesPlayedBeforeShown FROM Rating"), 20);
}

TEST_F(GameExecutableTest, ACorruptDatabaseFileIsLeftAsItWas)
{
    TempFolder data;
    const std::string content = "not a database at all, but it carries the database's name\n";
    data.write("Database.db", content);
    EXPECT_EQ(runHeadless(180, data.path()), 0);
    EXPECT_EQ(data.read("Database.db"), content);
    EXPECT_FALSE(std::filesystem::exists(data.file("Database.db.partial")));
    EXPECT_FALSE(std::filesystem::exists(data.file("Database.db-journal")));
}
