#pragma once

#include "data/Model/CarInfo.h"
#include "data/Model/CarStatistic.h"
#include "data/Model/GamePlayInfo.h"
#include "data/Model/GameStatistic.h"
#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Model/LevelStatistic.h"
#include "data/Model/Stage.h"
#include "game/records/GamePlay.h"

#include <string>

// What one attempt adds to the database, stored whole or not at all: the player's, the car's
// and the level's statistics, the stage's play count and a game-play row, in one transaction.
// A refused write (or the game being killed half-way) leaves every one of them as it was, so
// the statistics never count an attempt the stage and the game-play rows do not know.
class AttemptRecorder {
public:
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    using CarStatistic = QuindleStudios::Vellum2d::Client::Model::CarStatistic;
    using GamePlay = QuindleStudios::Vellum2d::Client::Model::GamePlay;
    using GamePlayInfo = QuindleStudios::Vellum2d::Client::Model::GamePlayInfo;
    using GameStatistic = QuindleStudios::Vellum2d::Client::Model::GameStatistic;
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using LevelStatistic = QuindleStudios::Vellum2d::Client::Model::LevelStatistic;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;

    // The three statistics records of a race.
    struct Statistics {
        GameStatistic game;
        CarStatistic car;
        LevelStatistic level;
    };

    AttemptRecorder() = default;
    AttemptRecorder(const std::string& databaseName, const std::string& databasePath);

    // The player's, the car's and the level's statistics, each row created when missing.
    // Throws what the repositories throw.
    Statistics load(const CarInfo& car, const Level& level) const;

    // The attempt added to the statistics as stored (re-read first: the game-over popup pays
    // bonuses between attempts), the stage's play count raised, the game-play row inserted.
    // On success `statistics` and `stage` hold what is now stored; on failure it throws and
    // neither they nor the database have changed.
    void record(const GamePlay& play, const GameType& type, const CarInfo& car, const Level& level, Stage& stage,
        Statistics& statistics) const;

    // Inserts the attempt's game-play row on its own (the driving school keeps no statistics).
    void saveGamePlay(const GamePlayInfo& info) const;

    // The game-play row of an attempt.
    static GamePlayInfo gamePlayRow(const GamePlay& play, const GameType& type, const CarInfo& car,
        const Level& level, const Stage& stage);

private:
    std::string databaseName;
    std::string databasePath;
};
