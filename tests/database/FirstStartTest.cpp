// What the first start writes: the tables, and every level, stage, car and achievement.

#include "tests/database/InitializerFixture.h"
#include "tests/database/LevelCodeTable.h"

#include "data/AchievementThresholds.h"
#include "data/ApplicationConfiguration.h"
#include "data/DatabaseInitializer.h"
#include "data/Model/GameType.h"
#include "data/Repository/ClientAchievementRepository.h"
#include "data/Repository/ClientCarRepository.h"
#include "data/Repository/ClientInstalledVersionRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "codes/CurrentStoreAssetsCodes.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace QuindleStudios::Vellum2d::Client;
using Model::GameType;

namespace {

// Runs a complete first start before each test body, so the tests only read what it left in the
// temporary folder. They look at it in two ways: through the game's repositories, which also
// checks the mapping from rows to model objects, and through SqliteFile with plain SQL, for counts
// and order over whole tables.
class FirstStartTest : public InitializerFixture {
protected:
    // One first start for all the checks of a test.
    void SetUp() override
    {
        // Must come before Initialize: it sets the asset root and the "Scripts" search path
        // through which the scripts are found.
        InitializerFixture::SetUp();
        DatabaseInitializer initializer(creationScript(), "Database.db");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a failed start is
        // reported once and not as a series of missing rows.
        ASSERT_TRUE(initializer.Initialize(databasePath));
    }

    // Makes a new repository on the test's database for each call. The callers use it as a
    // temporary and keep only the returned rows.
    Repository::ClientLevelRepository levels() const { return {"Database.db", databasePath}; }
};

// The flags go in as lists in a fixed order. `offered` has five values: school, time trial,
// survival, demolition, burnout. `unlocked` has four, without school, so the same game type sits
// one place earlier there: burnout is offered[4] but unlocked[3].
void ExpectLevel(const Model::Level& level, int id, const std::string& code, const std::string& name,
    const std::string& description, const std::string& imageUrl, const std::string& iconUrl,
    const std::vector<bool>& offered, const std::vector<bool>& unlocked)
{
    SCOPED_TRACE(code);
    EXPECT_EQ(level.Id(), id);
    EXPECT_EQ(level.Code(), code);
    EXPECT_EQ(level.Name(), name);
    EXPECT_EQ(level.Description(), description);
    EXPECT_EQ(level.ImageUrl(), imageUrl);
    EXPECT_EQ(level.IconUrl(), iconUrl);
    // The outer parentheses keep the commas of the braced list from being read as separate macro
    // arguments. Comparing whole lists also prints all the flags when one differs.
    EXPECT_EQ((std::vector<bool> {level.School(), level.TimeTrial(), level.Survival(), level.Demolition(),
                  level.BurnOut()}),
        offered);
    EXPECT_EQ((std::vector<bool> {level.TimeTrialUnlocked(), level.SurvivalUnlocked(), level.DemolitionUnlocked(),
                  level.BurnOutUnlocked()}),
        unlocked);
    EXPECT_EQ(level.Score(), 1.0);
}

// `one` is checked twice, as the pass requirement and as the one-star threshold, because a new
// stage is passed with its first star. The thresholds may run either way: CARPARK1 time trials
// fall from 10 to 6, while the sixth survival stage of RT1 rises from 10 to 11.7.
void ExpectStage(const Model::Stage& stage, int levelId, int typeId, const std::string& code,
    const std::string& title, double one, double two, double three, bool unlocked)
{
    SCOPED_TRACE(code);
    EXPECT_EQ(stage.LevelId(), levelId);
    EXPECT_EQ(stage.TypeId(), typeId);
    EXPECT_EQ(stage.Code(), code);
    EXPECT_EQ(stage.Title(), title);
    EXPECT_EQ(stage.PassRequirement(), one);
    EXPECT_EQ(stage.OneStarThreshold(), one);
    EXPECT_EQ(stage.TwoStarThreshold(), two);
    EXPECT_EQ(stage.ThreeStarThreshold(), three);
    // From here on the values are the same for all stages of a fresh database, apart from
    // `unlocked`: nothing has been played or rated yet.
    EXPECT_EQ(stage.ActualValue(), 0.0);
    EXPECT_EQ(stage.Unlocked(), unlocked);
    EXPECT_EQ(stage.Rating(), 0);
    EXPECT_EQ(stage.ThreeStarCompletionCount(), 0);
    EXPECT_EQ(stage.NumberOfTimesPlayed(), 0);
    EXPECT_EQ(stage.MaxNumberOfTimesNeededToBePlayed(), 30);
}

} // namespace

TEST_F(FirstStartTest, CreatesEveryTableInOneFileAndNothingBeside)
{
    SqliteFile db(databasePath);
    // Compares the complete list, so an additional table fails the test just as a missing one
    // does.
    EXPECT_EQ(db.tables(),
        (std::vector<std::string> {"Achievement", "Car", "CarStatistic", "Configuration", "CrashReport", "GamePlay",
            "GameStatistic", "InstalledVersion", "Level", "LevelStatistic", "PlayerAchievement", "Rating", "Stage"}));
    const std::vector<std::string> configuration = db.columns("Configuration");
    // A first start must already end with the Vibrate column, which LaterStartTest sees being
    // added to older files.
    EXPECT_NE(std::find(configuration.begin(), configuration.end(), "Vibrate"), configuration.end());
    EXPECT_EQ(db.count("PlayerAchievement"), 0);
    // The database must be the only file left: a build file or an SQLite journal still in the
    // folder would show up here.
    EXPECT_EQ(filesInFolder(), std::vector<std::string> {"Database.db"});
}

TEST_F(FirstStartTest, RecordsTheRunningVersion)
{
    Repository::ClientInstalledVersionRepository versions("Database.db", databasePath);
    const auto rows = versions.GetInstalledVersionsOnDevice();
    // Exactly one row: the first start records the running version once, and the line after it may
    // then index row 0.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].AppVersion(), ApplicationConfiguration::ApplicationVersion());
}

TEST_F(FirstStartTest, WritesTheTwentyOneLevelsInOrder)
{
    const std::vector<Model::Level> rows = levels().GetLevelsOnDevice();
    const std::vector<LevelCodeTable>& classes = AllLevelCodes();
    // Fatal, because the checks below index rows up to 20 directly.
    ASSERT_EQ(rows.size(), 21u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Ids start at 1 and follow the seed order without gaps, so the row at index i has id i +
        // 1. The stage rows refer to levels by these ids.
        EXPECT_EQ(rows[i].Id(), static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i].Code(), classes[i].levelCode);
        EXPECT_EQ(rows[i].Score(), 1.0);
    }

    // Offered and unlocked are separate columns and need not agree: this level offers only the
    // school, yet its time-trial flag is unlocked.
    ExpectLevel(rows[0], 1, "DRIVINGSCHOOL1", "Burnout School 1", "Learn how to be a Grubble",
        "levels/driving-school1.png", "button.png", {true, false, false, false, false}, {true, false, false, false});
    ExpectLevel(rows[1], 2, "CARPARK1", "School Car Park", "Your local school car park",
        "levels/carpark1/carpark1.jpg", "levels/carpark1/icon.png", {false, true, true, true, false},
        {true, true, true, false});
    // Names and descriptions are compared letter for letter with the seeded text, spelling
    // included, so a change of wording has to be made in the seed script and here together.
    ExpectLevel(rows[13], 14, "RESIDENTUALT1", "Resdentual 1", "Simple surburban street",
        "levels/residential1/residential1.jpg", "levels/residential1/icon.png", {false, true, false, true, false},
        {false, false, false, false});
    ExpectLevel(rows[15], 16, "BASKETBALL1", "Basketball Court", "Indoor court",
        "levels/basketball-court/basketball-court.png", "levels/basketball-court/icon.png",
        {false, true, true, true, false}, {false, false, false, false});
    ExpectLevel(rows[18], 19, "CRICKET-PITCH1", "Cricket Pitch", "Go nuts and do what you want",
        "levels/cricket-pitch/cricket-pitch.jpg", "levels/cricket-pitch/icon.png", {false, false, false, false, true},
        {false, false, false, true});
    ExpectLevel(rows[20], 21, "NIGHTCLUB1", "Night Club", "Go nuts and do what you want",
        "levels/nightclub/nightclub.png", "levels/nightclub/icon.png", {false, false, false, false, true},
        {false, false, false, true});

    // The car parks after the first, and every level from the race tracks on, start locked;
    // only the burnout arenas are open, for burnout.
    for (std::size_t i = 2; i < 18; ++i) {
        EXPECT_FALSE(rows[i].TimeTrialUnlocked() || rows[i].SurvivalUnlocked() || rows[i].DemolitionUnlocked()
            || rows[i].BurnOutUnlocked())
            << rows[i].Code();
    }
    // The two RESIDENTUALT levels and BASEBALL1, the same three that have time trials but an empty
    // survival prefix in ExpectedLevels.
    for (std::size_t i : {13u, 14u, 16u})
        EXPECT_FALSE(rows[i].Survival()) << rows[i].Code();
}

TEST_F(FirstStartTest, WritesEveryStageWithItsClassesCodeInOrder)
{
    SqliteFile db(databasePath);
    // The sum of the four type counts below: 128 + 102 + 6 + 84.
    EXPECT_EQ(db.count("Stage"), 320);
    // TypeId 1 is time trial, 2 demolition, 3 burnout and 4 survival. The 128 time trials are the
    // 130 constants less the two of CARPARK1 that have no row.
    EXPECT_EQ(db.column("SELECT COUNT(*) FROM Stage GROUP BY TypeId ORDER BY TypeId"),
        (std::vector<std::string> {"128", "102", "6", "84"}));

    // Every stage row, in id order, is the next constant of its level class: levels in seed
    // order, and within a level time trial, survival, demolition, burnout. Car park 1 has two
    // time-trial constants more than it has missions.
    std::vector<std::string> expectedCodes;
    // Kept as text because SqliteFile::column returns the values as strings.
    std::vector<std::string> expectedLevelIds;
    int levelId = 0;
    for (const LevelCodeTable& level : AllLevelCodes()) {
        // Counted before the codes are gathered, so the driving school takes id 1 although it adds
        // no stages, and CARPARK1 gets 2.
        ++levelId;
        // Only the first 7 of the 9 CARPARK1 constants are taken. With 6 survival and 6 demolition
        // stages the level then fills stage ids 1 to 19, and CARPARK2 starts at 20.
        const std::size_t timeTrials = std::string(level.levelCode) == "CARPARK1" ? 7 : level.timeTrial.size();
        std::vector<const char*> codes(level.timeTrial.begin(), level.timeTrial.begin() + timeTrials);
        // This is the insertion order of the rows, not the order of their type ids: survival (4)
        // comes before demolition (2).
        for (const auto* run : {&level.survival, &level.demolition, &level.burnOut})
            codes.insert(codes.end(), run->begin(), run->end());
        expectedCodes.insert(expectedCodes.end(), codes.begin(), codes.end());
        // One level id for each code just added, so both lists stay the same length and entry n of
        // each describes the same stage row.
        expectedLevelIds.insert(expectedLevelIds.end(), codes.size(), std::to_string(levelId));
    }
    EXPECT_EQ(db.column("SELECT Code FROM Stage ORDER BY Id"), expectedCodes);
    EXPECT_EQ(db.column("SELECT LevelId FROM Stage ORDER BY Id"), expectedLevelIds);
    // With 320 rows, a last id of 320 shows that the ids have no gaps, given that they start at 1,
    // which WritesWholeStageRows checks.
    EXPECT_EQ(db.column("SELECT Id FROM Stage ORDER BY Id").back(), "320");
}

TEST_F(FirstStartTest, OpensOnlyTheFirstStageOfEachLevelAndType)
{
    SqliteFile db(databasePath);
    // 51 groups of a level and a game type, each with its first stage open and no other.
    EXPECT_EQ(db.count("Stage", "Unlocked = 1"), 51);
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM (SELECT DISTINCT LevelId, TypeId FROM Stage)"), 51);
    // The title alone does not prove that the first stage is the open one, since both cricket
    // pitch stages are called "Mission 1". The query after it settles that by id.
    EXPECT_EQ(db.column("SELECT Code FROM Stage WHERE Unlocked = 1 AND Title <> 'Mission 1'"),
        std::vector<std::string> {});
    // Counts open stages that do not have the lowest id of their level and type. With none of
    // those there is at most one open stage per group, and 51 open stages in 51 groups then leave
    // no group without one.
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM Stage s WHERE Unlocked = 1 AND Id <> "
                         "(SELECT MIN(Id) FROM Stage f WHERE f.LevelId = s.LevelId AND f.TypeId = s.TypeId)"),
        0);
}

TEST_F(FirstStartTest, WritesWholeStageRows)
{
    const auto levelRows = levels().GetLevelsOnDevice();
    // levelIndex counts from 0, so it is one less than the level id that ExpectStage gets:
    // stagesOf(1, ...) reads level 2, CARPARK1. at() throws on a wrong index, which fails the test
    // instead of reading past the end.
    const auto stagesOf = [&](int levelIndex, GameType type) {
        return levels().GetStagesForLevelOnDevice(levelRows.at(levelIndex), type);
    };

    const auto carPark1 = stagesOf(1, GameType::TimeTrial);
    // The repository must return the 7 seeded rows, not one for each of the 9 constants.
    ASSERT_EQ(carPark1.size(), 7u);
    ExpectStage(carPark1[0], 2, 1, "CARPARK1_TimeTrial_S1", "Mission 1", 10, 8, 6, true);
    ExpectStage(carPark1[6], 2, 1, "CARPARK1_TimeTrial_S7", "Mission 7", 10, 8, 6, false);
    EXPECT_EQ(carPark1[0].Id(), 1);

    const auto carPark3 = stagesOf(3, GameType::TimeTrial);
    ASSERT_EQ(carPark3.size(), 12u);
    ExpectStage(carPark3[4], 4, 1, "CARPARK3_TimeTrial_S5", "Mission 5", 15, 13, 12.6, false);
    ExpectStage(carPark3[11], 4, 1, "CARPARK3_TimeTrial_S12", "Mission 12", 60, 50, 43, false);

    // at() returns a reference into a temporary vector. The vector lives until the end of the full
    // expression, so the reference stays valid while ExpectStage runs.
    ExpectStage(stagesOf(5, GameType::TimeTrial).at(1), 6, 1, "CARPARK5_TimeTrial_S2", "Mission 2", 4, 3.6, 3.4,
        false);
    ExpectStage(stagesOf(8, GameType::Survival).at(5), 9, 4, "RT1_Survival_S6", "Mission 6", 10, 10.5, 11.7, false);
    ExpectStage(stagesOf(12, GameType::TimeTrial).at(1), 13, 1, "SERVICESTATION1_S2", "Mission 2", 60, 50, 51,
        false);
    ExpectStage(stagesOf(16, GameType::TimeTrial).at(7), 17, 1, "BASEBALL_TimeTrial_S8", "Mission 8", 15, 13, 2,
        false);
    ExpectStage(stagesOf(16, GameType::Demolition).at(0), 17, 2, "BASEBALL_Demolition_S1", "Mission 1", 15, 12, 10,
        true);
    EXPECT_TRUE(stagesOf(16, GameType::Survival).empty());
    // Called without a game type, so the empty result means that the driving school has no stage
    // row at all.
    EXPECT_TRUE(levels().GetStagesForLevelOnDevice(levelRows.at(0)).empty());

    // Both burnout missions of the cricket pitch are titled "Mission 1"; the other arenas count.
    const auto cricket = stagesOf(18, GameType::BurnOut);
    ASSERT_EQ(cricket.size(), 2u);
    ExpectStage(cricket[0], 19, 3, "CRICKET-PITCH_BurnOut_S1", "Mission 1", 10, 18, 19, true);
    ExpectStage(cricket[1], 19, 3, "CRICKET-PITCH_BurnOut_S2", "Mission 1", 10, 18, 19, false);
    const auto golf = stagesOf(19, GameType::BurnOut);
    ASSERT_EQ(golf.size(), 2u);
    EXPECT_EQ(golf[1].Title(), "Mission 2");
    ExpectStage(stagesOf(20, GameType::BurnOut).at(1), 21, 3, "NIGHTCLUB1_BurnOut_S2", "Mission 2", 10, 18, 19,
        false);

    SqliteFile db(databasePath);
    // The checks above sample single rows; this one covers the whole table by counting the rows
    // that differ from the common starting values. A new stage with another play limit than 30
    // would fail here.
    EXPECT_EQ(db.count("Stage", "PassRequirement <> OneStarThreshold OR ActualValue <> 0 OR Rating <> 0 "
                       "OR NumberOfTimesPlayed <> 0 OR ThreeStarCompletionCount <> 0 "
                       "OR MaxNumberOfTimesNeededToBePlayed <> 30"),
        0);
}

TEST_F(FirstStartTest, WritesTheThirtyOneCars)
{
    Repository::ClientCarRepository repository("Database.db", databasePath);
    const std::vector<Model::CarInfo> cars = repository.GetCarsOnDevice();
    // Fatal, since cars[30] and others are read directly below.
    ASSERT_EQ(cars.size(), 31u);

    const Model::CarInfo& first = cars[0];
    EXPECT_EQ(first.Id(), 1);
    EXPECT_EQ(first.Code(), CurrentStoreAssetsCodes::FreeCarCode1);
    EXPECT_EQ(first.ImageUrl(), "cars/free/car1.png");
    EXPECT_EQ(first.DisplacementMapImageUrl(), "cars/free/car1_n.png");
    EXPECT_EQ(first.Make(), "Family Car");
    EXPECT_EQ(first.Model(), "");
    EXPECT_EQ(first.EngineSound(), "ENGINE SOUND 1.mp3");
    EXPECT_EQ(first.BurnOutSound(), "BURNOUTSOUND1.mp3");
    EXPECT_EQ(first.Mass(), 300.0);
    EXPECT_EQ(first.Speed(), 1.5);
    EXPECT_EQ(first.Weight(), 4.0);
    EXPECT_EQ(first.Power(), 1.5);
    EXPECT_EQ(first.Pitch(), 1.0);
    EXPECT_EQ(first.Gain(), 0.5);
    EXPECT_EQ(first.PathToPhysicsFile(), "physics/free-cars.plist");
    EXPECT_EQ(first.PhysicObjectName(), "car1");
    EXPECT_EQ(first.Scale(), 0.8500000238418579); // single precision, widened
    EXPECT_TRUE(first.Unlocked());

    const Model::CarInfo& formulaOne = cars[30];
    EXPECT_EQ(formulaOne.Id(), 31);
    EXPECT_EQ(formulaOne.Code(), "RACINGCP1-3");
    EXPECT_EQ(formulaOne.ImageUrl(), "cars/racing/car3.png");
    EXPECT_EQ(formulaOne.DisplacementMapImageUrl(), "cars/racing/car3_n.png");
    EXPECT_EQ(formulaOne.Make(), "Formula One");
    EXPECT_EQ(formulaOne.Mass(), 420.0);
    EXPECT_EQ(formulaOne.Speed(), 5.0);
    EXPECT_EQ(formulaOne.Weight(), 2.0);
    EXPECT_EQ(formulaOne.Power(), 5.0);
    // The value was stored from a single-precision number, so the double read back equals 1.7f
    // widened and not the literal 1.7. Values such as 1.5 or 0.5 are exact in both types and need
    // no cast.
    EXPECT_EQ(formulaOne.Pitch(), static_cast<double>(1.7f));
    EXPECT_EQ(formulaOne.Gain(), static_cast<double>(1.66f));
    EXPECT_EQ(formulaOne.PathToPhysicsFile(), "physics/racing.plist");
    EXPECT_EQ(formulaOne.PhysicObjectName(), "car3");
    EXPECT_EQ(formulaOne.Scale(), static_cast<double>(0.85f));
    EXPECT_FALSE(formulaOne.Unlocked());

    // The decimal form of 1.1f widened to double; a plain 1.1 would not compare equal.
    EXPECT_EQ(cars[2].Pitch(), 1.100000023841858); // "Sports Car"
    EXPECT_EQ(cars[14].Make(), "American Car 5");
    EXPECT_EQ(cars[14].Scale(), static_cast<double>(0.9f));
    EXPECT_EQ(cars[27].Code(), CurrentStoreAssetsCodes::PoliceCarExpansionPack1CodeCar3);
    EXPECT_EQ(cars[27].Scale(), static_cast<double>(0.7f));

    // Each family's rows name their own images and bodies by position; one car is open.
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // Cuts the leading "car" off the body name, so "car3" gives "3".
        const std::string n = cars[i].PhysicObjectName().substr(3);
        EXPECT_EQ(cars[i].Id(), static_cast<int>(i) + 1);
        // Takes the end of the image path, as long as the number plus ".png". For
        // "cars/racing/car3.png", 20 characters, it starts at 20 - 4 - 1 = 15 and yields "3.png".
        // Subtracting n.size() lets numbers of two digits work too.
        EXPECT_EQ(cars[i].ImageUrl().substr(cars[i].ImageUrl().size() - 4 - n.size()), n + ".png");
        // The displacement map lies beside the image under the same name with "_n" before the
        // extension: "car3.png" goes with "car3_n.png".
        EXPECT_EQ(cars[i].DisplacementMapImageUrl(),
            cars[i].ImageUrl().substr(0, cars[i].ImageUrl().size() - 4) + "_n.png");
        // Only the first car may be open; the index is compared, so an additional unlocked car
        // fails under its own code.
        EXPECT_EQ(cars[i].Unlocked(), i == 0) << cars[i].Code();
    }
    // Looks a single car up by its code, a different query from the full list read above.
    EXPECT_EQ(repository.GetCarByCodeOnDevice("EUROCP1-3").Make(), "European Car 3");
}

TEST_F(FirstStartTest, WritesTheSixtyAchievementsInThresholdOrder)
{
    Repository::ClientAchievementRepository repository("Database.db", databasePath);
    const std::vector<Model::Achievement> achievements = repository.GetAchievementsOnDevice();
    // Fatal, and taken from the threshold table itself, so a series added there without matching
    // rows stops the test here.
    ASSERT_EQ(achievements.size(), AchievementThresholds.size());
    for (std::size_t k = 0; k < achievements.size(); ++k) {
        const Model::Achievement& row = achievements[k];
        EXPECT_EQ(row.Id(), static_cast<int>(k) + 1);
        // Ties row k to threshold k. The rows carry no usable threshold of their own, as
        // TotalScoreThreshold is 0 in all of them; the limits are in AchievementThresholds and are
        // matched by code.
        EXPECT_EQ(row.Code(), AchievementThresholds[k].first);
        EXPECT_EQ(static_cast<int>(row.Type()), 0);
        EXPECT_EQ(row.TotalScoreThreshold(), 0.0);
        EXPECT_EQ(row.BoosterCode(), "");
        EXPECT_EQ(row.ImageUrl(), "trophy.png");
    }

    // Checks one row's texts and reward. The index follows the threshold table, twelve to a
    // series: 17 is 1 * 12 + 5, XJQNOD6. The coins are held in the BonusPercentage column, so
    // values such as 100000 there are amounts and not percentages.
    const auto expect = [&](std::size_t index, const char* code, const char* title, const char* description,
                            double coins) {
        SCOPED_TRACE(code);
        EXPECT_EQ(achievements[index].Code(), code);
        EXPECT_EQ(achievements[index].Title(), title);
        EXPECT_EQ(achievements[index].Description(), description);
        EXPECT_EQ(achievements[index].BonusPercentage(), coins);
    };
    expect(0, "XJQTTP1", "One Hour Mark", "Played for 1 hour", 1000);
    expect(9, "XJQTTP10", "Ten Hour Mark", "Played for 10 hour", 5000);
    expect(11, "XJQTTP12", "Twelve Hour Mark", "Played for 12 hour", 100000);
    expect(17, "XJQNOD6", "Burnout Grubble Amature", "Achieved 800 donuts", 1000);
    expect(19, "XJQNOD8", "Burnout Grubble Ace", "Achieved 3,000 donuts", 1000);
    expect(24, "XJQNOH1", "Demolition Grubble Rookie", "You did your first hit", 500);
    expect(41, "XJQNGP6", "Grubble Amature", "Played 1,000 games", 1000);
    // The 1000 in this text is the limit that the last threshold entry holds. Text and limit are
    // stored separately, so a change to one needs the other changed as well.
    expect(59, "XJQNODEATH12", "Survival Grubble King", "Achieved 1000 deaths", 100000);

    // The catalogue is filled, but nothing has been earned: earned achievements are read from a
    // list of their own.
    EXPECT_TRUE(repository.GetPlayerAchievementsOnDevice().empty());
}
