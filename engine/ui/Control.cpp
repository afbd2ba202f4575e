/*
 * Turns the touch callbacks of a widget into control events and hands them to the registered
 * listeners. _wasInside carries the last known side from one touch callback to the next, so that a
 * move can be told as entering or leaving, and sendControlEvents does the delivery.
 */
#include "engine/ui/Control.h"

#include "engine/events/Touch.h"

namespace engine {

bool Control::init()
{
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void Control::addControlEventListener(ControlEventListener listener, EventType events)
{
    if (listener) {
        _listeners.push_back(Registration{static_cast<unsigned>(events), std::move(listener)});
    }
}

void Control::removeControlEventListeners(EventType events)
{
    const unsigned mask = static_cast<unsigned>(events);
    std::vector<Registration> kept;
    for (Registration& registration : _listeners) {
        // A registration for 0x21 (TouchDown and TouchUpInside) stays with 0x20 when TouchDown is
        // removed, and goes when no bit is left.
        registration.mask &= ~mask;
        if (registration.mask != 0) {
            kept.push_back(std::move(registration));
        }
    }
    _listeners = std::move(kept);
}

void Control::sendControlEvents(EventType events)
{
    if (_listeners.empty()) {
        return;
    }
    RefPtr<Widget> keep(this);
    const unsigned mask = static_cast<unsigned>(events);
    // A copy: a listener may add or remove listeners.
    const std::vector<Registration> listeners = _listeners;
    // Lowest bit first, so a listener is told of single events: 0x21 is sent as 0x01 to its
    // listeners, then as 0x20. The test for 0 ends the loop when the shift pushes the top bit out.
    for (unsigned bit = 1; bit != 0 && bit <= mask; bit <<= 1) {
        if ((mask & bit) == 0) {
            continue;
        }
        for (const Registration& registration : listeners) {
            if ((registration.mask & bit) != 0) {
                registration.listener(this, static_cast<EventType>(bit));
            }
        }
    }
}

bool Control::onWidgetTouchBegan(Touch*)
{
    // A touch begins inside, so a first move outside already counts as DragExit.
    _wasInside = true;
    sendControlEvents(EventType::TouchDown);
    return true;
}

void Control::onWidgetTouchMoved(Touch* touch)
{
    const bool inside = hitTest(touch->getLocation());
    if (inside && !_wasInside) {
        sendControlEvents(EventType::DragEnter);
    } else if (!inside && _wasInside) {
        sendControlEvents(EventType::DragExit);
    }
    _wasInside = inside;
    sendControlEvents(inside ? EventType::DragInside : EventType::DragOutside);
}

void Control::onWidgetTouchEnded(Touch*, bool inside)
{
    sendControlEvents(inside ? EventType::TouchUpInside : EventType::TouchUpOutside);
}

void Control::onWidgetTouchCancelled(Touch*) { sendControlEvents(EventType::TouchCancel); }

} // namespace engine
