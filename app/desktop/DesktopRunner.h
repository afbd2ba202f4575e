#pragma once

#include "DesktopOptions.h"

#include <memory>

#include <SDL.h>

namespace engine {
class Renderer;
}
class DesktopInput;

// Runs the game on a Linux desktop: SDL start-up, the window at twice the design size (or
// none, headless, also when no display can be opened), the frame loop, and shutdown.
class DesktopRunner {
public:
    static constexpr int DesignWidth = 480;
    static constexpr int DesignHeight = 320;

    explicit DesktopRunner(DesktopOptions options);
    ~DesktopRunner();

    // The process's exit status.
    int run();

private:
    bool openWindow();
    void openHeadless();
    bool startGame();
    void loop();
    void shutdown();

    DesktopOptions _options;
    bool _headless = false;
    SDL_Window* _window = nullptr;
    std::unique_ptr<engine::Renderer> _renderer;
    std::unique_ptr<DesktopInput> _input;
    bool _vsync = false;
    bool _shutDown = false;
};
