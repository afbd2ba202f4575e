/*
 * Stores levels and their stages in the Level and Stage tables and works out which level or stage
 * comes next. Stages point to a level through LevelId and to a game type through TypeId, so a
 * level has to be saved before its stages can refer to it. Saves insert full records, while the
 * update methods write just the columns that change during play. The "next" methods load the
 * matching list and step one entry past the current Id, so the order of the rows is the order of
 * play.
 */
#include "data/Repository/ClientLevelRepository.h"

#include "data/Utilities/Assert.h"
#include "data/Utilities/SqlText.h"

#include <cmath>

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::GameType;
using Model::Level;
using Model::Stage;
using Utilities::Assert;
using Utilities::SqlText;

namespace {

// The order must match the reading chain in PopulateLevel. Every name except Id is also a
// parameter that SaveLevelToDevice has to bind.
const std::vector<std::string> LevelColumns = {"Id", "Code", "Name", "Description", "ImageUrl", "IconUrl", "School",
    "TimeTrial", "Survival", "Demolition", "BurnOut", "TimeTrialUnlocked", "SurvivalUnlocked", "DemolitionUnlocked",
    "BurnOutUnlocked", "Score"};

// PopulateStage reads in this order, and SaveStageToDevice binds every name except Id.
const std::vector<std::string> StageColumns = {"Id", "LevelId", "TypeId", "Code", "Title", "PassRequirement",
    "OneStarThreshold", "TwoStarThreshold", "ThreeStarThreshold", "ActualValue", "Unlocked", "Rating",
    "ThreeStarCompletionCount", "NumberOfTimesPlayed", "MaxNumberOfTimesNeededToBePlayed"};

} // namespace

// The nine flags are read in one run of bool values, so a wrong order would compile and quietly
// exchange game types. Both groups go time trial, survival, demolition, burn-out, with school in
// front of the first.
Level ClientLevelRepository::PopulateLevel(sqlite3pp::query::query_iterator row)
{
    int id = 0;
    std::string code, name, description, imageUrl, iconUrl;
    bool school = false, timeTrial = false, survival = false, demolition = false, burnOut = false;
    bool timeTrialUnlocked = false, survivalUnlocked = false, demolitionUnlocked = false, burnOutUnlocked = false;
    double score = 0;
    (*row).getter() >> id >> code >> name >> description >> imageUrl >> iconUrl >> school >> timeTrial >> survival
        >> demolition >> burnOut >> timeTrialUnlocked >> survivalUnlocked >> demolitionUnlocked >> burnOutUnlocked
        >> score;
    // The score is read as a double and then cut to an int, so a stored 87.6 becomes 87.
    return Level(id, code, name, description, imageUrl, iconUrl, school, timeTrial, survival, demolition, burnOut,
        timeTrialUnlocked, survivalUnlocked, demolitionUnlocked, burnOutUnlocked, TruncateToInt(score));
}

Stage ClientLevelRepository::PopulateStage(sqlite3pp::query::query_iterator row)
{
    int id = 0, levelId = 0, typeId = 0;
    std::string code, title;
    double passRequirement = 0, oneStar = 0, twoStar = 0, threeStar = 0, actualValue = 0;
    bool unlocked = false;
    int rating = 0, threeStarCompletionCount = 0, numberOfTimesPlayed = 0, maxNumberOfTimes = 0;
    (*row).getter() >> id >> levelId >> typeId >> code >> title >> passRequirement >> oneStar >> twoStar >> threeStar
        >> actualValue >> unlocked >> rating >> threeStarCompletionCount >> numberOfTimesPlayed >> maxNumberOfTimes;
    return Stage(id, levelId, typeId, code, title, passRequirement, oneStar, twoStar, threeStar, actualValue, unlocked,
        rating, threeStarCompletionCount, numberOfTimesPlayed, maxNumberOfTimes);
}

// The order of this list carries over to GetLevelsForGameTypeOnDevice and so decides what
// GetNextLevelOnDevice returns.
std::vector<Level> ClientLevelRepository::GetLevelsOnDevice()
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    return Select<Level>(*db, SqlText::Select("Level", LevelColumns), NoParameters, PopulateLevel);
}

// Loads all levels and filters them in memory, keeping their order. What counts is whether a level
// offers the game type, not whether it is unlocked for it.
std::vector<Level> ClientLevelRepository::GetLevelsForGameTypeOnDevice(const GameType& type)
{
    // Points to the Level getter that answers for the requested type, so the loop below needs no
    // switch of its own.
    bool (Level::*offers)() const = nullptr;
    switch (type) {
    case GameType::DrivingShool: offers = &Level::School; break;
    case GameType::TimeTrial: offers = &Level::TimeTrial; break;
    case GameType::Demolition: offers = &Level::Demolition; break;
    case GameType::BurnOut: offers = &Level::BurnOut; break;
    case GameType::Survival: offers = &Level::Survival; break;
    }
    std::vector<Level> kept;
    for (const Level& level : GetLevelsOnDevice()) {
        // The pointer stays null for a value outside the listed game types, and the result is then
        // empty.
        if (offers != nullptr && (level.*offers)())
            kept.push_back(level);
    }
    return kept;
}

// The next level is the next one that offers this game type. With levels 2, 5 and 9 in the list, 5
// gives 9, while 9 gives the default Level because it is the last. A level that is not in the
// list, such as 3, gives the default Level too.
Level ClientLevelRepository::GetNextLevelOnDevice(const Level& level, const GameType& type)
{
    // Any failure reads as "no next level": the race flow then treats the level as completed.
    try {
        const std::vector<Level> levels = GetLevelsForGameTypeOnDevice(type);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Compares Ids only, so the caller's copy may differ from the stored row in its other
            // fields.
            if (levels[i].Id() == level.Id())
                return i + 1 < levels.size() ? levels[i + 1] : Level();
        }
    } catch (...) {
    }
    return Level();
}

Level ClientLevelRepository::FindByCodeOnDevice(const std::string& code)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(code, "code");
    auto db = OpenConnection();
    return SelectSingle<Level>(*db, SqlText::Select("Level", LevelColumns) + " WHERE " + SqlText::Equals("Code"),
        [&code](sqlite3pp::query& q) { q.bind(":Code", code); }, PopulateLevel);
}

Level ClientLevelRepository::FindByIdOnDevice(const int& id)
{
    AssertDatabaseExists();
    Assert::ArgumentIsGreater(0, id, "id");
    auto db = OpenConnection();
    return SelectSingle<Level>(*db, SqlText::Select("Level", LevelColumns) + " WHERE " + SqlText::Equals("Id"),
        [&id](sqlite3pp::query& q) { q.bind(":Id", id); }, PopulateLevel);
}

// Returns the row id of the new level, which callers can use as LevelId for its stages. The Id
// inside the passed record is neither written nor changed.
int ClientLevelRepository::SaveLevelToDevice(const Level& level)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(level.Code(), "item.Code()");
    auto db = OpenConnection();
    {
        // The block ends the insert statement's life before the next query runs on the same
        // connection.
        sqlite3pp::command insert(*db, SqlText::Insert("Level", WithoutId(LevelColumns)).c_str());
        insert.bind(":Code", level.Code());
        insert.bind(":Name", level.Name());
        insert.bind(":Description", level.Description());
        insert.bind(":ImageUrl", level.ImageUrl());
        insert.bind(":IconUrl", level.IconUrl());
        insert.bind(":School", FlagValue(level.School()));
        insert.bind(":TimeTrial", FlagValue(level.TimeTrial()));
        insert.bind(":Survival", FlagValue(level.Survival()));
        insert.bind(":Demolition", FlagValue(level.Demolition()));
        insert.bind(":BurnOut", FlagValue(level.BurnOut()));
        insert.bind(":TimeTrialUnlocked", FlagValue(level.TimeTrialUnlocked()));
        insert.bind(":SurvivalUnlocked", FlagValue(level.SurvivalUnlocked()));
        insert.bind(":DemolitionUnlocked", FlagValue(level.DemolitionUnlocked()));
        insert.bind(":BurnOutUnlocked", FlagValue(level.BurnOutUnlocked()));
        insert.bind(":Score", level.Score());
        Execute(*db, insert);
    }
    // SQLite keeps this value per connection, so it must be asked on the connection that did the
    // insert and before another insert on it.
    sqlite3pp::query rowId(*db, "SELECT last_insert_rowid()");
    // The query yields a single row, so the loop returns on its first pass.
    for (auto row = rowId.begin(); row != rowId.end(); ++row)
        return (*row).get<int>(0);
    return 0;
}

// Writes the four unlocked flags together, as the record holds them. A record loaded earlier can
// therefore overwrite a flag that was set since; changes to other fields, such as the name or
// score, are not stored.
void ClientLevelRepository::UpdateLevelOnDevice(const Level& level)
{
    AssertDatabaseExists();
    Assert::ArgumentIsGreater(0, level.Id(), "item.Id()");
    auto db = OpenConnection();
    sqlite3pp::command update(*db,
        (SqlText::Update("Level", {"TimeTrialUnlocked", "SurvivalUnlocked", "DemolitionUnlocked", "BurnOutUnlocked"})
            + " WHERE " + SqlText::Equals("Id"))
            .c_str());
    update.bind(":TimeTrialUnlocked", FlagValue(level.TimeTrialUnlocked()));
    update.bind(":SurvivalUnlocked", FlagValue(level.SurvivalUnlocked()));
    update.bind(":DemolitionUnlocked", FlagValue(level.DemolitionUnlocked()));
    update.bind(":BurnOutUnlocked", FlagValue(level.BurnOutUnlocked()));
    update.bind(":Id", level.Id());
    Execute(*db, update);
}

// Sets the one flag that belongs to the game type and leaves the other three as they are in the
// table. The passed level supplies only its Id, so its own flags do not matter and are not
// updated.
void ClientLevelRepository::UnlockLevelOnDevice(const Level& level, const GameType& type)
{
    AssertDatabaseExists();
    Assert::ArgumentIsGreater(0, level.Id(), "item.Id()");
    // Column names cannot be bound as parameters, so each game type has its own statement.
    const char* sql = nullptr;
    switch (type) {
    case GameType::TimeTrial: sql = "UPDATE Level SET TimeTrialUnlocked = :Value WHERE Id = :Id"; break;
    case GameType::Demolition: sql = "UPDATE Level SET DemolitionUnlocked = :Value  WHERE Id = :Id"; break;
    case GameType::BurnOut: sql = "UPDATE Level SET BurnOutUnlocked = :Value WHERE Id = :Id"; break;
    case GameType::Survival: sql = "UPDATE Level SET SurvivalUnlocked = :Value WHERE Id = :Id"; break;
    case GameType::DrivingShool: break;
    }
    // The driving school has no unlocked flag: nothing to write.
    if (sql == nullptr)
        return;
    auto db = OpenConnection();
    sqlite3pp::command update(*db, sql);
    update.bind(":Id", level.Id());
    // The value is fixed, so this method can unlock but not lock again.
    update.bind(":Value", 1);
    Execute(*db, update);
}

// Codes are looked up across all levels and game types, without a LevelId in the condition.
Stage ClientLevelRepository::FindStageByCodeOnDevice(const std::string& code)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(code, "code");
    auto db = OpenConnection();
    return SelectSingle<Stage>(*db, SqlText::Select("Stage", StageColumns) + " WHERE " + SqlText::Equals("Code"),
        [&code](sqlite3pp::query& q) { q.bind(":Code", code); }, PopulateStage);
}

Stage ClientLevelRepository::FindStageByIdOnDevice(const int& id)
{
    AssertDatabaseExists();
    Assert::ArgumentIsGreater(0, id, "id");
    auto db = OpenConnection();
    return SelectSingle<Stage>(*db, SqlText::Select("Stage", StageColumns) + " WHERE " + SqlText::Equals("Id"),
        [&id](sqlite3pp::query& q) { q.bind(":Id", id); }, PopulateStage);
}

// The stage needs the Id of a level that is already stored, such as the one SaveLevelToDevice
// returns. Unlike the level save, this one does not check the Code.
void ClientLevelRepository::SaveStageToDevice(const Stage& stage)
{
    AssertDatabaseExists();
    Assert::ArgumentIsGreater(0, stage.LevelId(), "item.LevelId()");
    auto db = OpenConnection();
    sqlite3pp::command insert(*db, SqlText::Insert("Stage", WithoutId(StageColumns)).c_str());
    insert.bind(":LevelId", stage.LevelId());
    insert.bind(":TypeId", stage.TypeId());
    insert.bind(":Code", stage.Code());
    insert.bind(":Title", stage.Title());
    // Only the pass requirement loses its fraction: 59.9 is stored as 59, while a star threshold
    // of 59.9 stays 59.9.
    insert.bind(":PassRequirement", std::trunc(stage.PassRequirement()));
    insert.bind(":OneStarThreshold", stage.OneStarThreshold());
    insert.bind(":TwoStarThreshold", stage.TwoStarThreshold());
    insert.bind(":ThreeStarThreshold", stage.ThreeStarThreshold());
    insert.bind(":ActualValue", stage.ActualValue());
    insert.bind(":Unlocked", FlagValue(stage.Unlocked()));
    insert.bind(":Rating", stage.Rating());
    insert.bind(":ThreeStarCompletionCount", stage.ThreeStarCompletionCount());
    insert.bind(":NumberOfTimesPlayed", stage.NumberOfTimesPlayed());
    insert.bind(":MaxNumberOfTimesNeededToBePlayed", stage.MaxNumberOfTimesNeededToBePlayed());
    Execute(*db, insert);
}

// Stores only the player's progress. The title, pass requirement, thresholds and the number of
// plays needed stay as they were first saved, even if the record holds other values.
void ClientLevelRepository::UpdateStageOnDevice(const Stage& stage)
{
    AssertDatabaseExists();
    Assert::ArgumentIsGreater(0, stage.Id(), "item.Id()");
    auto db = OpenConnection();
    sqlite3pp::command update(*db,
        (SqlText::Update("Stage", {"ActualValue", "Unlocked", "Rating", "ThreeStarCompletionCount", "NumberOfTimesPlayed"})
            + " WHERE " + SqlText::Equals("Id"))
            .c_str());
    update.bind(":ActualValue", stage.ActualValue());
    update.bind(":Unlocked", FlagValue(stage.Unlocked()));
    update.bind(":Rating", stage.Rating());
    update.bind(":ThreeStarCompletionCount", stage.ThreeStarCompletionCount());
    update.bind(":NumberOfTimesPlayed", stage.NumberOfTimesPlayed());
    update.bind(":Id", stage.Id());
    Execute(*db, update);
}

std::vector<Stage> ClientLevelRepository::GetStagesForLevelOnDevice(const Level& level, const GameType& type)
{
    AssertDatabaseExists();
    Assert::ArgumentIsGreater(0, level.Id(), "item.Id()");
    auto db = OpenConnection();
    const int levelId = level.Id();
    // The enum's number is compared with the stored TypeId, so renumbering GameType would cut
    // existing stages off from their type.
    const int typeId = static_cast<int>(type);
    return Select<Stage>(*db,
        SqlText::Select("Stage", StageColumns) + " WHERE " + SqlText::Equals("LevelId") + " AND "
            + SqlText::Equals("TypeId"),
        [levelId, typeId](sqlite3pp::query& q) {
            q.bind(":LevelId", levelId);
            q.bind(":TypeId", typeId);
        },
        PopulateStage);
}

// Returns the stages of all game types together, so neighbours in this list need not belong to the
// same type. GetNextStageForLevelOnDevice uses the other overload for that reason.
std::vector<Stage> ClientLevelRepository::GetStagesForLevelOnDevice(const Level& level)
{
    AssertDatabaseExists();
    Assert::ArgumentIsGreater(0, level.Id(), "item.Id()");
    auto db = OpenConnection();
    const int levelId = level.Id();
    return Select<Stage>(*db, SqlText::Select("Stage", StageColumns) + " WHERE " + SqlText::Equals("LevelId"),
        [levelId](sqlite3pp::query& q) { q.bind(":LevelId", levelId); }, PopulateStage);
}

// Looks only within one level and one game type and does not move on to the next level. With
// stages 11, 12 and 15, stage 12 gives 15, and 15 gives the default Stage. A stage from another
// level or type is not found and gives the default too. The result may still be locked, since its
// Unlocked flag is not looked at.
Stage ClientLevelRepository::GetNextStageForLevelOnDevice(const Stage& stage, const Level& level, const GameType& type)
{
    // Any failure reads as "no next stage": the race flow then treats the level as completed.
    try {
        const std::vector<Stage> stages = GetStagesForLevelOnDevice(level, type);
        for (std::size_t i = 0; i < stages.size(); ++i) {
            if (stages[i].Id() == stage.Id())
                return i + 1 < stages.size() ? stages[i + 1] : Stage();
        }
    } catch (...) {
    }
    return Stage();
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
