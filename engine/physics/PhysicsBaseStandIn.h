#pragma once

// Temporary stand-ins for the base types until the base module is merged into this branch.
// Replaced by the real headers on merge; nothing outside engine/physics includes this file.

#include <cmath>

namespace engine {

class Ref {
public:
    virtual ~Ref() = default;
    void retain() { ++_count; }
    virtual void release()
    {
        if (--_count == 0) delete this;
    }
    Ref* autorelease() { return this; }
    unsigned getReferenceCount() const { return _count; }

protected:
    Ref() = default;

private:
    unsigned _count = 1;
};

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    Vec2() = default;
    Vec2(float xx, float yy) : x(xx), y(yy) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    static const Vec2 ZERO;
};
inline const Vec2 Vec2::ZERO{0.0f, 0.0f};

struct Size {
    float width = 0.0f;
    float height = 0.0f;
    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
};

} // namespace engine
