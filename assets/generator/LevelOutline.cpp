/*
 * Turns a level's outline entry into wall polygons measured from the background's corner, and
 * converts such a wall into the centred, scaled units of the physics file.
 */
#include "assets/generator/LevelOutline.h"

#include "assets/generator/PhysicsWriter.h"

#include <stdexcept>

namespace assetgen {

std::vector<Polygon> LevelOutline::walls(const JsonValue& level, double band)
{
    const std::vector<double> size = Json::numbers(level, "size");
    const double w = size.at(0);
    const double h = size.at(1);
    // Two strips span the full width and the other two fit between them, so none overlap: with
    // size 480 x 320 and band 4, the third is (0, 4, 4, 316).
    std::vector<Polygon> result{Geometry::rect(0, 0, w, band), Geometry::rect(0, h - band, w, h),
                                Geometry::rect(0, band, band, h - band), Geometry::rect(w - band, band, w, h - band)};
    const JsonValue& outline = Json::member(level, "outline");
    for (const JsonValue& island : Json::array(outline, "islands").GetArray()) {
        if (Json::has(island, "rect")) {
            const std::vector<double> r = Json::numbers(island, "rect");
            result.push_back(Geometry::rect(r.at(0), r.at(1), r.at(2), r.at(3)));
        } else if (Json::has(island, "circle")) {
            const std::vector<double> c = Json::numbers(island, "circle");
            const int sides = static_cast<int>(Json::number(island, "sides", 8));
            result.push_back(Geometry::regular({c.at(0), c.at(1)}, c.at(2), sides));
        } else {
            throw std::runtime_error("an island of " + Json::string(level, "code") + " is neither rect nor circle");
        }
    }
    return result;
}

Polygon LevelOutline::toFileUnits(const Polygon& wall, double width, double height)
{
    // The shift is in points, so it has to come before the scaling: in a 480 x 320 level the
    // corner (0, 0) becomes (-240, -160), then (-480, -320).
    return Geometry::scaled(Geometry::translated(wall, -width / 2, -height / 2), PhysicsWriter::kFileUnitsPerPoint);
}

}  // namespace assetgen
