/*
 * Runs the repositories for configuration, game plays, installed versions and ratings against a
 * real database file. Records are saved through a repository and read back, while Scalar and Exec
 * look at or prepare rows behind its back. Configuration lives in a single row, versions and
 * ratings are found by their version text, and game plays are added one after another. Where a
 * single record is asked for and no row matches, the answer is a default object with Id 0.
 * Failures are compared by their exact message.
 */
#include "data/FileNotFoundException.h"
#include "data/Model/GameType.h"
#include "data/Repository/ClientConfigurationRepository.h"
#include "data/Repository/ClientGamePlayRepository.h"
#include "data/Repository/ClientInstalledVersionRepository.h"
#include "data/Repository/ClientRatingRepository.h"
#include "data/SqlException.h"
#include "data/Utilities/DateFormats.h"
#include "tests/data/TestSupport.h"

using namespace QuindleStudios::Vellum2d::Client;
using namespace QuindleStudios::Vellum2d::Client::Model;
using namespace QuindleStudios::Vellum2d::Client::Repository;
using QuindleStudios::Vellum2d::Client::Utilities::DateFormats;
using QuindleStudios::Vellum2d::Client::Utilities::DateTime;
using namespace testsupport;

class ConfigurationRepositoryTest : public GameDatabaseTest {
protected:
    void SetUp() override
    {
        // The base step comes first, so the repository is built on the database it prepares.
        GameDatabaseTest::SetUp();
        repository = ClientConfigurationRepository("Database.db", path);
    }
    ClientConfigurationRepository repository;
};

TEST_F(ConfigurationRepositoryTest, EmptyTableReadsAsTheDefault)
{
    const Configuration configuration = repository.GetConfigurationOnDevice();
    // A saved configuration has Id 1, so the Id is what separates a stored row from this default.
    EXPECT_EQ(configuration.Id(), 0);
    EXPECT_DOUBLE_EQ(configuration.Volume(), 0.25);
    EXPECT_EQ(configuration.Language(), "en-US");
    EXPECT_TRUE(configuration.Vibrate());
}

TEST_F(ConfigurationRepositoryTest, EveryFlagReadsFromItsOwnColumn)
{
    // Seven saves, each with exactly one flag set, prove the mapping of every flag.
    using Setter = void (Configuration::*)(bool);
    using Getter = bool (Configuration::*)() const;
    // Each entry pairs a setter with the getter of the same flag through member pointers. A new
    // flag needs one more line here and is then covered by both loops.
    const std::pair<Setter, Getter> flags[] = {
        {&Configuration::SetSubmitCrashReports, &Configuration::SubmitCrashReports},
        {&Configuration::SetUpdateWhenLeaderBoardChanged, &Configuration::UpdateWhenLeaderBoardChanged},
        {&Configuration::SetAutomaticallyPostProgressOnFacebook, &Configuration::AutomaticallyPostProgressOnFacebook},
        {&Configuration::SetNotifyWhenScoreOvertaken, &Configuration::NotifyWhenScoreOvertaken},
        {&Configuration::SetLeftHandedControls, &Configuration::LeftHandedControls},
        {&Configuration::SetShowInstructionOnStartUp, &Configuration::ShowInstructionOnStartUp},
        {&Configuration::SetVibrate, &Configuration::Vibrate},
    };
    for (std::size_t set = 0; set < std::size(flags); ++set) {
        Configuration configuration;
        // Every flag is cleared first because ShowInstructionOnStartUp and Vibrate start as true
        // and would break the "exactly one" pattern.
        for (const auto& flag : flags)
            (configuration.*flag.first)(false);
        (configuration.*flags[set].first)(true);
        repository.SaveOrCreateConfigurationOnDevice(configuration);
        const Configuration read = repository.GetConfigurationOnDevice();
        // With set at 2, for example, only entry 2 may read true. Two flags exchanged in either
        // the save or the read would give true at the wrong index.
        for (std::size_t i = 0; i < std::size(flags); ++i)
            EXPECT_EQ((read.*flags[i].second)(), i == set) << "set " << set << " read " << i;
    }
    // Each pass saved a new object with Id 0, so the first save inserted the row and the other six
    // updated it.
    EXPECT_EQ(Scalar<int>("SELECT COUNT(*) FROM Configuration"), 1);
}

TEST_F(ConfigurationRepositoryTest, ValuesRoundTripAndFlagsAreStoredAsOneAndZero)
{
    Configuration configuration;
    configuration.SetUpdateWhenLeaderBoardChanged(true);
    configuration.SetVolume(0.25);
    configuration.SetEffects(0.75);
    configuration.SetLanguage("de-DE");
    repository.SaveOrCreateConfigurationOnDevice(configuration);
    const Configuration read = repository.GetConfigurationOnDevice();
    EXPECT_EQ(read.Id(), 1);
    EXPECT_TRUE(read.UpdateWhenLeaderBoardChanged());
    EXPECT_DOUBLE_EQ(read.Volume(), 0.25);
    EXPECT_DOUBLE_EQ(read.Effects(), 0.75);
    EXPECT_EQ(read.Language(), "de-DE");
    // Accepts the flag stored as the text '1' or as the number 1, because either form reads back
    // as true.
    EXPECT_EQ(Scalar<int>("SELECT UpdateWhenLeaderBoardChanged = '1' OR UpdateWhenLeaderBoardChanged = 1 FROM Configuration"), 1);
    EXPECT_EQ(Scalar<int>("SELECT NotifyWhenScoreOvertaken FROM Configuration"), 0);
}

// Follows a blank language through three checks: the argument of a save, a read of a bad row, and
// a save while the bad row is present.
TEST_F(ConfigurationRepositoryTest, BlankLanguageFailsSavesAndReads)
{
    Configuration configuration;
    configuration.SetLanguage("  ");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { repository.SaveOrCreateConfigurationOnDevice(configuration); }),
        "configuration.Language() cannot be empty");
    // The argument is checked before anything is written, so the failed save leaves no row.
    EXPECT_EQ(Scalar<int>("SELECT COUNT(*) FROM Configuration"), 0);

    // Written directly, since the repository would refuse it. The column accepts the space because
    // it is not NULL.
    ASSERT_EQ(Exec("INSERT INTO Configuration (Language) VALUES (' ')"), SQLITE_OK);
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { repository.GetConfigurationOnDevice(); }),
        "language cannot be empty");
    // The new configuration is valid, yet the save fails with the message of a read: the stored
    // row is read first. One bad row therefore blocks saves until it is corrected in the database.
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { repository.SaveOrCreateConfigurationOnDevice(Configuration()); }),
        "language cannot be empty");
}

// An Id of 0 does not mean "insert". The existing row is looked up and changed, as a second insert
// would be refused by the table, which allows a single row.
TEST_F(ConfigurationRepositoryTest, SaveWithAnIdOfZeroRewritesTheOneRow)
{
    repository.SaveOrCreateConfigurationOnDevice(Configuration());
    Configuration fresh;
    fresh.SetLeftHandedControls(true);
    repository.SaveOrCreateConfigurationOnDevice(fresh);
    EXPECT_TRUE(repository.GetConfigurationOnDevice().LeftHandedControls());
    EXPECT_EQ(Scalar<int>("SELECT COUNT(*) FROM Configuration"), 1);
}

class GamePlayRepositoryTest : public GameDatabaseTest {};

TEST_F(GamePlayRepositoryTest, EveryColumnRoundTripsInRowOrder)
{
    ClientGamePlayRepository repository("Database.db", path);
    EXPECT_TRUE(repository.GetGamePlaysOnDevice().empty());
    // The record's Id of 0 is ignored and SQLite assigns 1 to this row. Level, car and stage have
    // different ids, so a mix-up between those columns would show.
    repository.SaveGamePlayToDevice(GamePlayInfo(0, 2, "Car Park 1", GameType::Survival,
        GameTypeText(GameType::Survival), 3, "Rover", 4, "Mission 5", 61.5, true));
    repository.SaveGamePlayToDevice(GamePlayInfo(0, 9, "Airport", GameType::TimeTrial,
        GameTypeText(GameType::TimeTrial), 1, "Mini", 7, "Mission 1", 12.25, false));
    const auto plays = repository.GetGamePlaysOnDevice();
    // Stops the test here on a wrong size, since the lines below index the vector without a check.
    ASSERT_EQ(plays.size(), 2u);
    const GamePlayInfo& first = plays[0];
    EXPECT_EQ(first.Id(), 1);
    EXPECT_EQ(first.LevelId(), 2);
    EXPECT_EQ(first.LevelName(), "Car Park 1");
    EXPECT_EQ(first.GameTypeId(), GameType::Survival);
    EXPECT_EQ(first.GameTypeName(), "GameType::Survival");
    EXPECT_EQ(first.CarId(), 3);
    EXPECT_EQ(first.CarName(), "Rover");
    EXPECT_EQ(first.StageId(), 4);
    EXPECT_EQ(first.StageName(), "Mission 5");
    EXPECT_DOUBLE_EQ(first.TimePlayed(), 61.5);
    EXPECT_TRUE(first.Completed());
    EXPECT_EQ(plays[1].LevelName(), "Airport");
    EXPECT_FALSE(plays[1].Completed());
}

class InstalledVersionRepositoryTest : public GameDatabaseTest {};

TEST_F(InstalledVersionRepositoryTest, OneRowPerVersionSortedById)
{
    ClientInstalledVersionRepository repository("Database.db", path);
    EXPECT_EQ(repository.GetInstalledVersionOnDevice("1.0.0").Id(), 0);
    repository.SaveOrCreateInstalledVersionOnDevice(InstalledVersion(0, "1.0.0"));
    // Saving a known version again finds its row and adds no second one.
    repository.SaveOrCreateInstalledVersionOnDevice(InstalledVersion(0, "1.0.0"));
    EXPECT_EQ(Scalar<int>("SELECT COUNT(*) FROM InstalledVersion"), 1);
    const InstalledVersion read = repository.GetInstalledVersionOnDevice("1.0.0");
    EXPECT_EQ(read.Id(), 1);
    EXPECT_EQ(read.AppVersion(), "1.0.0");

    // The larger Id is inserted first, so the expected order 1, 5, 9 follows the Ids and not the
    // order in which the rows were written.
    ASSERT_EQ(Exec("INSERT INTO InstalledVersion (Id, AppVersion) VALUES (9, '3.0'), (5, '2.0')"), SQLITE_OK);
    const auto versions = repository.GetInstalledVersionsOnDevice();
    ASSERT_EQ(versions.size(), 3u);
    EXPECT_EQ(versions[0].AppVersion(), "1.0.0");
    EXPECT_EQ(versions[1].Id(), 5);
    EXPECT_EQ(versions[2].AppVersion(), "3.0");
}

// The two messages name the parameter as each method sees it: the plain text for a read, the
// record's getter for a save.
TEST_F(InstalledVersionRepositoryTest, Checks)
{
    ClientInstalledVersionRepository repository("Database.db", path);
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { repository.GetInstalledVersionOnDevice(" "); }),
        "appVersion cannot be empty");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { repository.SaveOrCreateInstalledVersionOnDevice(InstalledVersion()); }),
        "appVersion.AppVersion() cannot be empty");
    // The constructor accepts a path without a file, and the check comes when the repository is
    // used. It has to be explicit, because SQLite by default creates a missing file on opening and
    // would then report a missing table instead.
    ClientInstalledVersionRepository missing("Database.db", MissingPath());
    EXPECT_EQ(MessageOf<FileNotFoundException>([&] { missing.GetInstalledVersionsOnDevice(); }),
        "Database has not been created: " + MissingPath());
}

class RatingRepositoryTest : public GameDatabaseTest {};

TEST_F(RatingRepositoryTest, MissingVersionReadsAsTheDefault)
{
    ClientRatingRepository repository("Database.db", path);
    const Rating rating = repository.GetRatingOnDevice("1.0.0");
    // Id 0 tells the caller that this version has no row yet. The other values are those of a new
    // Rating.
    EXPECT_EQ(rating.Id(), 0);
    EXPECT_EQ(rating.ReminderOption(), ReminderOption::RemindLater);
    EXPECT_EQ(rating.NumberTimesPlayedBeforeShown(), 10);
}

TEST_F(RatingRepositoryTest, RowsRoundTripAndUpdateTheRowFound)
{
    ClientRatingRepository repository("Database.db", path);
    const std::string format = DateFormats::DefaultFormat;
    repository.SaveOrCreateRatingOnDevice(
        Rating(0, ReminderOption::RemindLater, "1.0.0", DateTime("2024-02-03T04:05:06Z", format), 25));
    repository.SaveOrCreateRatingOnDevice(
        Rating(0, ReminderOption::DoNotRemind, "2.0.0", DateTime("2025-01-01T00:00:00Z", format), 30));
    // The second row is there to show that the lookup filters by version and does not simply
    // return the latest rating.
    const Rating read = repository.GetRatingOnDevice("1.0.0");
    EXPECT_EQ(read.Id(), 1);
    EXPECT_EQ(read.ReminderOption(), ReminderOption::RemindLater);
    EXPECT_EQ(read.Version(), "1.0.0");
    // The date is parsed and written in the same local zone, so the stored text comes back
    // unchanged even though the Z suggests UTC.
    EXPECT_EQ(read.NextReminderDate().Text(), "2024-02-03T04:05:06Z");
    EXPECT_EQ(read.NumberTimesPlayedBeforeShown(), 25);

    // Id 0 in the record: the version's row is still the one that changes.
    repository.SaveOrCreateRatingOnDevice(
        Rating(0, ReminderOption::DoNotRemind, "1.0.0", DateTime("2024-12-24T18:00:00Z", format), 45));
    const auto all = repository.GetRatingsOnDevice();
    // Still two rows: the third save changed the one for 1.0.0 in place and left 2.0.0 alone.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].ReminderOption(), ReminderOption::DoNotRemind);
    EXPECT_EQ(all[0].NumberTimesPlayedBeforeShown(), 45);
    EXPECT_EQ(all[0].NextReminderDate().Text(), "2024-12-24T18:00:00Z");
    EXPECT_EQ(all[1].Version(), "2.0.0");
}

TEST_F(RatingRepositoryTest, Checks)
{
    ClientRatingRepository repository("Database.db", path);
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { repository.GetRatingOnDevice(""); }), "version cannot be empty");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { repository.SaveOrCreateRatingOnDevice(Rating()); }),
        "rating.Version() cannot be empty");
    // The table has no unique constraint on Version, so duplicates can be inserted directly. The
    // lookup then throws instead of choosing one of the two rows.
    ASSERT_EQ(Exec("INSERT INTO Rating (Version) VALUES ('9'), ('9')"), SQLITE_OK);
    EXPECT_EQ(MessageOf<SqlException>([&] { repository.GetRatingOnDevice("9"); }), "Multiple records returned");
}
