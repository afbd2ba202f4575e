#include "engine/render/TexturedTriangles.h"

#include "engine/render/FloorDivisor.h"
#include "engine/render/PixelArithmetic.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

using PixelArithmetic::divide255;

// Positions carry one bit below the pixel, so that a pixel's centre is a whole number.
constexpr int FractionBits = 1;

struct Point {
    int x = 0;
    int y = 0;
};

struct Corner {
    Point texel;
    Point at; // in half pixels
    RenderColor color;
};

std::int64_t cross(const Point& a, const Point& b, std::int64_t x, std::int64_t y)
{
    return static_cast<std::int64_t>(b.x - a.x) * (y - a.y) - static_cast<std::int64_t>(b.y - a.y) * (x - a.x);
}

// Whether the edge a -> b is a top or left edge, whose pixels the triangle keeps.
bool topLeft(const Point& a, const Point& b, bool clockwise)
{
    if (clockwise)
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// A quotient of a numerator that grows by a fixed step, by a fixed positive divisor, kept
// exact (rounded down) from step to step without dividing. The step's own quotient is found
// once; each run of pixels starts with one (cheap) division.
class Quotient {
public:
    Quotient(std::int64_t step, const FloorDivisor& divisor)
        : _divisor(divisor)
        , _valueStep(FloorDivisor::floorDivide(step, divisor.divisor()))
        , _restStep(step - _valueStep * divisor.divisor())
    {
    }
    // A value the three corners share is that value everywhere.
    static Quotient shared(int value, const FloorDivisor& divisor)
    {
        Quotient quotient(0, divisor);
        quotient._value = value;
        quotient._shared = true;
        return quotient;
    }
    void start(std::int64_t numerator)
    {
        if (_shared)
            return;
        _value = _divisor.floorOf(numerator);
        _rest = numerator - _value * _divisor.divisor();
    }
    std::int64_t value() const { return _value; }
    // Without a branch: whether the rest overflows changes from pixel to pixel at random.
    void next()
    {
        _rest += _restStep;
        const std::int64_t over = _rest >= _divisor.divisor() ? 1 : 0;
        _value += _valueStep + over;
        _rest -= _divisor.divisor() & -over;
    }

private:
    const FloorDivisor& _divisor;
    std::int64_t _valueStep, _restStep;
    bool _shared = false;
    std::int64_t _value = 0, _rest = 0;
};

// Narrows [first, end) to the steps x where start + x * step >= 0; `by` divides by |step|.
void keepInside(std::int64_t start, std::int64_t step, const FloorDivisor& by, std::int64_t& first, std::int64_t& end)
{
    if (step > 0)
        first = std::max(first, -by.floorOf(start)); // ceil(-start / step)
    else if (step < 0)
        end = std::min(end, by.floorOf(start) + 1);
    else if (start < 0)
        end = first;
}

// The texel tinted by the corners' colour and put on the pixel, as SDL's triangle does.
std::uint32_t shade(std::uint32_t texel, std::uint32_t pixel, std::uint32_t mr, std::uint32_t mg, std::uint32_t mb,
                    std::uint32_t ma, bool tintColour, bool tintAlpha, TexturedTriangles::Blend blend)
{
    std::uint32_t sa = texel >> 24, sr = (texel >> 16) & 0xFFu, sg = (texel >> 8) & 0xFFu, sb = texel & 0xFFu;
    if (tintColour) {
        sr = divide255(sr * mr);
        sg = divide255(sg * mg);
        sb = divide255(sb * mb);
    }
    if (tintAlpha)
        sa = divide255(sa * ma);
    if (blend == TexturedTriangles::Blend::None || (sa == 255 && blend == TexturedTriangles::Blend::Alpha))
        return sa << 24 | sr << 16 | sg << 8 | sb; // what is below does not show through
    if (sa == 0)
        return pixel;
    if (sa < 255) {
        sr = divide255(sr * sa);
        sg = divide255(sg * sa);
        sb = divide255(sb * sa);
    }
    return PixelArithmetic::put(pixel, sr, sg, sb, sa, blend == TexturedTriangles::Blend::Additive);
}

void drawTriangle(SDL_Surface* target, const SDL_Rect& clip, const ScaledPictures::Picture& texture, Corner c0,
                  Corner c1, Corner c2, TexturedTriangles::Blend blend)
{
    std::int64_t area = cross(c0.at, c1.at, c2.at.x, c2.at.y);
    if (area == 0)
        return;
    // Texture coordinates run up to the last texel, not past it.
    const int maxX = std::max({c0.texel.x, c1.texel.x, c2.texel.x});
    const int maxY = std::max({c0.texel.y, c1.texel.y, c2.texel.y});
    if (maxX > std::min({c0.texel.x, c1.texel.x, c2.texel.x}))
        for (Corner* c : {&c0, &c1, &c2})
            c->texel.x -= c->texel.x == maxX ? 1 : 0;
    if (maxY > std::min({c0.texel.y, c1.texel.y, c2.texel.y}))
        for (Corner* c : {&c0, &c1, &c2})
            c->texel.y -= c->texel.y == maxY ? 1 : 0;

    // The pixels of the corners' box, inside the clip.
    const int minXFixed = std::min({c0.at.x, c1.at.x, c2.at.x}), maxXFixed = std::max({c0.at.x, c1.at.x, c2.at.x});
    const int minYFixed = std::min({c0.at.y, c1.at.y, c2.at.y}), maxYFixed = std::max({c0.at.y, c1.at.y, c2.at.y});
    SDL_Rect box{minXFixed >> FractionBits, minYFixed >> FractionBits, (maxXFixed - minXFixed) >> FractionBits,
                 (maxYFixed - minYFixed) >> FractionBits};
    SDL_Rect shown;
    if (SDL_IntersectRect(&box, &clip, &shown) == SDL_FALSE)
        return;

    const bool clockwise = area > 0;
    const int sign = clockwise ? 1 : -1;
    area = area < 0 ? -area : area;
    // How each corner's weight changes a pixel to the right and a pixel down.
    const std::int64_t stepX0 = sign * (c1.at.y - c2.at.y) * (1 << FractionBits);
    const std::int64_t stepX1 = sign * (c2.at.y - c0.at.y) * (1 << FractionBits);
    const std::int64_t stepX2 = sign * (c0.at.y - c1.at.y) * (1 << FractionBits);
    const std::int64_t stepY0 = sign * (c2.at.x - c1.at.x) * (1 << FractionBits);
    const std::int64_t stepY1 = sign * (c0.at.x - c2.at.x) * (1 << FractionBits);
    const std::int64_t stepY2 = sign * (c1.at.x - c0.at.x) * (1 << FractionBits);
    // The weights at the centre of the first pixel.
    const std::int64_t centreX = (static_cast<std::int64_t>(shown.x) << FractionBits) + (1 << FractionBits) / 2;
    const std::int64_t centreY = (static_cast<std::int64_t>(shown.y) << FractionBits) + (1 << FractionBits) / 2;
    std::int64_t row0 = sign * cross(c1.at, c2.at, centreX, centreY);
    std::int64_t row1 = sign * cross(c2.at, c0.at, centreX, centreY);
    std::int64_t row2 = sign * cross(c0.at, c1.at, centreX, centreY);
    const std::int64_t bias0 = topLeft(c1.at, c2.at, clockwise) ? 0 : -1;
    const std::int64_t bias1 = topLeft(c2.at, c0.at, clockwise) ? 0 : -1;
    const std::int64_t bias2 = topLeft(c0.at, c1.at, clockwise) ? 0 : -1;

    const bool tintColour = c0.color.r != 255 || c1.color.r != 255 || c2.color.r != 255 || c0.color.g != 255 ||
                            c1.color.g != 255 || c2.color.g != 255 || c0.color.b != 255 || c1.color.b != 255 ||
                            c2.color.b != 255;
    const bool tintAlpha = c0.color.a != 255 || c1.color.a != 255 || c2.color.a != 255;
    // Texel and colour: (w0 * p0 + w1 * p1 + w2 * p2) / area, with w2 = area - w0 - w1.
    const auto numerator = [&](std::int64_t w0, std::int64_t w1, int p0, int p1, int p2) {
        return w0 * (p0 - p2) + w1 * (p1 - p2) + static_cast<std::int64_t>(p2) * area;
    };
    const auto colourNumerator = [&](std::int64_t w0, std::int64_t w1, std::int64_t w2, int p0, int p1, int p2) {
        return w0 * p0 + w1 * p1 + w2 * p2;
    };

    // How the texel and colour change a pixel to the right.
    const FloorDivisor byArea(area);
    const FloorDivisor byStep0(std::max<std::int64_t>(1, stepX0 < 0 ? -stepX0 : stepX0));
    const FloorDivisor byStep1(std::max<std::int64_t>(1, stepX1 < 0 ? -stepX1 : stepX1));
    const FloorDivisor byStep2(std::max<std::int64_t>(1, stepX2 < 0 ? -stepX2 : stepX2));
    Quotient u(stepX0 * (c0.texel.x - c2.texel.x) + stepX1 * (c1.texel.x - c2.texel.x), byArea);
    Quotient v(stepX0 * (c0.texel.y - c2.texel.y) + stepX1 * (c1.texel.y - c2.texel.y), byArea);
    // (w0 + w1 + w2) * c / area is c: a channel the corners share needs no interpolating.
    const auto channel = [&](std::uint8_t p0, std::uint8_t p1, std::uint8_t p2) {
        return p0 == p1 && p1 == p2 ? Quotient::shared(p0, byArea)
                                    : Quotient(stepX0 * p0 + stepX1 * p1 + stepX2 * p2, byArea);
    };
    Quotient r = channel(c0.color.r, c1.color.r, c2.color.r);
    Quotient g = channel(c0.color.g, c1.color.g, c2.color.g);
    Quotient b = channel(c0.color.b, c1.color.b, c2.color.b);
    Quotient a = channel(c0.color.a, c1.color.a, c2.color.a);
    for (int y = 0; y < shown.h; ++y, row0 += stepY0, row1 += stepY1, row2 += stepY2) {
        // The row's pixels inside all three edges: each edge keeps a run of the row.
        std::int64_t first = 0, end = shown.w;
        keepInside(row0 + bias0, stepX0, byStep0, first, end);
        keepInside(row1 + bias1, stepX1, byStep1, first, end);
        keepInside(row2 + bias2, stepX2, byStep2, first, end);
        if (first >= end)
            continue;
        const std::int64_t w0 = row0 + first * stepX0, w1 = row1 + first * stepX1, w2 = row2 + first * stepX2;
        u.start(numerator(w0, w1, c0.texel.x, c1.texel.x, c2.texel.x));
        v.start(numerator(w0, w1, c0.texel.y, c1.texel.y, c2.texel.y));
        {
            r.start(colourNumerator(w0, w1, w2, c0.color.r, c1.color.r, c2.color.r));
            g.start(colourNumerator(w0, w1, w2, c0.color.g, c1.color.g, c2.color.g));
            b.start(colourNumerator(w0, w1, w2, c0.color.b, c1.color.b, c2.color.b));
            a.start(colourNumerator(w0, w1, w2, c0.color.a, c1.color.a, c2.color.a));
        }
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                     static_cast<std::size_t>(shown.y + y) * target->pitch) + shown.x;
        for (std::int64_t x = first; x < end; ++x) {
            const std::int64_t tx = u.value(), ty = v.value();
            // A texel past the texture (SDL would read outside it) is skipped.
            if (tx >= 0 && ty >= 0 && tx < texture.width && ty < texture.height) {
                const std::uint32_t texel = texture.pixels[static_cast<std::size_t>(ty) * texture.width + tx];
                const auto mr = static_cast<std::uint32_t>(r.value()), mg = static_cast<std::uint32_t>(g.value());
                const auto mb = static_cast<std::uint32_t>(b.value()), ma = static_cast<std::uint32_t>(a.value());
                out[x] = shade(texel, out[x], mr, mg, mb, ma, tintColour, tintAlpha, blend);
            }
            u.next();
            v.next();
            r.next();
            g.next();
            b.next();
            a.next();
        }
    }
}

} // namespace

void TexturedTriangles::draw(SDL_Surface* target, const SDL_Rect& clip, const ScaledPictures::Picture& texture,
                             const RenderVertex* vertices, int count, Blend blend)
{
    if (target == nullptr || target->format->format != SDL_PIXELFORMAT_ARGB8888 || texture.width <= 0 ||
        texture.height <= 0)
        return;
    SDL_Rect inside;
    const SDL_Rect whole{0, 0, target->w, target->h};
    if (SDL_IntersectRect(&clip, &whole, &inside) == SDL_FALSE)
        return;
    // Corners as SDL takes them: texels and pixels rounded toward zero, positions in half pixels.
    const auto corner = [&](const RenderVertex& vertex) {
        Corner c;
        c.texel = Point{static_cast<int>(vertex.u * static_cast<float>(texture.width)),
                        static_cast<int>(vertex.v * static_cast<float>(texture.height))};
        c.at = Point{static_cast<int>(vertex.x) * (1 << FractionBits), static_cast<int>(vertex.y) * (1 << FractionBits)};
        c.color = RenderColor{vertex.r, vertex.g, vertex.b, vertex.a};
        return c;
    };
    for (int i = 0; i + 2 < count; i += 3)
        drawTriangle(target, inside, texture, corner(vertices[i]), corner(vertices[i + 1]), corner(vertices[i + 2]),
                     blend);
}

} // namespace engine
