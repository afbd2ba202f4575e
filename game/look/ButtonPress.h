#pragma once

#include "engine/ui/Widget.h"

#include <functional>

// The feel every button of the game shares: it shrinks when touched, springs back with
// "button.mp3" when released and then acts; a cancelled touch (the finger lifted outside, or
// the system taking the touch) springs back with the same sound and does not act.
class ButtonPress {
public:
    using Action = std::function<void(engine::Widget* sender)>;

    ButtonPress() = delete;

    // Sets the button's touch listener. The button springs back to `restScale`.
    static void attach(engine::Widget* button, float restScale, Action onRelease);
    // The same, springing back to the scale the button has when it is first touched.
    static void attach(engine::Widget* button, Action onRelease);

    // For screens that keep their own touch listener: plays the feel of one touch event and
    // returns true when the button is to act (a release inside it).
    static bool handle(engine::Widget* button, engine::Widget::TouchEventType type, float restScale);
};
