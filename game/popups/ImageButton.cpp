/*
 * Creates a hidden picture button, ties its release to the caller's callback and returns it once
 * it is a child of the board.
 */
#include "game/popups/ImageButton.h"

#include "engine/ui/Button.h"
#include "game/look/ButtonPress.h"

#include <utility>

engine::Button* ImageButton::addTo(engine::Node* board, const std::string& image, const engine::Vec2& position, int z,
    std::function<void()> onReleased)
{
    engine::Button* button = engine::Button::create(image, image);
    if (button == nullptr)
        return nullptr;
    button->setNineSliceEnabled(true);
    button->setScale(RestScale);
    button->setVisible(false);
    button->setPosition(position);
    // An empty callback is allowed, so it is tested first: calling an empty std::function throws.
    ButtonPress::attach(button, RestScale, [onReleased = std::move(onReleased)](engine::Widget*) {
        if (onReleased)
            onReleased();
    });
    board->addChild(button, z);
    return button;
}
