#pragma once

#include "engine/base/Vec2.h"

#include <SDL.h>

#include <map>

// Turns the window's events into the game's input: the mouse and the first finger as touch
// 0, a second finger as touch 1; focus loss and gain as the background and foreground hooks;
// Escape as the back key; a lost render device as the renderer-recreated event.
class DesktopInput {
public:
    explicit DesktopInput(SDL_Window* window);

    // Drains SDL's queue (frame step 2).
    void poll();
    void handle(const SDL_Event& event);

    bool quitRequested() const { return _quit; }
    // True once the window has changed size since the last call.
    bool takeResized();

private:
    engine::Vec2 fromWindow(float x, float y) const;
    engine::Vec2 fromFinger(float x, float y) const;
    int touchIdForNewFinger() const;

    SDL_Window* _window;
    bool _mouseDown = false;
    std::map<SDL_FingerID, int> _fingers; // finger -> touch id
    bool _quit = false;
    bool _resized = false;
};
