/*
 * Defines three colour types, for bytes without alpha, bytes with alpha and floats with alpha,
 * which all start as opaque white. Conversions that change the channel type or drop alpha are
 * explicit, so none happens silently in a call. The float type does not clamp: values outside 0 to
 * 1 are cut only on conversion to bytes.
 */
#pragma once

#include <cstdint>

namespace engine {

// Declared early because conversion constructors refer to types defined further down.
struct Color4B;
struct Color4F;

// A colour channel from 0..1 to 0..255, rounded; values outside are clamped.
std::uint8_t colorByte(float value);

// Three bytes: tints and text colours.
struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
    // Drops alpha without multiplying it in. The body is out of line because Color4B is still
    // incomplete here.
    explicit Color3B(const Color4B& c);

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B ORANGE;
    static const Color3B GRAY;
};

// Four bytes: layer colours such as the popup dimming (0, 0, 0, 160).
struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    // Alpha is a byte here, so opaque is 255, not 1.
    constexpr Color4B(const Color3B& c, std::uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    explicit Color4B(const Color4F& c);

    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
    static const Color4B TRANSPARENT_BLACK;
};

// Four floats in [0, 1]: particle colours.
struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    explicit Color4F(const Color4B& c);
    // Alpha is already in the 0 to 1 range and is stored as given, while the three bytes are
    // divided by 255.
    explicit Color4F(const Color3B& c, float alpha = 1.0f);

    // Compares floats exactly, so channels that differ by rounding alone are unequal.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }
};

} // namespace engine
