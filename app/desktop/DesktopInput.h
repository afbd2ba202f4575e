#pragma once

#include "engine/base/Vec2.h"
#include "engine/director/TouchInput.h"

#include <SDL.h>

#include <map>
#include <vector>

// Turns the window's events into the game's input: the mouse and the first finger as touch
// 0, a second finger as touch 1; focus loss and gain as the background and foreground hooks;
// Escape as the back key; a lost render device as the renderer-recreated event.
class DesktopInput {
public:
    explicit DesktopInput(SDL_Window* window);

    // Drains SDL's queue (frame step 2), then delivers the moves.
    void poll();
    // Moves are gathered, to be delivered together: before the next touch that begins or
    // ends, or by `deliverMoves`.
    void handle(const SDL_Event& event);
    // The touches that moved since the last delivery, in one event.
    void deliverMoves();

    bool quitRequested() const { return _quit; }
    // True once the window has changed size since the last call.
    bool takeResized();

private:
    engine::Vec2 fromWindow(float x, float y) const;
    engine::Vec2 fromFinger(float x, float y) const;
    int touchIdForNewFinger() const;
    void moved(int id, const engine::Vec2& location);

    SDL_Window* _window;
    bool _mouseDown = false;
    std::map<SDL_FingerID, int> _fingers; // finger -> touch id
    std::vector<engine::TouchPoint> _moves; // not delivered yet
    bool _quit = false;
    bool _resized = false;
};
