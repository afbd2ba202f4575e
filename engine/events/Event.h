/*
 * Carries what happened from the code that raises it to the listeners. The type tag set by each
 * subclass's constructor lets the dispatcher pick a path and static_cast to the matching subclass.
 * The stop flag and the current target change during a dispatch, while the payload is fixed at
 * construction.
 */
#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;
class Touch;

// Something dispatched to listeners. Events live on the dispatcher's caller's stack.
class Event {
public:
    enum class Type { Touch, Custom, Keyboard };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    // Later listeners are skipped.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the scene-graph listener now being called (null for fixed priority).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

private:
    Type _type;
    // Nothing clears this, so an event object that was stopped stays stopped if dispatched again.
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

class TouchEvent : public Event {
public:
    enum class Code { Began, Moved, Ended, Cancelled };

    TouchEvent(Code code, std::vector<Touch*> touches) : Event(Type::Touch), _code(code), _touches(std::move(touches)) {}

    Code getEventCode() const { return _code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    Code _code;
    // Plain pointers without references; the touches must outlive the event.
    std::vector<Touch*> _touches;
};

class CustomEvent : public Event {
public:
    explicit CustomEvent(std::string name, void* userData = nullptr)
        : Event(Type::Custom), _name(std::move(name)), _userData(userData)
    {
    }

    const std::string& getEventName() const { return _name; }
    void* getUserData() const { return _userData; }

private:
    std::string _name;
    // Not owned; it is passed on untyped, so sender and listeners must agree on what it points to.
    void* _userData;
};

enum class KeyCode { Unknown, Back, Menu, Enter, Space };

class KeyboardEvent : public Event {
public:
    KeyboardEvent(KeyCode key, bool pressed) : Event(Type::Keyboard), _key(key), _pressed(pressed) {}

    KeyCode getKeyCode() const { return _key; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _key;
    bool _pressed;
};

} // namespace engine
