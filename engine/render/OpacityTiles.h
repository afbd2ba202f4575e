#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A large picture cut into square tiles, each known to be wholly opaque, wholly see-through
// or neither. Blended one to one over what is below, an opaque tile only replaces it and a
// see-through one leaves it: copying those unblended or not at all gives the same pixels
// without reading them, and only the tiles in between need blending (the arena's picture,
// opaque but for a few edges).
class OpacityTiles {
public:
    enum class Kind : std::uint8_t { Opaque, SeeThrough, Mixed };
    static constexpr int Side = 64;

    // From the picture's RGBA bytes.
    OpacityTiles(int width, int height, const std::uint8_t* rgba, int pitch);

    // The part `source` of the picture in runs of tiles of one kind along each band of
    // tiles, clipped to `source`, in order.
    void forEachRun(const SDL_Rect& source, const std::function<void(const SDL_Rect&, Kind)>& run) const;

private:
    Kind at(int column, int row) const { return _kinds[static_cast<std::size_t>(row) * _columns + column]; }

    int _width, _height, _columns, _rows;
    std::vector<Kind> _kinds;
};

} // namespace engine
