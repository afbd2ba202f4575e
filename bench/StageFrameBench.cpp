// What one frame of a race costs, as the desktop game runs it (960 x 640 frame, "ipadhd"
// pictures, content scale 2), on every seeded stage of every level class, with the car
// dragged round a circle the whole time, as a player keeps it moving (and smoking): the
// frame's work headless (physics, the level, the race, the overlays, the scene walk of a
// headless renderer) and the same frame drawn by the software renderer, each in a pass of
// its own over every stage. Each figure is
// reported for the stage where it is worst, as CPU time of the process per frame. Then the
// peak resident memory of a ten-second headless drive on the stage slowest to draw.
//
// The memory run happens in a fresh process of this program (`--memory-run <stage code>`),
// so that what the other benchmarks hold does not count. VELLUM_BENCH_STAGE=<code>[,<code>...]
// measures those stages only.
//
// Goals on the reference machine: headless frame <= 1 ms median and p99, software-drawn frame
// <= 8 ms median and <= 12 ms worst, peak memory <= 200 MB.

#include "bench/BenchGame.h"
#include "bench/FrameTiming.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/FrameDrawer.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/HeadlessHarness.h"
#include "game/level/LevelLayer.h"
#include "game/level/LevelLayerFactory.h"
#include "game/race/RaceScene.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Model = BenchGame::Model;
using BenchGame::Game;
using FrameTiming::Worst;
using FrameTiming::processSeconds;

const Model::GameType PlayedTypes[] = {Model::GameType::TimeTrial, Model::GameType::Demolition,
                                       Model::GameType::BurnOut, Model::GameType::Survival};


// Holds a finger on the car and moves it round a circle, as a player keeps the car going;
// the car follows the finger and smokes as it accelerates.
class CircleDrive {
public:
    void begin(engine::HeadlessHarness& harness, LevelLayer& level)
    {
        const engine::Vec2 car = level.background != nullptr
                                     ? level.background->convertToWorldSpace(level.getPositionOfCar())
                                     : engine::Vec2();
        _centre = car - engine::Vec2(Radius, 0.0f);
        _angle = 0.0f;
        harness.touchBegan(car, FingerId);
    }
    // One frame of the drive: the finger's move, then the frame.
    void step(engine::HeadlessHarness& harness)
    {
        _angle += AnglePerFrame;
        harness.touchMoved(_centre + engine::Vec2(std::cos(_angle), std::sin(_angle)) * Radius, FingerId);
        harness.step();
    }

private:
    static constexpr float Radius = 70.0f;                 // points
    static constexpr float AnglePerFrame = 2.0f / 60.0f;   // about one round in three seconds
    static constexpr int FingerId = 0;
    engine::Vec2 _centre;
    float _angle = 0.0f;
};

struct StageChoice {
    Model::GameType type = Model::GameType::TimeTrial;
    Model::Level level;
    Model::Stage stage;
};

// Every seeded stage of every level class, or those VELLUM_BENCH_STAGE names.
std::vector<StageChoice> stagesToPlay(Game& game)
{
    std::vector<std::string> named;
    if (const char* list = std::getenv("VELLUM_BENCH_STAGE")) {
        std::string codes = list;
        for (std::size_t at = 0; at <= codes.size();) {
            const std::size_t comma = std::min(codes.find(',', at), codes.size());
            if (comma > at)
                named.push_back(codes.substr(at, comma - at));
            at = comma + 1;
        }
    }
    std::vector<StageChoice> stages;
    for (const Model::Level& level : game.levels()) {
        if (!LevelLayerFactory::getInstance()->hasLevelClass(level.Code()))
            continue;
        for (Model::GameType type : PlayedTypes) {
            for (const Model::Stage& stage : game.stages(level, type)) {
                if (named.empty() || std::find(named.begin(), named.end(), stage.Code()) != named.end())
                    stages.push_back(StageChoice{type, level, stage});
            }
        }
    }
    if (stages.empty())
        throw std::runtime_error("no stage to play");
    return stages;
}


// The frame times of one stage, in ms, sorted.
struct FrameTimes {
    std::vector<double> ms;

    double median() const { return ms.empty() ? 0.0 : ms[ms.size() / 2]; }
    double percentile(double p) const
    {
        return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, static_cast<std::size_t>(p * ms.size()))];
    }
    double worst() const { return ms.empty() ? 0.0 : ms.back(); }
};

// One stage in play with the car going round: frames measured with whatever renderer draws.
class StageDrive {
public:
    StageDrive(Game& game, const StageChoice& choice)
        : _game(game)
        , _choice(choice)
    {
        restart();
    }

    bool ready() const { return _race != nullptr && _race->getLevelLayer() != nullptr; }

    // `frames` frames of the drive; their CPU times when `times` is given.
    void drive(int frames, FrameTimes* times)
    {
        for (int i = 0; i < frames; ++i) {
            if (_race->getGameState() != Model::GameState::Playing)
                restart(); // the attempt ended (a survival's chasers caught the car)
            if (!ready())
                return;
            const double before = processSeconds();
            _drive.step(_game.harness());
            if (times != nullptr)
                times->ms.push_back((processSeconds() - before) * 1000.0);
        }
        if (times != nullptr)
            std::sort(times->ms.begin(), times->ms.end());
    }

private:
    void restart()
    {
        _race = _game.start(_choice.type, _choice.level, _choice.stage);
        if (!ready())
            return;
        _game.playUntilGreen(*_race);
        _drive.begin(_game.harness(), *_race->getLevelLayer());
    }

    Game& _game;
    StageChoice _choice;
    RaceScene* _race = nullptr;
    CircleDrive _drive;
};

// Frames before measuring: the smoke reaches its full cloud in under two seconds, and every
// picture the drive shows has been put into the renderer.
constexpr int WarmUpFrames = 120;
constexpr int HeadlessFrames = 120;
constexpr int SoftwareFrames = 60;

struct EveryStage {
    Worst headlessMedian, headlessP99, softwareMedian, softwareWorst;
    int stages = 0;
};

Game& sharedGame()
{
    static Game game;
    return game;
}

EveryStage& everyStageResult()
{
    static EveryStage result;
    return result;
}

void BM_EveryStageMovingFrame(benchmark::State& state)
{
    Game& game = sharedGame();
    std::unique_ptr<engine::SdlRenderer> software = BenchGame::windowSizedSoftwareRenderer(state);
    if (!software)
        return;
    engine::FrameDrawer* drawer = engine::FrameDrawer::getInstance();
    const bool verbose = std::getenv("VELLUM_BENCH_VERBOSE") != nullptr;
    EveryStage& result = everyStageResult();
    for (auto _ : state) {
        result = EveryStage();
        const std::vector<StageChoice> stages = stagesToPlay(game);
        // Each renderer plays every stage in a pass of its own, as the game has one renderer,
        // and pictures keep their pixels: a picture put into one renderer would let go of
        // them, and the other would decode its file anew in the middle of a measured frame.
        engine::TextureCache::getInstance()->setKeepPixels(true);
        std::vector<FrameTimes> headless(stages.size()), drawn(stages.size());
        for (std::size_t i = 0; i < stages.size(); ++i) {
            StageDrive stage(game, stages[i]);
            if (!stage.ready())
                continue;
            stage.drive(WarmUpFrames, nullptr);
            stage.drive(HeadlessFrames, &headless[i]);
        }
        drawer->install(software.get());
        for (std::size_t i = 0; i < stages.size(); ++i) {
            if (headless[i].ms.empty())
                continue; // not playable
            StageDrive stage(game, stages[i]);
            if (!stage.ready())
                continue;
            stage.drive(WarmUpFrames, nullptr);
            stage.drive(SoftwareFrames, &drawn[i]);
        }
        drawer->install(game.harness().renderer());
        for (std::size_t i = 0; i < stages.size(); ++i) {
            if (headless[i].ms.empty() || drawn[i].ms.empty())
                continue;
            const std::string& code = stages[i].stage.Code();
            result.headlessMedian.note(headless[i].median(), code);
            result.headlessP99.note(headless[i].percentile(0.99), code);
            result.softwareMedian.note(drawn[i].median(), code);
            result.softwareWorst.note(drawn[i].worst(), code);
            ++result.stages;
            if (verbose)
                std::fprintf(stderr, "%-28s headless %.3f / %.3f ms  software %.2f / %.2f ms\n", code.c_str(),
                             headless[i].median(), headless[i].percentile(0.99), drawn[i].median(), drawn[i].worst());
        }
    }
    state.counters["stages"] = result.stages;
    state.counters["headless_median_ms"] = result.headlessMedian.ms;
    state.counters["headless_p99_ms"] = result.headlessP99.ms;
    state.counters["software_median_ms"] = result.softwareMedian.ms;
    state.counters["software_worst_ms"] = result.softwareWorst.ms;
    std::printf("worst stages: headless median %s, headless p99 %s, software median %s, software worst %s\n",
                result.headlessMedian.where.c_str(), result.headlessP99.where.c_str(),
                result.softwareMedian.where.c_str(), result.softwareWorst.where.c_str());
}
BENCHMARK(BM_EveryStageMovingFrame)->Unit(benchmark::kSecond)->Iterations(1);

const char* const PeakMarker = "peak_kB=";

// Ten seconds of the stage, headless, in this process; its peak resident memory in kB.
long memoryRun(const std::string& code)
{
    Game game;
    setenv("VELLUM_BENCH_STAGE", code.c_str(), 1);
    StageDrive stage(game, stagesToPlay(game).front());
    if (!stage.ready())
        throw std::runtime_error("stage " + code + " could not be built");
    stage.drive(600, nullptr);
    // The peak of this program's own memory since it started, from /proc: the resource usage
    // call's figure keeps the peak of the process it was forked from, whatever that held.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::atol(line.c_str() + 6);
    }
    throw std::runtime_error("no peak memory in /proc/self/status");
}

void BM_PeakMemoryTenSecondsDriving(benchmark::State& state)
{
    // The stage slowest to draw, or the first one named.
    std::string code = everyStageResult().softwareMedian.where;
    if (code.empty()) {
        code = stagesToPlay(sharedGame()).front().stage.Code();
    }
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
BENCHMARK(BM_PeakMemoryTenSecondsDriving)->Unit(benchmark::kSecond)->Iterations(1);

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
