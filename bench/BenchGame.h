#pragma once

// The game set up as the desktop starts it, for the benchmarks that play it.

#include "data/ApplicationConfiguration.h"
#include "data/DatabaseInitializer.h"
#include "data/Repository/ClientCarRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "engine/audio/SoundSystem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"
#include "game/level/LevelLayer.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "game/race/RaceScene.h"
#include "app/start/GameStartUp.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace BenchGame {

namespace Model = QuindleStudios::Vellum2d::Client::Model;
namespace Repository = QuindleStudios::Vellum2d::Client::Repository;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::DatabaseInitializer;

// The game as the desktop starts it, with a seeded database in a temporary writable folder.
class Game {
public:
    Game()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellum-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        _folder = pattern;
        _harness = std::make_unique<engine::HeadlessHarness>(engine::Size(960.0f, 640.0f));
        engine::Director::getInstance()->setContentScaleFactor(2.0f);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->reset();
        files->setAssetRoot(VELLUM_ASSET_DIR);
        files->setWritableFolder(_folder);
        files->setSearchPaths({"Scripts"});
        DatabaseInitializer(std::string(VELLUM_ASSET_DIR) + "/Scripts/DatabaseScript.sql",
                            ApplicationConfiguration::DatabaseName())
            .Initialize(ApplicationConfiguration::PathToDatabase());
        files->setSearchPaths(
            {"ipadhd", "fonts/ipadhd", "Scripts", "audio", "audio/grunts", "audio/sayings", "particles"});
        engine::SoundSystem::getInstance()->useHeadless();
        GameStartUp::prepareGame();
    }
    ~Game()
    {
        _harness.reset();
        engine::AutoreleasePool::getInstance()->drain();
        std::error_code error;
        std::filesystem::remove_all(_folder, error);
    }

    engine::HeadlessHarness& harness() { return *_harness; }

    std::vector<Model::Level> levels() const { return repository().GetLevelsOnDevice(); }
    std::vector<Model::Stage> stages(const Model::Level& level, Model::GameType type) const
    {
        return repository().GetStagesForLevelOnDevice(level, type);
    }
    Model::CarInfo car() const
    {
        Repository::ClientCarRepository cars{ApplicationConfiguration::DatabaseName(),
                                             ApplicationConfiguration::PathToDatabase()};
        return cars.GetCarsOnDevice().front();
    }

    // Builds the stage's race and runs it; null when its level has no class.
    RaceScene* start(Model::GameType type, const Model::Level& level, const Model::Stage& stage)
    {
        engine::Scene* scene = RaceScene::createScene(type, car(), level, stage, nullptr);
        if (scene == nullptr)
            return nullptr;
        engine::Director::getInstance()->replaceScene(scene);
        _harness->stepFrames(2);
        for (engine::Node* child : scene->getChildren()) {
            if (auto* race = dynamic_cast<RaceScene*>(child))
                return race;
        }
        return nullptr;
    }

    // Closes the mission popup as its "Ok" does and lets the traffic light go green.
    void play(RaceScene& race)
    {
        dismissMission(race);
        _harness->stepSeconds(5.0f);
    }

    // Closes the mission popup and runs frames only until the light goes green (at most five
    // seconds): a survival's chasers may catch a car left standing longer, ending the attempt.
    void playUntilGreen(RaceScene& race)
    {
        dismissMission(race);
        constexpr int MostFrames = 5 * 60;
        for (int i = 0; i < MostFrames && race.getGameState() != Model::GameState::Playing; ++i)
            _harness->step();
    }

private:
    void dismissMission(RaceScene& race)
    {
        LevelLayer* level = race.getLevelLayer();
        std::vector<engine::Node*> popups;
        for (engine::Node* child : level->getChildren()) {
            if (dynamic_cast<InstructionsPopupLayer*>(child) != nullptr)
                popups.push_back(child);
        }
        for (engine::Node* popup : popups) {
            popup->removeFromParentAndCleanup(true);
            level->onMissionStatementDismissedCallback();
        }
    }

    Repository::ClientLevelRepository repository() const
    {
        return Repository::ClientLevelRepository{ApplicationConfiguration::DatabaseName(),
                                                 ApplicationConfiguration::PathToDatabase()};
    }

    std::string _folder;
    std::unique_ptr<engine::HeadlessHarness> _harness;
};

// The software renderer drawing the desktop window's frames off screen (960 x 640, design
// 480 x 320); null, with the benchmark skipped, when none can be made.
inline std::unique_ptr<engine::SdlRenderer> windowSizedSoftwareRenderer(benchmark::State& state)
{
    std::string error;
    std::unique_ptr<engine::SdlRenderer> software = engine::SdlRenderer::createOffscreen(960, 640, &error);
    if (!software) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    software->setDesignResolution(480, 320);
    return software;
}

} // namespace BenchGame
