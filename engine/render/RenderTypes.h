#pragma once

#include <cstdint>

namespace engine {

// Handle of a texture that lives in one renderer; 0 is "no texture" (untextured triangles).
using TextureHandle = std::uint32_t;

// How a triangle's colour meets what is already drawn.
// Alpha:    straight alpha, dst = src * a + dst * (1 - a).
// Additive: the {ONE, ONE} pair of the game's glows and lights. SDL's additive mode also
//           weights the source by its alpha; every additive sprite of the game sets an
//           opacity, so that weighting is what makes them read as soft glows.
// Opaque:   the source replaces the destination (clears, copies).
enum class BlendMode : std::uint8_t { Alpha, Additive, Opaque };

// One vertex as the renderer takes it: position, colour (tint times opacity) and texture
// coordinate in 0..1 of the texture. The layout matches SDL's own vertex so the SDL backend
// hands batches over without copying.
struct RenderVertex {
    float x = 0.0f;
    float y = 0.0f;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    float u = 0.0f;
    float v = 0.0f;
};

struct RenderColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// A rectangle in points (origin bottom-left, y up) or in pixels (origin top-left), as named.
struct RenderRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

} // namespace engine
