/*
 * Builds a group id from an event's name, by which the dispatcher finds the listeners of that name
 * alone.
 */
#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <string>

namespace engine {

class CustomEvent;

// Hears the custom event of one name.
class CustomEventListener : public EventListener {
public:
    static CustomEventListener* create(const std::string& eventName, std::function<void(CustomEvent*)> callback);

    static std::string listenerIdFor(const std::string& eventName) { return "custom:" + eventName; }

    const std::string& getEventName() const { return _eventName; }

    // May be empty; the dispatcher then skips the call.
    std::function<void(CustomEvent*)> onEvent;

private:
    explicit CustomEventListener(const std::string& eventName);

    std::string _eventName;
};

} // namespace engine
