/*
 * Works out the transforms that need trigonometry, corner sampling or division: rotation, the box
 * around a mapped rectangle, and the inverse.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform AffineTransform::rotationDegrees(float degrees)
{
    const float radians = degrees * 3.14159265358979323846f / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // Clockwise with y up: (1, 0) turns towards (0, -1).
    return AffineTransform(cs, -sn, sn, cs, 0.0f, 0.0f);
}

Rect AffineTransform::apply(const Rect& r) const
{
    // All four corners are needed, since a rotation can make any of them the extreme: a 2 by 1 box
    // at the origin turned 90 degrees spans x 0 to 1 and y -2 to 0.
    const Vec2 p1 = apply(Vec2(r.getMinX(), r.getMinY()));
    const Vec2 p2 = apply(Vec2(r.getMaxX(), r.getMinY()));
    const Vec2 p3 = apply(Vec2(r.getMinX(), r.getMaxY()));
    const Vec2 p4 = apply(Vec2(r.getMaxX(), r.getMaxY()));
    const float minX = std::min({p1.x, p2.x, p3.x, p4.x});
    const float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
    const float minY = std::min({p1.y, p2.y, p3.y, p4.y});
    const float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::inverse() const
{
    const float det = determinant();
    if (det == 0.0f) {
        // A collapsed node (scale 0) has no inverse; mapping into it gives its origin.
        return AffineTransform(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    const float inv = 1.0f / det;
    // The translation is negated and taken through the inverted 2 by 2 part: scale 2 with tx 6
    // inverts to scale 0.5 with tx -3.
    return AffineTransform(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

} // namespace engine
