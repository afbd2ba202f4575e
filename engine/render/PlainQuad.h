#pragma once

#include "engine/render/RenderTypes.h"

namespace engine {

// How a quad of two triangles can be drawn without triangles: as an upright fill, or as a
// copy of a texture rectangle scaled into a destination rectangle, flipped and then turned
// about the destination's centre, the way SDL's copy call (SDL_RenderCopyEx) places it.
// Pure geometry, in pixels with the origin top-left; the SDL renderer issues the calls.
//
// A quad is plain when its corners form a rectangle, all four share one colour, and (when
// textured) its texture coordinates form a rectangle on whole texels whose sides run along
// the quad's sides, in any of the eight turns and flips. Anything else (skewed, tinted per
// corner, sub-texel frames, untextured and not upright) is Kind::None.
struct PlainQuad {
    enum class Kind { None, Fill, Copy };

    Kind kind = Kind::None;
    RenderColor color;
    // Destination in whole pixels, before turning.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Copy: the source in texels.
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    double angle = 0.0;  // degrees, clockwise on screen; 0, 90, 180 or 270 when exactly so
    bool flipX = false;  // mirrored left to right before turning

    // True when the copy needs neither a turn nor a flip (SDL's plain copy call).
    bool upright() const { return angle == 0.0 && !flipX; }

    // Corners in order around the quad (the triangles (a, b, c) and (a, c, d)); texture size
    // in texels, 0 for an untextured quad.
    static PlainQuad classify(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                              const RenderVertex& d, int textureWidth, int textureHeight);
};

} // namespace engine
