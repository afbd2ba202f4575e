/*
 * Reads and writes achievements, and the record of which ones the player has earned, in the SQLite
 * database on the device. Each public method first asserts that the database exists, then opens a
 * connection and runs its statement through the helpers of the base class. All the reads share one
 * row mapper that works by column position, so every SELECT has to list the columns in the same
 * order.
 */
#include "data/Repository/ClientAchievementRepository.h"

#include "data/SqlException.h"
#include "data/Utilities/Assert.h"
#include "data/Utilities/SqlText.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::Achievement;
using Utilities::Assert;
using Utilities::SqlText;

namespace {

// The order has to match the reads in PopulateAchievement. A new column also has to be added to
// the two hand-written SELECTs, the mapper and the binds in SaveAchievementToDevice.
const std::vector<std::string> AchievementColumns = {"Id", "Type", "Code", "Title", "Description", "BonusPercentage",
    "TotalScoreThreshold", "BoosterCode", "ImageUrl"};

} // namespace

// The getter hands out columns from left to right, so the chain of >> is tied to position, not to
// name. Swapping two text columns in a SELECT would fill the wrong fields without an error.
Achievement ClientAchievementRepository::PopulateAchievement(sqlite3pp::query::query_iterator row)
{
    int id = 0, type = 0;
    std::string code, title, description;
    double bonusPercentage = 0, totalScoreThreshold = 0;
    std::string boosterCode, imageUrl;
    (*row).getter() >> id >> type >> code >> title >> description >> bonusPercentage >> totalScoreThreshold
        >> boosterCode >> imageUrl;
    // The cast accepts any stored integer, so a number with no enumerator reaches the caller
    // unchanged.
    return Achievement(id, static_cast<Model::AchievementType>(type), code, title, description, bonusPercentage,
        totalScoreThreshold, boosterCode, imageUrl);
}

std::vector<Achievement> ClientAchievementRepository::GetAchievementsOnDevice()
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    return Select<Achievement>(*db,
        "SELECT Id, Type, Code, Title, Description, BonusPercentage, TotalScoreThreshold, BoosterCode,ImageUrl FROM "
        "Achievement;",
        NoParameters, PopulateAchievement);
}

std::vector<Achievement> ClientAchievementRepository::GetPlayerAchievementsOnDevice()
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    // Selects columns of Achievement only, so the common mapper fits. The inner join drops
    // achievements without a PlayerAchievement row.
    return Select<Achievement>(*db,
        "SELECT a.Id, a.Type, a.Code, a.Title, a.Description, a.BonusPercentage, a.TotalScoreThreshold, "
        "a.BoosterCode,  a.ImageUrl  FROM Achievement a  INNER JOIN PlayerAchievement pa on pa.AchievementId = a.Id",
        NoParameters, PopulateAchievement);
}

Achievement ClientAchievementRepository::FindByCodeOnDevice(const std::string& code)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(code, "code");
    auto db = OpenConnection();
    // The code travels as a bound value, so a quote in it cannot alter the statement. The name in
    // bind has to equal the placeholder in the WHERE clause.
    return SelectSingle<Achievement>(*db,
        SqlText::Select("Achievement", AchievementColumns) + " WHERE " + SqlText::Equals("Code"),
        [&code](sqlite3pp::query& q) { q.bind(":Code", code); }, PopulateAchievement);
}

Achievement ClientAchievementRepository::FindByIdOnDevice(const int& id)
{
    AssertDatabaseExists();
    // The limit comes first and the tested value second.
    Assert::ArgumentIsGreater(0, id, "id");
    auto db = OpenConnection();
    return SelectSingle<Achievement>(*db,
        SqlText::Select("Achievement", AchievementColumns) + " WHERE " + SqlText::Equals("Id"),
        [&id](sqlite3pp::query& q) { q.bind(":Id", id); }, PopulateAchievement);
}

void ClientAchievementRepository::SaveAchievementToDevice(const Achievement& achievement)
{
    AssertDatabaseExists();
    Assert::StringIsNotWhiteSpace(achievement.Code(), "item.Code()");
    auto db = OpenConnection();
    // Id is left out of the insert, so the Id held by the argument is not stored, and the const
    // argument does not receive the new one.
    sqlite3pp::command insert(*db, SqlText::Insert("Achievement", WithoutId(AchievementColumns)).c_str());
    // One bind for each of the eight columns after Id. SQLite treats a parameter left unbound as
    // NULL, so a forgotten line would not show up as a missing value here.
    insert.bind(":Type", static_cast<int>(achievement.Type()));
    insert.bind(":Code", achievement.Code());
    insert.bind(":Title", achievement.Title());
    insert.bind(":Description", achievement.Description());
    insert.bind(":BonusPercentage", achievement.BonusPercentage());
    insert.bind(":TotalScoreThreshold", achievement.TotalScoreThreshold());
    insert.bind(":BoosterCode", achievement.BoosterCode());
    insert.bind(":ImageUrl", achievement.ImageUrl());
    Execute(*db, insert);
}

void ClientAchievementRepository::AddPlayerAchievementToDevice(const Achievement& achievement)
{
    AssertDatabaseExists();
    Assert::ArgumentIsGreater(0, achievement.Id(), "achievement.Id()");
    // Only the Id of the argument counts; its other fields may be stale. The lookup returns an
    // object with Id 0 when no row matches, which the next test turns into an exception before
    // anything is written.
    const Achievement stored = FindByIdOnDevice(achievement.Id());
    if (stored.Id() == 0)
        throw SqlException(notFoundMessage);
    auto db = OpenConnection();
    sqlite3pp::command insert(*db, "INSERT INTO PlayerAchievement (AchievementId) VALUES (:AchievementId);");
    insert.bind(":AchievementId", stored.Id());
    Execute(*db, insert);
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
