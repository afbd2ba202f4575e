/*
 * Keeps a log of played attempts in the GamePlay table. Saving appends one row per call and
 * reading returns the whole log; nothing here changes or removes an entry. Each row carries the
 * names of the level, game type, car and stage beside their ids, so an entry can be shown without
 * looking into other tables.
 */
#include "data/Repository/ClientGamePlayRepository.h"

#include "data/Utilities/SqlText.h"

namespace QuindleStudios::Vellum2d::Client::Repository {

using Model::GamePlayInfo;
using Utilities::SqlText;

namespace {

const std::vector<std::string> GamePlayColumns = {"Id", "LevelId", "LevelName", "GameTypeId", "GameTypeName", "CarId",
    "CarName", "StageId", "StageName", "TimePlayed", "Completed"};

} // namespace

// Table order and constructor order agree here, but the reading is by position, so
// GamePlayColumns, this chain and the constructor call must change together.
GamePlayInfo ClientGamePlayRepository::PopulateGamePlay(sqlite3pp::query::query_iterator row)
{
    int id = 0, levelId = 0, gameTypeId = 0, carId = 0, stageId = 0;
    std::string levelName, gameTypeName, carName, stageName;
    double timePlayed = 0;
    bool completed = false;
    (*row).getter() >> id >> levelId >> levelName >> gameTypeId >> gameTypeName >> carId >> carName >> stageId
        >> stageName >> timePlayed >> completed;
    return GamePlayInfo(id, levelId, levelName, gameTypeId, gameTypeName, carId, carName, stageId, stageName,
        timePlayed, completed);
}

// The record's Id is not used, so saving the same record twice gives two log entries. Neither the
// ids nor the names are checked first.
void ClientGamePlayRepository::SaveGamePlayToDevice(const GamePlayInfo& info)
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    sqlite3pp::command insert(*db, SqlText::Insert("GamePlay", WithoutId(GamePlayColumns)).c_str());
    insert.bind(":LevelId", info.LevelId());
    insert.bind(":LevelName", info.LevelName());
    insert.bind(":GameTypeId", info.GameTypeId());
    insert.bind(":GameTypeName", info.GameTypeName());
    insert.bind(":CarId", info.CarId());
    insert.bind(":CarName", info.CarName());
    insert.bind(":StageId", info.StageId());
    insert.bind(":StageName", info.StageName());
    insert.bind(":TimePlayed", info.TimePlayed());
    insert.bind(":Completed", FlagValue(info.Completed()));
    Execute(*db, insert);
}

std::vector<GamePlayInfo> ClientGamePlayRepository::GetGamePlaysOnDevice()
{
    AssertDatabaseExists();
    auto db = OpenConnection();
    return Select<GamePlayInfo>(*db, SqlText::Select("GamePlay", GamePlayColumns), NoParameters, PopulateGamePlay);
}

} // namespace QuindleStudios::Vellum2d::Client::Repository
