#include "tests/data/TestSupport.h"

#include <map>
#include <set>

using namespace testsupport;

namespace {

struct Column {
    std::string name, type;
    bool notNull;
    bool hasDefault;
    // The column's place in the primary key counted from 1, or 0 when it is not part of the key.
    int primaryKey;
};

class DatabaseScriptsTest : public GameDatabaseTest {
protected:
    // Opens its own connection on each call. SQLite returns no rows for an unknown table instead
    // of an error, so a missing table comes back as an empty vector and shows up as a failed
    // comparison in the caller.
    std::vector<Column> Columns(const std::string& table)
    {
        sqlite3pp::database db(path.c_str());
        sqlite3pp::query q(db, ("PRAGMA table_info(\"" + table + "\")").c_str());
        std::vector<Column> columns;
        for (auto row : q)
            columns.push_back({row.get<std::string>(1), row.get<std::string>(2), row.get<int>(3) != 0,
                row.get<const char*>(4) != nullptr, row.get<int>(5)});
        return columns;
    }

    std::vector<std::string> ColumnNames(const std::string& table)
    {
        std::vector<std::string> names;
        for (const Column& column : Columns(table))
            names.push_back(column.name);
        return names;
    }
};

using Names = std::vector<std::string>;

} // namespace

// Protects the way scripts are cut at semicolons. If a literal held one, as in 'a;b', the first
// piece would end in an open quote, and the ";" added below would fall inside the literal and
// leave the statement incomplete.
TEST_F(DatabaseScriptsTest, EveryPieceOfEveryScriptIsOneWholeStatement)
{
    for (const char* script : {"DatabaseScript.sql", "InstalledAppVersion.sql", "Rating.sql"}) {
        for (const std::string& piece : SplitScript(ReadScript(script))) {
            if (piece.empty())
                continue;
            // sqlite3_complete looks at tokens alone: it does not check the syntax or whether a
            // table exists. The ";" is put back because the pieces come without their terminator.
            EXPECT_TRUE(sqlite3_complete((piece + ";").c_str())) << script << ": " << piece;
            // A ";" of its own (in a literal, comment or trigger) would leave an incomplete
            // piece behind: every piece must end where SQLite's own statement ends.
            EXPECT_EQ(piece.find(';'), std::string::npos);
        }
    }
}

// A second run succeeds if each statement tolerates what is already there, as CREATE TABLE IF NOT
// EXISTS does. A plain CREATE TABLE would make SQLite report an error for the existing table.
TEST_F(DatabaseScriptsTest, RunningTheScriptsAgainChangesNothing)
{
    EXPECT_NO_THROW(RunScript(path, "DatabaseScript.sql"));
    EXPECT_NO_THROW(RunScript(path, "InstalledAppVersion.sql"));
    EXPECT_NO_THROW(RunScript(path, "Rating.sql"));
}

TEST_F(DatabaseScriptsTest, TablesHoldTheColumnsTheCodeUses)
{
    // The vectors are compared element by element, so the order of the columns counts as well as
    // their names. A column added to a script must be added here at the same position.
    const std::map<std::string, Names> expected = {
        {"Level", {"Id", "Code", "Name", "Description", "ImageUrl", "IconUrl", "School", "TimeTrial", "Survival",
                      "Demolition", "BurnOut", "TimeTrialUnlocked", "SurvivalUnlocked", "DemolitionUnlocked",
                      "BurnOutUnlocked", "Score"}},
        {"Stage", {"Id", "LevelId", "TypeId", "Code", "Title", "PassRequirement", "OneStarThreshold",
                      "TwoStarThreshold", "ThreeStarThreshold", "ActualValue", "Unlocked", "Rating",
                      "ThreeStarCompletionCount", "NumberOfTimesPlayed", "MaxNumberOfTimesNeededToBePlayed"}},
        {"Car", {"Id", "Code", "ImageUrl", "DisplacementMapImageUrl", "Make", "Model", "Mass", "Speed", "Weight",
                    "Power", "Pitch", "Gain", "EngineSound", "BurnOutSound", "PathToPhysicsFile", "PhysicObjectName",
                    "Scale", "Unlocked"}},
        {"Achievement", {"Id", "Type", "Code", "Title", "Description", "BonusPercentage", "TotalScoreThreshold",
                            "BoosterCode", "ImageUrl"}},
        {"PlayerAchievement", {"Id", "AchievementId"}},
        {"Configuration", {"Id", "UpdateWhenLeaderBoardChanged", "AutomaticallyPostProgressOnFacebook",
                              "NotifyWhenScoreOvertaken", "SubmitCrashReports", "Volume", "Effects",
                              "LeftHandedControls", "Language", "ShowInstructionOnStartUp", "Vibrate"}},
        {"GameStatistic", {"Id", "DateTimeUtcLastPlayed", "HighestScore", "CurrentTotalScore", "CurrentNumberOfLives",
                              "CurrentLevel", "CurrentlyOnline", "DateTimeUtcLastLogin", "NumberOfGamesPlayed",
                              "CurrentPoints", "TotalTimePlayed", "Revolutions", "NumberOfPeopleHit",
                              "NumberOfTimesKilled", "NumberOfBurnOuts"}},
        {"CarStatistic", {"Id", "CarId", "HighestScore", "CurrentTotalScore", "CurrentNumberOfLives", "CurrentLevel",
                             "NumberOfGamesPlayed", "CurrentPoints", "TotalTimePlayed", "Revolutions",
                             "NumberOfPeopleHit", "NumberOfTimesKilled", "NumberOfBurnOuts"}},
        {"LevelStatistic", {"Id", "LevelId", "HighestScore", "CurrentTotalScore", "CurrentNumberOfLives",
                               "CurrentLevel", "NumberOfGamesPlayed", "CurrentPoints", "TotalTimePlayed",
                               "Revolutions", "NumberOfPeopleHit", "NumberOfTimesKilled", "NumberOfBurnOuts"}},
        {"GamePlay", {"Id", "LevelId", "LevelName", "GameTypeId", "GameTypeName", "CarId", "CarName", "StageId",
                         "StageName", "TimePlayed", "Completed"}},
        {"InstalledVersion", {"Id", "AppVersion"}},
        {"Rating", {"Id", "ReminderOption", "Version", "NextReminderDate", "NumberTimesPlayedBeforeShown"}},
    };
    for (const auto& [table, columns] : expected)
        EXPECT_EQ(ColumnNames(table), columns) << table;
    // CrashReport is checked for existence alone, so its columns can change without touching the
    // map above.
    EXPECT_FALSE(ColumnNames("CrashReport").empty());
}

TEST_F(DatabaseScriptsTest, IdsAreRowIdsTextsNeverNullNumbersNumeric)
{
    sqlite3pp::database db(path.c_str());
    sqlite3pp::query tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    std::set<std::string> names;
    for (auto row : tables)
        names.insert(row.get<std::string>(0));
    // The twelve tables of the map above plus CrashReport. SQLite's internal tables are listed in
    // sqlite_master too: an AUTOINCREMENT key would add sqlite_sequence and make this 14.
    EXPECT_EQ(names.size(), 13u);
    for (const std::string& table : names) {
        for (const Column& column : Columns(table)) {
            if (column.name == "Id") {
                // The type must be exactly INTEGER, since only then does a single-column primary
                // key become an alias of the rowid and get its value from SQLite when an insert
                // omits it. INT would not do. NOT NULL is not asked of Id, because a NULL there is
                // replaced by a new rowid.
                EXPECT_EQ(column.type, "INTEGER") << table;
                EXPECT_EQ(column.primaryKey, 1) << table;
            } else if (column.type == "TEXT") {
                EXPECT_TRUE(column.notNull) << table << "." << column.name;
                // A NOT NULL text column without a default would refuse inserts that leave it out,
                // such as the one that gives Level a Code and nothing else.
                EXPECT_TRUE(column.hasDefault) << table << "." << column.name;
            } else {
                // The accepted names are spelled out because SQLite takes almost any word as a
                // type, so a misspelt one would otherwise go unnoticed.
                EXPECT_TRUE(column.type == "INTEGER" || column.type == "REAL" || column.type == "NUMERIC"
                    || column.type == "BOOLEAN")
                    << table << "." << column.name << " " << column.type;
                EXPECT_TRUE(column.notNull) << table << "." << column.name;
            }
        }
    }
}

// SQLite enforces foreign keys per connection, so the refusals depend on Exec using one where
// enforcement is on. The last insert names the same Stage columns as the first and succeeds, which
// shows that the missing Level row caused the refusal.
TEST_F(DatabaseScriptsTest, ForeignKeysOfStageAndPlayerAchievement)
{
    EXPECT_NE(Exec("INSERT INTO Stage (LevelId, Code) VALUES (5, 'X')"), SQLITE_OK);
    EXPECT_NE(Exec("INSERT INTO PlayerAchievement (AchievementId) VALUES (5)"), SQLITE_OK);
    EXPECT_EQ(Exec("INSERT INTO Level (Code) VALUES ('L')"), SQLITE_OK);
    // The Level row just inserted is the first in its table and gets Id 1, which gives this
    // LevelId a parent.
    EXPECT_EQ(Exec("INSERT INTO Stage (LevelId, Code) VALUES (1, 'X')"), SQLITE_OK);
}

// An ordinary integer key would give the second insert Id 2 and would accept 7, so a constraint in
// the table itself has to refuse both. The final count shows that the failed inserts left nothing
// behind.
TEST_F(DatabaseScriptsTest, SettingsAndStatisticsHoldOneRowOnly)
{
    for (const char* table : {"Configuration", "GameStatistic"}) {
        const std::string insert = std::string("INSERT INTO ") + table + " DEFAULT VALUES";
        EXPECT_EQ(Exec(insert), SQLITE_OK) << table;
        EXPECT_NE(Exec(insert), SQLITE_OK) << table;
        EXPECT_NE(Exec(std::string("INSERT INTO ") + table + " (Id) VALUES (7)"), SQLITE_OK) << table;
        EXPECT_EQ(Scalar<int>(std::string("SELECT COUNT(*) FROM ") + table), 1) << table;
    }
}

TEST_F(DatabaseScriptsTest, ConfigurationFlagsAcceptTextOneAndZero)
{
    ASSERT_EQ(Exec("INSERT INTO Configuration (UpdateWhenLeaderBoardChanged, NotifyWhenScoreOvertaken) VALUES ('1', '0')"),
        SQLITE_OK);
    EXPECT_EQ(Scalar<int>("SELECT UpdateWhenLeaderBoardChanged FROM Configuration"), 1);
    EXPECT_EQ(Scalar<int>("SELECT NotifyWhenScoreOvertaken FROM Configuration"), 0);
    // Vibrate is not named in the insert, so the 1 comes from the column's default and agrees with
    // the default of the Configuration class.
    EXPECT_EQ(Scalar<int>("SELECT Vibrate FROM Configuration"), 1);
}
