// Repository operations joined in one transaction: kept together on commit, gone together on
// a rollback, an exception or a refused write, and invisible to other connections meanwhile.
#include "data/FileNotFoundException.h"
#include "data/Repository/ClientCarStatisticsRepository.h"
#include "data/Repository/ClientGamePlayRepository.h"
#include "data/Repository/ClientGameStatisticsRepository.h"
#include "data/Repository/ClientUnitOfWork.h"
#include "data/SqlException.h"
#include "tests/data/TestSupport.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

using namespace QuindleStudios::Vellum2d::Client;
using namespace QuindleStudios::Vellum2d::Client::Repository;
using testsupport::MessageOf;

namespace {

class ClientUnitOfWorkTest : public testsupport::GameDatabaseTest {
protected:
    // Two writes of one step: the player's coins and the car's statistics.
    void writeStep(ClientUnitOfWork& unit, double coins)
    {
        Model::GameStatistic game;
        game.SetCurrentTotalScore(coins);
        // The coins are written before the car. The refused-write case below depends on this
        // order: its trigger blocks the second write when the first has already gone through.
        ClientGameStatisticsRepository(unit).AddOrUpdatePlayersStatisticsToDevice(game);
        Model::CarStatistic car;
        car.SetCarId(1);
        car.SetNumberOfGamesPlayed(1);
        ClientCarStatisticsRepository(unit).AddOrUpdatePlayersStatisticsToDevice(car);
    }

    // The table name is joined into the SQL text because SQLite cannot bind a name as a parameter.
    // The count runs outside any unit, so it sees committed rows only.
    int rows(const std::string& table) { return Scalar<int>("SELECT COUNT(*) FROM " + table); }
};

TEST_F(ClientUnitOfWorkTest, JoinedWritesAreSeenInsideAndKeptTogetherOnCommit)
{
    ClientUnitOfWork unit("Database.db", path);
    writeStep(unit, 250);
    // Inside the unit the look-up-then-update sees the unit's own insert.
    Model::GameStatistic inside = ClientGameStatisticsRepository(unit).GetPlayerGameStatisticsOnDevice();
    EXPECT_DOUBLE_EQ(inside.CurrentTotalScore(), 250);
    // The row that was read back is changed and saved again, which must update it and not add
    // another. After the commit there is one GameStatistic row, holding 300 and not 250.
    inside.SetCurrentTotalScore(300);
    ClientGameStatisticsRepository(unit).AddOrUpdatePlayersStatisticsToDevice(inside);
    // Outside it nothing is there yet.
    EXPECT_EQ(rows("GameStatistic"), 0);

    unit.Commit();
    // A commit ends the unit for good; it does not start a new transaction.
    EXPECT_FALSE(unit.IsActive());
    EXPECT_EQ(rows("GameStatistic"), 1);
    EXPECT_EQ(rows("CarStatistic"), 1);
    EXPECT_DOUBLE_EQ(ClientGameStatisticsRepository("Database.db", path).GetPlayerGameStatisticsOnDevice()
                         .CurrentTotalScore(),
        300);
}

TEST_F(ClientUnitOfWorkTest, EveryWayOfNotCommittingKeepsNothing)
{
    // Pairs a label with a way for a unit to end without a commit. The entries share one database,
    // so an ending that left rows behind would also upset the checks of those after it.
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"rolled back", [this] {
             ClientUnitOfWork unit("Database.db", path);
             writeStep(unit, 10);
             unit.Rollback();
         }},
        {"dropped", [this] {
             // Neither Commit nor Rollback is called, so destroying the unit at the end of the
             // scope must undo both writes.
             ClientUnitOfWork unit("Database.db", path);
             writeStep(unit, 10);
         }},
        {"thrown out of Run", [this] {
             // Run must undo the writes and still pass on the exception of the step with its type
             // intact.
             EXPECT_THROW(ClientUnitOfWork::Run("Database.db", path,
                              [this](ClientUnitOfWork& unit) {
                                  writeStep(unit, 10);
                                  throw std::runtime_error("the step went wrong");
                              }),
                 std::runtime_error);
         }},
        {"a refused second write", [this] {
             // The trigger aborts inserts into CarStatistic only. The coins are therefore already
             // written when the step fails, and an empty GameStatistic table shows that they were
             // undone as well.
             ASSERT_EQ(Exec("CREATE TRIGGER Refuse BEFORE INSERT ON CarStatistic "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                 SQLITE_OK);
             EXPECT_EQ(MessageOf<SqlException>([this] {
                 ClientUnitOfWork::Run("Database.db", path, [this](ClientUnitOfWork& unit) { writeStep(unit, 10); });
             }),
                 "refused");
             // The trigger must go, or the final write of this test would be refused too.
             Exec("DROP TRIGGER Refuse");
         }},
    };
    for (const auto& [name, ending] : endings) {
        ending();
        EXPECT_EQ(rows("GameStatistic"), 0) << name;
        EXPECT_EQ(rows("CarStatistic"), 0) << name;
    }
    // The file is free again for the next writer.
    ClientUnitOfWork::Run("Database.db", path, [this](ClientUnitOfWork& unit) { writeStep(unit, 10); });
    EXPECT_EQ(rows("GameStatistic"), 1);
}

TEST_F(ClientUnitOfWorkTest, RepositoriesOfAFinishedUnitRefuseToRun)
{
    // Declared outside the block, so that it outlives the unit it is later joined to.
    ClientGamePlayRepository late("Database.db", path);
    {
        ClientUnitOfWork unit("Database.db", path);
        late = ClientGamePlayRepository(unit); // assignment carries the unit along
        unit.Commit();
        // A finished unit cannot be committed twice; the second call throws and is not ignored.
        EXPECT_THROW(unit.Commit(), SqlException);
    }
    // The unit object is already destroyed here, so the repository has to learn that it has
    // finished without reaching into that object.
    EXPECT_EQ(MessageOf<SqlException>([&] { late.SaveGamePlayToDevice(Model::GamePlayInfo()); }),
        "The unit of work has already finished");
    // The save must not fall back to a separate write on the repository's own path.
    EXPECT_EQ(rows("GamePlay"), 0);
}

TEST_F(ClientUnitOfWorkTest, ASecondWriterWaitsItsTurnAndIsRefusedWhenTheLockStays)
{
    // Constructing the unit takes the write lock straight away, before any write is made. That is
    // why the second constructor fails, and not some later statement.
    ClientUnitOfWork first("Database.db", path);
    // Another unit cannot begin while the first holds the write lock...
    EXPECT_THROW(ClientUnitOfWork("Database.db", path), SqlException);
    // The commit releases the lock although the object itself lives on to the end of the test.
    first.Commit();
    // ... and can once it is done.
    EXPECT_NO_THROW(ClientUnitOfWork("Database.db", path).Commit());
}

TEST_F(ClientUnitOfWorkTest, BadArgumentsAndAMissingFileAreRefusedWithoutCreatingOne)
{
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { ClientUnitOfWork(" ", path); }), "databaseName cannot be empty");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { ClientUnitOfWork("Database.db", ""); }),
        "databasePath cannot be empty");
    // The name and path are well formed, so only the missing file can be the cause. The
    // constructor must find this out before it opens a connection, which could create the file.
    EXPECT_EQ(MessageOf<FileNotFoundException>([&] { ClientUnitOfWork("Database.db", MissingPath()); }),
        "Database has not been created: " + MissingPath());
    EXPECT_FALSE(std::filesystem::exists(MissingPath()));
}

} // namespace
