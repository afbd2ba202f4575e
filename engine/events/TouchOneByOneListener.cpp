/*
 * Tracks the touches a one-by-one listener has claimed, holding exactly one reference on each from
 * claim to unclaim or the listener's destruction.
 */
#include "engine/events/TouchOneByOneListener.h"

#include "engine/events/Touch.h"

#include <algorithm>
#include <new>

namespace engine {

TouchOneByOneListener* TouchOneByOneListener::create()
{
    auto* listener = new (std::nothrow) TouchOneByOneListener();
    if (listener != nullptr) {
        listener->autorelease();
    }
    return listener;
}

TouchOneByOneListener::TouchOneByOneListener() : EventListener(Type::TouchOneByOne, LISTENER_ID) {}

TouchOneByOneListener::~TouchOneByOneListener() { unclaimAll(); }

bool TouchOneByOneListener::hasClaimed(const Touch* touch) const
{
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touch) != _claimedTouches.end();
}

void TouchOneByOneListener::claim(Touch* touch)
{
    // A repeated claim must not retain again, because unclaim removes one entry and releases once.
    if (!hasClaimed(touch)) {
        touch->retain();
        _claimedTouches.push_back(touch);
    }
}

void TouchOneByOneListener::unclaim(Touch* touch)
{
    auto it = std::find(_claimedTouches.begin(), _claimedTouches.end(), touch);
    if (it != _claimedTouches.end()) {
        _claimedTouches.erase(it);
        touch->release();
    }
}

void TouchOneByOneListener::unclaimAll()
{
    // Swapping first leaves the member list empty before any release, so it never holds a pointer
    // to a touch that a release destroyed.
    std::vector<Touch*> touches;
    touches.swap(_claimedTouches);
    for (Touch* touch : touches) {
        touch->release();
    }
}

} // namespace engine
