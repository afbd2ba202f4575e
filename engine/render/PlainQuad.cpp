#include "engine/render/PlainQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float PixelTolerance = 0.01f;
constexpr float TexelTolerance = 0.01f;
// Below this a side is a sliver the triangles draw as they like.
constexpr float ShortestSide = 0.5f;
constexpr double Pi = 3.14159265358979323846;

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

bool sameColour(const RenderVertex& a, const RenderVertex& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool finite(const RenderVertex& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.u) && std::isfinite(v.v);
}

bool nearZero(float value, float tolerance)
{
    return std::fabs(value) <= tolerance;
}

// A value within the tolerance of a whole number, as that number.
bool whole(float value, int& out)
{
    const float rounded = std::round(value);
    if (!nearZero(value - rounded, TexelTolerance))
        return false;
    out = static_cast<int>(rounded);
    return true;
}

// True when u changes along the first side only and v along the second only.
bool runsAlong(const Point& first, const Point& second)
{
    return nearZero(first.y, TexelTolerance) && nearZero(second.x, TexelTolerance) &&
           !nearZero(first.x, TexelTolerance) && !nearZero(second.y, TexelTolerance);
}

// The unit screen direction along a side in which a texture coordinate grows, given how much
// it changes along the side.
Point growing(const Point& side, float length, float change)
{
    const float sign = change > 0.0f ? 1.0f : -1.0f;
    return Point{side.x * sign / length, side.y * sign / length};
}

int pixel(double value)
{
    return static_cast<int>(std::lround(value));
}

// The pixel box the corners cover, edges rounded to the nearest pixel boundary: the pixels
// whose centres lie inside, as the triangles fill them.
void box(const RenderVertex* corners[4], int& x0, int& y0, int& x1, int& y1)
{
    float minX = corners[0]->x, maxX = minX, minY = corners[0]->y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i]->x);
        maxX = std::max(maxX, corners[i]->x);
        minY = std::min(minY, corners[i]->y);
        maxY = std::max(maxY, corners[i]->y);
    }
    x0 = pixel(minX);
    x1 = pixel(maxX);
    y0 = pixel(minY);
    y1 = pixel(maxY);
}

// The turn in degrees clockwise, in [0, 360), made exact when within a hair of a quarter.
double degrees(double radians)
{
    double turn = radians * 180.0 / Pi;
    turn = std::fmod(turn, 360.0);
    if (turn < 0.0)
        turn += 360.0;
    const double quarter = std::round(turn / 90.0) * 90.0;
    if (std::fabs(turn - quarter) < 0.01)
        turn = quarter;
    return turn >= 360.0 ? turn - 360.0 : turn;
}

} // namespace

PlainQuad PlainQuad::classify(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                              const RenderVertex& d, int textureWidth, int textureHeight)
{
    PlainQuad quad;
    if (!finite(a) || !finite(b) || !finite(c) || !finite(d))
        return quad;
    if (!sameColour(a, b) || !sameColour(a, c) || !sameColour(a, d))
        return quad;
    // A rectangle: opposite corners share their midpoint, and the sides at a meet square.
    const Point side1{b.x - a.x, b.y - a.y};
    const Point side2{d.x - a.x, d.y - a.y};
    if (!nearZero(a.x + c.x - b.x - d.x, PixelTolerance) || !nearZero(a.y + c.y - b.y - d.y, PixelTolerance))
        return quad;
    const float length1 = std::hypot(side1.x, side1.y);
    const float length2 = std::hypot(side2.x, side2.y);
    if (length1 < ShortestSide || length2 < ShortestSide)
        return quad;
    if (!nearZero(side1.x * side2.x + side1.y * side2.y, 1e-4f * length1 * length2))
        return quad;

    quad.color = RenderColor{a.r, a.g, a.b, a.a};
    const RenderVertex* corners[4] = {&a, &b, &c, &d};
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    box(corners, x0, y0, x1, y1);

    if (textureWidth <= 0 || textureHeight <= 0) {
        const bool upright = (nearZero(side1.y, PixelTolerance) && nearZero(side2.x, PixelTolerance)) ||
                             (nearZero(side1.x, PixelTolerance) && nearZero(side2.y, PixelTolerance));
        if (!upright)
            return quad;
        if (x1 <= x0 || y1 <= y0)
            return PlainQuad();
        quad.kind = Kind::Fill;
        quad.x = x0;
        quad.y = y0;
        quad.width = x1 - x0;
        quad.height = y1 - y0;
        return quad;
    }

    // Texture coordinates in texels; they must form a rectangle too.
    const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
    const Point ta{a.u * w, a.v * h}, tb{b.u * w, b.v * h}, tc{c.u * w, c.v * h}, td{d.u * w, d.v * h};
    if (!nearZero(ta.x + tc.x - tb.x - td.x, TexelTolerance) || !nearZero(ta.y + tc.y - tb.y - td.y, TexelTolerance))
        return quad;
    const Point texel1{tb.x - ta.x, tb.y - ta.y};
    const Point texel2{td.x - ta.x, td.y - ta.y};
    // Which side the texture's across (u) runs along, and the screen directions in which u
    // and v grow.
    const bool acrossFirst = runsAlong(texel1, texel2);
    if (!acrossFirst && !runsAlong(texel2, texel1))
        return quad;
    const Point across = acrossFirst ? growing(side1, length1, texel1.x) : growing(side2, length2, texel2.x);
    const Point down = acrossFirst ? growing(side2, length2, texel2.y) : growing(side1, length1, texel1.y);
    const float acrossLength = acrossFirst ? length1 : length2;
    const float downLength = acrossFirst ? length2 : length1;

    int u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (!whole(std::min({ta.x, tb.x, tc.x, td.x}), u0) || !whole(std::max({ta.x, tb.x, tc.x, td.x}), u1) ||
        !whole(std::min({ta.y, tb.y, tc.y, td.y}), v0) || !whole(std::max({ta.y, tb.y, tc.y, td.y}), v1))
        return quad;
    if (u0 < 0 || v0 < 0 || u1 > textureWidth || v1 > textureHeight || u1 <= u0 || v1 <= v0)
        return quad;

    // Unturned, SDL's copy lays u along +x and v along +y (down the screen); a flip mirrors u
    // first. The turn then carries +u onto `across`.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    quad.flipX = mirrored;
    quad.angle = mirrored ? degrees(std::atan2(-across.y, -across.x)) : degrees(std::atan2(across.y, across.x));
    quad.sourceX = u0;
    quad.sourceY = v0;
    quad.sourceWidth = u1 - u0;
    quad.sourceHeight = v1 - v0;

    if (quad.angle == 0.0 || quad.angle == 180.0 || quad.angle == 90.0 || quad.angle == 270.0) {
        // Upright on screen: the box of the corners, its sides swapped for a quarter turn.
        const bool quarter = quad.angle == 90.0 || quad.angle == 270.0;
        quad.width = quarter ? y1 - y0 : x1 - x0;
        quad.height = quarter ? x1 - x0 : y1 - y0;
        quad.x = pixel((x0 + x1) * 0.5 - quad.width * 0.5);
        quad.y = pixel((y0 + y1) * 0.5 - quad.height * 0.5);
    } else {
        quad.width = pixel(acrossLength);
        quad.height = pixel(downLength);
        quad.x = pixel((a.x + c.x) * 0.5 - quad.width * 0.5);
        quad.y = pixel((a.y + c.y) * 0.5 - quad.height * 0.5);
    }
    if (quad.width <= 0 || quad.height <= 0)
        return PlainQuad();
    quad.kind = Kind::Copy;
    return quad;
}

} // namespace engine
