#pragma once
// The play wizard over a stand-in home scene, with a seeded game database in a temporary
// folder, the level classes registered and touches injected through the harness.
#include "tests/game_race/SeededDatabase.h"
#include "tests/support/PopupTestSupport.h"

#include "data/Model/CarInfo.h"
#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Model/Stage.h"
#include "data/Repository/ClientCarRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "frontend/widgets/MenuFrame.h"
#include "frontend/wizard/ChooseCarScene.h"
#include "frontend/wizard/ChooseGameTypeScene.h"
#include "frontend/wizard/ChooseLevelScene.h"
#include "frontend/wizard/ChooseStageScene.h"
#include "frontend/wizard/WizardScene.h"
#include "game/level/LevelLayerFactory.h"
#include "app/start/GameStartUp.h"

#include <memory>
#include <string>

class WizardTestBed : public PopupTest {
protected:
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using Stage = QuindleStudios::Vellum2d::Client::Model::Stage;
    using CarRepository = QuindleStudios::Vellum2d::Client::Repository::ClientCarRepository;
    using LevelRepository = QuindleStudios::Vellum2d::Client::Repository::ClientLevelRepository;

    void SetUp() override
    {
        PopupTest::SetUp();
        database = std::make_unique<SeededDatabase>();
        engine::FileUtils::getInstance()->setSearchPaths(
            {"ipad", "fonts/ipad", "Scripts", "audio", "audio/grunts", "audio/sayings", "particles"});
        GameStartUp::prepareGame();
    }
    void TearDown() override
    {
        PopupTest::TearDown();
        database.reset();
    }

    static CarRepository cars() { return CarRepository(SeededDatabase::name(), SeededDatabase::path()); }
    static LevelRepository levels() { return LevelRepository(SeededDatabase::name(), SeededDatabase::path()); }

    // The wizard pushed over the running (home) scene, on its game-type page.
    WizardScene* openWizard()
    {
        wizardScene = WizardScene::createScene();
        engine::Director::getInstance()->pushScene(wizardScene);
        harness().step();
        for (engine::Node* child : wizardScene->getChildren())
            if (auto* wizard = dynamic_cast<WizardScene*>(child))
                return wizard;
        ADD_FAILURE() << "no wizard in its scene";
        return nullptr;
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    // Taps the node and lets the press and its short wait run out.
    void press(engine::Node* node, float seconds = 0.5f)
    {
        ASSERT_NE(node, nullptr);
        tapNode(node);
        harness().stepSeconds(seconds);
    }
    void pressNamed(engine::Node* page, const std::string& name, float seconds = 0.5f)
    {
        engine::Node* node = harness().findByName(name, page);
        ASSERT_NE(node, nullptr) << name;
        press(node, seconds);
    }
    engine::Node* backButtonOf(engine::Node* page) { return harness().findByName(MenuFrame::BackButtonName, page); }
    engine::Node* homeButtonOf(engine::Node* page) { return harness().findByName(MenuFrame::HomeButtonName, page); }

    // The first unlocked car; the first level open for time trial that has its class; its
    // first unlocked time-trial stage.
    CarInfo openCar()
    {
        for (const CarInfo& car : cars().GetCarsOnDevice())
            if (car.Unlocked())
                return car;
        ADD_FAILURE() << "no open car";
        return CarInfo();
    }
    Level openLevel()
    {
        for (const Level& level : levels().GetLevelsForGameTypeOnDevice(GameType::TimeTrial))
            if (level.TimeTrialUnlocked() && LevelLayerFactory::getInstance()->hasLevelClass(level.Code()))
                return level;
        ADD_FAILURE() << "no open level with its class";
        return Level();
    }
    Stage openStage(const Level& level)
    {
        for (const Stage& stage : levels().GetStagesForLevelOnDevice(level, GameType::TimeTrial))
            if (stage.Unlocked())
                return stage;
        ADD_FAILURE() << "no open stage";
        return Stage();
    }

    // Walks from the game type to the stage page: time trial, the open car, the open level.
    void walkToStages(WizardScene* wizard)
    {
        press(harness().findByTag(GameType::TimeTrial, wizard->getGameTypeChooser()));
        pressNamed(wizard->getCarChooser(), openCar().Code());
        pressNamed(wizard->getLevelChooser(), openLevel().Code());
    }

    std::unique_ptr<SeededDatabase> database;
    engine::Scene* wizardScene = nullptr;
};
