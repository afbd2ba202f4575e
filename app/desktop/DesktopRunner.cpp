#include "DesktopRunner.h"

#include "DesktopInput.h"

#include "frontend/start/FrontEndSettings.h"

#include "engine/audio/SoundSystem.h"
#include "engine/director/Director.h"
#include "engine/director/FrameDrawer.h"
#include "engine/director/View.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

using namespace engine;

namespace {

const char* const WindowTitle = FrontEndSettings::CompanyName;

} // namespace

DesktopRunner::DesktopRunner(DesktopOptions options)
    : _options(std::move(options))
{
}

DesktopRunner::~DesktopRunner()
{
    shutdown();
}

int DesktopRunner::run()
{
    if (!_options.dataDir.empty())
        FileUtils::getInstance()->setWritableFolder(_options.dataDir);
    FileUtils::getInstance()->writableFolder(); // made now, so a bad folder shows at start

    _headless = _options.headless;
    if (_headless) {
        // No sound device either, whoever opens the audio later.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (_headless || !openWindow()) {
        _headless = true;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        openHeadless();
    }
    if (!_renderer) {
        std::fprintf(stderr, "game: cannot start drawing\n");
        return EXIT_FAILURE;
    }
    FrameDrawer::getInstance()->install(_renderer.get());
    openServices();
    if (!startGame()) {
        shutdown();
        return EXIT_FAILURE;
    }
    loop();
    shutdown();
    return EXIT_SUCCESS;
}

bool DesktopRunner::openWindow()
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "game: no display (%s), running headless\n", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to its off-screen driver on its own; that counts as no
    // display unless the off-screen or dummy driver was asked for (tests ask for "dummy").
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (requested == nullptr || *requested == '\0') &&
        (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
        std::fprintf(stderr, "game: no display, running headless\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    _window = SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, DesignWidth * 2,
                               DesignHeight * 2, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        std::fprintf(stderr, "game: cannot open a window (%s), running headless\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    std::string error;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createForWindow(_window, true, &error);
    if (!renderer) {
        std::fprintf(stderr, "game: %s, running headless\n", error.c_str());
        SDL_DestroyWindow(_window);
        _window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    _vsync = renderer->presentsWithVsync();
    renderer->setDesignResolution(DesignWidth, DesignHeight);
    const Size frame(static_cast<float>(renderer->outputWidth()), static_cast<float>(renderer->outputHeight()));
    _renderer = std::move(renderer);
    _input = std::make_unique<DesktopInput>(_window);

    View* view = View::create(frame, WindowTitle);
    view->setDesignResolutionSize(DesignWidth, DesignHeight, ResolutionPolicy::ShowAll);
    Director::getInstance()->setView(view);
    Director::getInstance()->setInputPoller([this]() { _input->poll(); });
    return true;
}

void DesktopRunner::openHeadless()
{
    SDL_Init(SDL_INIT_TIMER);
    _renderer = std::make_unique<HeadlessRenderer>(DesignWidth * 2, DesignHeight * 2);
    _renderer->setDesignResolution(DesignWidth, DesignHeight);
    View* view = View::create(Size(DesignWidth * 2.0f, DesignHeight * 2.0f), WindowTitle);
    view->setDesignResolutionSize(DesignWidth, DesignHeight, ResolutionPolicy::ShowAll);
    Director::getInstance()->setView(view);
}

void DesktopRunner::openServices()
{
    if (_headless) {
        SoundSystem::getInstance()->useHeadless();
        Device::getInstance()->useHeadlessServices();
        return;
    }
    std::string error;
    if (!SoundSystem::getInstance()->useSdlMixer(&error))
        std::fprintf(stderr, "game: no sound (%s)\n", error.c_str());
    Device::getInstance()->useDesktopServices();
}

bool DesktopRunner::startGame()
{
    // The game's application object starts the game.
    Application* app = Application::getInstance();
    if (app == nullptr) {
        std::fprintf(stderr, "game: no application to start\n");
        return false;
    }
    app->initContextAttributes();
    return app->applicationDidFinishLaunching();
}

void DesktopRunner::loop()
{
    Director* director = Director::getInstance();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    long frames = 0;
    while (!director->hasEnded()) {
        if (_options.frames >= 0 && frames >= _options.frames)
            break;
        float dt = director->getAnimationInterval();
        if (!_headless) {
            const Uint64 now = SDL_GetPerformanceCounter();
            dt = std::clamp(static_cast<float>(now - last) / static_cast<float>(frequency), 0.0f, 0.25f);
            last = now;
        }
        director->stepFrame(dt);
        ++frames;
        if (_input) {
            if (_input->quitRequested())
                director->end();
            if (_input->takeResized()) {
                if (auto* sdl = dynamic_cast<SdlRenderer*>(_renderer.get())) {
                    sdl->refreshOutputSize();
                    if (View* view = director->getView())
                        view->setFrameSize(Size(static_cast<float>(sdl->outputWidth()),
                                                static_cast<float>(sdl->outputHeight())));
                }
            }
        }
        if (_headless) {
            // Headless frames keep real time too, each a fixed interval, so N frames are N/60
            // seconds of the game as a player would run it (timers, the loading wait, the
            // worker thread all see the same pace).
            last += static_cast<Uint64>(director->getAnimationInterval() * static_cast<double>(frequency));
            const Uint64 now = SDL_GetPerformanceCounter();
            if (last > now)
                SDL_Delay(static_cast<Uint32>(static_cast<double>(last - now) * 1000.0 / frequency));
            else
                last = now; // fell behind: don't rush to catch up
        } else if (!_vsync || !director->isAnimating()) {
            // Without vertical sync, or while the loop is stopped in the background (nothing
            // is presented, so vertical sync waits for nothing), wait out the rest of the
            // frame interval rather than spin.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
            const double rest = director->getAnimationInterval() - spent;
            if (rest > 0.0)
                SDL_Delay(static_cast<Uint32>(rest * 1000.0));
        }
    }
}

void DesktopRunner::shutdown()
{
    if (_shutDown)
        return;
    _shutDown = true;
    // A task on the I/O worker (the database's first start) finishes before anything goes,
    // so ending the game never cuts a write short.
    TaskPool::getInstance()->shutdown();
    Director* director = Director::getInstance();
    director->reset();
    FrameDrawer::getInstance()->uninstall();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    director->setView(nullptr);
    _input.reset();
    _renderer.reset();
    SoundSystem::getInstance()->shutdown();
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    SDL_Quit();
}
