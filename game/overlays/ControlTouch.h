#pragma once

#include <string>

namespace engine {
class Layer;
class Sprite;
class Touch;
} // namespace engine

// What the on-screen controls share: one picture that sets the layer's size, and a
// one-by-one touch listener (not swallowing, scene-graph priority) bound to the layer's own
// touch operations, tested against the layer's bounding box.
namespace ControlTouch {

// The picture centred in the layer, which takes its size; null when it cannot be loaded.
engine::Sprite* addPicture(engine::Layer* layer, const std::string& file);
// Began, ended and cancelled reach the layer; moved too when asked.
void listen(engine::Layer* layer, bool withMoves);
// Whether the touch lies in the layer's bounding box.
bool contains(const engine::Layer* layer, const engine::Touch* touch);

} // namespace ControlTouch
