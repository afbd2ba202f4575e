/*
 * Puts levels on a live physics scene over a freshly seeded database and drives them without a
 * player. A test reads rows, builds a level with createLevel or hands its own to addLevel, starts
 * an attempt with playStage, and then feeds contacts to the level or closes its popup. The row
 * readers open the seeded database by name and path on each call, so they work only between SetUp
 * and TearDown. The remaining helpers read the outcome from the level's own fields or from the
 * list of played sounds.
 */
#include "tests/levels/LevelTestBed.h"

#include "data/Repository/ClientCarRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/level/LevelLayerFactory.h"
#include "game/objects/Car.h"
#include "game/overlays/CheckPointLayer.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "app/start/GameStartUp.h"

#include <algorithm>

using namespace QuindleStudios::Vellum2d::Client;

void LevelTestBed::SetUp()
{
    GameScreenTest::SetUp();
    database = std::make_unique<SeededDatabase>();
    // The database wanted only its script folder; the levels want the game's whole list.
    engine::FileUtils::getInstance()->setSearchPaths(
        {"ipad", "fonts/ipad", "Scripts", "audio", "audio/grunts", "audio/sayings", "particles"});
    // Comes last, when the database exists and the search paths cover the game's folders again.
    GameStartUp::prepareGame();
}

void LevelTestBed::TearDown()
{
    GameScreenTest::TearDown();
    // The database goes after the base fixture, so it still exists while the game is being torn
    // down.
    database.reset();
}

engine::Scene* LevelTestBed::makeScene()
{
    // The levels take their physics world from this scene, so a plain scene would not do.
    return engine::Scene::createWithPhysics();
}

LevelTestBed::Level LevelTestBed::levelRow(const std::string& levelCode) const
{
    Repository::ClientLevelRepository levels{SeededDatabase::name(), SeededDatabase::path()};
    return levels.FindByCodeOnDevice(levelCode);
}

std::vector<LevelTestBed::Level> LevelTestBed::levelRows() const
{
    Repository::ClientLevelRepository levels{SeededDatabase::name(), SeededDatabase::path()};
    return levels.GetLevelsOnDevice();
}

std::vector<LevelTestBed::Stage> LevelTestBed::stageRows(const Level& level, GameType type) const
{
    Repository::ClientLevelRepository levels{SeededDatabase::name(), SeededDatabase::path()};
    return levels.GetStagesForLevelOnDevice(level, type);
}

LevelTestBed::Stage LevelTestBed::stageRow(const std::string& stageCode) const
{
    Repository::ClientLevelRepository levels{SeededDatabase::name(), SeededDatabase::path()};
    return levels.FindStageByCodeOnDevice(stageCode);
}

LevelTestBed::CarInfo LevelTestBed::carRow() const
{
    Repository::ClientCarRepository cars{SeededDatabase::name(), SeededDatabase::path()};
    // The seed must hold at least one car, since front() on an empty list is undefined.
    return cars.GetCarsOnDevice().front();
}

LevelLayer* LevelTestBed::createLevel(const Level& level, GameType type)
{
    LevelLayer* layer = LevelLayerFactory::getInstance()->create(scene()->getPhysicsWorld(),
        engine::Director::getInstance()->getVisibleSize(), type, level, carRow());
    if (layer != nullptr) {
        addLevel(layer);
    }
    return layer;
}

void LevelTestBed::addLevel(LevelLayer* level)
{
    scene()->addChild(level);
}

void LevelTestBed::playStage(LevelLayer& level, const Stage& stage)
{
    // The stage must be current before the reset, which starts the attempt for it.
    level.setCurrentStage(stage);
    level.reset();
}

engine::PhysicsShape* LevelTestBed::carShape(LevelLayer& level)
{
    return level.car->getPhysicsBody()->getFirstShape();
}

engine::PhysicsShape* LevelTestBed::gateShape(CheckPointLayer* gate)
{
    // The sensor's body sits on the node from getGate(), not on the check point layer itself.
    return gate->getGate()->getPhysicsBody()->getFirstShape();
}

bool LevelTestBed::touch(LevelLayer& level, engine::PhysicsShape* a, engine::PhysicsShape* b)
{
    // The contact is made by hand, so the shapes need not overlap and no physics step runs. The
    // level stays in Playing afterwards.
    engine::PhysicsContact contact(a, b);
    level.setCurrentGameState(Model::GameState::Playing);
    return level.onContactBegin(contact);
}

void LevelTestBed::dismissMissionPopup(LevelLayer& level)
{
    // The popups are collected first because removing one inside the loop would change the child
    // list being walked.
    std::vector<engine::Node*> popups;
    for (engine::Node* child : level.getChildren()) {
        if (dynamic_cast<InstructionsPopupLayer*>(child) != nullptr) {
            popups.push_back(child);
        }
    }
    for (engine::Node* popup : popups) {
        popup->removeFromParentAndCleanup(true);
        // Runs once for each popup removed and not at all when none is shown. A callback must have
        // been set before.
        level.onMissionStatementDismissedCallback();
    }
}

PowerUpCount LevelTestBed::countPowerUps(const LevelLayer& level)
{
    PowerUpCount counted;
    for (const auto& [id, info] : level.powerUps) {
        (void)id;
        // Each comparison adds 1 or 0, so a power-up of some other type is counted nowhere.
        counted.tyres += info.type == PowerUpType::Tyre ? 1 : 0;
        counted.nitros += info.type == PowerUpType::Nitro ? 1 : 0;
        counted.shields += info.type == PowerUpType::Shield ? 1 : 0;
    }
    return counted;
}

std::string LevelTestBed::caption(const LevelLayer& level)
{
    return level.informationNode != nullptr ? level.informationNode->getString() : std::string();
}

int LevelTestBed::checkPointSounds() const
{
    // Counts over the whole list of played effects, by exact file name.
    const std::vector<std::string> effects = playedEffectFiles();
    return static_cast<int>(std::count(effects.begin(), effects.end(), "check-point.mp3"));
}
