#pragma once
// Paints one stand-in picture: a shape in the manifest's colour with a short label, drawn
// the way up the game expects (cars and people face +y, the guidance arrow points down,
// the gauge pin points up, the hand is a right hand).

#include "assets/generator/Canvas.h"
#include "assets/generator/TextRenderer.h"

#include <string>

namespace assetgen {

struct PictureSpec {
    std::string shape;
    Colour colour;
    std::string label;
    std::string direction;  // arrows and leaning characters
    std::string lit;        // traffic lights: "red", "orange" or "green"
    int step = 0;           // walking frames of people: 0 standing, 1 and 2 a foot forward
};

class ShapePainter {
public:
    explicit ShapePainter(TextRenderer& text) : text_(text) {}

    // Throws on an unknown shape name, so a manifest typo fails the build.
    void paint(Canvas& canvas, const PictureSpec& spec);

private:
    void panel(Canvas& canvas, const PictureSpec& spec, bool square);
    void disc(Canvas& canvas, const PictureSpec& spec);
    void ring(Canvas& canvas, const PictureSpec& spec);
    void arrow(Canvas& canvas, const PictureSpec& spec);
    void bar(Canvas& canvas, const PictureSpec& spec);
    void car(Canvas& canvas, const PictureSpec& spec);
    void plane(Canvas& canvas, const PictureSpec& spec);
    void person(Canvas& canvas, const PictureSpec& spec);
    void character(Canvas& canvas, const PictureSpec& spec);
    void hand(Canvas& canvas, const PictureSpec& spec);
    void gauge(Canvas& canvas, const PictureSpec& spec);
    void pin(Canvas& canvas, const PictureSpec& spec);
    void star(Canvas& canvas, const PictureSpec& spec);
    void tick(Canvas& canvas, const PictureSpec& spec, bool cross);
    void crack(Canvas& canvas, const PictureSpec& spec);
    void sunburst(Canvas& canvas, const PictureSpec& spec);
    void trophy(Canvas& canvas, const PictureSpec& spec);
    void trafficLight(Canvas& canvas, const PictureSpec& spec);
    void can(Canvas& canvas, const PictureSpec& spec);
    void wheel(Canvas& canvas, const PictureSpec& spec);
    void tvFrame(Canvas& canvas, const PictureSpec& spec);
    void label(Canvas& canvas, const PictureSpec& spec, Bounds box, Colour background, double maxHeight);

    TextRenderer& text_;
};

}  // namespace assetgen
