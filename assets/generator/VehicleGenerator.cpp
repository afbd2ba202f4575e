/*
 * Reads the vehicle families from the manifest and writes their pictures, normal maps and physics
 * files. For each vehicle it paints two recipes per resolution and then builds one body from the
 * outline of the same size. The bodies gather per family and go out together once its last vehicle
 * is done. Files the output does not want are skipped and left out of the returned count.
 */
#include "assets/generator/VehicleGenerator.h"

#include "assets/generator/Json.h"
#include "assets/generator/PhysicsWriter.h"
#include "assets/generator/Resolution.h"
#include "assets/generator/ShapePainter.h"
#include "assets/generator/VehicleShapes.h"

#include <stdexcept>

namespace assetgen {

int VehicleGenerator::run()
{
    const rapidjson::Document manifest = Json::load(context_.manifest("vehicles.json"));
    ShapePainter painter(context_.text);
    int written = 0;
    for (const JsonValue& family : Json::array(manifest, "families").GetArray()) {
        const std::string kind = Json::string(family, "kind");
        if (kind != "car" && kind != "plane") {
            throw std::runtime_error("vehicle family kind \"" + kind + "\" is neither car nor plane");
        }
        // Filled for every vehicle, even when its pictures are skipped, since the physics file
        // holds the whole family.
        std::vector<BodySpec> bodies;
        for (const JsonValue& vehicle : Json::array(family, "bodies").GetArray()) {
            const std::vector<double> size = Json::numbers(vehicle, "size");
            PictureRecipe picture;
            picture.shape = kind;
            picture.colour = Colour::parse(Json::string(vehicle, "color"));
            picture.label = Json::string(vehicle, "label", "");
            PictureRecipe normal;
            normal.shape = "normalMap";
            for (const Resolution& resolution : Resolution::all()) {
                const std::pair<std::string, const PictureRecipe*> outputs[2] = {
                    {Json::string(vehicle, "image"), &picture}, {Json::string(vehicle, "normalMap"), &normal}};
                for (const auto& [file, recipe] : outputs) {
                    const std::string relative = resolution.folder + "/" + file;
                    if (!context_.output.wants(relative)) {
                        continue;
                    }
                    // The size stays in points at both resolutions and only the scale differs. A
                    // size with fewer than two numbers makes at() throw.
                    Canvas canvas(size.at(0), size.at(1), resolution.scale);
                    painter.paint(canvas, *recipe);
                    canvas.save(context_.output.prepare(relative));
                    ++written;
                }
            }

            // Traced on the unscaled picture: the engine scales shapes with their node.
            BodySpec body;
            body.name = Json::string(vehicle, "name");
            body.dynamic = true;
            body.allowsRotation = true;
            body.linearDamping = 2;
            body.angularDamping = 2;
            FixtureSpec fixture;
            // Material and tag come from the family, so its vehicles differ only in name and
            // outline.
            fixture.density = Json::number(family, "density");
            fixture.restitution = Json::number(family, "restitution");
            fixture.friction = Json::number(family, "friction");
            fixture.tag = static_cast<long long>(Json::number(family, "tag"));
            // A car gives one polygon and a plane three; all of them go into a single fixture and
            // so share its material. Any other kind was refused above, so the else branch can only
            // mean a plane.
            const std::vector<Polygon> parts =
                kind == "car" ? VehicleShapes::car(size.at(0), size.at(1)) : VehicleShapes::plane(size.at(0), size.at(1));
            for (const Polygon& part : parts) {
                fixture.polygons.push_back(Geometry::scaled(part, PhysicsWriter::kFileUnitsPerPoint));
            }
            body.fixtures.push_back(fixture);
            bodies.push_back(body);
        }
        for (const Resolution& resolution : Resolution::all()) {
            // The same bodies go into each resolution's folder, with no resolution scale applied.
            const std::string relative = resolution.folder + "/" + Json::string(family, "physics");
            if (context_.output.wants(relative)) {
                PhysicsWriter::write(context_.output.prepare(relative), bodies);
                ++written;
            }
        }
    }
    return written;
}

}  // namespace assetgen
