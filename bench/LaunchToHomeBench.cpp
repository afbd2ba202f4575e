// Launch to the home menu on a later start (the database already made): from the application
// object's launch hook, through the loading scene's sounds, database check and settings, to
// the home scene running. The loading scene waits a fixed 2 s on purpose; the figure is the
// time beyond that wait. Goal on this machine: at most 0.5 s beyond the wait.
#include "engine/audio/SoundSystem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"
#include "frontend/home/HomeScene.h"
#include "frontend/start/GameApplication.h"
#include "frontend/start/LoadingScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// The loading scene's fixed splash wait on a later start.
constexpr double SplashWaitSeconds = 2.0;
// Far beyond any launch: a launch that never reaches home stops the benchmark.
constexpr double GiveUpSeconds = 30.0;

class BenchFolder {
public:
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellum-launch-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        _path = pattern;
    }
    ~BenchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

template <class Screen>
bool isRunning()
{
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr || engine::Director::getInstance()->isInTransition())
        return false;
    for (engine::Node* child : running->getChildren())
        if (dynamic_cast<Screen*>(child) != nullptr)
            return true;
    return false;
}

// One launch on a fresh engine; the wall-clock seconds until the loading scene has left and
// `arrived` holds (negative: never).
double launch(const std::string& writableFolder, bool (*arrived)())
{
    engine::HeadlessHarness harness;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    files->setAssetRoot(VELLUM_ASSET_DIR);
    files->setWritableFolder(writableFolder + "/");
    engine::SoundSystem::getInstance()->useHeadless();
    engine::TaskPool::getInstance()->setMode(engine::TaskPool::Mode::Threaded);

    GameApplication application;
    const auto start = std::chrono::steady_clock::now();
    double elapsed = -1;
    if (application.applicationDidFinishLaunching()) {
        for (;;) {
            harness.step();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!isRunning<LoadingScene>() && arrived()) {
                elapsed = seconds;
                break;
            }
            if (seconds > GiveUpSeconds) {
                break;
            }
        }
    }
    harness.stepFrames(10); // lets home store what it stores on entering
    engine::TaskPool::getInstance()->clear();
    engine::AutoreleasePool::getInstance()->drain();
    return elapsed;
}

void BM_LaunchToHomeOnALaterStart(benchmark::State& state)
{
    BenchFolder folder;
    // The first start makes and seeds the database and sends the player to the lessons over
    // home; every timed launch is a later start, straight to home.
    if (launch(folder.path(), [] { return !engine::Director::getInstance()->isInTransition(); }) < 0) {
        state.SkipWithError("the first launch never reached the home scene");
        return;
    }
    double beyondWait = 0;
    for (auto _ : state) {
        const double seconds = launch(folder.path(), &isRunning<HomeScene>);
        if (seconds < 0) {
            state.SkipWithError("the launch never reached the home scene");
            return;
        }
        state.SetIterationTime(seconds - SplashWaitSeconds);
        beyondWait = seconds - SplashWaitSeconds;
    }
    state.counters["beyond_wait_s"] = beyondWait;
    state.counters["goal_s"] = 0.5;
}
// A first start: the database made and seeded while the loading scene waits, then the lessons
// over home. Goal: at most 2.5 s from launch, on a busy machine.
void BM_LaunchToHomeOnAFirstStart(benchmark::State& state)
{
    double seconds = 0;
    for (auto _ : state) {
        BenchFolder folder;
        seconds = launch(folder.path(), [] { return !engine::Director::getInstance()->isInTransition(); });
        if (seconds < 0) {
            state.SkipWithError("the first launch never left the loading scene");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["launch_s"] = seconds;
    state.counters["goal_s"] = 2.5;
}
BENCHMARK(BM_LaunchToHomeOnAFirstStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LaunchToHomeOnALaterStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
