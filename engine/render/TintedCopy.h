#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/render/ScaledPictures.h"
#include "engine/render/TurnedPicture.h"

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// A picture copied unscaled onto a 32-bit ARGB surface, tinted and blended per pixel with the
// same arithmetic as SDL's software copies, for those copies SDL itself makes slowly (a tint
// or a see-through copy of a picture with see-through pixels). Texels with nothing to show
// are skipped: they leave the pixel below as it was.
class TintedCopy {
public:
    enum class Blend { Alpha, Additive };

    // Draws `picture` with its top-left corner at (x, y), inside `clip` and the surface.
    static void draw(SDL_Surface* target, const SDL_Rect& clip, int x, int y, const ScaledPictures::Picture& picture,
                     RenderColor color, Blend blend);
    // Draws the part of `turned` inside `clip` and the surface, its destination's top-left
    // at (x, y), row by row as it is turned.
    static void drawTurned(SDL_Surface* target, const SDL_Rect& clip, int x, int y, const TurnedPicture& turned,
                           RenderColor color, Blend blend);
};

} // namespace engine
