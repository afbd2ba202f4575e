/*
 * Turns the fixtures of one parsed body into lists of vertices, reading each vertex string with
 * point(). The results point into the property list that was passed in, so that tree must outlive
 * them. One unreadable vertex empties the whole result, so a caller that asserts it is not empty
 * catches damaged numbers too.
 */
#include "tests/assets/PhysicsShapes.h"

#include <cstdio>

namespace assettest {

std::optional<Vec> PhysicsShapes::point(const std::string& text)
{
    Vec v;
    // Blanks around the numbers are accepted: "{3, -4.5}" and "{ 3 ,-4.5 }" give the same point.
    if (std::sscanf(text.c_str(), " {%lf ,%lf }", &v.x, &v.y) != 2) {
        return std::nullopt;
    }
    return v;
}

std::vector<ShapeFixture> PhysicsShapes::fixtures(const PlistValue& body)
{
    std::vector<ShapeFixture> result;
    if (!body.has("fixtures")) {
        return result;
    }
    for (const PlistValue& fixture : body.at("fixtures").items) {
        ShapeFixture shape;
        shape.values = &fixture;
        if (fixture.has("polygons")) {
            for (const PlistValue& polygon : fixture.at("polygons").items) {
                Convex vertices;
                for (const PlistValue& vertex : polygon.items) {
                    const auto v = point(vertex.text);
                    if (!v) {
                        return {};
                    }
                    vertices.push_back(*v);
                }
                shape.polygons.push_back(vertices);
            }
        }
        result.push_back(shape);
    }
    return result;
}

}  // namespace assettest
