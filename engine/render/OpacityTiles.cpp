/*
 * Reads a picture's alpha once to sort its square tiles by what they hold, then hands the caller
 * runs of equal kind under a requested rectangle. The constructor fills _kinds and forEachRun only
 * reads it, so the result describes the pixels as they were at construction.
 */
#include "engine/render/OpacityTiles.h"

#include <algorithm>

namespace engine {

// Tile counts round up: a width of 130 gives (130 + 63) / 64 = 3 columns, the last 2 pixels wide.
// The pitch is in bytes.
OpacityTiles::OpacityTiles(int width, int height, const std::uint8_t* rgba, int pitch)
    : _width(width)
    , _height(height)
    , _columns((width + Side - 1) / Side)
    , _rows((height + Side - 1) / Side)
    , _kinds(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), Kind::Mixed)
{
    std::vector<bool> anyOpaque(_kinds.size(), false), anyClear(_kinds.size(), false), anyOther(_kinds.size(), false);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
        const std::size_t band = static_cast<std::size_t>(y / Side) * _columns;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t alpha = row[x * 4 + 3];
            const std::size_t tile = band + static_cast<std::size_t>(x / Side);
            if (alpha == 255)
                anyOpaque[tile] = true;
            else if (alpha == 0)
                anyClear[tile] = true;
            else
                anyOther[tile] = true;
        }
    }
    // One partial alpha, or 255 and 0 together, leaves a tile Mixed.
    for (std::size_t tile = 0; tile < _kinds.size(); ++tile) {
        if (!anyOther[tile] && !anyClear[tile])
            _kinds[tile] = Kind::Opaque;
        else if (!anyOther[tile] && !anyOpaque[tile])
            _kinds[tile] = Kind::SeeThrough;
    }
}

void OpacityTiles::forEachRun(const SDL_Rect& source, const std::function<void(const SDL_Rect&, Kind)>& run) const
{
    const SDL_Rect whole{0, 0, _width, _height};
    SDL_Rect part;
    if (SDL_IntersectRect(&source, &whole, &part) == SDL_FALSE)
        return;
    // Ends come from the last covered pixel: x 60 with width 80 ends at pixel 139, so columns 0 to
    // 2 are visited.
    const int firstRow = part.y / Side, endRow = (part.y + part.h - 1) / Side + 1;
    const int firstColumn = part.x / Side, endColumn = (part.x + part.w - 1) / Side + 1;
    for (int row = firstRow; row < endRow; ++row) {
        const int top = std::max(part.y, row * Side), bottom = std::min(part.y + part.h, (row + 1) * Side);
        for (int column = firstColumn; column < endColumn;) {
            const Kind kind = at(column, row);
            int end = column + 1;
            while (end < endColumn && at(end, row) == kind)
                ++end;
            // Clipping trims only the outer tiles; if columns 0 and 1 match there, their run spans
            // 60 to 128.
            const int left = std::max(part.x, column * Side), right = std::min(part.x + part.w, end * Side);
            run(SDL_Rect{left, top, right - left, bottom - top}, kind);
            column = end;
        }
    }
}

} // namespace engine
