/*
 * Float value types for points and vectors in two and three dimensions, with their arithmetic,
 * measuring and comparing. The operators that combine two values return a new one, and the
 * measuring methods are built on them: a distance is the length of a difference, and the signed
 * angle between two vectors comes from their cross and dot products. Nothing is shared or
 * allocated, so values can be copied freely.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or vector in points; origin bottom-left, y up.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vec2 zero() { return Vec2(0.0f, 0.0f); }

    constexpr Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    constexpr Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    constexpr Vec2 operator-() const { return Vec2(-x, -y); }
    constexpr Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    // The divisor is used as it comes, so the caller keeps it non-zero.
    constexpr Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Exact comparison of both components; fuzzyEquals is the one for computed positions.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Skips the square root, so compare it with a squared radius: (0, 0) to (3, 4) gives 25, which
    // is within a radius of 5.
    constexpr float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when the other vector lies counter-clockwise of this one: (1, 0) with (0, 1) gives
    // 1, and swapping them gives -1.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }

    // Unit vector in the same direction; the zero vector stays zero.
    Vec2 getNormalized() const
    {
        const float len = length();
        // (3, 4) has length 5 and gives (0.6, 0.8). Testing the length first avoids dividing zero
        // by zero, which would give NaN.
        return len > 0.0f ? Vec2(x / len, y / len) : Vec2();
    }
    void normalize() { *this = getNormalized(); }

    // Angle of the vector from the positive x axis, radians, counter-clockwise positive.
    float getAngle() const { return std::atan2(y, x); }
    // Signed angle from this vector to the other, radians.
    float getAngle(const Vec2& o) const { return std::atan2(cross(o), dot(o)); }

    // t is not clamped: from (0, 0) to (10, 0), 0.5 gives x = 5 and 1.5 overshoots to 15.
    constexpr Vec2 lerp(const Vec2& to, float t) const { return *this + (to - *this) * t; }
    bool fuzzyEquals(const Vec2& o, float tolerance) const
    {
        // Each axis is tested alone and the limit is included, so with a tolerance of 1 an offset
        // of (1, 1) passes although its length is about 1.41.
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }
};

constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

// A point in 3D; the light position's z is its height above the sprites.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    constexpr Vec3 operator+(const Vec3& o) const { return Vec3(x + o.x, y + o.y, z + o.z); }
    constexpr Vec3 operator-(const Vec3& o) const { return Vec3(x - o.x, y - o.y, z - o.z); }
    constexpr Vec3 operator*(float s) const { return Vec3(x * s, y * s, z * s); }
    constexpr bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const Vec3& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 getNormalized() const
    {
        const float len = length();
        return len > 0.0f ? Vec3(x / len, y / len, z / len) : Vec3();
    }
};

} // namespace engine
