#pragma once

#include "engine/base/Vec2.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Node;
} // namespace engine

// The picture buttons of the race's boards: the same image when pressed, nine-slice, at
// half size, hidden until the board reveals it, with the game's press feel (acting on
// release only).
class ImageButton {
public:
    ImageButton() = delete;

    static constexpr float RestScale = 0.5f;

    // The button, added to `board` at `position` and z, or null when the image is missing.
    static engine::Button* addTo(engine::Node* board, const std::string& image, const engine::Vec2& position, int z,
                                 std::function<void()> onReleased);
};
