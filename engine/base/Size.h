/*
 * Holds a width and a height with component-wise arithmetic. Nothing keeps the values positive:
 * (2, 3) minus (5, 1) is (-3, 2).
 */
#pragma once

namespace engine {

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    static constexpr Size zero() { return Size(0.0f, 0.0f); }

    constexpr Size operator*(float s) const { return Size(width * s, height * s); }
    constexpr Size operator/(float s) const { return Size(width / s, height / s); }
    constexpr Size operator+(const Size& o) const { return Size(width + o.width, height + o.height); }
    constexpr Size operator-(const Size& o) const { return Size(width - o.width, height - o.height); }
    // Exact comparison, so sizes that went through different arithmetic may differ by rounding and
    // be unequal.
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

} // namespace engine
