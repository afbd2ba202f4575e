/*
 * Turns one finished attempt into database changes and hands the stored totals back to the caller.
 * Loading and recording share readStatistics, which guarantees a row for the player, the car and
 * the level before anything is added. Recording runs that step, the additions and the remaining
 * writes through one unit of work, and only afterwards overwrites the caller's objects. The
 * recorder itself keeps just the database name and path.
 */
#include "game/race/AttemptRecorder.h"

#include "data/Repository/ClientCarStatisticsRepository.h"
#include "data/Repository/ClientGamePlayRepository.h"
#include "data/Repository/ClientGameStatisticsRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "data/Repository/ClientLevelStatisticsRepository.h"
#include "data/Repository/ClientUnitOfWork.h"
#include "data/Utilities/DateTime.h"

#include <ctime>

using namespace QuindleStudios::Vellum2d::Client;
using Repository::ClientUnitOfWork;

namespace {

// Adds one attempt to a statistics record (the player's, a car's or a level's).
template <class Statistic>
void addAttempt(Statistic& statistic, const Model::GamePlay& play)
{
    // Each total is read, raised and set again, so one call stands for exactly one attempt and a
    // second call would count it twice. A record with 10 games and 250 revolutions plus an attempt
    // of 3 donuts gives 11 and 253.
    statistic.SetNumberOfGamesPlayed(statistic.NumberOfGamesPlayed() + 1);
    statistic.SetRevolutions(statistic.Revolutions() + play.NumberOfDonuts);
    statistic.SetTotalTimePlayed(statistic.TotalTimePlayed() + play.TimePlayed);
    statistic.SetCurrentTotalScore(statistic.CurrentTotalScore() + play.Score);
    statistic.SetNumberOfPeopleHit(statistic.NumberOfPeopleHit() + play.NumberOfPeopleHit);
    statistic.SetNumberOfTimesKilled(statistic.NumberOfTimesKilled() + play.NumberOfDeaths);
    statistic.SetNumberOfBurnOuts(statistic.NumberOfBurnOuts() + play.NumberOfBurnOuts);
}

// The three statistics through the repositories given, each row created when missing.
AttemptRecorder::Statistics readStatistics(Repository::ClientGameStatisticsRepository games,
    Repository::ClientCarStatisticsRepository cars, Repository::ClientLevelStatisticsRepository levels,
    const Model::CarInfo& car, const Model::Level& level)
{
    AttemptRecorder::Statistics statistics;
    statistics.game = games.GetPlayerGameStatisticsOnDevice();
    // Id 0 means no row yet. The blank record is written and then read back, so that what is
    // returned is the stored row and not the blank one.
    if (statistics.game.Id() == 0) {
        games.AddOrUpdatePlayersStatisticsToDevice(statistics.game);
        statistics.game = games.GetPlayerGameStatisticsOnDevice();
    }
    statistics.car = cars.GetPlayerCarStatisticsForCarOnDevice(car.Id());
    if (statistics.car.Id() == 0) {
        // The car's id has to be set before the write, because the read that follows looks the row
        // up by it.
        statistics.car.SetCarId(car.Id());
        cars.AddOrUpdatePlayersStatisticsToDevice(statistics.car);
        statistics.car = cars.GetPlayerCarStatisticsForCarOnDevice(car.Id());
    }
    statistics.level = levels.GetPlayerLevelStatisticsForLevelOnDevice(level.Id());
    if (statistics.level.Id() == 0) {
        // The level's row is found by level id in the same way, so the id goes in first.
        statistics.level.SetLevelId(level.Id());
        levels.AddOrUpdatePlayersStatisticsToDevice(statistics.level);
        statistics.level = levels.GetPlayerLevelStatisticsForLevelOnDevice(level.Id());
    }
    return statistics;
}

} // namespace

// Only the two strings are kept; repositories are made in each call.
AttemptRecorder::AttemptRecorder(const std::string& databaseName, const std::string& databasePath)
    : databaseName(databaseName)
    , databasePath(databasePath)
{
}

// Const for the recorder, but not for the database: rows that are missing are inserted.
AttemptRecorder::Statistics AttemptRecorder::load(const CarInfo& car, const Level& level) const
{
    // Each missing row is complete on its own: no transaction needed, and a database that can
    // only be read still starts the race when the rows are there.
    return readStatistics({databaseName, databasePath}, {databaseName, databasePath}, {databaseName, databasePath},
        car, level);
}

void AttemptRecorder::record(const GamePlay& play, const GameType& type, const CarInfo& car, const Level& level,
    Stage& stage, Statistics& statistics) const
{
    // Worked on copies: the caller's records change only once the transaction is committed.
    Statistics updated;
    // The play count continues from the caller's stage, which is not read again as the statistics
    // are, so the stage passed in must be up to date.
    Stage played = stage;
    ClientUnitOfWork::Run(databaseName, databasePath, [&](ClientUnitOfWork& unit) {
        // The repositories are built on `unit`, which puts these reads, and any rows they create,
        // in the same transaction as the writes below. The totals in the caller's `statistics` are
        // not used as a base.
        updated = readStatistics(
            Repository::ClientGameStatisticsRepository(unit), Repository::ClientCarStatisticsRepository(unit),
            Repository::ClientLevelStatisticsRepository(unit), car, level);
        // One reading of the clock serves both dates, so they are equal for this attempt.
        const Utilities::DateTime now = Utilities::DateTime::FromTimeAsUtc(std::time(nullptr));
        updated.game.SetDateTimeUtcLastLogin(now);
        updated.game.SetDateTimeUtcLastPlayed(now);
        addAttempt(updated.game, play);
        Repository::ClientGameStatisticsRepository(unit).AddOrUpdatePlayersStatisticsToDevice(updated.game);
        addAttempt(updated.car, play);
        Repository::ClientCarStatisticsRepository(unit).AddOrUpdatePlayersStatisticsToDevice(updated.car);
        addAttempt(updated.level, play);
        Repository::ClientLevelStatisticsRepository(unit).AddOrUpdatePlayersStatisticsToDevice(updated.level);
        played.SetNumberOfTimesPlayed(played.NumberOfTimesPlayed() + 1);
        Repository::ClientLevelRepository(unit).UpdateStageOnDevice(played);
        // Built from the raised copy, though the row takes only the stage's id and title.
        Repository::ClientGamePlayRepository(unit).SaveGamePlayToDevice(gamePlayRow(play, type, car, level, played));
    });
    // An exception from Run leaves the method before this point, which is how the caller's objects
    // stay unchanged on failure.
    statistics = updated;
    stage = played;
}

void AttemptRecorder::saveGamePlay(const GamePlayInfo& info) const
{
    // Runs on a repository of its own, outside any transaction opened by record().
    Repository::ClientGamePlayRepository(databaseName, databasePath).SaveGamePlayToDevice(info);
}

AttemptRecorder::GamePlayInfo AttemptRecorder::gamePlayRow(const GamePlay& play, const GameType& type,
    const CarInfo& car, const Level& level, const Stage& stage)
{
    GamePlayInfo info;
    info.SetLevelId(level.Id());
    info.SetLevelName(level.Name());
    // The enumerator's number is what gets stored, so renumbering GameType would change the
    // meaning of rows already saved.
    info.SetGameTypeId(static_cast<int>(type));
    info.SetGameTypeName(Model::GameTypeText(type));
    info.SetCarId(car.Id());
    info.SetCarName(car.Make());
    info.SetStageId(stage.Id());
    info.SetStageName(stage.Title());
    // Of the play itself only the time and the passed flag go into the row; score, donuts and hits
    // live on in the statistics.
    info.SetTimePlayed(play.TimePlayed);
    info.SetCompleted(play.Passed);
    return info;
}
