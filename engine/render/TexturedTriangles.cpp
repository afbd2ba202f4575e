#include "engine/render/TexturedTriangles.h"

#include "engine/render/PixelArithmetic.h"

#include <SDL.h>

#include <algorithm>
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

std::int64_t floorDivide(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A quotient of a numerator that grows by a fixed step, by a fixed positive divisor, kept
// exact (rounded down) from step to step without dividing.
class Quotient {
public:
    void start(std::int64_t numerator, std::int64_t step, std::int64_t divisor)
    {
        _divisor = divisor;
        _value = floorDivide(numerator, divisor);
        _rest = numerator - _value * divisor;
        _valueStep = floorDivide(step, divisor);
        _restStep = step - _valueStep * divisor;
    }
    std::int64_t value() const { return _value; }
    void next()
    {
        _value += _valueStep;
        _rest += _restStep;
        if (_rest >= _divisor) {
            _rest -= _divisor;
            ++_value;
        }
    }

private:
    std::int64_t _divisor = 1, _value = 0, _rest = 0, _valueStep = 0, _restStep = 0;
};

bool sameColour(RenderColor a, RenderColor b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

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

    const bool uniform = sameColour(c0.color, c1.color) && sameColour(c1.color, c2.color);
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

    for (int y = 0; y < shown.h; ++y, row0 += stepY0, row1 += stepY1, row2 += stepY2) {
        std::int64_t w0 = row0, w1 = row1, w2 = row2;
        Quotient u, v, r, g, b, a;
        u.start(numerator(w0, w1, c0.texel.x, c1.texel.x, c2.texel.x),
                stepX0 * (c0.texel.x - c2.texel.x) + stepX1 * (c1.texel.x - c2.texel.x), area);
        v.start(numerator(w0, w1, c0.texel.y, c1.texel.y, c2.texel.y),
                stepX0 * (c0.texel.y - c2.texel.y) + stepX1 * (c1.texel.y - c2.texel.y), area);
        if (!uniform) {
            r.start(colourNumerator(w0, w1, w2, c0.color.r, c1.color.r, c2.color.r),
                    stepX0 * c0.color.r + stepX1 * c1.color.r + stepX2 * c2.color.r, area);
            g.start(colourNumerator(w0, w1, w2, c0.color.g, c1.color.g, c2.color.g),
                    stepX0 * c0.color.g + stepX1 * c1.color.g + stepX2 * c2.color.g, area);
            b.start(colourNumerator(w0, w1, w2, c0.color.b, c1.color.b, c2.color.b),
                    stepX0 * c0.color.b + stepX1 * c1.color.b + stepX2 * c2.color.b, area);
            a.start(colourNumerator(w0, w1, w2, c0.color.a, c1.color.a, c2.color.a),
                    stepX0 * c0.color.a + stepX1 * c1.color.a + stepX2 * c2.color.a, area);
        }
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                     static_cast<std::size_t>(shown.y + y) * target->pitch) + shown.x;
        for (int x = 0; x < shown.w; ++x, w0 += stepX0, w1 += stepX1, w2 += stepX2) {
            if (w0 + bias0 >= 0 && w1 + bias1 >= 0 && w2 + bias2 >= 0) {
                const std::int64_t tx = u.value(), ty = v.value();
                if (tx < 0 || ty < 0 || tx >= texture.width || ty >= texture.height)
                    continue; // past the texture: SDL would read outside it
                const std::uint32_t texel = texture.pixels[static_cast<std::size_t>(ty) * texture.width + tx];
                std::uint32_t sa = texel >> 24, sr = (texel >> 16) & 0xFFu, sg = (texel >> 8) & 0xFFu,
                              sb = texel & 0xFFu;
                const std::uint32_t mr = uniform ? c0.color.r : static_cast<std::uint32_t>(r.value());
                const std::uint32_t mg = uniform ? c0.color.g : static_cast<std::uint32_t>(g.value());
                const std::uint32_t mb = uniform ? c0.color.b : static_cast<std::uint32_t>(b.value());
                const std::uint32_t ma = uniform ? c0.color.a : static_cast<std::uint32_t>(a.value());
                if (tintColour) {
                    sr = divide255(sr * mr);
                    sg = divide255(sg * mg);
                    sb = divide255(sb * mb);
                }
                if (tintAlpha)
                    sa = divide255(sa * ma);
                const std::uint32_t pixel = out[x];
                if (blend == TexturedTriangles::Blend::None) {
                    out[x] = sa << 24 | sr << 16 | sg << 8 | sb;
                } else {
                    if (sa < 255) {
                        sr = divide255(sr * sa);
                        sg = divide255(sg * sa);
                        sb = divide255(sb * sa);
                    }
                    out[x] = PixelArithmetic::put(pixel, sr, sg, sb, sa, blend == TexturedTriangles::Blend::Additive);
                }
            }
            u.next();
            v.next();
            if (!uniform) {
                r.next();
                g.next();
                b.next();
                a.next();
            }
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
