/*
 * Produces a level's background picture, optional icon and optional physics file for each
 * resolution, each only when wanted. The background and the physics body both take their walls
 * from LevelOutline with the same level and band, so the drawn barriers and the colliding ones
 * agree. The background is layered: ground and grid first, then bay and island markings, walls,
 * and the label last.
 */
#include "assets/generator/LevelGenerator.h"

#include "assets/generator/LevelOutline.h"
#include "assets/generator/PhysicsWriter.h"
#include "assets/generator/Resolution.h"
#include "assets/generator/ShapePainter.h"

namespace assetgen {

namespace {

const Colour kWall = Colour::rgba(45, 45, 50);
const Colour kMarking = Colour::rgba(250, 250, 250, 200);

// Collects the walls into one fixture of one body, converted with the level's size in points. No
// resolution scale enters, so each resolution gets the same body.
BodySpec outlineBody(const JsonValue& level, double band)
{
    const std::vector<double> size = Json::numbers(level, "size");
    BodySpec body;
    body.name = Json::string(Json::member(level, "outline"), "body");
    FixtureSpec walls;
    // Category 1 makes the walls count as the level's edge; gates use 2, 4 and 1000-1006.
    walls.categoryMask = 1;
    // -1 has all bits set, so both masks match every category.
    walls.collisionMask = -1;
    walls.contactTestMask = -1;
    walls.restitution = 0.5;
    walls.friction = 0.5;
    for (const Polygon& wall : LevelOutline::walls(level, band)) {
        walls.polygons.push_back(LevelOutline::toFileUnits(wall, size.at(0), size.at(1)));
    }
    body.fixtures.push_back(walls);
    return body;
}

}  // namespace

void LevelGenerator::paintBackground(Canvas& canvas, const JsonValue& level, const JsonValue& manifest, double band)
{
    const Colour ground = Colour::parse(Json::string(level, "color"));
    const double w = canvas.width();
    const double h = canvas.height();
    canvas.fill(ground);
    const Colour grid = ground.lighter(0.12);
    // Starting at 50 leaves the left edge without a line: a width of 160 gets lines at 50, 100 and
    // 150.
    for (double x = 50; x < w; x += 50) {
        // Half a point to each side makes a one-point line, 2 pixels wide at scale 2.
        canvas.fillRect(x - 0.5, 0, x + 0.5, h, grid);
    }
    for (double y = 50; y < h; y += 50) {
        canvas.fillRect(0, y - 0.5, w, y + 0.5, grid);
    }
    const JsonValue& sizes = Json::member(manifest, "keepClearSizes");
    for (const JsonValue& item : Json::array(level, "keepClear").GetArray()) {
        const std::string kind = Json::string(item, "kind");
        // Other kinds of keep-clear area leave no marking on the picture.
        if (kind != "bay" && kind != "policeBay") {
            continue;
        }
        const std::vector<double> at = Json::numbers(item, "at");
        // The kind doubles as the key of its footprint, so a bay kind without an entry in
        // keepClearSizes throws.
        const std::vector<double> footprint = Json::numbers(sizes, kind.c_str());
        const JsonValue& rotation = Json::member(item, "rotation");
        // The ring's radius comes from the second footprint value: 90 gives 90 / 2 + 4 = 49
        // points.
        if (!rotation.IsNumber()) {
            // A bay whose car gets a random heading is marked as a circle.
            canvas.fillShape(Shape::ring({at.at(0), at.at(1)}, footprint.at(1) / 2 + 4, 1.5), kMarking);
            continue;
        }
        // Adding 8 to each side length leaves 4 points of clearance all round the footprint.
        const Polygon bay = Geometry::rotatedRect({at.at(0), at.at(1)}, footprint.at(0) + 8, footprint.at(1) + 8,
                                                  rotation.GetDouble());
        canvas.fillShape(Shape::outline(Shape::polygon(bay), 1.5), kMarking);
    }
    // Islands and walls are drawn only for levels with an outline; the same test in run decides
    // whether a physics file is considered.
    if (Json::has(level, "outline")) {
        for (const JsonValue& island : Json::array(Json::member(level, "outline"), "islands").GetArray()) {
            if (Json::has(island, "circle")) {
                const std::vector<double> c = Json::numbers(island, "circle");
                // The third circle value times 2.8 is the ring's radius, so 20 is ringed at 56
                // points.
                canvas.fillShape(Shape::ring({c.at(0), c.at(1)}, c.at(2) * 2.8, 1.5), kMarking);
            }
        }
        for (const Polygon& wall : LevelOutline::walls(level, band)) {
            canvas.fillShape(Shape::polygon(wall), kWall);
            // The yellow edge is drawn after the wall's fill, which would otherwise paint over
            // part of it.
            canvas.fillShape(Shape::outline(Shape::polygon(wall), 1.0), Colour::rgba(240, 200, 40));
        }
    }
    // The label box spans the middle half of the width, from 34 to 8 points below the top edge. An
    // alpha of 160 lets the ground show through the text.
    context_.text.label(canvas, Json::string(level, "label"), {w * 0.25, h - 34, w * 0.75, h - 8},
                        ground.contrasting().withAlpha(160), 18);
}

int LevelGenerator::run()
{
    const rapidjson::Document manifest = Json::load(context_.manifest("levels.json"));
    // The band and icon size are read before the loop, so a manifest lacking either fails before
    // any file is written.
    const double band = Json::number(manifest, "outlineBand");
    const std::vector<double> iconSize = Json::numbers(manifest, "iconSize");
    ShapePainter painter(context_.text);
    int written = 0;
    for (const JsonValue& level : Json::array(manifest, "levels").GetArray()) {
        const std::vector<double> size = Json::numbers(level, "size");
        for (const Resolution& resolution : Resolution::all()) {
            const std::string image = resolution.folder + "/" + Json::string(level, "image");
            if (context_.output.wants(image)) {
                Canvas canvas(size.at(0), size.at(1), resolution.scale);
                paintBackground(canvas, level, manifest, band);
                canvas.save(context_.output.prepare(image));
                ++written;
            }
            if (Json::has(level, "icon")) {
                const std::string icon = resolution.folder + "/" + Json::string(level, "icon");
                if (context_.output.wants(icon)) {
                    Canvas canvas(iconSize.at(0), iconSize.at(1), resolution.scale);
                    // The icon is a panel in the level's own colour and label, so it needs no
                    // manifest entry beyond its file name.
                    PictureRecipe recipe{"panel", Colour::parse(Json::string(level, "color")), Json::string(level, "label"),
                                     "", "", 0};
                    painter.paint(canvas, recipe);
                    canvas.save(context_.output.prepare(icon));
                    ++written;
                }
            }
            if (Json::has(level, "outline")) {
                const std::string physics = resolution.folder + "/" + Json::string(Json::member(level, "outline"), "file");
                if (context_.output.wants(physics)) {
                    PhysicsWriter::write(context_.output.prepare(physics), {outlineBody(level, band)});
                    ++written;
                }
            }
        }
    }
    return written;
}

}  // namespace assetgen
