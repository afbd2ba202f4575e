#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

// Gets every touch of an event that no swallowing one-by-one listener kept, as a list.
class TouchAllAtOnceListener : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_all_at_once";
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;

    static TouchAllAtOnceListener* create();

    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;

private:
    TouchAllAtOnceListener();
};

} // namespace engine
