/*
 * Runs the car and achievement repositories against an SQLite database: records are saved, read
 * back by id, by code or as a list, and changed, with some results checked by direct SQL. The base
 * fixture prepares the database, then each derived fixture opens its repository on it. Bad
 * arguments are expected as std::invalid_argument and database failures as SqlException, while a
 * record that is not found comes back as an empty object with id 0. Several checks rely on ids
 * being given out from 1 in the order of saving.
 */
#include "data/Repository/ClientAchievementRepository.h"
#include "data/Repository/ClientCarRepository.h"
#include "data/SqlException.h"
#include "tests/data/TestSupport.h"

using namespace QuindleStudios::Vellum2d::Client;
using namespace QuindleStudios::Vellum2d::Client::Model;
using namespace QuindleStudios::Vellum2d::Client::Repository;
using namespace testsupport;

namespace {

// Builds every text field from the code, so two cars differ in their texts but share their
// numbers. The id is 0 because the database assigns the real one on saving; an empty code makes a
// car that the repository refuses.
CarInfo MakeCar(const std::string& code, bool unlocked = false)
{
    return CarInfo(0, code, code + ".png", code + "_n.png", "Make " + code, "Model " + code, code + "_engine.mp3",
        code + "_burnout.mp3", 1200, 1.5, 2.5, 3.5, 1.1, 0.75, code + ".plist", code + "_body", 0.6, unlocked);
}

// Code, title and description follow the code, while the bonus of 150 and the picture are the same
// for all; the test of earned achievements expects exactly these values back.
Achievement MakeAchievement(const std::string& code)
{
    return Achievement(0, AchievementType::Ordinary, code, code + " title", code + " description", 150, 0, "",
        "trophy.png");
}

// The repository is first built empty and then replaced in SetUp, so its class must stay
// default-constructible and assignable.
class CarRepositoryTest : public GameDatabaseTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the repository is opened on the database it prepares.
        GameDatabaseTest::SetUp();
        cars = ClientCarRepository("Database.db", path);
    }
    ClientCarRepository cars;
};

class AchievementRepositoryTest : public GameDatabaseTest {
protected:
    void SetUp() override
    {
        // Same order as for the cars: first the database, then the repository that opens it.
        GameDatabaseTest::SetUp();
        achievements = ClientAchievementRepository("Database.db", path);
    }
    ClientAchievementRepository achievements;
};

} // namespace

TEST_F(CarRepositoryTest, EveryCarColumnRoundTripsIntoItsField)
{
    // Every column holds a value no other column holds, so a swapped mapping shows.
    cars.SaveCarToDevice(CarInfo(0, "FREECAR1", "image.png", "normal.png", "Rover", "Mini", "engine.mp3",
        "burnout.mp3", 1250.8, 2.25, 3.25, 4.25, 1.1, 0.8, "car.plist", "carBody", 0.55, true));
    const CarInfo car = cars.GetCarByCodeOnDevice("FREECAR1");
    // The car was saved with id 0; as the first row of the table it comes back with 1, which the
    // lookup by id at the end uses.
    EXPECT_EQ(car.Id(), 1);
    EXPECT_EQ(car.Code(), "FREECAR1");
    EXPECT_EQ(car.ImageUrl(), "image.png");
    EXPECT_EQ(car.DisplacementMapImageUrl(), "normal.png");
    EXPECT_EQ(car.Make(), "Rover");
    EXPECT_EQ(car.Model(), "Mini");
    EXPECT_EQ(car.EngineSound(), "engine.mp3");
    EXPECT_EQ(car.BurnOutSound(), "burnout.mp3");
    // 1250.8 comes back as 1250, not 1251, so the fraction is dropped and not rounded. The other
    // decimal fields keep theirs.
    EXPECT_DOUBLE_EQ(car.Mass(), 1250);  // cut before it is written
    EXPECT_DOUBLE_EQ(car.Speed(), 2.25);
    EXPECT_DOUBLE_EQ(car.Weight(), 3.25);
    EXPECT_DOUBLE_EQ(car.Power(), 4.25);
    EXPECT_DOUBLE_EQ(car.Pitch(), 1.1);
    EXPECT_DOUBLE_EQ(car.Gain(), 0.8);
    EXPECT_EQ(car.PathToPhysicsFile(), "car.plist");
    EXPECT_EQ(car.PhysicObjectName(), "carBody");
    EXPECT_DOUBLE_EQ(car.Scale(), 0.55);
    EXPECT_TRUE(car.Unlocked());
    EXPECT_EQ(cars.GetCarByIdOnDevice(1).Code(), "FREECAR1");
}

TEST_F(CarRepositoryTest, ListAndMissingCar)
{
    for (const char* code : {"FREECAR2", "AMERICANCP1-1", "FREECAR1"})
        cars.SaveCarToDevice(MakeCar(code));
    const auto all = cars.GetCarsOnDevice();
    ASSERT_EQ(all.size(), 3u);
    // The list keeps the order of saving; sorted by code, AMERICANCP1-1 would come first.
    EXPECT_EQ(all[0].Code(), "FREECAR2");
    EXPECT_EQ(all[1].Code(), "AMERICANCP1-1");
    EXPECT_EQ(all[2].Code(), "FREECAR1");

    // A missing car is no error: callers tell it by the id 0, which no stored car has here.
    const CarInfo none = cars.GetCarByCodeOnDevice("NOCAR");
    EXPECT_EQ(none.Id(), 0);
    EXPECT_EQ(none.Code(), "");
    EXPECT_EQ(none.Make(), "");
    EXPECT_DOUBLE_EQ(none.Mass(), 0);
    EXPECT_DOUBLE_EQ(none.Scale(), 0);
    EXPECT_FALSE(none.Unlocked());
    EXPECT_EQ(cars.GetCarByIdOnDevice(42).Id(), 0);
}

TEST_F(CarRepositoryTest, UnlockWritesTheRecordsFlagByCode)
{
    cars.SaveCarToDevice(MakeCar("FREECAR1"));
    cars.SaveCarToDevice(MakeCar("FREECAR2"));
    CarInfo car = cars.GetCarByCodeOnDevice("FREECAR2");
    car.SetUnlocked(true);
    // The call stores whatever flag the object carries, so it also locks a car again, as the
    // second call shows. The other car is read back to prove that the update stays on one row.
    cars.UnlockCarOnDevice(car);
    EXPECT_TRUE(cars.GetCarByCodeOnDevice("FREECAR2").Unlocked());
    EXPECT_FALSE(cars.GetCarByCodeOnDevice("FREECAR1").Unlocked());
    car.SetUnlocked(false);
    cars.UnlockCarOnDevice(car);
    EXPECT_FALSE(cars.GetCarByCodeOnDevice("FREECAR2").Unlocked());

    CarInfo unknown = MakeCar("NOCAR", true);
    EXPECT_NO_THROW(cars.UnlockCarOnDevice(unknown));
    // Both stored cars are locked by now, so a count of 0 also shows that the unknown car, which
    // carries a true flag, was not inserted.
    EXPECT_EQ(Scalar<int>("SELECT COUNT(*) FROM Car WHERE Unlocked = 1"), 0);
}

TEST_F(CarRepositoryTest, ChecksAndDuplicateCodes)
{
    // A single blank counts as empty. The messages name the checked argument, and for ids the
    // value too, so rewording them in the repository breaks these tests.
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { cars.GetCarByCodeOnDevice(" "); }), "code cannot be empty");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { cars.GetCarByIdOnDevice(0); }), "id: 0 is not greater than 0");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { cars.SaveCarToDevice(MakeCar("")); }),
        "item.Code() cannot be empty");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { cars.UnlockCarOnDevice(CarInfo()); }),
        "item.Code() cannot be empty");
    cars.SaveCarToDevice(MakeCar("TWICE"));
    // Saving does not reject a code that already exists; the clash shows only when the car is read
    // by code and two rows match.
    cars.SaveCarToDevice(MakeCar("TWICE"));
    EXPECT_EQ(MessageOf<SqlException>([&] { cars.GetCarByCodeOnDevice("TWICE"); }), "Multiple records returned");
}

TEST_F(AchievementRepositoryTest, EveryAchievementColumnRoundTrips)
{
    achievements.SaveAchievementToDevice(
        Achievement(0, AchievementType::Ordinary, "XJQNOD1", "Donut Maker", "Do 10 donuts", 150.5, 12.25, "BOOST",
            "trophy.png"));
    const Achievement read = achievements.FindByCodeOnDevice("XJQNOD1");
    EXPECT_EQ(read.Id(), 1);
    EXPECT_EQ(read.Type(), AchievementType::Ordinary);
    EXPECT_EQ(read.Code(), "XJQNOD1");
    EXPECT_EQ(read.Title(), "Donut Maker");
    EXPECT_EQ(read.Description(), "Do 10 donuts");
    // Unlike a car's mass, the bonus and the threshold keep their fractions.
    EXPECT_DOUBLE_EQ(read.BonusPercentage(), 150.5);
    EXPECT_DOUBLE_EQ(read.TotalScoreThreshold(), 12.25);
    EXPECT_EQ(read.BoosterCode(), "BOOST");
    EXPECT_EQ(read.ImageUrl(), "trophy.png");
    EXPECT_EQ(achievements.FindByIdOnDevice(1).Code(), "XJQNOD1");
    EXPECT_EQ(achievements.FindByIdOnDevice(2).Id(), 0);
    EXPECT_EQ(achievements.FindByCodeOnDevice("XJQNOD2").Id(), 0);

    // The row is changed behind the repository's back, so the next lookup must read it again and
    // return the stored number.
    ASSERT_EQ(Exec("UPDATE Achievement SET Type = 5"), SQLITE_OK);
    EXPECT_EQ(achievements.FindByIdOnDevice(1).Type(), 5);
}

TEST_F(AchievementRepositoryTest, PlayerAchievementsListTheEarnedOnes)
{
    for (const char* code : {"XJQTTP1", "XJQTTP2", "XJQTTP3"})
        achievements.SaveAchievementToDevice(MakeAchievement(code));
    EXPECT_EQ(achievements.GetAchievementsOnDevice().size(), 3u);
    EXPECT_EQ(achievements.GetAchievementsOnDevice()[2].Code(), "XJQTTP3");
    EXPECT_TRUE(achievements.GetPlayerAchievementsOnDevice().empty());

    // The achievement is fetched first because adding needs its database id; a freshly made one
    // has id 0 and would be refused.
    achievements.AddPlayerAchievementToDevice(achievements.FindByCodeOnDevice("XJQTTP2"));
    const auto earned = achievements.GetPlayerAchievementsOnDevice();
    ASSERT_EQ(earned.size(), 1u);
    // It is the only earned achievement, yet its id is 2: the list reports the id of the
    // achievement itself, which was saved second.
    EXPECT_EQ(earned[0].Id(), 2);
    EXPECT_EQ(earned[0].Code(), "XJQTTP2");
    EXPECT_EQ(earned[0].Title(), "XJQTTP2 title");
    EXPECT_EQ(earned[0].Description(), "XJQTTP2 description");
    EXPECT_DOUBLE_EQ(earned[0].BonusPercentage(), 150);
    EXPECT_EQ(earned[0].ImageUrl(), "trophy.png");
}

TEST_F(AchievementRepositoryTest, AddingAnAchievementTwiceOrAMissingOneFails)
{
    achievements.SaveAchievementToDevice(MakeAchievement("XJQNOH1"));
    const Achievement achievement = achievements.FindByCodeOnDevice("XJQNOH1");
    achievements.AddPlayerAchievementToDevice(achievement);
    // The table's own unique constraint stops the second add, and SQLite's message reaches the
    // caller unchanged.
    EXPECT_EQ(MessageOf<SqlException>([&] { achievements.AddPlayerAchievementToDevice(achievement); }),
        "UNIQUE constraint failed: PlayerAchievement.AchievementId");
    EXPECT_EQ(achievements.GetPlayerAchievementsOnDevice().size(), 1u);

    Achievement missing = achievement;
    // 77 is a valid id that no row has, so this fails in the database step, whereas the id 0 below
    // is refused as an argument.
    missing.SetId(77);
    EXPECT_EQ(MessageOf<SqlException>([&] { achievements.AddPlayerAchievementToDevice(missing); }),
        "Achievement does not exist");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { achievements.AddPlayerAchievementToDevice(Achievement()); }),
        "achievement.Id(): 0 is not greater than 0");
    // Counted by SQL: none of the three failed adds left a row behind, and the first one is still
    // there.
    EXPECT_EQ(Scalar<int>("SELECT COUNT(*) FROM PlayerAchievement"), 1);
}

TEST_F(AchievementRepositoryTest, Checks)
{
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { achievements.FindByCodeOnDevice(""); }), "code cannot be empty");
    // Negative ids are refused like 0, before any lookup; a positive id without a row gives an
    // empty achievement instead.
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { achievements.FindByIdOnDevice(-1); }),
        "id: -1 is not greater than 0");
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { achievements.SaveAchievementToDevice(Achievement()); }),
        "item.Code() cannot be empty");
}
