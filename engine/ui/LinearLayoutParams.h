#pragma once

namespace engine {

// Space kept around a child of a horizontal or vertical box, in points.
struct Margin {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr Margin() = default;
    constexpr Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    constexpr bool operator==(const Margin& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    constexpr bool operator!=(const Margin& o) const { return !(*this == o); }
};

// Where a child sits across a box's direction: a row aligns its children to the top unless
// told otherwise, a column to the left.
enum class LinearGravity { None, Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

// How a child of a horizontal or vertical box wants to be placed.
struct LinearLayoutParams {
    Margin margin;
    LinearGravity gravity = LinearGravity::None;
};

} // namespace engine
