#pragma once
// An RGBA picture drawn in game units: points, origin bottom-left, y up. The pixel size is
// the point size times the resolution's scale (2 for ipadhd, 1 for ipad), so one drawing
// serves both resolution folders.

#include "assets/generator/Colour.h"
#include "assets/generator/Geometry.h"

#include <SDL2/SDL.h>

#include <functional>
#include <string>

namespace assetgen {

// A shape as a signed distance in points (negative inside) over a bounding box.
struct Shape {
    Bounds bounds;
    std::function<double(Point)> distance;

    static Shape circle(Point centre, double radius);
    static Shape ring(Point centre, double radius, double thickness);
    static Shape roundRect(double x0, double y0, double x1, double y1, double radius);
    static Shape polygon(const Polygon& points);
    // The band of the given width along another shape's boundary.
    static Shape outline(const Shape& shape, double width);
    static Shape difference(const Shape& shape, const Shape& hole);
};

class Canvas {
public:
    Canvas(double widthPoints, double heightPoints, double scale);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    double width() const { return width_; }
    double height() const { return height_; }
    double scale() const { return scale_; }
    int pixelWidth() const { return surface_->w; }
    int pixelHeight() const { return surface_->h; }
    SDL_Surface* surface() const { return surface_; }

    void fill(Colour colour);
    void fillRect(double x0, double y0, double x1, double y1, Colour colour);
    // Anti-aliased fill of a shape, blended over what is there.
    void fillShape(const Shape& shape, Colour colour);
    // A disc whose alpha falls off from the centre to the rim (tintable glows and brushes).
    void softDisc(Point centre, double radius, Colour colour);
    // Paints a pre-rendered RGBA surface with its top-left corner at (x, yTop), in points;
    // blended over the picture, or copied as it is (for packing separate pictures).
    void blit(SDL_Surface* source, double x, double yTop, bool blend = true);

    // Writes PNG, or JPEG when the name ends in .jpg; throws on failure.
    void save(const std::string& path) const;
    // The picture as PNG bytes (for textures embedded in particle files).
    std::string pngBytes() const;

private:
    void blendPixel(int px, int py, Colour colour, double coverage);

    double width_;
    double height_;
    double scale_;
    SDL_Surface* surface_;
};

}  // namespace assetgen
