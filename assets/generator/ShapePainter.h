#pragma once
// Paints one stand-in picture: a shape in the manifest's colour with a short label, drawn
// the way up the game expects (cars and people face +y, the guidance arrow points down,
// the gauge pin points up, the hand is a right hand).

#include "assets/generator/Canvas.h"
#include "assets/generator/TextRenderer.h"

#include <string>

namespace assetgen {

struct PictureRecipe {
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
    void paint(Canvas& canvas, const PictureRecipe& recipe);

private:
    void panel(Canvas& canvas, const PictureRecipe& recipe, bool square);
    void disc(Canvas& canvas, const PictureRecipe& recipe);
    void ring(Canvas& canvas, const PictureRecipe& recipe);
    void arrow(Canvas& canvas, const PictureRecipe& recipe);
    void bar(Canvas& canvas, const PictureRecipe& recipe);
    void car(Canvas& canvas, const PictureRecipe& recipe);
    void plane(Canvas& canvas, const PictureRecipe& recipe);
    void person(Canvas& canvas, const PictureRecipe& recipe);
    void character(Canvas& canvas, const PictureRecipe& recipe);
    void hand(Canvas& canvas, const PictureRecipe& recipe);
    void gauge(Canvas& canvas, const PictureRecipe& recipe);
    void pin(Canvas& canvas, const PictureRecipe& recipe);
    void star(Canvas& canvas, const PictureRecipe& recipe);
    void tick(Canvas& canvas, const PictureRecipe& recipe, bool cross);
    void crack(Canvas& canvas, const PictureRecipe& recipe);
    void sunburst(Canvas& canvas, const PictureRecipe& recipe);
    void trophy(Canvas& canvas, const PictureRecipe& recipe);
    void trafficLight(Canvas& canvas, const PictureRecipe& recipe);
    void can(Canvas& canvas, const PictureRecipe& recipe);
    void wheel(Canvas& canvas, const PictureRecipe& recipe);
    void tvFrame(Canvas& canvas, const PictureRecipe& recipe);
    void label(Canvas& canvas, const PictureRecipe& recipe, Bounds box, Colour background, double maxHeight);

    TextRenderer& text_;
};

}  // namespace assetgen
