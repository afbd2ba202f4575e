#pragma once
// An 8-bit RGBA colour, read from the manifest's "#rrggbb" or "#rrggbbaa" notation.

#include <cstdint>
#include <string>

namespace assetgen {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static Colour parse(const std::string& text);
    static Colour rgba(int r, int g, int b, int a = 255);

    Colour darker(double factor) const;
    Colour lighter(double factor) const;
    Colour withAlpha(int alpha) const;
    // Perceived brightness 0..1, used to pick a readable label colour.
    double luminance() const;
    // Black or white, whichever reads better on this colour.
    Colour contrasting() const;
};

}  // namespace assetgen
