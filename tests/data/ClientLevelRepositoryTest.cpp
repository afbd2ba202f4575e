/*
 * Checks ClientLevelRepository against a real SQLite file, by saving levels and stages, reading
 * them back and comparing columns, lists, look-ups, updates and error messages. The fixture
 * inherits the database path and the SQL helpers from GameDatabaseTest, builds the repository on
 * that path before a test starts, and leaves the tables unseeded. Tests that need levels call
 * SeedLevels first, which also fills the ids a to d. A look-up without a match is expected to give
 * an object with Id 0, while bad arguments, refused writes and a missing file are expected to
 * throw. Some checks go past the repository with raw SQL, to tell what is stored from what is
 * read.
 */
#include "data/FileNotFoundException.h"
#include "data/Repository/ClientLevelRepository.h"
#include "data/SqlException.h"
#include "tests/data/TestSupport.h"

#include <filesystem>

using namespace QuindleStudios::Vellum2d::Client;
using namespace QuindleStudios::Vellum2d::Client::Model;
using QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository;
using namespace testsupport;

namespace {

// Flags in constructor order: School, TimeTrial, Survival, Demolition, BurnOut, then the four
// unlocked flags.
Level MakeLevel(const std::string& code, const std::vector<bool>& flags, int score = 1)
{
    // Id 0 stands for a level that is not saved yet. The texts are derived from the code, so "L3"
    // gives "L3 name" and "L3.jpg", and a test can work out the expected values from the code
    // alone. The flags are read by index without a bounds check, so callers must pass nine of
    // them.
    return Level(0, code, code + " name", code + " description", code + ".jpg", code + "_icon.png", flags[0], flags[1],
        flags[2], flags[3], flags[4], flags[5], flags[6], flags[7], flags[8], score);
}

// Builds an unsaved, locked stage with a pass requirement of 30, star thresholds of 30, 20 and 10,
// and all play counters at zero. The level id must belong to a saved level, because the foreign
// key refuses the insert otherwise.
Stage MakeStage(int levelId, GameType type, const std::string& code)
{
    return Stage(0, levelId, type, code, "Mission " + code, 30, 30, 20, 10, 0, false, 0, 0, 0, 30);
}

// Reduces a list to its codes and keeps the order, so one comparison checks length, membership and
// sequence together.
std::vector<std::string> Codes(const std::vector<Level>& levels)
{
    std::vector<std::string> codes;
    for (const auto& level : levels)
        codes.push_back(level.Code());
    return codes;
}

// Does the same for stages, so that stage lists can be compared by code and order too.
std::vector<std::string> Codes(const std::vector<Stage>& stages)
{
    std::vector<std::string> codes;
    for (const auto& stage : stages)
        codes.push_back(stage.Code());
    return codes;
}

class ClientLevelRepositoryTest : public GameDatabaseTest {
protected:
    // The base set-up has to run before the inherited path is used. The repository member is
    // default-constructed and becomes usable only through the assignment here, so an override in a
    // derived fixture must call this one.
    void SetUp() override
    {
        GameDatabaseTest::SetUp();
        repository = ClientLevelRepository("Database.db", path);
    }

    // Four levels: A offers time trial and demolition, B survival, C time trial, D burn-out.
    void SeedLevels()
    {
        // The saved ids are kept because later look-ups, updates and stages refer to levels by id.
        // In the unseeded table they come out as 1 to 4. A is also the one level with time trial
        // already unlocked, which the update and unlock tests rely on.
        a = repository.SaveLevelToDevice(MakeLevel("A", {false, true, false, true, false, true, false, false, false}));
        b = repository.SaveLevelToDevice(MakeLevel("B", {false, false, true, false, false, false, false, false, false}));
        // C also carries the School flag, which makes it the single match for the DrivingShool
        // filter.
        c = repository.SaveLevelToDevice(MakeLevel("C", {true, true, false, false, false, false, false, false, false}));
        d = repository.SaveLevelToDevice(MakeLevel("D", {false, false, false, false, true, false, false, false, true}));
    }

    ClientLevelRepository repository;
    // These stay 0 until SeedLevels has run, and the repository rejects an id of 0. A test that
    // uses them must therefore seed first.
    int a = 0, b = 0, c = 0, d = 0;
};

} // namespace

TEST_F(ClientLevelRepositoryTest, EveryLevelColumnRoundTrips)
{
    // Nine levels, each with exactly one flag set, prove that every flag reads from its own column.
    for (int flag = 0; flag < 9; ++flag) {
        std::vector<bool> flags(9, false);
        flags[flag] = true;
        const std::string code = "L" + std::to_string(flag);
        const int id = repository.SaveLevelToDevice(MakeLevel(code, flags, 10 + flag));
        // Ids count up from 1 because nothing was saved before this loop: flag 0 gives id 1 and
        // flag 8 gives id 9. Seeding levels ahead of the loop would break this check.
        EXPECT_EQ(id, flag + 1);
        const Level read = repository.FindByIdOnDevice(id);
        EXPECT_EQ(read.Id(), id);
        EXPECT_EQ(read.Code(), code);
        EXPECT_EQ(read.Name(), code + " name");
        EXPECT_EQ(read.Description(), code + " description");
        EXPECT_EQ(read.ImageUrl(), code + ".jpg");
        EXPECT_EQ(read.IconUrl(), code + "_icon.png");
        // The score differs per level, from 10 to 18, so a value read from the wrong row would
        // show up.
        EXPECT_DOUBLE_EQ(read.Score(), 10 + flag);
        // The order must match the flag order of MakeLevel, because the loop below compares by
        // position. For flag 5 only TimeTrialUnlocked may be true.
        const bool readFlags[] = {read.School(), read.TimeTrial(), read.Survival(), read.Demolition(), read.BurnOut(),
            read.TimeTrialUnlocked(), read.SurvivalUnlocked(), read.DemolitionUnlocked(), read.BurnOutUnlocked()};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(readFlags[i], i == flag) << "level " << flag << " flag " << i;
    }
}

TEST_F(ClientLevelRepositoryTest, ScoreIsCutToAWholeNumberWhenRead)
{
    // Raw SQL is needed to get fractional scores into the table, since MakeLevel takes an int. The
    // negative value separates cutting from rounding down: -1.5 must read as -1, where rounding
    // down would give -2.
    ASSERT_EQ(Exec("INSERT INTO Level (Code, Score) VALUES ('S1', 2.7), ('S2', 59.9), ('S3', -1.5)"), SQLITE_OK);
    EXPECT_DOUBLE_EQ(repository.FindByCodeOnDevice("S1").Score(), 2);
    EXPECT_DOUBLE_EQ(repository.FindByCodeOnDevice("S2").Score(), 59);
    EXPECT_DOUBLE_EQ(repository.FindByCodeOnDevice("S3").Score(), -1);
}

TEST_F(ClientLevelRepositoryTest, ListsComeInSeedOrderAndFilterByType)
{
    SeedLevels();
    using Codes_ = std::vector<std::string>;
    EXPECT_EQ(Codes(repository.GetLevelsOnDevice()), (Codes_{"A", "B", "C", "D"}));
    // A and C both offer time trial, and B between them must be left out without disturbing the
    // order.
    EXPECT_EQ(Codes(repository.GetLevelsForGameTypeOnDevice(GameType::TimeTrial)), (Codes_{"A", "C"}));
    EXPECT_EQ(Codes(repository.GetLevelsForGameTypeOnDevice(GameType::Survival)), (Codes_{"B"}));
    EXPECT_EQ(Codes(repository.GetLevelsForGameTypeOnDevice(GameType::Demolition)), (Codes_{"A"}));
    EXPECT_EQ(Codes(repository.GetLevelsForGameTypeOnDevice(GameType::BurnOut)), (Codes_{"D"}));
    EXPECT_EQ(Codes(repository.GetLevelsForGameTypeOnDevice(GameType::DrivingShool)), (Codes_{"C"}));
    // A value outside the tested game types gives an empty list and no exception.
    // GetNextLevelOnDevice depends on the same behaviour for type 9 further down.
    EXPECT_TRUE(repository.GetLevelsForGameTypeOnDevice(static_cast<GameType>(7)).empty());
}

TEST_F(ClientLevelRepositoryTest, NextLevelFollowsTheTypeListAndEndsWithIdZero)
{
    SeedLevels();
    const Level levelA = repository.FindByIdOnDevice(a);
    const Level levelC = repository.FindByIdOnDevice(c);
    // "Next" means next in the list filtered by type and not the next id: after A (id 1) comes C
    // (id 3), because B has no time trial.
    EXPECT_EQ(repository.GetNextLevelOnDevice(levelA, GameType::TimeTrial).Code(), "C");
    // C is the last entry of the time trial list, so there is no wrap-around to A.
    EXPECT_EQ(repository.GetNextLevelOnDevice(levelC, GameType::TimeTrial).Id(), 0);
    // B is not in the time trial list at all, and a starting level that cannot be found there also
    // ends with Id 0.
    EXPECT_EQ(repository.GetNextLevelOnDevice(repository.FindByIdOnDevice(b), GameType::TimeTrial).Id(), 0);
    EXPECT_EQ(repository.GetNextLevelOnDevice(levelA, static_cast<GameType>(9)).Id(), 0);
    // A failure on the way reads as "no next level".
    ClientLevelRepository missing("Database.db", MissingPath());
    EXPECT_EQ(missing.GetNextLevelOnDevice(levelA, GameType::TimeTrial).Id(), 0);
}

TEST_F(ClientLevelRepositoryTest, LookUpsReturnIdZeroWhenNothingMatches)
{
    SeedLevels();
    EXPECT_EQ(repository.FindByCodeOnDevice("B").Id(), b);
    EXPECT_EQ(repository.FindByCodeOnDevice("b").Id(), 0);  // codes match exactly
    // Only the ids 1 to 4 exist after seeding. An unknown but positive id is an ordinary miss, in
    // contrast to 0 or a negative id, which is rejected as an argument.
    EXPECT_EQ(repository.FindByIdOnDevice(99).Id(), 0);
    EXPECT_EQ(repository.FindStageByCodeOnDevice("none").Id(), 0);
    EXPECT_EQ(repository.FindStageByIdOnDevice(99).Id(), 0);
}

TEST_F(ClientLevelRepositoryTest, TwoRowsWithOneCodeFailSingleReads)
{
    SeedLevels();
    // Saving a second "A" is accepted, so the table itself does not keep codes unique. The clash
    // surfaces only when a single level is asked for by that code.
    repository.SaveLevelToDevice(MakeLevel("A", std::vector<bool>(9, false)));
    EXPECT_EQ(MessageOf<SqlException>([&] { repository.FindByCodeOnDevice("A"); }), "Multiple records returned");
}

TEST_F(ClientLevelRepositoryTest, UpdateWritesAllFourUnlockedFlags)
{
    SeedLevels();
    Level level = repository.FindByIdOnDevice(a);
    // A starts with just time trial unlocked, so this clears one flag that was set and sets two
    // that were clear, while burn-out stays false.
    level.SetTimeTrialUnlocked(false);
    level.SetSurvivalUnlocked(true);
    level.SetDemolitionUnlocked(true);
    level.SetBurnOutUnlocked(false);
    // The update covers the unlocked flags and not the name. The last check therefore expects the
    // stored "A name" and not this text.
    level.SetName("changed in memory only");
    repository.UpdateLevelOnDevice(level);
    const Level read = repository.FindByIdOnDevice(a);
    EXPECT_FALSE(read.TimeTrialUnlocked());
    EXPECT_TRUE(read.SurvivalUnlocked());
    EXPECT_TRUE(read.DemolitionUnlocked());
    EXPECT_FALSE(read.BurnOutUnlocked());
    EXPECT_EQ(read.Name(), "A name");
}

TEST_F(ClientLevelRepositoryTest, UnlockSetsOnlyTheTypesFlag)
{
    SeedLevels();
    // Pairs a game type with the getter of its unlocked flag, so one loop can check the flag that
    // must change and the three that must not. DrivingShool is missing because it has no unlocked
    // flag; it is covered separately below.
    const std::pair<GameType, bool (Level::*)() const> cases[] = {
        {GameType::TimeTrial, &Level::TimeTrialUnlocked},
        {GameType::Survival, &Level::SurvivalUnlocked},
        {GameType::Demolition, &Level::DemolitionUnlocked},
        {GameType::BurnOut, &Level::BurnOutUnlocked},
    };
    for (const auto& [type, flag] : cases) {
        // A fresh level with all flags clear is used per type. Reusing one level would leave flags
        // set from earlier rounds and spoil the check on the other types.
        const int id = repository.SaveLevelToDevice(MakeLevel("U" + std::to_string(type), std::vector<bool>(9, false)));
        repository.UnlockLevelOnDevice(repository.FindByIdOnDevice(id), type);
        const Level read = repository.FindByIdOnDevice(id);
        for (const auto& [otherType, otherFlag] : cases)
            EXPECT_EQ((read.*otherFlag)(), otherType == type) << type << " / " << otherType;
        repository.UnlockLevelOnDevice(read, type);  // already set: stays set
        EXPECT_TRUE((repository.FindByIdOnDevice(id).*flag)());
    }
    // A already has time trial unlocked, so comparing before and after would reveal a flag that
    // was wrongly cleared as well as one that was wrongly set.
    const Level before = repository.FindByIdOnDevice(a);
    repository.UnlockLevelOnDevice(before, GameType::DrivingShool);
    const Level after = repository.FindByIdOnDevice(a);
    EXPECT_EQ(after.TimeTrialUnlocked(), before.TimeTrialUnlocked());
    EXPECT_EQ(after.SurvivalUnlocked(), before.SurvivalUnlocked());
    EXPECT_EQ(after.DemolitionUnlocked(), before.DemolitionUnlocked());
    EXPECT_EQ(after.BurnOutUnlocked(), before.BurnOutUnlocked());
}

TEST_F(ClientLevelRepositoryTest, EveryStageColumnRoundTrips)
{
    SeedLevels();
    // The numbers all differ, so two swapped columns cannot cancel out. The fractions, such as
    // 50.25, are exact in binary, and the pass requirement is whole because it is cut to an
    // integer on saving.
    repository.SaveStageToDevice(
        Stage(0, b, GameType::Survival, "B_Survival_S1", "Mission 1", 45, 40.5, 50.25, 60.75, 12.125, true, 2, 3, 4, 30));
    const Stage read = repository.FindStageByCodeOnDevice("B_Survival_S1");
    EXPECT_EQ(read.Id(), 1);
    EXPECT_EQ(read.LevelId(), b);
    EXPECT_EQ(read.TypeId(), GameType::Survival);
    EXPECT_EQ(read.Code(), "B_Survival_S1");
    EXPECT_EQ(read.Title(), "Mission 1");
    EXPECT_DOUBLE_EQ(read.PassRequirement(), 45);
    EXPECT_DOUBLE_EQ(read.OneStarThreshold(), 40.5);
    EXPECT_DOUBLE_EQ(read.TwoStarThreshold(), 50.25);
    EXPECT_DOUBLE_EQ(read.ThreeStarThreshold(), 60.75);
    EXPECT_DOUBLE_EQ(read.ActualValue(), 12.125);
    EXPECT_TRUE(read.Unlocked());
    EXPECT_EQ(read.Rating(), 2);
    EXPECT_EQ(read.ThreeStarCompletionCount(), 3);
    EXPECT_EQ(read.NumberOfTimesPlayed(), 4);
    EXPECT_EQ(read.MaxNumberOfTimesNeededToBePlayed(), 30);
    EXPECT_EQ(repository.FindStageByIdOnDevice(1).Code(), "B_Survival_S1");
}

TEST_F(ClientLevelRepositoryTest, PassRequirementIsCutBeforeItIsWritten)
{
    SeedLevels();
    Stage stage = MakeStage(a, GameType::TimeTrial, "A_S1");
    // The value goes in as 59.9 and must come back as 59, so it is cut and not rounded to 60.
    stage.SetPassRequirement(59.9);
    repository.SaveStageToDevice(stage);
    EXPECT_DOUBLE_EQ(repository.FindStageByCodeOnDevice("A_S1").PassRequirement(), 59);
    // Reading the column directly shows that 59 is what is stored. The look-up above could not
    // tell this from a cut made while reading.
    EXPECT_DOUBLE_EQ(Scalar<double>("SELECT PassRequirement FROM Stage"), 59);
}

TEST_F(ClientLevelRepositoryTest, StageUpdateWritesFiveColumns)
{
    SeedLevels();
    repository.SaveStageToDevice(MakeStage(a, GameType::TimeTrial, "A_S1"));
    // The stage is read back first because the update needs its id, and the one built by MakeStage
    // still has Id 0.
    Stage stage = repository.FindStageByCodeOnDevice("A_S1");
    stage.SetActualValue(17.5);
    stage.SetUnlocked(true);
    stage.SetRating(3);
    stage.SetThreeStarCompletionCount(2);
    stage.SetNumberOfTimesPlayed(9);
    // The title and the threshold are changed in memory only. After the update they must still
    // read as "Mission A_S1" and 30, the values MakeStage gave them.
    stage.SetTitle("not written");
    stage.SetOneStarThreshold(1);
    repository.UpdateStageOnDevice(stage);
    const Stage read = repository.FindStageByIdOnDevice(stage.Id());
    EXPECT_DOUBLE_EQ(read.ActualValue(), 17.5);
    EXPECT_TRUE(read.Unlocked());
    EXPECT_EQ(read.Rating(), 3);
    EXPECT_EQ(read.ThreeStarCompletionCount(), 2);
    EXPECT_EQ(read.NumberOfTimesPlayed(), 9);
    EXPECT_EQ(read.Title(), "Mission A_S1");
    EXPECT_DOUBLE_EQ(read.OneStarThreshold(), 30);
}

TEST_F(ClientLevelRepositoryTest, StageListsAndNextStage)
{
    SeedLevels();
    for (const char* code : {"A_TT1", "A_TT2", "A_TT3"})
        repository.SaveStageToDevice(MakeStage(a, GameType::TimeTrial, code));
    for (const char* code : {"A_S1", "A_S2"})
        repository.SaveStageToDevice(MakeStage(a, GameType::Survival, code));
    // The stage of B is saved between stages of A, so a list that ignored the level would contain
    // it.
    repository.SaveStageToDevice(MakeStage(b, GameType::TimeTrial, "B_TT1"));
    repository.SaveStageToDevice(MakeStage(a, GameType::Demolition, "A_D1"));

    const Level levelA = repository.FindByIdOnDevice(a);
    using Codes_ = std::vector<std::string>;
    EXPECT_EQ(Codes(repository.GetStagesForLevelOnDevice(levelA, GameType::TimeTrial)),
        (Codes_{"A_TT1", "A_TT2", "A_TT3"}));
    // Without a type, the list holds the stages of A for all types in the order they were saved,
    // and B_TT1 is skipped.
    EXPECT_EQ(Codes(repository.GetStagesForLevelOnDevice(levelA)),
        (Codes_{"A_TT1", "A_TT2", "A_TT3", "A_S1", "A_S2", "A_D1"}));
    EXPECT_TRUE(repository.GetStagesForLevelOnDevice(levelA, GameType::BurnOut).empty());

    const Stage first = repository.FindStageByCodeOnDevice("A_TT1");
    const Stage last = repository.FindStageByCodeOnDevice("A_TT3");
    const Stage other = repository.FindStageByCodeOnDevice("B_TT1");
    EXPECT_EQ(repository.GetNextStageForLevelOnDevice(first, levelA, GameType::TimeTrial).Code(), "A_TT2");
    EXPECT_EQ(repository.GetNextStageForLevelOnDevice(last, levelA, GameType::TimeTrial).Id(), 0);
    // B_TT1 has the right type but belongs to another level, so it is not in the list of A and has
    // no successor there.
    EXPECT_EQ(repository.GetNextStageForLevelOnDevice(other, levelA, GameType::TimeTrial).Id(), 0);
    // An invalid level fails its check inside; that too reads as "no next stage".
    EXPECT_EQ(repository.GetNextStageForLevelOnDevice(first, Level(), GameType::TimeTrial).Id(), 0);
}

TEST_F(ClientLevelRepositoryTest, ArgumentChecksNameTheirValue)
{
    SeedLevels();
    // Pairs the expected message with the call that must raise it. The message starts with the
    // checked expression, such as item.Id(), so renaming a parameter in the repository changes
    // these texts.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"code cannot be empty", [&] { repository.FindByCodeOnDevice("  "); }},
        {"id: 0 is not greater than 0", [&] { repository.FindByIdOnDevice(0); }},
        {"item.Code() cannot be empty", [&] { repository.SaveLevelToDevice(MakeLevel(" ", std::vector<bool>(9))); }},
        {"item.Id(): 0 is not greater than 0", [&] { repository.UpdateLevelOnDevice(Level()); }},
        {"item.Id(): -3 is not greater than 0",
            [&] {
                Level level;
                // A default Level has Id 0, so a negative id is set by hand to show that the
                // message carries the actual value.
                level.SetId(-3);
                repository.UnlockLevelOnDevice(level, GameType::TimeTrial);
            }},
        {"code cannot be empty", [&] { repository.FindStageByCodeOnDevice(""); }},
        {"id: 0 is not greater than 0", [&] { repository.FindStageByIdOnDevice(0); }},
        {"item.LevelId(): 0 is not greater than 0", [&] { repository.SaveStageToDevice(Stage()); }},
        {"item.Id(): 0 is not greater than 0", [&] { repository.UpdateStageOnDevice(Stage()); }},
        {"item.Id(): 0 is not greater than 0", [&] { repository.GetStagesForLevelOnDevice(Level()); }},
        {"item.Id(): 0 is not greater than 0",
            [&] { repository.GetStagesForLevelOnDevice(Level(), GameType::TimeTrial); }},
    };
    for (const auto& [message, call] : cases)
        EXPECT_EQ(MessageOf<std::invalid_argument>(call), message);
}

TEST_F(ClientLevelRepositoryTest, RejectedWritesAreReported)
{
    SeedLevels();
    // Level 99 does not exist, as seeding creates only ids 1 to 4. The value passes the argument
    // check because it is greater than 0, so it is the database that refuses it, with SQLite's own
    // message.
    EXPECT_EQ(MessageOf<SqlException>([&] { repository.SaveStageToDevice(MakeStage(99, GameType::TimeTrial, "X")); }),
        "FOREIGN KEY constraint failed");
    EXPECT_EQ(Scalar<int>("SELECT COUNT(*) FROM Stage"), 0);
}

TEST_F(ClientLevelRepositoryTest, MissingDatabaseFailsBeforeAnyFileIsCreated)
{
    ClientLevelRepository missing("Database.db", MissingPath());
    const std::string expected = "Database has not been created: " + MissingPath();
    EXPECT_EQ(MessageOf<FileNotFoundException>([&] { missing.GetLevelsOnDevice(); }), expected);
    // A blank code would raise invalid_argument on an existing database. Getting
    // FileNotFoundException here shows that the file check runs before the argument check, and the
    // same holds for the default Stage below.
    EXPECT_EQ(MessageOf<FileNotFoundException>([&] { missing.FindByCodeOnDevice(" "); }), expected);
    EXPECT_EQ(MessageOf<FileNotFoundException>([&] { missing.SaveStageToDevice(Stage()); }), expected);
    // Opening an SQLite database normally creates a file that is not there, so the existence check
    // has to come before the connection is opened.
    EXPECT_FALSE(std::filesystem::exists(MissingPath()));
}
