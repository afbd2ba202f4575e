// What one frame of each menu screen and popup costs drawn by the software renderer at
// 960 x 640, as the desktop game shows them: every screen from home on, the coin store's
// locked-item and purchase popups over home, and the pause menu over the first stage of every
// level and game type. Reported for the screen where each figure is worst, as CPU time of the
// process per frame. VELLUM_BENCH_VERBOSE=1 lists every screen; VELLUM_BENCH_SCREEN=<text>
// measures only the screens whose name holds that text (to profile one).
//
// Goal on the reference machine: every screen and popup <= 8 ms.

#include "bench/BenchGame.h"
#include "bench/FrameTiming.h"
#include "engine/director/FrameDrawer.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "frontend/home/HomeScene.h"
#include "frontend/lessons/DrivingSchoolScene.h"
#include "frontend/otherapps/OtherAppsScene.h"
#include "frontend/records/HighScoresScene.h"
#include "frontend/records/UnlockedAchievementsScene.h"
#include "frontend/settings/SettingsScene.h"
#include "frontend/store/CurrentStoreAssets.h"
#include "frontend/store/ItemLockedPopupLayer.h"
#include "frontend/store/PurchaseableItemPopupLayer.h"
#include "frontend/wizard/ChooseCarScene.h"
#include "frontend/wizard/ChooseGameTypeScene.h"
#include "frontend/wizard/ChooseLevelScene.h"
#include "frontend/wizard/ChooseStageScene.h"
#include "frontend/wizard/WizardScene.h"
#include "game/level/LevelLayerFactory.h"
#include "game/look/VisualizationManager.h"
#include "game/popups/PopupLayer.h"
#include "game/popups/UnlockedAchievementPopupLayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace Model = BenchGame::Model;
using BenchGame::Game;
using FrameTiming::Worst;
using FrameTiming::processSeconds;


// Frames to let a screen's entrance and a popup's show animation finish, then those measured.
constexpr float SettleSeconds = 2.0f;
constexpr int UploadFrames = 5;
constexpr int MeasuredFrames = 30;


class MenuRun {
public:
    MenuRun(Game& game, engine::SdlRenderer& software)
        : _game(game)
        , _software(software)
        , _verbose(std::getenv("VELLUM_BENCH_VERBOSE") != nullptr)
        , _only(std::getenv("VELLUM_BENCH_SCREEN") != nullptr ? std::getenv("VELLUM_BENCH_SCREEN") : "")
    {
    }

    bool wanted(const std::string& name) const { return name.find(_only) != std::string::npos; }

    // Runs the scene, lets it settle, `prepare` puts up what goes over it, then its frames.
    void measure(const std::string& name, engine::Scene* scene, const std::function<bool()>& prepare = nullptr)
    {
        if (scene == nullptr || !wanted(name))
            return;
        engine::Director::getInstance()->replaceScene(scene);
        _game.harness().stepSeconds(SettleSeconds);
        if (prepare && !prepare())
            return;
        if (prepare)
            _game.harness().stepSeconds(SettleSeconds);
        engine::FrameDrawer* drawer = engine::FrameDrawer::getInstance();
        drawer->install(&_software);
        _game.harness().stepFrames(UploadFrames);
        std::vector<double> times;
        for (int i = 0; i < MeasuredFrames; ++i) {
            const double before = processSeconds();
            _game.harness().step();
            times.push_back((processSeconds() - before) * 1000.0);
        }
        drawer->install(_game.harness().renderer());
        std::sort(times.begin(), times.end());
        median.note(times[times.size() / 2], name);
        worst.note(times.back(), name);
        ++screens;
        if (_verbose)
            std::fprintf(stderr, "%-40s %.2f / %.2f ms\n", name.c_str(), times[times.size() / 2], times.back());
    }

    Worst median, worst;
    int screens = 0;

private:
    Game& _game;
    engine::SdlRenderer& _software;
    bool _verbose;
    std::string _only;
};

// A popup put up over the running scene the way its callers do.
template <class Popup>
bool showOverRunningScene(Popup* popup)
{
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (popup == nullptr || running == nullptr)
        return false;
    running->addChild(popup, PopupLayer::PopupZOrder);
    popup->showPopup();
    return true;
}

void BM_EveryMenuFrame(benchmark::State& state)
{
    Game game;
    std::unique_ptr<engine::SdlRenderer> software = BenchGame::windowSizedSoftwareRenderer(state);
    if (!software)
        return;
    MenuRun run(game, *software);
    for (auto _ : state) {
        run.measure("home", HomeScene::createScene());
        run.measure("driving school", DrivingSchoolScene::createScene());
        run.measure("other apps", OtherAppsScene::createScene());
        run.measure("high scores", HighScoresScene::createScene());
        run.measure("achievements", UnlockedAchievementsScene::createScene());
        run.measure("settings", SettingsScene::createScene());
        run.measure("wizard", WizardScene::createScene());
        run.measure("choose game type", ChooseGameTypeScene::createScene());
        run.measure("choose car", ChooseCarScene::createScene());
        run.measure("choose level", ChooseLevelScene::createScene());
        run.measure("choose stage", ChooseStageScene::createScene());
        run.measure("locked-item popup", HomeScene::createScene(), [] {
            return showOverRunningScene(ItemLockedPopupLayer::create(
                engine::Size(350, 280), ItemLockedType::Car, Model::GameType::TimeTrial, "FREECAR3",
                "Item is currently locked", VisualizationManager::PopupBackgroundColor(), false, [](bool) {}));
        });
        run.measure("coin-store purchase popup", HomeScene::createScene(), [] {
            const PurchaseableItem item =
                CurrentStoreAssets::getInstance()->GetPurchaseableItem("ASIANCP1-3", PurchaseableItemType::Car);
            return showOverRunningScene(PurchaseableItemPopupLayer::create(
                engine::Size(350, 280), item, Model::GameType::TimeTrial, VisualizationManager::PopupBackgroundColor(),
                [](bool, const QuindleStudios::Vellum2d::Client::Model::GameStatistic&) {}));
        });
        // As a race shows it when an attempt earns one, its rays turning behind the board.
        run.measure("unlocked-achievement popup", HomeScene::createScene(), [] {
            Model::Achievement achievement;
            achievement.SetTitle("Survival Rookie");
            achievement.SetDescription("You had your first death");
            achievement.SetBonusPercentage(500);
            return showOverRunningScene(UnlockedAchievementPopupLayer::create(
                engine::Size(390, 270), {achievement}, VisualizationManager::PopupBackgroundColor(), [] {}));
        });
        // The pause menu over a race, opened with the back key as a player opens it. Where a
        // survival's chasers have caught the standing car by then, the game-over popup shows
        // instead, with the first such attempt's achievement over it.
        for (const Model::Level& level : game.levels()) {
            if (!LevelLayerFactory::getInstance()->hasLevelClass(level.Code()))
                continue;
            for (Model::GameType type : {Model::GameType::TimeTrial, Model::GameType::Demolition,
                                         Model::GameType::BurnOut, Model::GameType::Survival}) {
                const std::vector<Model::Stage> stages = game.stages(level, type);
                if (stages.empty() || !run.wanted("pause menu " + stages.front().Code()))
                    continue;
                RaceScene* race = game.start(type, level, stages.front());
                if (race == nullptr)
                    continue;
                game.play(*race);
                run.measure("pause menu " + stages.front().Code(), engine::Director::getInstance()->getRunningScene(),
                            [&game] {
                                game.harness().pressBackKey();
                                return true;
                            });
            }
        }
    }
    state.counters["screens"] = run.screens;
    state.counters["median_ms"] = run.median.ms;
    state.counters["worst_ms"] = run.worst.ms;
    std::printf("worst screens: median %s, worst %s\n", run.median.where.c_str(), run.worst.where.c_str());
}
BENCHMARK(BM_EveryMenuFrame)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
