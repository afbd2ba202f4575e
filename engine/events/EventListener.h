#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {

class Node;

// Base of the listeners registered with the event dispatcher, either bound to a node
// (scene-graph priority: front-most in draw order first; active only while the node is in the
// running scene and not paused, and for touches visible with all its ancestors) or with a
// fixed priority (lower first, negative before the scene graph, others after it; active
// whatever happens to any node).
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Custom, PhysicsContact };

    Type getType() const { return _type; }
    const std::string& getListenerId() const { return _listenerId; }

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    bool isRegistered() const { return _registered; }
    Node* getSceneGraphNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    bool hasSceneGraphPriority() const { return _node != nullptr; }

protected:
    EventListener(Type type, std::string listenerId) : _type(type), _listenerId(std::move(listenerId)) {}

private:
    friend class EventDispatcher;

    Type _type;
    std::string _listenerId;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    std::uint64_t _sequence = 0;
};

} // namespace engine
