/*
 * Gives a widget the shared press behaviour by turning touch events into animations and, on a
 * release, into a call of the given action. Both attach overloads install a listener that passes
 * each event to handle and acts only when handle returns true. They differ only in where the
 * resting scale comes from.
 */
#include "game/look/ButtonPress.h"

#include "game/look/VisualizationManager.h"

#include <memory>

using engine::Widget;

bool ButtonPress::handle(Widget* button, Widget::TouchEventType type, float restScale)
{
    switch (type) {
    case Widget::TouchEventType::Began:
        VisualizationManager::RunButtonPressedDownAnimation(button);
        return false;
    case Widget::TouchEventType::Moved:
        return false;
    case Widget::TouchEventType::Ended:
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, restScale);
        return true;
    case Widget::TouchEventType::Cancelled:
        VisualizationManager::RunButtonPressedUpAnimationWithSoundEffect(button, restScale);
        return false;
    }
    // Reached only for a value outside the four cases.
    return false;
}

void ButtonPress::attach(Widget* button, float restScale, Action onRelease)
{
    if (button == nullptr)
        return;
    button->setTouchEnabled(true);
    // The captures are copies because the listener outlives this call. An empty onRelease is
    // allowed: the button then only animates.
    button->setTouchEventListener([restScale, onRelease](Widget* sender, Widget::TouchEventType type) {
        if (handle(sender, type, restScale) && onRelease)
            onRelease(sender);
    });
}

void ButtonPress::attach(Widget* button, Action onRelease)
{
    if (button == nullptr)
        return;
    // Read once, before the first press changes it.
    auto restScale = std::make_shared<float>(0.0f);
    // The listener cannot change values it captures by copy, so the scale and its flag live behind
    // shared pointers; the flag keeps later touches from reading an animated scale as the resting
    // one.
    auto known = std::make_shared<bool>(false);
    button->setTouchEnabled(true);
    button->setTouchEventListener([restScale, known, onRelease](Widget* sender, Widget::TouchEventType type) {
        if (!*known) {
            *restScale = sender->getScale();
            *known = true;
        }
        if (handle(sender, type, *restScale) && onRelease)
            onRelease(sender);
    });
}
