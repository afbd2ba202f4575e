#pragma once
// The desktop game run in a window on a display of its own, played with synthetic mouse input
// (xdotool) the way a player's finger would, and photographed step by step.

#include "tests/window/DesignPositions.h"
#include "tests/window/XScreen.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

class GameWindow {
public:
    static constexpr const char* InputTool = "/usr/bin/xdotool";

    // The build's game and its screenshot folder.
    static std::filesystem::path game();
    static std::filesystem::path screens();

    // Starts the game on the display with the data folder; `frames` bounds the run.
    GameWindow(const std::string& displayName, const std::string& dataFolder, int frames);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool started() const { return _pid > 0; }
    // The last lines the game printed (its log goes to game.log in the data folder), to say
    // why a step never came.
    std::string lastLog(std::size_t lines = 30) const;

    // A tap: pressed, held a tenth of a second, released; then `settle` for the screen to move on.
    void tap(DesignPoint point, std::chrono::milliseconds settle = std::chrono::milliseconds(1500)) const;
    // A finger put down on the first point, drawn through the others at `pointsPerSecond` and
    // held on the last for `hold` before it lifts (a dragged car trails the finger).
    void drag(const std::vector<DesignPoint>& path, float pointsPerSecond,
              std::chrono::milliseconds hold = std::chrono::milliseconds(1500)) const;

    // What the window shows, saved as screens/window-<name>.png; the colours it holds.
    int shot(const std::string& name) const;
    XScreen::Picture picture() const;

    // Polls `done` every fifth of a second until it holds or the time is up; whether it held.
    static bool waitUntil(const std::function<bool()>& done, std::chrono::seconds limit);

    // Closes the window as the player would; the game's exit status (-1: it did not end).
    int close();

private:
    void input(const std::vector<std::string>& commands) const;

    std::string _display;
    std::filesystem::path _log;
    pid_t _pid = -1;
};
