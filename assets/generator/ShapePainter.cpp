/*
 * Paints a placeholder picture from a recipe, choosing the drawing by the recipe's shape name.
 * Coordinates start at the canvas's bottom left with y upward, and measures are mainly fractions
 * of the canvas size, so a drawing adapts to its canvas. Later fills cover earlier ones, so the
 * order of calls inside a method is its layering. Control enters through paint, goes to one method
 * per shape or pair of shapes, and several of these end by placing the recipe's label on the
 * finished drawing.
 */
#include "assets/generator/ShapePainter.h"

#include "assets/generator/VehicleShapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A thick line with round ends.
Shape segment(Point a, Point b, double thickness)
{
    // The shape is a distance function that is negative inside and zero on the edge. For a line
    // from (0, 0) to (10, 0) of thickness 4, the point (12, 0) is 2 from the nearest end, less the
    // radius 2, so it lies on the edge.
    const double r = thickness / 2;
    // The box grows by the radius on all sides; without that the round ends would be cut off.
    const Bounds box{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
    // Captured by value, because the shape is evaluated after this function has returned.
    return {box, [=](Point p) {
                const double dx = b.x - a.x;
                const double dy = b.y - a.y;
                // Position of the nearest point along the line, 0 at a and 1 at b. Clamping it is
                // what makes the ends round. The two points must differ, since the squared length
                // is the divisor.
                const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy) - r;
            }};
}

// Positive degrees turn clockwise with y upward: (0, 1) turned by 90 about the origin becomes (1,
// 0).
Polygon rotateAbout(const Polygon& polygon, Point centre, double degrees)
{
    const double radians = degrees * kPi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    Polygon result;
    for (const Point& p : polygon) {
        const double x = p.x - centre.x;
        const double y = p.y - centre.y;
        result.push_back({centre.x + x * c + y * s, centre.y - x * s + y * c});
    }
    return result;
}

// Border thickness: 6 % of the shorter side but at least 1, so 100 x 50 gives 3 and 10 x 10 gives
// 1 rather than 0.6.
double edge(const Canvas& canvas)
{
    return std::max(1.0, std::min(canvas.width(), canvas.height()) * 0.06);
}

}  // namespace

// Names are compared exactly, including case. Panel and rect share one method, as do tick and
// cross, with a flag telling them apart.
void ShapePainter::paint(Canvas& canvas, const PictureRecipe& recipe)
{
    const std::string& s = recipe.shape;
    if (s == "panel") {
        panel(canvas, recipe, false);
    } else if (s == "rect") {
        panel(canvas, recipe, true);
    } else if (s == "disc") {
        disc(canvas, recipe);
    } else if (s == "softDisc") {
        canvas.softDisc({canvas.width() / 2, canvas.height() / 2}, std::min(canvas.width(), canvas.height()) / 2,
                        recipe.colour);
    } else if (s == "ring") {
        ring(canvas, recipe);
    } else if (s == "arrow") {
        arrow(canvas, recipe);
    } else if (s == "bar") {
        bar(canvas, recipe);
    } else if (s == "car") {
        car(canvas, recipe);
    } else if (s == "plane") {
        plane(canvas, recipe);
    } else if (s == "person") {
        person(canvas, recipe);
    } else if (s == "character") {
        character(canvas, recipe);
    } else if (s == "hand") {
        hand(canvas, recipe);
    } else if (s == "gauge") {
        gauge(canvas, recipe);
    } else if (s == "pin") {
        pin(canvas, recipe);
    } else if (s == "star") {
        star(canvas, recipe);
    } else if (s == "tick") {
        tick(canvas, recipe, false);
    } else if (s == "cross") {
        tick(canvas, recipe, true);
    } else if (s == "crack") {
        crack(canvas, recipe);
    } else if (s == "sunburst") {
        sunburst(canvas, recipe);
    } else if (s == "trophy") {
        trophy(canvas, recipe);
    } else if (s == "trafficLight") {
        trafficLight(canvas, recipe);
    } else if (s == "can") {
        can(canvas, recipe);
    } else if (s == "wheel") {
        wheel(canvas, recipe);
    } else if (s == "tvFrame") {
        tvFrame(canvas, recipe);
    } else if (s == "normalMap") {
        // A flat normal map: every normal faces the viewer, so lighting leaves the art as drawn.
        canvas.fill(Colour::rgba(128, 128, 255));
    } else {
        // An unknown name stops the run, so a misspelt shape in a manifest does not pass as an
        // empty picture.
        throw std::runtime_error("unknown stand-in shape \"" + s + "\"");
    }
}

// The text colour is derived from the background passed in, so callers give the colour that lies
// under the text, which need not be the recipe's.
void ShapePainter::label(Canvas& canvas, const PictureRecipe& recipe, Bounds box, Colour background, double maxHeight)
{
    text_.label(canvas, recipe.label, box, background.contrasting(), maxHeight);
}

void ShapePainter::panel(Canvas& canvas, const PictureRecipe& recipe, bool square)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const double border = edge(canvas);
    if (square) {
        // The square form fills the canvas to its very edges, while the rounded one below stays
        // half a unit inside.
        canvas.fill(recipe.colour);
        canvas.fillShape(Shape::outline(Shape::roundRect(0, 0, w, h, 0.01), border * 0.5), recipe.colour.darker(0.35));
    } else {
        const double radius = std::min(w, h) * 0.22;
        const Shape body = Shape::roundRect(0.5, 0.5, w - 0.5, h - 0.5, radius);
        canvas.fillShape(body, recipe.colour);
        // The path lies half a border further in than the body, so a stroke centred on it stays
        // within the body: with border 6 it runs from 0.5 to 6.5. The corner radius shrinks by the
        // same amount to stay parallel, and the minimum keeps it positive on a tiny canvas.
        canvas.fillShape(Shape::outline(Shape::roundRect(border / 2 + 0.5, border / 2 + 0.5, w - border / 2 - 0.5,
                                                         h - border / 2 - 0.5, std::max(0.5, radius - border / 2)),
                                        border),
                         recipe.colour.darker(0.35));
    }
    label(canvas, recipe, {w * 0.1, h * 0.1, w * 0.9, h * 0.9}, recipe.colour, square ? 40 : 24);
}

void ShapePainter::disc(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const Point centre{w / 2, h / 2};
    const double radius = std::min(w, h) / 2 - 0.5;
    canvas.fillShape(Shape::circle(centre, radius), recipe.colour);
    // The ring's radius is the middle of its band, so half the border comes off to make its outer
    // edge meet the disc's.
    canvas.fillShape(Shape::ring(centre, radius - edge(canvas) / 2, edge(canvas)), recipe.colour.darker(0.35));
    // 0.7 is just below 1 / sqrt(2), about 0.707, so the corners of the square label box still lie
    // inside the disc.
    const double inner = radius * 0.7;
    label(canvas, recipe, {centre.x - inner, centre.y - inner, centre.x + inner, centre.y + inner}, recipe.colour, 24);
}

void ShapePainter::ring(Canvas& canvas, const PictureRecipe& recipe)
{
    const double size = std::min(canvas.width(), canvas.height());
    const double thickness = size * 0.18;
    // The radius is the middle of the band. A size of 100 gives thickness 18 and radius 50 - 9 -
    // 0.5 = 40.5, so the band runs from 31.5 to 49.5.
    canvas.fillShape(Shape::ring({canvas.width() / 2, canvas.height() / 2}, size / 2 - thickness / 2 - 0.5, thickness),
                     recipe.colour);
}

void ShapePainter::arrow(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    // The arrow is built upright and turned afterwards, so its length has to come from the side it
    // will finally lie along: on a 100 x 40 canvas a right arrow is 100 long and 40 across.
    const bool sideways = recipe.direction == "left" || recipe.direction == "right";
    const double across = sideways ? h : w;
    const double along = sideways ? w : h;
    const double head = along * 0.45;
    // Pointing up, centred on the origin; then turned to its direction.
    const Polygon up{{-across / 4, -along / 2}, {across / 4, -along / 2}, {across / 4, along / 2 - head},
                     {across / 2 - 0.5, along / 2 - head}, {0, along / 2 - 0.5}, {-across / 2 + 0.5, along / 2 - head},
                     {-across / 4, along / 2 - head}};
    // Degrees are clockwise, as rotateAbout takes them. An empty direction counts as up; other
    // unknown words throw.
    double degrees = 0;
    if (recipe.direction == "down") {
        degrees = 180;
    } else if (recipe.direction == "right") {
        degrees = 90;
    } else if (recipe.direction == "left") {
        degrees = -90;
    } else if (recipe.direction != "up" && !recipe.direction.empty()) {
        throw std::runtime_error("unknown arrow direction \"" + recipe.direction + "\"");
    }
    // Turned about the origin first and only then moved to the canvas's centre, so the arrow stays
    // centred in each direction.
    const Polygon turned = Geometry::translated(rotateAbout(up, {0, 0}, degrees), w / 2, h / 2);
    canvas.fillShape(Shape::polygon(turned), recipe.colour);
    canvas.fillShape(Shape::outline(Shape::polygon(turned), edge(canvas) * 0.6), recipe.colour.darker(0.4));
    label(canvas, recipe, {w * 0.2, h * 0.2, w * 0.8, h * 0.8}, recipe.colour.darker(0.4), 16);
}

void ShapePainter::bar(Canvas& canvas, const PictureRecipe& recipe)
{
    // A chequered line across the course; the game rotates and stretches it.
    const double w = canvas.width();
    const double h = canvas.height();
    canvas.fill(recipe.colour);
    // Two cells make up a row. A 20 x 35 canvas has cells of 10 and four rows, the last cut off at
    // 35.
    const double cell = w / 2;
    const Colour dark = Colour::rgba(20, 20, 20);
    for (int row = 0; row * cell < h; ++row) {
        // The dark cell changes sides from row to row; the light cells are the fill showing
        // through.
        const double x0 = (row % 2 == 0) ? 0 : cell;
        canvas.fillRect(x0, row * cell, x0 + cell, std::min(h, (row + 1) * cell), dark);
    }
}

void ShapePainter::car(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    // The first polygon serves as the whole body. It is centred on the origin, hence the shift by
    // half the canvas size, which the windows below need as well.
    const Polygon body = Geometry::translated(VehicleShapes::car(w, h).front(), w / 2, h / 2);
    canvas.fillShape(Shape::polygon(body), recipe.colour);
    canvas.fillShape(Shape::outline(Shape::polygon(body), 1.5), recipe.colour.darker(0.45));
    const Colour glass = Colour::rgba(40, 50, 70);
    // Windscreen toward the front (top), rear window toward the back.
    canvas.fillShape(Shape::polygon(Geometry::translated(
                         {{-0.38 * w, 0.10 * h}, {0.38 * w, 0.10 * h}, {0.30 * w, 0.25 * h}, {-0.30 * w, 0.25 * h}},
                         w / 2, h / 2)),
                     glass);
    canvas.fillShape(Shape::polygon(Geometry::translated(
                         {{-0.32 * w, -0.36 * h}, {0.32 * w, -0.36 * h}, {0.36 * w, -0.27 * h}, {-0.36 * w, -0.27 * h}},
                         w / 2, h / 2)),
                     glass);
    // The side factor mirrors each lamp about the middle: at width 40 the front lamps sit at x 8.8
    // and 31.2. Yellow marks the front, at the top, and red the back.
    for (double side : {-1.0, 1.0}) {
        canvas.fillShape(Shape::circle({w / 2 + side * 0.28 * w, h / 2 + 0.45 * h}, 0.09 * w), Colour::rgba(255, 230, 40));
        canvas.fillShape(Shape::circle({w / 2 + side * 0.30 * w, h / 2 - 0.47 * h}, 0.07 * w), Colour::rgba(200, 20, 20));
    }
    // This box fits between the rear window, which ends at 23 % of the height, and the windscreen,
    // which starts at 60 %.
    label(canvas, recipe, {w * 0.15, h * 0.35, w * 0.85, h * 0.58}, recipe.colour, 14);
}

void ShapePainter::plane(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    // Each part is filled and outlined before the next, so where parts overlap the later one
    // covers the outline of the earlier.
    for (const Polygon& part : VehicleShapes::plane(w, h)) {
        const Polygon placed = Geometry::translated(part, w / 2, h / 2);
        canvas.fillShape(Shape::polygon(placed), recipe.colour);
        canvas.fillShape(Shape::outline(Shape::polygon(placed), 1.2), recipe.colour.darker(0.45));
    }
    canvas.fillShape(Shape::circle({w / 2, h - h * 0.08}, w * 0.06), Colour::rgba(40, 50, 70));
    label(canvas, recipe, {w * 0.1, h * 0.55, w * 0.9, h * 0.72}, recipe.colour, 12);
}

void ShapePainter::person(Canvas& canvas, const PictureRecipe& recipe)
{
    // Seen from above, facing up; walking frames put one foot ahead.
    const double w = canvas.width();
    const double h = canvas.height();
    const Point c{w / 2, h / 2};
    const Colour skin = Colour::rgba(240, 200, 160);
    const double forward = h * 0.16;
    // Step 1 puts the left foot ahead, step 2 the right, and other values leave both level. At
    // height 50 a foot moves 8 units.
    const double leftFoot = recipe.step == 1 ? forward : (recipe.step == 2 ? -forward : 0);
    for (double side : {-1.0, 1.0}) {
        // The right foot takes the opposite offset, so one goes forward as the other goes back.
        const double offset = side < 0 ? leftFoot : -leftFoot;
        // Feet come first so that the shoulders and the head, drawn later, cover them.
        canvas.fillShape(Shape::circle({c.x + side * w * 0.14, c.y + offset}, w * 0.09), Colour::rgba(40, 40, 40));
    }
    canvas.fillShape(Shape::roundRect(c.x - w * 0.40, c.y - h * 0.14, c.x + w * 0.40, c.y + h * 0.14, h * 0.12),
                     recipe.colour);
    canvas.fillShape(Shape::outline(Shape::roundRect(c.x - w * 0.40, c.y - h * 0.14, c.x + w * 0.40, c.y + h * 0.14,
                                                     h * 0.12),
                                    1.0),
                     recipe.colour.darker(0.4));
    canvas.fillShape(Shape::circle({c.x, c.y + h * 0.02}, w * 0.17), skin);
    // The small darker circle ahead of the head shows which way the figure faces.
    canvas.fillShape(Shape::circle({c.x, c.y + h * 0.21}, w * 0.05), skin.darker(0.3));
    // The text sits behind the shoulders rather than on them, so white is passed as its background
    // instead of the recipe's colour.
    label(canvas, recipe, {c.x - w * 0.4, c.y - h * 0.45, c.x + w * 0.4, c.y - h * 0.2}, Colour::rgba(255, 255, 255), 8);
}

void ShapePainter::character(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    // Only "right" shifts the head; other directions leave it in the middle. Eyes and mouth use
    // the same shift, so a new feature of the face needs it too.
    const double lean = recipe.direction == "right" ? w * 0.14 : 0;
    canvas.fillShape(Shape::roundRect(w * 0.2, h * 0.02, w * 0.8, h * 0.62, w * 0.25), recipe.colour);
    canvas.fillShape(Shape::circle({w / 2 + lean, h * 0.76}, w * 0.22), recipe.colour.lighter(0.3));
    for (double side : {-1.0, 1.0}) {
        canvas.fillShape(Shape::circle({w / 2 + lean + side * w * 0.08, h * 0.79}, w * 0.03), Colour::rgba(20, 20, 20));
    }
    canvas.fillShape(Shape::outline(Shape::circle({w / 2 + lean, h * 0.72}, w * 0.1), 1.0), Colour::rgba(20, 20, 20));
    label(canvas, recipe, {w * 0.22, h * 0.1, w * 0.78, h * 0.5}, recipe.colour, 14);
}

void ShapePainter::hand(Canvas& canvas, const PictureRecipe& recipe)
{
    // A right hand seen from its back, index finger up: the thumb is on the left.
    const double w = canvas.width();
    const double h = canvas.height();
    const Colour outlineColour = recipe.colour.darker(0.4);
    const Shape palm = Shape::roundRect(w * 0.22, h * 0.02, w * 0.88, h * 0.55, w * 0.16);
    const Shape finger = Shape::roundRect(w * 0.42, h * 0.45, w * 0.64, h * 0.98, w * 0.1);
    const Shape thumb = segment({w * 0.3, h * 0.25}, {w * 0.08, h * 0.5}, w * 0.17);
    // Order is layering: the palm hides the root of the thumb, and the finger comes last so its
    // outline stays visible where it overlaps the palm, between 45 % and 55 % of the height.
    for (const Shape* part : {&thumb, &palm, &finger}) {
        canvas.fillShape(*part, recipe.colour);
        canvas.fillShape(Shape::outline(*part, 1.0), outlineColour);
    }
    label(canvas, recipe, {w * 0.3, h * 0.08, w * 0.8, h * 0.4}, recipe.colour, 14);
}

void ShapePainter::gauge(Canvas& canvas, const PictureRecipe& recipe)
{
    // A half dial pivoting at (width / 2, 10), where the game puts the pin.
    const double w = canvas.width();
    const double h = canvas.height();
    const Point pivot{w / 2, 10};
    // The largest radius that fits both half the width and the height above the pivot, less a
    // margin of 1: 200 x 100 gives min(100, 90) - 1 = 89.
    const double radius = std::min(w / 2, h - 10) - 1;
    Polygon half;
    // 33 points run from the right end over the top to the left end. The two corners added after
    // the loop close the base 9 units below the pivot, so their left-then-right order matters.
    for (int i = 0; i <= 32; ++i) {
        const double angle = kPi * i / 32;
        half.push_back({pivot.x + radius * std::cos(angle), pivot.y + radius * std::sin(angle)});
    }
    half.push_back({pivot.x - radius, pivot.y - 9});
    half.push_back({pivot.x + radius, pivot.y - 9});
    canvas.fillShape(Shape::polygon(half), recipe.colour);
    canvas.fillShape(Shape::outline(Shape::polygon(half), 2.0), recipe.colour.darker(0.4));
    const Colour zones[3] = {Colour::rgba(210, 40, 40), Colour::rgba(250, 200, 40), Colour::rgba(60, 170, 60)};
    for (int i = 0; i <= 10; ++i) {
        const double angle = kPi * i / 10;
        const Point outer{pivot.x + (radius - 4) * std::cos(angle), pivot.y + (radius - 4) * std::sin(angle)};
        const Point inner{pivot.x + (radius * 0.78) * std::cos(angle), pivot.y + (radius * 0.78) * std::sin(angle)};
        // Marks run from right to left. The integer division sorts all eleven into three zones: 0
        // to 3 red, 4 to 7 yellow, 8 to 10 green.
        canvas.fillShape(segment(inner, outer, 3.0), zones[std::min(2, i * 3 / 11)]);
    }
}

void ShapePainter::pin(Canvas& canvas, const PictureRecipe& recipe)
{
    // A needle pointing up that turns about 20 % of its height (the game's anchor (0.5, 0.2)).
    const double w = canvas.width();
    const double h = canvas.height();
    // Needle, tail and hub all take their place from this point, so the picture keeps its turning
    // point when the canvas size changes.
    const Point pivot{w / 2, h * 0.2};
    const Polygon needle{{w * 0.2, pivot.y}, {w * 0.8, pivot.y}, {w / 2, h - 0.5}};
    const Polygon tail{{w * 0.35, 0.5}, {w * 0.65, 0.5}, {w * 0.65, pivot.y}, {w * 0.35, pivot.y}};
    canvas.fillShape(Shape::polygon(needle), recipe.colour);
    canvas.fillShape(Shape::polygon(tail), recipe.colour.darker(0.3));
    // Drawn last so that the hub hides the joint between needle and tail.
    canvas.fillShape(Shape::circle(pivot, w * 0.45), recipe.colour.darker(0.5));
}

void ShapePainter::star(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    // An upright star reaches further above its centre than below it, so the centre is lowered
    // slightly to balance the picture.
    const Point c{w / 2, h / 2 - h * 0.03};
    const double outer = std::min(w, h) * 0.5 - 1;
    Polygon points;
    // Ten corners 36 degrees apart alternate between the tips and the notches at 45 % of the
    // radius. Starting at a quarter turn puts the first tip at the top.
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : outer * 0.45;
        const double angle = kPi / 2 + kPi * i / 5;
        points.push_back({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)});
    }
    canvas.fillShape(Shape::polygon(points), recipe.colour);
    canvas.fillShape(Shape::outline(Shape::polygon(points), edge(canvas) * 0.5), recipe.colour.darker(0.4));
}

void ShapePainter::tick(Canvas& canvas, const PictureRecipe& recipe, bool cross)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const double t = std::min(w, h) * 0.16;
    if (cross) {
        canvas.fillShape(segment({w * 0.22, h * 0.22}, {w * 0.78, h * 0.78}, t), recipe.colour);
        canvas.fillShape(segment({w * 0.22, h * 0.78}, {w * 0.78, h * 0.22}, t), recipe.colour);
    } else {
        // Both strokes share the point (0.4 w, 0.22 h), where their round ends merge into a smooth
        // corner.
        canvas.fillShape(segment({w * 0.15, h * 0.5}, {w * 0.4, h * 0.22}, t), recipe.colour);
        canvas.fillShape(segment({w * 0.4, h * 0.22}, {w * 0.88, h * 0.85}, t), recipe.colour);
    }
}

void ShapePainter::crack(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const Point c{w / 2, h / 2};
    const double r = std::min(w, h) / 2 - 2;
    // Seven lines leave the centre at even angles. Each has its midpoint turned a further 0.25
    // radians, which gives the line a kink, and its outer half is thinner.
    for (int i = 0; i < 7; ++i) {
        const double angle = 2 * kPi * i / 7 + 0.3;
        const Point mid{c.x + r * 0.5 * std::cos(angle + 0.25), c.y + r * 0.5 * std::sin(angle + 0.25)};
        const Point end{c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
        canvas.fillShape(segment(c, mid, 3.0), recipe.colour);
        canvas.fillShape(segment(mid, end, 2.0), recipe.colour);
    }
}

void ShapePainter::sunburst(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const Point c{w / 2, h / 2};
    const double r = std::min(w, h) / 2 - 1;
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        const double a0 = 2 * kPi * i / rays;
        // A ray takes half of its step: twelve rays are 30 degrees apart and 15 wide, so the
        // unpainted gaps are as wide as the rays.
        const double a1 = a0 + kPi / rays;
        canvas.fillShape(Shape::polygon({c, {c.x + r * std::cos(a0), c.y + r * std::sin(a0)},
                                         {c.x + r * std::cos(a1), c.y + r * std::sin(a1)}}),
                         recipe.colour);
    }
}

void ShapePainter::trophy(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const Colour rim = recipe.colour.darker(0.35);
    for (double side : {-1.0, 1.0}) {
        // The handles are painted first so that the cup covers their inner part and they seem to
        // be attached to its sides.
        canvas.fillShape(Shape::ring({w / 2 + side * w * 0.3, h * 0.72}, w * 0.1, w * 0.05), rim);
    }
    const Polygon cup{{w * 0.35, h * 0.45}, {w * 0.65, h * 0.45}, {w * 0.82, h * 0.92}, {w * 0.18, h * 0.92}};
    canvas.fillShape(Shape::polygon(cup), recipe.colour);
    canvas.fillShape(Shape::outline(Shape::polygon(cup), 1.5), rim);
    // The stem runs from the top of the base, at 25 % of the height, to the bottom of the cup at
    // 45 %; changing either means changing this too.
    canvas.fillRect(w * 0.45, h * 0.25, w * 0.55, h * 0.45, recipe.colour.darker(0.15));
    canvas.fillShape(Shape::roundRect(w * 0.28, h * 0.08, w * 0.72, h * 0.25, h * 0.04), rim);
}

void ShapePainter::trafficLight(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    canvas.fillShape(Shape::roundRect(0.5, 0.5, w - 0.5, h - 0.5, w * 0.25), recipe.colour);
    // With y upward, the lamps stand red, orange, green from top to bottom, centred in thirds of
    // the height.
    const struct {
        const char* name;
        Colour colour;
        double y;
    } lamps[3] = {{"red", Colour::rgba(230, 40, 40), h * 5 / 6},
                  {"orange", Colour::rgba(255, 160, 20), h / 2},
                  {"green", Colour::rgba(40, 210, 70), h / 6}};
    // Lamp centres are a third of the height apart and two radii take at most 2/7 of it, so the
    // lamps never touch.
    const double radius = std::min(w * 0.36, h / 7);
    for (const auto& lamp : lamps) {
        // If the recipe's lit value matches none of the three names, all lamps are painted dark.
        const bool on = recipe.lit == lamp.name;
        canvas.fillShape(Shape::circle({w / 2, lamp.y}, radius), on ? lamp.colour : lamp.colour.darker(0.75));
    }
}

void ShapePainter::can(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    canvas.fillShape(Shape::roundRect(w * 0.08, 0.5, w * 0.92, h * 0.94, w * 0.18), recipe.colour);
    // The lid begins at 84 % of the height, below the body's top at 94 %, so the two overlap
    // without a gap.
    canvas.fillShape(Shape::roundRect(w * 0.14, h * 0.84, w * 0.86, h - 0.5, w * 0.14), recipe.colour.lighter(0.5));
    canvas.fillRect(w * 0.08, h * 0.35, w * 0.92, h * 0.55, recipe.colour.lighter(0.7));
}

void ShapePainter::wheel(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const Point c{w / 2, h / 2};
    const double size = std::min(w, h);
    // The band is centred at 0.42 of the size and 0.13 thick, so it covers 0.355 to 0.485. The
    // spokes end inside it at 0.4, and the red mark from 0.36 to 0.48 fits within it.
    canvas.fillShape(Shape::ring(c, size * 0.42, size * 0.13), recipe.colour);
    // Spokes go right, left and down. None goes up, so the wheel does not look the same when
    // turned upside down.
    for (double angle : {0.0, kPi, 1.5 * kPi}) {
        canvas.fillShape(segment(c, {c.x + size * 0.4 * std::cos(angle), c.y + size * 0.4 * std::sin(angle)}, size * 0.08),
                         recipe.colour.lighter(0.2));
    }
    // The hub hides the place where the spokes meet, so it is painted after them.
    canvas.fillShape(Shape::circle(c, size * 0.12), recipe.colour.lighter(0.35));
    // A mark at the top shows which way the wheel is turned.
    canvas.fillShape(Shape::roundRect(c.x - size * 0.04, c.y + size * 0.36, c.x + size * 0.04, c.y + size * 0.48,
                                      size * 0.02),
                     Colour::rgba(230, 60, 60));
}

void ShapePainter::tvFrame(Canvas& canvas, const PictureRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const double inset = std::min(w, h) * 0.1;
    // Cutting the inner rectangle out leaves the middle unpainted, so whatever is drawn behind the
    // frame shows through. On a 200 x 100 canvas the frame is about 10 thick.
    const Shape frame = Shape::difference(Shape::roundRect(0.5, 0.5, w - 0.5, h - 0.5, inset),
                                          Shape::roundRect(inset, inset, w - inset, h - inset, inset * 0.4));
    canvas.fillShape(frame, recipe.colour);
}

}  // namespace assetgen
