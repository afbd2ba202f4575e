#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

// One finger (or the mouse) in design points, origin bottom-left. Id 0 is the mouse or the
// first finger, 1 the second finger.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);
    Touch() = default;

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previousLocation; }
    Vec2 getStartLocation() const { return _startLocation; }
    Vec2 getDelta() const { return _location - _previousLocation; }

    // A new touch: start, previous and current location all at `location`.
    void begin(int id, const Vec2& location);
    // The finger moved: the current location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    int _id = 0;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

} // namespace engine
