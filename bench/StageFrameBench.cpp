// What one frame of the busiest stage costs, as the desktop game runs it (960 x 640 frame,
// "ipadhd" pictures, content scale 2): the frame's work headless (physics, the level, the
// race, the overlays, the scene walk of a headless renderer), the same frame drawn by the
// software renderer, and the peak resident memory of a ten-second headless run of that stage.
//
// The busiest stage is found first: every seeded stage of every level class is built in the
// race scene and reset, and the one whose level holds the most nodes wins. The memory run
// happens in a fresh process of this program (`--memory-run <stage code>`), so that what the
// search and the other benchmarks hold does not count. VELLUM_BENCH_STAGE=<stage code> skips
// the search and measures that stage.
//
// Goals on the reference machine: headless frame <= 1 ms of CPU, software-drawn frame <= 8 ms,
// peak memory <= 200 MB.

#include "data/DatabaseInitializer.h"
#include "data/Repository/ClientCarRepository.h"
#include "data/Repository/ClientLevelRepository.h"
#include "data/ApplicationConfiguration.h"
#include "engine/audio/SoundSystem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/FrameDrawer.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"
#include "game/level/LevelLayer.h"
#include "game/level/LevelLayerFactory.h"
#include "game/popups/InstructionsPopupLayer.h"
#include "game/race/RaceScene.h"
#include "app/start/GameStartUp.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Model = QuindleStudios::Vellum2d::Client::Model;
namespace Repository = QuindleStudios::Vellum2d::Client::Repository;
using QuindleStudios::Vellum2d::Client::ApplicationConfiguration;
using QuindleStudios::Vellum2d::Client::DatabaseInitializer;

const Model::GameType PlayedTypes[] = {Model::GameType::TimeTrial, Model::GameType::Demolition,
                                       Model::GameType::BurnOut, Model::GameType::Survival};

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
        _harness->stepSeconds(5.0f);
    }

private:
    Repository::ClientLevelRepository repository() const
    {
        return Repository::ClientLevelRepository{ApplicationConfiguration::DatabaseName(),
                                                 ApplicationConfiguration::PathToDatabase()};
    }

    std::string _folder;
    std::unique_ptr<engine::HeadlessHarness> _harness;
};

int countNodes(const engine::Node* node)
{
    int count = 1;
    for (const engine::Node* child : node->getChildren())
        count += countNodes(child);
    return count;
}

struct StageChoice {
    Model::GameType type = Model::GameType::TimeTrial;
    Model::Level level;
    Model::Stage stage;
    int nodes = 0;
};

StageChoice findBusiestStage(Game& game)
{
    StageChoice busiest;
    for (const Model::Level& level : game.levels()) {
        if (!LevelLayerFactory::getInstance()->hasLevelClass(level.Code()))
            continue;
        for (Model::GameType type : PlayedTypes) {
            for (const Model::Stage& stage : game.stages(level, type)) {
                RaceScene* race = game.start(type, level, stage);
                if (race == nullptr || race->getLevelLayer() == nullptr)
                    continue;
                const int nodes = countNodes(race->getLevelLayer());
                if (nodes > busiest.nodes)
                    busiest = StageChoice{type, level, stage, nodes};
            }
        }
    }
    if (busiest.nodes == 0)
        throw std::runtime_error("no stage could be built");
    return busiest;
}

StageChoice findStage(Game& game, const std::string& code)
{
    for (const Model::Level& level : game.levels()) {
        for (Model::GameType type : PlayedTypes) {
            for (const Model::Stage& stage : game.stages(level, type)) {
                if (stage.Code() == code)
                    return StageChoice{type, level, stage, 0};
            }
        }
    }
    throw std::runtime_error("no stage " + code);
}

// The game and the busiest stage, playing, shared by the frame benchmarks.
struct Bench {
    Game game;
    StageChoice choice;
    RaceScene* race = nullptr;

    static Bench& get()
    {
        static Bench bench;
        return bench;
    }

    // The measured frames are frames of play: once the attempt has ended (a survival's
    // chasers catch the car), a fresh race of the same stage is started.
    void keepPlaying(benchmark::State& state)
    {
        if (race->getGameState() == Model::GameState::Playing)
            return;
        state.PauseTiming();
        race = game.start(choice.type, choice.level, choice.stage);
        game.play(*race);
        state.ResumeTiming();
    }

private:
    // VELLUM_BENCH_STAGE names a stage to measure instead of searching for the busiest.
    static StageChoice choose(Game& game)
    {
        const char* named = std::getenv("VELLUM_BENCH_STAGE");
        return named != nullptr && *named != '\0' ? findStage(game, named) : findBusiestStage(game);
    }

    Bench()
        : choice(choose(game))
    {
        race = game.start(choice.type, choice.level, choice.stage);
        game.play(*race);
        std::printf("busiest stage: %s (%s, %d nodes)\n", choice.stage.Code().c_str(), choice.level.Code().c_str(),
                    choice.nodes);
    }
};

void BM_BusiestStageFrameHeadless(benchmark::State& state)
{
    Bench& bench = Bench::get();
    for (auto _ : state) {
        bench.keepPlaying(state);
        bench.game.harness().step();
    }
    state.SetLabel(bench.choice.stage.Code());
}
BENCHMARK(BM_BusiestStageFrameHeadless)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_BusiestStageFrameSoftwareRenderer(benchmark::State& state)
{
    Bench& bench = Bench::get();
    std::string error;
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createOffscreen(960, 640, &error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer->setDesignResolution(480, 320);
    // The frames are drawn by this renderer alone, as in the game's window: textures keep
    // their upload for one renderer, so drawing each frame twice would decode them anew.
    engine::FrameDrawer::getInstance()->install(renderer.get());
    for (auto _ : state) {
        bench.keepPlaying(state);
        bench.game.harness().step();
    }
    engine::FrameDrawer::getInstance()->install(bench.game.harness().renderer());
    state.SetLabel(bench.choice.stage.Code());
}
BENCHMARK(BM_BusiestStageFrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

const char* const PeakMarker = "peak_kB=";

// Ten seconds of the stage, headless, in this process; its peak resident memory in kB.
long memoryRun(const std::string& code)
{
    Game game;
    const StageChoice choice = findStage(game, code);
    RaceScene* race = game.start(choice.type, choice.level, choice.stage);
    if (race == nullptr)
        throw std::runtime_error("stage " + code + " could not be built");
    game.play(*race);
    game.harness().stepSeconds(10.0f);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_BusiestStagePeakMemoryTenSeconds(benchmark::State& state)
{
    const std::string code = Bench::get().choice.stage.Code();
    double megabytes = 0.0;
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            dup2(pipeEnds[1], STDOUT_FILENO);
            execl("/proc/self/exe", "bench", "--memory-run", code.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        // The libraries print lines of their own; the figure is the line that names it.
        std::string output;
        char buffer[4096];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            output.append(buffer, static_cast<std::size_t>(got));
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        const std::size_t at = output.find(PeakMarker);
        if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the memory run failed");
            return;
        }
        megabytes = std::atof(output.c_str() + at + std::strlen(PeakMarker)) / 1024.0;
    }
    state.counters["peak_MB"] = megabytes;
    state.SetLabel(code);
}
BENCHMARK(BM_BusiestStagePeakMemoryTenSeconds)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--memory-run") == 0) {
        try {
            const long peak = memoryRun(argv[2]);
            std::printf("\n%s%ld\n", PeakMarker, peak);
            return EXIT_SUCCESS;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return EXIT_FAILURE;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
