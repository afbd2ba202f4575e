/*
 * Draws antialiased shapes, soft discs and copied pictures into an RGBA surface and writes it out
 * as PNG or JPEG. Callers work in points with y pointing up from the bottom edge; each drawing
 * method multiplies by scale_ and flips y, since surface rows run downwards. A Shape pairs a
 * bounding box with a signed distance function, negative inside, and fillShape turns that distance
 * into pixel coverage. Partly covered or translucent pixels end in blendPixel, which expects
 * positions already clipped to the surface.
 */
#include "assets/generator/Canvas.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

Bounds grow(Bounds b, double margin)
{
    return {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}

}  // namespace

Shape Shape::circle(Point centre, double radius)
{
    return {{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}, [=](Point p) {
                return std::hypot(p.x - centre.x, p.y - centre.y) - radius;
            }};
}

// The distance to the centre line is folded by fabs, then reduced by half the thickness. With
// radius 10 and thickness 4 the band runs from 8 to 12, and a point 11 from the centre gives -1.
Shape Shape::ring(Point centre, double radius, double thickness)
{
    const double outer = radius + thickness / 2;
    return {{centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer}, [=](Point p) {
                return std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) - thickness / 2;
            }};
}

// Works on an inner box shrunk by the radius, then takes the radius off again to round the
// corners. For a box of 20 by 10 with radius 2, the half sizes are 8 and 3; the centre gives -3 -
// 2 = -5, its distance to the nearest side.
Shape Shape::roundRect(double x0, double y0, double x1, double y1, double radius)
{
    const double cx = (x0 + x1) / 2;
    const double cy = (y0 + y1) / 2;
    const double hx = (x1 - x0) / 2 - radius;
    const double hy = (y1 - y0) / 2 - radius;
    return {{x0, y0, x1, y1}, [=](Point p) {
                const double qx = std::fabs(p.x - cx) - hx;
                const double qy = std::fabs(p.y - cy) - hy;
                const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
                return outside + std::min(std::max(qx, qy), 0.0) - radius;
            }};
}

// The lambda keeps its own copy of the points, so the shape stays valid after the caller's polygon
// is gone.
Shape Shape::polygon(const Polygon& points)
{
    return {Geometry::bounds(points), [points](Point p) { return Geometry::signedDistance(points, p); }};
}

// The line is centred on the shape's edge, half of it outside, which is why the bounds grow by
// half the width.
Shape Shape::outline(const Shape& shape, double width)
{
    auto inner = shape.distance;
    return {grow(shape.bounds, width / 2), [inner, width](Point p) { return std::fabs(inner(p)) - width / 2; }};
}

// A point is inside when it is inside the shape and outside the hole. Cutting never enlarges a
// shape, so its bounds still fit.
Shape Shape::difference(const Shape& shape, const Shape& hole)
{
    auto a = shape.distance;
    auto b = hole.distance;
    return {shape.bounds, [a, b](Point p) { return std::max(a(p), -b(p)); }};
}

Canvas::Canvas(double widthPoints, double heightPoints, double scale)
    : width_(widthPoints), height_(heightPoints), scale_(scale)
{
    // Sizes round to the nearest pixel, with a minimum of one, so a tiny picture still gets a
    // surface: 10.3 points at scale 2 become 21 pixels.
    const int w = std::max(1, static_cast<int>(std::lround(widthPoints * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(heightPoints * scale)));
    // This format stores the bytes as R, G, B, A on any byte order, which blendPixel relies on
    // when it indexes them.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ == nullptr) {
        throw std::runtime_error(std::string("cannot create a picture: ") + SDL_GetError());
    }
    SDL_FillRect(surface_, nullptr, 0);
}

Canvas::~Canvas()
{
    SDL_FreeSurface(surface_);
}

// Replaces every pixel, alpha included, rather than blending over what is there.
void Canvas::fill(Colour colour)
{
    SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, colour.r, colour.g, colour.b, colour.a));
}

void Canvas::fillRect(double x0, double y0, double x1, double y1, Colour colour)
{
    // Edges snap to whole pixels, so rectangles have no soft border. The top edge y1 gives the
    // first row: at height 100 and scale 2, y from 10 to 30 covers rows 140 up to 180.
    const int px0 = std::clamp(static_cast<int>(std::lround(x0 * scale_)), 0, surface_->w);
    const int px1 = std::clamp(static_cast<int>(std::lround(x1 * scale_)), 0, surface_->w);
    const int py0 = std::clamp(static_cast<int>(std::lround((height_ - y1) * scale_)), 0, surface_->h);
    const int py1 = std::clamp(static_cast<int>(std::lround((height_ - y0) * scale_)), 0, surface_->h);
    if (px1 <= px0 || py1 <= py0) {
        return;
    }
    // An opaque colour hides what lies below, so a plain fill gives the blended result without the
    // work for each pixel.
    if (colour.a == 255) {
        SDL_Rect rect{px0, py0, px1 - px0, py1 - py0};
        SDL_FillRect(surface_, &rect, SDL_MapRGBA(surface_->format, colour.r, colour.g, colour.b, 255));
        return;
    }
    for (int py = py0; py < py1; ++py) {
        for (int px = px0; px < px1; ++px) {
            blendPixel(px, py, colour, 1.0);
        }
    }
}

void Canvas::fillShape(const Shape& shape, Colour colour)
{
    // Distances are true distances (or under-estimates), so one look at a tile's centre
    // tells whether the whole tile lies outside, inside, or needs looking at pixel by pixel.
    constexpr int kTile = 8;
    const double pixel = 1.0 / scale_;
    const double reach = 0.5 + kTile * 0.7072;  // pixels from a tile's centre to its corners, plus the AA edge
    // One spare pixel on each side leaves room for the soft edge, which reaches half a pixel
    // beyond the shape; the result is then clipped to the surface.
    const int px0 = std::max(0, static_cast<int>(std::floor(shape.bounds.x0 * scale_)) - 1);
    const int px1 = std::min(surface_->w, static_cast<int>(std::ceil(shape.bounds.x1 * scale_)) + 1);
    const int py0 = std::max(0, static_cast<int>(std::floor((height_ - shape.bounds.y1) * scale_)) - 1);
    const int py1 = std::min(surface_->h, static_cast<int>(std::ceil((height_ - shape.bounds.y0) * scale_)) + 1);
    for (int ty = py0; ty < py1; ty += kTile) {
        for (int tx = px0; tx < px1; tx += kTile) {
            const int tx1 = std::min(px1, tx + kTile);
            const int ty1 = std::min(py1, ty + kTile);
            // A tile cut short at the border still uses the centre of a full tile. Its pixels all
            // lie within reach of that point, so the test holds for them too.
            const Point centre{(tx + kTile / 2.0) * pixel, height_ - (ty + kTile / 2.0) * pixel};
            const double centreDistance = shape.distance(centre) * scale_;
            if (centreDistance > reach) {
                continue;
            }
            const bool inside = centreDistance < -reach;
            for (int py = ty; py < ty1; ++py) {
                for (int px = tx; px < tx1; ++px) {
                    double coverage = 1.0;
                    if (!inside) {
                        const Point p{(px + 0.5) * pixel, height_ - (py + 0.5) * pixel};
                        // Coverage falls from 1 to 0 across one pixel around the edge: a pixel
                        // centre on the edge gets 0.5, and one a quarter pixel outside gets 0.25.
                        coverage = std::clamp(0.5 - shape.distance(p) * scale_, 0.0, 1.0);
                    }
                    if (coverage > 0) {
                        blendPixel(px, py, colour, coverage);
                    }
                }
            }
        }
    }
}

void Canvas::softDisc(Point centre, double radius, Colour colour)
{
    const Shape disc = Shape::circle(centre, radius);
    const double pixel = 1.0 / scale_;
    const int px0 = std::max(0, static_cast<int>(std::floor(disc.bounds.x0 * scale_)));
    const int px1 = std::min(surface_->w, static_cast<int>(std::ceil(disc.bounds.x1 * scale_)));
    const int py0 = std::max(0, static_cast<int>(std::floor((height_ - disc.bounds.y1) * scale_)));
    const int py1 = std::min(surface_->h, static_cast<int>(std::ceil((height_ - disc.bounds.y0) * scale_)));
    for (int py = py0; py < py1; ++py) {
        for (int px = px0; px < px1; ++px) {
            const Point p{(px + 0.5) * pixel, height_ - (py + 0.5) * pixel};
            const double t = std::hypot(p.x - centre.x, p.y - centre.y) / radius;
            if (t < 1.0) {
                // Strength falls with the square of the distance left to the rim, so halfway out
                // the colour has a quarter of its strength and it fades to nothing without a
                // visible edge.
                blendPixel(px, py, colour, (1.0 - t) * (1.0 - t));
            }
        }
    }
}

// x and yTop place the source's top left corner in points, but its pixels are copied one to one,
// so the source must already be drawn at this canvas's scale. Without blend its alpha overwrites
// the target's. The chosen blend mode stays set on the source afterwards.
void Canvas::blit(SDL_Surface* source, double x, double yTop, bool blend)
{
    SDL_Rect target{static_cast<int>(std::lround(x * scale_)), static_cast<int>(std::lround((height_ - yTop) * scale_)),
                    source->w, source->h};
    SDL_SetSurfaceBlendMode(source, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, nullptr, surface_, &target);
}

// Lays the colour over the pixel with alpha kept separate from the colour values. Opaque red at
// coverage 0.5 over opaque blue gives red 128 and blue 128; over an empty pixel it stays full red
// and only alpha becomes 128.
void Canvas::blendPixel(int px, int py, Colour colour, double coverage)
{
    // Rows are stepped by pitch, in bytes, because a surface row may be longer than its pixels.
    auto* row = static_cast<std::uint8_t*>(surface_->pixels) + py * surface_->pitch;
    std::uint8_t* pixel = row + px * 4;
    const double sa = colour.a / 255.0 * coverage;
    const double da = pixel[3] / 255.0;
    const double oa = sa + da * (1.0 - sa);
    // Nothing visible above or below; returning here also avoids dividing by zero.
    if (oa <= 0) {
        return;
    }
    const std::uint8_t source[3] = {colour.r, colour.g, colour.b};
    for (int i = 0; i < 3; ++i) {
        const double value = (source[i] * sa + pixel[i] * da * (1.0 - sa)) / oa;
        // Adding 0.5 before the cut to an integer rounds to nearest, and the clamp keeps the sum
        // at 255.5 at most, which still fits a byte.
        pixel[i] = static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0) + 0.5);
    }
    pixel[3] = static_cast<std::uint8_t>(std::clamp(oa * 255.0, 0.0, 255.0) + 0.5);
}

void Canvas::save(const std::string& path) const
{
    // The match is case-sensitive, and any name not ending in ".jpg" is written as PNG. JPEG has
    // no alpha channel, so transparency is lost there.
    const int result = endsWith(path, ".jpg") ? IMG_SaveJPG(surface_, path.c_str(), 90)
                                              : IMG_SavePNG(surface_, path.c_str());
    if (result != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}

std::string Canvas::pngBytes() const
{
    // Raw RGBA plus headroom bounds any PNG of this picture.
    std::vector<char> buffer(static_cast<std::size_t>(surface_->w) * surface_->h * 4 + 4096);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 leaves the stream open after encoding, because its position is still needed to learn
    // the size; both paths then close it here.
    if (stream == nullptr || IMG_SavePNG_RW(surface_, stream, 0) != 0) {
        if (stream != nullptr) {
            SDL_RWclose(stream);
        }
        throw std::runtime_error(std::string("cannot encode a PNG: ") + IMG_GetError());
    }
    // The write position after encoding is the PNG's length, and only that much of the buffer is
    // returned.
    const auto size = static_cast<std::size_t>(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return std::string(buffer.data(), size);
}

}  // namespace assetgen
