/*
 * Pins down the default values, copying and enumerator numbers of the model classes without a
 * database. The defaults matter beyond this point, because the repositories return a default
 * object when a table holds no matching row.
 */
#include "data/Model/Achievement.h"
#include "data/Model/CarInfo.h"
#include "data/Model/CarStatistic.h"
#include "data/Model/Configuration.h"
#include "data/Model/GamePlayInfo.h"
#include "data/Model/GameStatistic.h"
#include "data/Model/GameType.h"
#include "data/Model/InstalledVersion.h"
#include "data/Model/Level.h"
#include "data/Model/LevelStatistic.h"
#include "data/Model/Rating.h"
#include "data/Model/Stage.h"

#include <gtest/gtest.h>

using namespace QuindleStudios::Vellum2d::Client;
using namespace QuindleStudios::Vellum2d::Client::Model;

// Ids that SQLite assigns in an empty table start at 1, so 0 can mark a record that was not read
// from a row.
TEST(ModelTest, DefaultsHaveIdZero)
{
    EXPECT_EQ(Level().Id(), 0);
    EXPECT_EQ(Stage().Id(), 0);
    EXPECT_EQ(CarInfo().Id(), 0);
    EXPECT_EQ(Achievement().Id(), 0);
    EXPECT_EQ(Configuration().Id(), 0);
    EXPECT_EQ(GameStatistic().Id(), 0);
    EXPECT_EQ(CarStatistic().Id(), 0);
    EXPECT_EQ(LevelStatistic().Id(), 0);
    EXPECT_EQ(GamePlayInfo().Id(), 0);
    EXPECT_EQ(InstalledVersion().Id(), 0);
    EXPECT_EQ(Rating().Id(), 0);
}

TEST(ModelTest, LevelTakesScoreLastAsIntAndCopiesEveryFlag)
{
    // Nine bool parameters follow one another, in the order of the Level table's columns, and the
    // compiler accepts them in any order. Alternating true and false makes a swap of two
    // neighbours visible.
    const Level level(4, "CARPARK1", "Car Park", "desc", "img.jpg", "icon.png",
        true, false, true, false, true, false, true, false, true, 3);
    // The score is passed as the int 3 and read back as a double.
    EXPECT_DOUBLE_EQ(level.Score(), 3.0);
    Level copy;
    // Assigning to an object that already exists tests the assignment operator. Writing Level copy
    // = level would test the copy constructor instead.
    copy = level;
    const bool flags[] = {copy.School(), copy.TimeTrial(), copy.Survival(), copy.Demolition(), copy.BurnOut(),
        copy.TimeTrialUnlocked(), copy.SurvivalUnlocked(), copy.DemolitionUnlocked(), copy.BurnOutUnlocked()};
    const bool expected[] = {true, false, true, false, true, false, true, false, true};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(flags[i], expected[i]) << i;
    EXPECT_EQ(copy.Code(), "CARPARK1");
    EXPECT_EQ(copy.IconUrl(), "icon.png");
}

// A device without a saved configuration gets these values. Two flags start as true, so code that
// wants every flag off has to clear them explicitly.
TEST(ModelTest, ConfigurationDefaults)
{
    const Configuration configuration;
    EXPECT_DOUBLE_EQ(configuration.Volume(), 0.25);
    EXPECT_DOUBLE_EQ(configuration.Effects(), 100.0);
    EXPECT_EQ(configuration.Language(), "en-US");
    EXPECT_TRUE(configuration.ShowInstructionOnStartUp());
    EXPECT_TRUE(configuration.Vibrate());
    EXPECT_FALSE(configuration.SubmitCrashReports());
    EXPECT_FALSE(configuration.UpdateWhenLeaderBoardChanged());
    EXPECT_FALSE(configuration.AutomaticallyPostProgressOnFacebook());
    EXPECT_FALSE(configuration.NotifyWhenScoreOvertaken());
    EXPECT_FALSE(configuration.LeftHandedControls());
}

TEST(ModelTest, RatingDefaultsAndCopy)
{
    Rating rating;
    EXPECT_EQ(rating.ReminderOption(), ReminderOption::RemindLater);
    EXPECT_EQ(rating.NumberTimesPlayedBeforeShown(), 10);
    // An empty version cannot be saved, so a new Rating needs one before it goes to the
    // repository.
    EXPECT_EQ(rating.Version(), "");
    EXPECT_EQ(rating.NextReminderDate().Text(), "1900-01-01T00:00:00Z");

    // Both values differ from the defaults checked above, so a copy that fell back to 1900 or
    // RemindLater would be noticed.
    rating.SetNextReminderDate(Utilities::DateTime::FromTimeAsUtc(0));
    rating.SetReminderOption(ReminderOption::DoNotRemind);
    const Rating copy(rating);
    EXPECT_EQ(copy.NextReminderDate().Text(), "1970-01-01T00:00:00Z");
    EXPECT_EQ(copy.NextReminderDate().Time(), 0);
    // Comparing with a plain number pins the enumerator's value: inserting another one before it
    // would fail here.
    EXPECT_EQ(copy.ReminderOption(), 3);
}

TEST(ModelTest, StatisticsDefaultToZero)
{
    const GameStatistic game;
    // The date starts at DateTime's own default in 1900, not at time value 0, which would read as
    // 1970.
    EXPECT_EQ(game.DateTimeUtcLastPlayed().Text(), "1900-01-01T00:00:00Z");
    EXPECT_EQ(game.NumberOfGamesPlayed(), 0);
    EXPECT_DOUBLE_EQ(game.CurrentTotalScore(), 0);
    const CarStatistic car;
    EXPECT_EQ(car.CarId(), 0);
    EXPECT_EQ(car.NumberOfBurnOuts(), 0);
    const LevelStatistic level;
    EXPECT_EQ(level.LevelId(), 0);
    EXPECT_DOUBLE_EQ(level.TotalTimePlayed(), 0);
    const CarInfo carInfo;
    EXPECT_FALSE(carInfo.Unlocked());
    EXPECT_DOUBLE_EQ(carInfo.Mass(), 0);
}

TEST(ModelTest, GameTypeValuesAndStoredTexts)
{
    // GamePlay keeps the game type as an id and as a name, so a changed number or text would no
    // longer match rows already saved. New types should take new numbers.
    EXPECT_EQ(GameType::DrivingShool, 0);
    EXPECT_EQ(GameType::TimeTrial, 1);
    EXPECT_EQ(GameType::Demolition, 2);
    EXPECT_EQ(GameType::BurnOut, 3);
    EXPECT_EQ(GameType::Survival, 4);
    // The text repeats the enumerator's spelling, prefix included, so renaming an enumerator does
    // not by itself permit a change to the text.
    EXPECT_EQ(GameTypeText(GameType::DrivingShool), "GameType::DrivingShool");
    EXPECT_EQ(GameTypeText(GameType::TimeTrial), "GameType::TimeTrial");
    EXPECT_EQ(GameTypeText(GameType::Demolition), "GameType::Demolition");
    EXPECT_EQ(GameTypeText(GameType::BurnOut), "GameType::BurnOut");
    EXPECT_EQ(GameTypeText(GameType::Survival), "GameType::Survival");
    // A value without an enumerator yields an empty text instead of an exception.
    EXPECT_EQ(GameTypeText(static_cast<GameType>(7)), "");
}
