#pragma once

#include "engine/base/Vec2.h"

#include <map>
#include <vector>

namespace engine {

class EventDispatcher;
class Touch;

// One finger's report: its id and where it is, in design points.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

// Turns finger reports (id and design location) into touch events: keeps one touch per id
// with its start and previous locations. A report for an id that is not down is ignored; a
// new touch under an id still down first cancels the old one.
class TouchInput {
public:
    explicit TouchInput(EventDispatcher* dispatcher);
    ~TouchInput();
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;

    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    // The fingers that moved in one input frame, delivered together in one event (a pinch
    // sees both fingers' new places at once); a finger reported twice counts at its last place.
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);
    // Cancels every touch still down (the window lost focus, a transition started).
    void cancelAll();
    // Forgets every touch without telling anyone.
    void reset();

    bool isDown(int id) const { return _touches.count(id) != 0; }
    // While ignoring, reports are dropped (the director ignores touches during transitions).
    void setIgnoring(bool ignoring) { _ignoring = ignoring; }

private:
    void finish(int id, const Vec2& location, bool cancelled);

    EventDispatcher* _dispatcher;
    std::map<int, Touch*> _touches; // retained
    bool _ignoring = false;
};

} // namespace engine
