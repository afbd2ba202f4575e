#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float aa, float bb, float cc, float dd, float x, float y)
        : a(aa), b(bb), c(cc), d(dd), tx(x), ty(y)
    {
    }

    static constexpr AffineTransform identity() { return AffineTransform(); }
    static constexpr AffineTransform translation(float x, float y)
    {
        return AffineTransform(1.0f, 0.0f, 0.0f, 1.0f, x, y);
    }
    static constexpr AffineTransform scaling(float sx, float sy)
    {
        return AffineTransform(sx, 0.0f, 0.0f, sy, 0.0f, 0.0f);
    }
    // Clockwise positive, degrees (y up).
    static AffineTransform rotationDegrees(float degrees);

    constexpr Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    // Maps a vector (no translation).
    constexpr Vec2 applyToVector(const Vec2& v) const { return Vec2(a * v.x + c * v.y, b * v.x + d * v.y); }
    constexpr Size apply(const Size& s) const { return Size(a * s.width + c * s.height, b * s.width + d * s.height); }
    // The axis-aligned box around the mapped corners.
    Rect apply(const Rect& r) const;

    // this then other: the result maps p to other.apply(this->apply(p)).
    constexpr AffineTransform then(const AffineTransform& o) const
    {
        return AffineTransform(a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                               tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty);
    }
    // Composition as matrices: (this * other).apply(p) == this->apply(other.apply(p)).
    constexpr AffineTransform operator*(const AffineTransform& o) const { return o.then(*this); }

    AffineTransform inverse() const;
    constexpr float determinant() const { return a * d - b * c; }
    constexpr bool isIdentity() const { return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f && tx == 0.0f && ty == 0.0f; }
    constexpr bool operator==(const AffineTransform& o) const
    {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    constexpr bool operator!=(const AffineTransform& o) const { return !(*this == o); }
};

} // namespace engine
