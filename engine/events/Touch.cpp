/*
 * Creates autoreleased touches and keeps the three locations from which a touch's delta and start
 * are read.
 */
#include "engine/events/Touch.h"

#include <new>

namespace engine {

Touch* Touch::create(int id, const Vec2& location)
{
    Touch* touch = new (std::nothrow) Touch();
    if (touch == nullptr) {
        return nullptr;
    }
    touch->begin(id, location);
    touch->autorelease();
    return touch;
}

void Touch::begin(int id, const Vec2& location)
{
    _id = id;
    _location = location;
    _previousLocation = location;
    _startLocation = location;
}

void Touch::moveTo(const Vec2& location)
{
    // Must come first: moving from (10, 10) to (13, 14) then gives a delta of (3, 4).
    _previousLocation = _location;
    _location = location;
}

} // namespace engine
