#pragma once

#include "engine/base/Color.h"

#include <cstdint>

namespace engine {
class Sprite;
}

// The soft light the game's objects wear ("ball.png" added onto what is below): head lights,
// the emergency lights, a person's flash light, a lamp's glow. Null when the picture is missing.
engine::Sprite* createGlow(const engine::Color3B& color, std::uint8_t opacity, int tag);
