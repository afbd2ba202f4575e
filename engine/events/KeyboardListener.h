#pragma once

#include "engine/events/Event.h"
#include "engine/events/EventListener.h"

#include <functional>

namespace engine {

// Keys of the device: the back key (Escape on the desktop) and a few others.
class KeyboardListener : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__keyboard";

    static KeyboardListener* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    KeyboardListener();
};

} // namespace engine
