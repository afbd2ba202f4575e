#pragma once

// A headless game with the stand-in assets, a physics scene and a seeded game database in a
// temporary folder, in which tests build level layers from the database's own rows.
#include "tests/game_race/SeededDatabase.h"
#include "tests/support/GameScreenTest.h"

#include "data/Model/CarInfo.h"
#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Model/Stage.h"
#include "engine/base/Vec2.h"
#include "game/level/LevelLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class PhysicsContact;
class PhysicsShape;
}
class CheckPointLayer;

// How many power-ups of each kind lie on a level.
struct PowerUpCount {
    int tyres = 0;
    int nitros = 0;
    int shields = 0;
};

class LevelTestBed : public GameScreenTest {
protected:
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;

    void SetUp() override;
    void TearDown() override;
    engine::Scene* makeScene() override;

    // Rows of the seeded database.
    Level levelRow(const std::string& levelCode) const;
    std::vector<Level> levelRows() const;
    std::vector<Stage> stageRows(const Level& level, GameType type) const;
    Stage stageRow(const std::string& stageCode) const;
    CarInfo carRow() const;

    // The level of that row through the level factory, on the running scene; null when the
    // factory builds none.
    LevelLayer* createLevel(const Level& level, GameType type);
    // The same for a level class the factory does not know.
    void addLevel(LevelLayer* level);

    // Makes the stage current and runs the attempt's reset, as the race scene does.
    static void playStage(LevelLayer& level, const Stage& stage);

    // A contact that begins between the car's body and the gate's sensor.
    static engine::PhysicsShape* carShape(LevelLayer& level);
    static engine::PhysicsShape* gateShape(CheckPointLayer* gate);
    // Closes the mission popup the level shows, as its "Ok" does.
    static void dismissMissionPopup(LevelLayer& level);

    // A contact between the two shapes through the level's contact rules while playing;
    // whether the physics solves it.
    static bool touch(LevelLayer& level, engine::PhysicsShape* a, engine::PhysicsShape* b);

    static PowerUpCount countPowerUps(const LevelLayer& level);

    // The caption the level shows in the middle of the screen ("" when none).
    static std::string caption(const LevelLayer& level);
    // How often "check-point.mp3" was played.
    int checkPointSounds() const;

    std::unique_ptr<SeededDatabase> database;
};
