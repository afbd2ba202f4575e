#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/render/ScaledPictures.h"

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// SDL's software textured triangles (SDL_RenderGeometry with a texture, each triangle with
// vertices of its own), drawn by us with its arithmetic onto a 32-bit ARGB surface: the same
// corners snapped to whole pixels, the same pixels inside by the top-left rule, and for each
// the same texel and colour, interpolated exactly as SDL's per-pixel divisions round them,
// but stepped from pixel to pixel instead of divided anew. A car lit corner by corner is a
// grid of such triangles, which SDL draws at some hundred nanoseconds a pixel.
class TexturedTriangles {
public:
    enum class Blend { None, Alpha, Additive };

    // Draws `count` / 3 triangles of `texture` (the whole texture, rows packed) inside `clip`.
    static void draw(SDL_Surface* target, const SDL_Rect& clip, const ScaledPictures::Picture& texture,
                     const RenderVertex* vertices, int count, Blend blend);
};

} // namespace engine
