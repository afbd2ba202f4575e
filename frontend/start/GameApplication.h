#pragma once

#include "engine/platform/Application.h"

namespace engine {
class Director;
}

// The game's application object: the hooks the platform calls at launch and when the game
// goes to the background or comes back. Launching fixes the screen (design resolution, the
// resource set for the frame's height, the file search paths) and runs the loading scene.
// What must be in place before that (the level classes, the race's front-end screens) is
// done by the game's start-up (app/start/GameStartUp), which makes this object.
class GameApplication : public engine::Application {
public:
    // Design size in points, the two resource sets, and the frame interval.
    static constexpr float DesignWidth = 480.0f;
    static constexpr float DesignHeight = 320.0f;
    static constexpr float LargeResourceWidth = 960.0f;
    static constexpr float LargeResourceHeight = 640.0f;
    static constexpr float SmallResourceWidth = 480.0f;
    static constexpr float SmallResourceHeight = 320.0f;
    static constexpr float FrameHeightThreshold = 320.0f;
    static constexpr float FrameInterval = 1.0f / 60.0f;

    GameApplication() = default;
    ~GameApplication() override = default;

    // The platform's start-up entry: one log line, then the one application object.
    static GameApplication* startUp();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initContextAttributes() override;

    // The view (made when there is none), the resource set chosen by the frame's height, the
    // content scale, the search paths and the design resolution.
    virtual void initializeGameScreenSize(engine::Director* director);
};
