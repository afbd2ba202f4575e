/*
 * Turns hex colour text into four 8-bit channels and derives shades from them. Parsing throws on
 * malformed text instead of substituting a colour. The derived shades are new values, and computed
 * channels pass through one clamp, so they saturate instead of wrapping.
 */
#include "assets/generator/Colour.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {

std::uint8_t clampByte(double value)
{
    // Adding 0.5 before truncation rounds to the nearest integer; clamping first caps the sum at
    // 255.5, which still truncates to 255.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0) + 0.5);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

Colour Colour::parse(const std::string& text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        throw std::runtime_error("colour \"" + text + "\" is not #rrggbb or #rrggbbaa");
    }
    // Alpha starts opaque and stays so when the seven-character form supplies only three pairs.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int high = hexDigit(text[i]);
        const int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            throw std::runtime_error("colour \"" + text + "\" holds a non-hex digit");
        }
        bytes[(i - 1) / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Colour{bytes[0], bytes[1], bytes[2], bytes[3]};
}

Colour Colour::rgba(int r, int g, int b, int a)
{
    return Colour{clampByte(r), clampByte(g), clampByte(b), clampByte(a)};
}

Colour Colour::darker(double factor) const
{
    return Colour{clampByte(r * (1.0 - factor)), clampByte(g * (1.0 - factor)), clampByte(b * (1.0 - factor)), a};
}

Colour Colour::lighter(double factor) const
{
    // Moves each channel a fraction of its way to 255: 45 with factor 0.12 gives 45 + 25.2, stored
    // as 70.
    return Colour{clampByte(r + (255 - r) * factor), clampByte(g + (255 - g) * factor),
                  clampByte(b + (255 - b) * factor), a};
}

Colour Colour::withAlpha(int alpha) const
{
    return Colour{r, g, b, clampByte(alpha)};
}

double Colour::luminance() const
{
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255.0;
}

Colour Colour::contrasting() const
{
    return luminance() > 0.6 ? Colour{30, 30, 30, 255} : Colour{255, 255, 255, 255};
}

}  // namespace assetgen
