#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

// Gets each touch on its own. `onTouchBegan` returning true claims the touch: its moves, end
// and cancellation then reach this listener. A swallowing listener that claims a touch keeps
// it from every listener after it; one whose began returns false lets the touch pass.
class TouchOneByOneListener : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_one_by_one";

    static TouchOneByOneListener* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    bool hasClaimed(const Touch* touch) const;
    const std::vector<Touch*>& getClaimedTouches() const { return _claimedTouches; }

    ~TouchOneByOneListener() override;

private:
    friend class EventDispatcher;

    TouchOneByOneListener();
    void claim(Touch* touch);
    void unclaim(Touch* touch);
    void unclaimAll();

    bool _swallowTouches = false;
    std::vector<Touch*> _claimedTouches; // retained
};

} // namespace engine
