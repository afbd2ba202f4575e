/*
 * Checks the game, car and level statistics repositories against a database that the fixture
 * builds from the shipped scripts. The tests cover what a missing row reads as, whether the values
 * survive a save and a reload, and whether saving again updates the row instead of adding one.
 * Records are filled with differing numbers, so two swapped columns show up as wrong values. Where
 * a repository could hide a mistake, the test goes round it with Exec or Scalar, which open their
 * own connection to the same file.
 */
#include "data/Repository/ClientCarStatisticsRepository.h"
#include "data/Repository/ClientGameStatisticsRepository.h"
#include "data/Repository/ClientLevelStatisticsRepository.h"
#include "data/SqlException.h"
#include "data/Utilities/DateFormats.h"
#include "tests/data/TestSupport.h"

using namespace QuindleStudios::Vellum2d::Client;
using namespace QuindleStudios::Vellum2d::Client::Model;
using namespace QuindleStudios::Vellum2d::Client::Repository;
using QuindleStudios::Vellum2d::Client::Utilities::DateFormats;
using QuindleStudios::Vellum2d::Client::Utilities::DateTime;
using namespace testsupport;

namespace {

const std::string Format = DateFormats::DefaultFormat;

GameStatistic DistinctGameStatistic()
{
    // Id 0 marks a record that has no row yet. The fractions are exact in binary, so they can come
    // back from a REAL column unchanged.
    return GameStatistic(0, DateTime("2023-04-05T06:07:08Z", Format), 101.5, 2500.25, 3, 4, true,
        DateTime("2022-01-02T03:04:05Z", Format), 5, 6, 7.75, 8, 9, 10, 11);
}

// Serves both CarStatistic and LevelStatistic, whose constructors take the same order: Id, the car
// or level key, then eleven counters.
template <typename Statistic>
Statistic DistinctStatistic(int key)
{
    return Statistic(0, key, 12.5, 13.25, 14, 15, 16, 17, 18.75, 19, 20, 21, 22);
}

// The numbers mirror DistinctStatistic and must change together with it. The Id and the key are
// left to the caller, since the key's accessor is CarId() in one type and LevelId() in the other.
template <typename Statistic>
void ExpectDistinctCounters(const Statistic& read)
{
    EXPECT_DOUBLE_EQ(read.HighestScore(), 12.5);
    EXPECT_DOUBLE_EQ(read.CurrentTotalScore(), 13.25);
    EXPECT_EQ(read.CurrentNumberOfLives(), 14);
    EXPECT_EQ(read.CurrentLevel(), 15);
    EXPECT_EQ(read.NumberOfGamesPlayed(), 16);
    EXPECT_EQ(read.CurrentPoints(), 17);
    EXPECT_DOUBLE_EQ(read.TotalTimePlayed(), 18.75);
    EXPECT_EQ(read.Revolutions(), 19);
    EXPECT_EQ(read.NumberOfPeopleHit(), 20);
    EXPECT_EQ(read.NumberOfTimesKilled(), 21);
    EXPECT_EQ(read.NumberOfBurnOuts(), 22);
}

} // namespace

class GameStatisticsRepositoryTest : public GameDatabaseTest {};

TEST_F(GameStatisticsRepositoryTest, EmptyTableReadsAsTheDefault)
{
    ClientGameStatisticsRepository repository("Database.db", path);
    const GameStatistic statistic = repository.GetPlayerGameStatisticsOnDevice();
    // An empty table is not an error: the caller gets a record with Id 0.
    EXPECT_EQ(statistic.Id(), 0);
    EXPECT_DOUBLE_EQ(statistic.CurrentTotalScore(), 0);
}

TEST_F(GameStatisticsRepositoryTest, FirstSaveInsertsAndEveryColumnRoundTrips)
{
    ClientGameStatisticsRepository repository("Database.db", path);
    repository.AddOrUpdatePlayersStatisticsToDevice(DistinctGameStatistic());
    const GameStatistic read = repository.GetPlayerGameStatisticsOnDevice();
    EXPECT_EQ(read.Id(), 1);
    EXPECT_EQ(read.DateTimeUtcLastPlayed().Text(), "2023-04-05T06:07:08Z");
    EXPECT_DOUBLE_EQ(read.HighestScore(), 101.5);
    EXPECT_DOUBLE_EQ(read.CurrentTotalScore(), 2500.25);
    EXPECT_EQ(read.CurrentNumberOfLives(), 3);
    EXPECT_EQ(read.CurrentLevel(), 4);
    EXPECT_TRUE(read.CurrentlyOnline());
    EXPECT_EQ(read.DateTimeUtcLastLogin().Text(), "2022-01-02T03:04:05Z");
    EXPECT_EQ(read.NumberOfGamesPlayed(), 5);
    EXPECT_EQ(read.CurrentPoints(), 6);
    EXPECT_DOUBLE_EQ(read.TotalTimePlayed(), 7.75);
    EXPECT_EQ(read.Revolutions(), 8);
    EXPECT_EQ(read.NumberOfPeopleHit(), 9);
    EXPECT_EQ(read.NumberOfTimesKilled(), 10);
    EXPECT_EQ(read.NumberOfBurnOuts(), 11);
    // Reads the stored text with plain SQL, because a mistake made alike in writing and reading
    // would cancel out in the round trip above.
    EXPECT_EQ(Scalar<std::string>("SELECT DateTimeUtcLastPlayed FROM GameStatistic"), "2023-04-05T06:07:08Z");
}

TEST_F(GameStatisticsRepositoryTest, SaveUpdatesTheRowThatIsThere)
{
    ClientGameStatisticsRepository repository("Database.db", path);
    repository.AddOrUpdatePlayersStatisticsToDevice(DistinctGameStatistic());
    GameStatistic read = repository.GetPlayerGameStatisticsOnDevice();
    // This record was read back and carries the Id of its row, the ordinary way to save a change.
    read.SetCurrentTotalScore(99);
    repository.AddOrUpdatePlayersStatisticsToDevice(read);
    EXPECT_DOUBLE_EQ(repository.GetPlayerGameStatisticsOnDevice().CurrentTotalScore(), 99);

    // A record built with Id 0 still lands in the existing row instead of being lost.
    GameStatistic fresh = DistinctGameStatistic();
    fresh.SetCurrentTotalScore(1234);
    fresh.SetCurrentNumberOfLives(7);
    repository.AddOrUpdatePlayersStatisticsToDevice(fresh);
    const GameStatistic after = repository.GetPlayerGameStatisticsOnDevice();
    // The row keeps Id 1 although the saved record said 0, and the count below shows that no
    // second row was added.
    EXPECT_EQ(after.Id(), 1);
    EXPECT_DOUBLE_EQ(after.CurrentTotalScore(), 1234);
    EXPECT_EQ(after.CurrentNumberOfLives(), 7);
    EXPECT_EQ(Scalar<int>("SELECT COUNT(*) FROM GameStatistic"), 1);
}

TEST_F(GameStatisticsRepositoryTest, CountersStoredAsFloatingPointReadAsInt)
{
    // SQLite columns can hold values of another type than the code expects. The int read must cut
    // 2.9 to 2 rather than round it to 3, and must convert the text '5'.
    ASSERT_EQ(Exec("INSERT INTO GameStatistic (CurrentNumberOfLives, CurrentLevel, CurrentPoints) VALUES (3.0, 2.9, '5')"),
        SQLITE_OK);
    ClientGameStatisticsRepository repository("Database.db", path);
    const GameStatistic read = repository.GetPlayerGameStatisticsOnDevice();
    EXPECT_EQ(read.CurrentNumberOfLives(), 3);
    EXPECT_EQ(read.CurrentLevel(), 2);
    EXPECT_EQ(read.CurrentPoints(), 5);
}

TEST_F(GameStatisticsRepositoryTest, UnparsableStoredDateKeepsWhatWasRead)
{
    // The first date stops before its time part and the second is empty; neither may make the read
    // throw.
    ASSERT_EQ(Exec("INSERT INTO GameStatistic (DateTimeUtcLastPlayed, DateTimeUtcLastLogin) VALUES ('2020-05-17', '')"),
        SQLITE_OK);
    ClientGameStatisticsRepository repository("Database.db", path);
    const GameStatistic read = repository.GetPlayerGameStatisticsOnDevice();
    // tm_year counts from 1900, so 120 stands for 2020: the fields parsed before the text ran out
    // are kept.
    EXPECT_EQ(read.DateTimeUtcLastPlayed().Fields().tm_year, 120);
    EXPECT_EQ(read.DateTimeUtcLastPlayed().Fields().tm_mday, 17);
}

class CarStatisticsRepositoryTest : public GameDatabaseTest {};

TEST_F(CarStatisticsRepositoryTest, PerCarRowsRoundTripAndUpdateCounters)
{
    ClientCarStatisticsRepository repository("Database.db", path);
    EXPECT_EQ(repository.GetPlayerCarStatisticsForCarOnDevice(3).Id(), 0);
    EXPECT_EQ(repository.GetPlayerCarStatisticsForCarOnDevice(3).NumberOfGamesPlayed(), 0);

    repository.AddOrUpdatePlayersStatisticsToDevice(DistinctStatistic<CarStatistic>(3));
    // Car 4 is the control row: its single game must still read 1 after car 3 is saved again
    // below.
    repository.AddOrUpdatePlayersStatisticsToDevice(CarStatistic(0, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0));
    const CarStatistic read = repository.GetPlayerCarStatisticsForCarOnDevice(3);
    EXPECT_EQ(read.Id(), 1);
    EXPECT_EQ(read.CarId(), 3);
    ExpectDistinctCounters(read);

    // Saved again with Id 0: the look-up's row is updated, not left alone.
    CarStatistic again = DistinctStatistic<CarStatistic>(3);
    // 40 differs from the 16 stored by the first save, so an update that matched no row would be
    // noticed.
    again.SetNumberOfGamesPlayed(40);
    repository.AddOrUpdatePlayersStatisticsToDevice(again);
    EXPECT_EQ(repository.GetPlayerCarStatisticsForCarOnDevice(3).NumberOfGamesPlayed(), 40);
    EXPECT_EQ(repository.GetPlayerCarStatisticsForCarOnDevice(4).NumberOfGamesPlayed(), 1);
    EXPECT_EQ(Scalar<int>("SELECT COUNT(*) FROM CarStatistic"), 2);
}

TEST_F(CarStatisticsRepositoryTest, TwoRowsForOneCarFailTheRead)
{
    // The table accepts two rows for one car, so the repository itself has to notice the
    // duplicate. It throws rather than picking one of them.
    ASSERT_EQ(Exec("INSERT INTO CarStatistic (CarId) VALUES (2), (2)"), SQLITE_OK);
    ClientCarStatisticsRepository repository("Database.db", path);
    EXPECT_EQ(MessageOf<SqlException>([&] { repository.GetPlayerCarStatisticsForCarOnDevice(2); }),
        "Multiple records returned");
}

class LevelStatisticsRepositoryTest : public GameDatabaseTest {};

TEST_F(LevelStatisticsRepositoryTest, PerLevelRowsRoundTripAndUpdateCounters)
{
    ClientLevelStatisticsRepository repository("Database.db", path);
    EXPECT_EQ(repository.GetPlayerLevelStatisticsForLevelOnDevice(8).Id(), 0);
    repository.AddOrUpdatePlayersStatisticsToDevice(DistinctStatistic<LevelStatistic>(8));
    const LevelStatistic read = repository.GetPlayerLevelStatisticsForLevelOnDevice(8);
    EXPECT_EQ(read.Id(), 1);
    EXPECT_EQ(read.LevelId(), 8);
    ExpectDistinctCounters(read);

    // The copy keeps the Id of the row that was read, so this covers saving by a known Id, where
    // the car test saves again with Id 0.
    LevelStatistic changed = read;
    changed.SetRevolutions(500);
    repository.AddOrUpdatePlayersStatisticsToDevice(changed);
    EXPECT_EQ(repository.GetPlayerLevelStatisticsForLevelOnDevice(8).Revolutions(), 500);
    EXPECT_EQ(Scalar<int>("SELECT COUNT(*) FROM LevelStatistic"), 1);
}
