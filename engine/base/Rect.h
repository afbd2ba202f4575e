/*
 * Describes an axis-aligned rectangle by its origin and size and derives edges, centre, overlap
 * and union from them. The tests assume a size that is not negative: with a negative width
 * getMaxX() lies left of getMinX(), and nothing here normalises it.
 */
#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <algorithm>

namespace engine {

// Origin (bottom-left corner) and size.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    static constexpr Rect zero() { return Rect(); }

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges included.
    constexpr bool containsPoint(const Vec2& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const
    {
        // Negates being apart on either axis. The strict comparisons make touching edges count:
        // boxes spanning x 0 to 2 and x 2 to 5 intersect if their y ranges meet.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const
    {
        // An empty rect still counts as a point, so joining (2, 2, 1, 1) with zero() gives (0, 0,
        // 3, 3).
        const float minX = std::min(getMinX(), r.getMinX());
        const float minY = std::min(getMinY(), r.getMinY());
        const float maxX = std::max(getMaxX(), r.getMaxX());
        const float maxY = std::max(getMaxY(), r.getMaxY());
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
    constexpr bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    constexpr bool operator==(const Rect& r) const { return equals(r); }
    constexpr bool operator!=(const Rect& r) const { return !equals(r); }
};

} // namespace engine
