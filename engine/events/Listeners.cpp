/*
 * Creates four kinds of listener through static create() functions that return an autoreleased
 * object, or null when allocation fails. Each constructor fixes the type and listener id, for
 * which the base class offers no setter. The callbacks start empty, except that a custom listener
 * gets its callback at creation.
 */
#include "engine/events/CustomEventListener.h"
#include "engine/events/KeyboardListener.h"
#include "engine/events/PhysicsContactListener.h"
#include "engine/events/TouchAllAtOnceListener.h"

#include <new>

namespace engine {

namespace {
// Passes null through, so the result of a nothrow new can be handed in unchecked.
template <class T>
T* autoreleased(T* listener)
{
    if (listener != nullptr) {
        listener->autorelease();
    }
    return listener;
}
} // namespace

TouchAllAtOnceListener::TouchAllAtOnceListener() : EventListener(Type::TouchAllAtOnce, LISTENER_ID) {}

TouchAllAtOnceListener* TouchAllAtOnceListener::create()
{
    return autoreleased(new (std::nothrow) TouchAllAtOnceListener());
}

// The id is derived from the event name, where the other three listeners use one constant per
// class.
CustomEventListener::CustomEventListener(const std::string& eventName)
    : EventListener(Type::Custom, listenerIdFor(eventName)), _eventName(eventName)
{
}

CustomEventListener* CustomEventListener::create(const std::string& eventName,
                                                 std::function<void(CustomEvent*)> callback)
{
    CustomEventListener* listener = autoreleased(new (std::nothrow) CustomEventListener(eventName));
    if (listener != nullptr) {
        listener->onEvent = std::move(callback);
    }
    return listener;
}

KeyboardListener::KeyboardListener() : EventListener(Type::Keyboard, LISTENER_ID) {}

KeyboardListener* KeyboardListener::create() { return autoreleased(new (std::nothrow) KeyboardListener()); }

PhysicsContactListener::PhysicsContactListener() : EventListener(Type::PhysicsContact, LISTENER_ID) {}

PhysicsContactListener* PhysicsContactListener::create()
{
    return autoreleased(new (std::nothrow) PhysicsContactListener());
}

} // namespace engine
