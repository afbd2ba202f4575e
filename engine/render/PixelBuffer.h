#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A decoded image: 4 bytes per pixel in the order red, green, blue, alpha (straight alpha),
// rows top first, no padding.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
    int pitch() const { return width * 4; }
    void allocate(int w, int h)
    {
        width = w > 0 ? w : 0;
        height = h > 0 ? h : 0;
        rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
    }
    // The pixel at (x, y), origin top-left; no bounds check.
    const std::uint8_t* at(int x, int y) const
    {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                              + static_cast<std::size_t>(x)) * 4u;
    }
};

} // namespace engine
