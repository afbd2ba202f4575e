#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <vector>

namespace engine {

// A widget that reports what happens to it as control events, each a bit of a mask, to the
// listeners registered for that bit. The touch events of a widget are reported too.
class Control : public Widget {
public:
    enum class EventType : unsigned {
        TouchDown = 1u << 0,      // a touch began inside
        DragInside = 1u << 1,     // it moved inside
        DragOutside = 1u << 2,    // it moved outside
        DragEnter = 1u << 3,      // it came back inside
        DragExit = 1u << 4,       // it left
        TouchUpInside = 1u << 5,  // it was lifted inside
        TouchUpOutside = 1u << 6, // it was lifted outside
        TouchCancel = 1u << 7,    // the system cancelled it
        ValueChanged = 1u << 8,   // the control's value changed (sliders)
    };
    using ControlEventListener = std::function<void(Widget* sender, EventType event)>;

    bool init() override;

    // `events` is one event or several or-ed together.
    void addControlEventListener(ControlEventListener listener, EventType events);
    void removeControlEventListeners(EventType events);

    // Calls, in order of registration, each listener registered for any of these events.
    void sendControlEvents(EventType events);

protected:
    bool onWidgetTouchBegan(Touch* touch) override;
    void onWidgetTouchMoved(Touch* touch) override;
    void onWidgetTouchEnded(Touch* touch, bool inside) override;
    void onWidgetTouchCancelled(Touch* touch) override;

private:
    struct Registration {
        unsigned mask;
        ControlEventListener listener;
    };
    std::vector<Registration> _listeners;
    bool _wasInside = false;
};

constexpr Control::EventType operator|(Control::EventType a, Control::EventType b)
{
    return static_cast<Control::EventType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

} // namespace engine
