/*
 * Keeps a map from finger id to a retained touch and turns each accepted report into an event for
 * the dispatcher. A touch enters the map when it begins and leaves it just before its ended or
 * cancelled event goes out. Handlers may call back into this class during a dispatch, so the
 * methods hold their own references to the touches they are sending.
 */
#include "engine/director/TouchInput.h"

#include "engine/base/RefPtr.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

#include <algorithm>
#include <new>
#include <vector>

namespace engine {

TouchInput::TouchInput(EventDispatcher* dispatcher) : _dispatcher(dispatcher) {}

TouchInput::~TouchInput() { reset(); }

void TouchInput::touchBegan(int id, const Vec2& location)
{
    if (_ignoring) {
        return;
    }
    if (isDown(id)) {
        finish(id, _touches[id]->getLocation(), true);
    }
    Touch* touch = new (std::nothrow) Touch();
    if (touch == nullptr) {
        return;
    }
    touch->begin(id, location);
    _touches[id] = touch;
    // The map owns the first reference; this second one keeps the touch alive if a handler ends it
    // or resets the input during the dispatch.
    RefPtr<Touch> keep(touch);
    TouchEvent event(TouchEvent::Code::Began, {touch});
    _dispatcher->dispatchEvent(&event);
}

void TouchInput::touchMoved(int id, const Vec2& location) { touchesMoved({TouchPoint{id, location}}); }

void TouchInput::touchesMoved(const std::vector<TouchPoint>& points)
{
    if (_ignoring) {
        return;
    }
    // Each finger once, at its last place, in the order the fingers first appear.
    std::vector<Touch*> moved;
    std::vector<Vec2> places;
    for (const TouchPoint& point : points) {
        auto it = _touches.find(point.id);
        if (it == _touches.end()) {
            continue;
        }
        // Reports for fingers 1, 2 and 1 again give the order 1, 2, with the third report's place
        // for finger 1.
        auto found = std::find(moved.begin(), moved.end(), it->second);
        if (found == moved.end()) {
            moved.push_back(it->second);
            places.push_back(point.location);
        } else {
            places[static_cast<std::size_t>(found - moved.begin())] = point.location;
        }
    }
    if (moved.empty()) {
        return;
    }
    std::vector<RefPtr<Touch>> keep(moved.begin(), moved.end());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        moved[i]->moveTo(places[i]);
    }
    TouchEvent event(TouchEvent::Code::Moved, moved);
    _dispatcher->dispatchEvent(&event);
}

void TouchInput::touchEnded(int id, const Vec2& location)
{
    if (!_ignoring) {
        finish(id, location, false);
    }
}

void TouchInput::touchCancelled(int id, const Vec2& location)
{
    if (!_ignoring) {
        finish(id, location, true);
    }
}

void TouchInput::finish(int id, const Vec2& location, bool cancelled)
{
    auto it = _touches.find(id);
    if (it == _touches.end()) {
        return;
    }
    Touch* touch = it->second;
    // Out of the map before the dispatch, so handlers see the finger as up and the same id can
    // begin again.
    _touches.erase(it);
    // Taken before the map's reference is released, which could otherwise be the last one.
    RefPtr<Touch> keep(touch);
    touch->release(); // the map's reference
    touch->moveTo(location);
    TouchEvent event(cancelled ? TouchEvent::Code::Cancelled : TouchEvent::Code::Ended, {touch});
    _dispatcher->dispatchEvent(&event);
}

void TouchInput::cancelAll()
{
    // Ids are copied because `finish` changes the map, and looked up again because a handler may
    // already have ended a later touch.
    std::vector<int> ids;
    for (const auto& entry : _touches) {
        ids.push_back(entry.first);
    }
    const bool wasIgnoring = _ignoring;
    _ignoring = false;
    for (int id : ids) {
        auto it = _touches.find(id);
        if (it != _touches.end()) {
            finish(id, it->second->getLocation(), true);
        }
    }
    _ignoring = wasIgnoring;
}

void TouchInput::reset()
{
    std::map<int, Touch*> touches;
    // The map is empty before the first release, so code run by a release finds no touch down.
    touches.swap(_touches);
    for (auto& entry : touches) {
        entry.second->release();
    }
}

} // namespace engine
