#pragma once

#include "engine/events/Event.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class CustomEventListener;
class EventListener;
class Node;
class PhysicsContact;
class Touch;

// Delivers events to listeners in priority order: fixed priorities below 0, then the
// scene-graph listeners front-most first (reverse draw order), then fixed priorities of 0 and
// above; equal fixed priorities in order of registration.
//
// A listener added during a dispatch hears from the next event on; removing one during a
// dispatch is safe. The dispatcher retains a listener's node and all its ancestors while its
// callback runs, so a handler may remove its node, or a popup holding it, from inside.
//
// A touch claimed by a one-by-one listener ends for it with the touch, whatever state its node
// is in then: a claimer the end cannot reach (hidden, paused, off the running scene) is sent
// a cancellation instead of the end.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Null listeners or nodes do nothing; registering a listener twice is a programming error.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A fixed-priority (1) listener for the named custom event.
    CustomEventListener* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(CustomEvent*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    void dispatchKeyEvent(KeyCode key, bool pressed);
    // Every active contact listener runs; true only if all returned true (true without any).
    bool dispatchPhysicsContactBegin(PhysicsContact& contact);
    void dispatchPhysicsContactSeparate(PhysicsContact& contact);

    // While disabled nothing is dispatched.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    std::size_t getListenerCount() const;
    std::size_t getListenerCount(const std::string& listenerId) const;
    const std::vector<EventListener*>* getListenersForTarget(const Node* node) const;

private:
    struct Group {
        std::vector<EventListener*> fixed;      // sorted by priority, then registration
        std::vector<EventListener*> sceneGraph; // registration order
        std::vector<EventListener*> ordered;    // cached dispatch order
        bool dirty = true;
        std::uint64_t graphRevision = 0;
    };

    void addListener(EventListener* listener);
    void detach(EventListener* listener);
    const std::vector<EventListener*>& orderedListeners(Group& group, bool touchOrder);
    std::vector<EventListener*> snapshot(const std::string& listenerId, bool touchOrder);
    static bool isActive(const EventListener* listener, bool touch);

    void dispatchTouchEvent(TouchEvent* event);
    // Every claim ends with its touch: a claimer the ending did not reach (hidden, paused,
    // out of the running scene, disabled, or passed over by a stopped event) is cancelled.
    void endClaims(const std::vector<Touch*>& touches);

    std::unordered_map<std::string, Group> _groups;
    std::unordered_map<const Node*, std::vector<EventListener*>> _nodeListeners;
    std::uint64_t _sequence = 0;
    bool _enabled = true;
};

} // namespace engine
