#pragma once

#include "engine/render/RenderTypes.h"

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// A see-through colour filled over a rectangle of a 32-bit ARGB surface with the same
// arithmetic as SDL's software fills, several times faster: the full-screen shades behind
// popups and over night-time races.
class BlendedFill {
public:
    enum class Blend { Alpha, Additive };

    // Fills the part of `area` inside `clip` and the surface.
    static void draw(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& area, RenderColor color, Blend blend);
};

} // namespace engine
