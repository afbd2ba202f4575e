/*
 * Walks the image manifest once, turns each entry into a recipe, and paints it afresh for each
 * resolution whose output is wanted, counting the files saved.
 */
#include "assets/generator/ImageGenerator.h"

#include "assets/generator/Json.h"
#include "assets/generator/Resolution.h"
#include "assets/generator/ShapePainter.h"

#include <filesystem>

namespace assetgen {

namespace {

// Drops folder and extension, so "ui/play.png" is labelled "play".
std::string defaultLabel(const std::string& file)
{
    return std::filesystem::path(file).stem().string();
}

}  // namespace

int ImageGenerator::run()
{
    const rapidjson::Document manifest = Json::load(context_.manifest("images.json"));
    ShapePainter painter(context_.text);
    int written = 0;
    for (const JsonValue& entry : Json::array(manifest, "images").GetArray()) {
        const std::string file = Json::string(entry, "file");
        const std::vector<double> size = Json::numbers(entry, "size");
        // The recipe holds nothing that depends on the resolution. It is read before the wants
        // check, so a malformed entry stops the run even when its picture is not wanted.
        PictureRecipe recipe;
        recipe.shape = Json::string(entry, "shape");
        recipe.colour = Colour::parse(Json::string(entry, "color"));
        recipe.label = Json::string(entry, "label", defaultLabel(file));
        recipe.direction = Json::string(entry, "direction", "");
        recipe.lit = Json::string(entry, "lit", "");
        for (const Resolution& resolution : Resolution::all()) {
            const std::string relative = resolution.folder + "/" + file;
            if (!context_.output.wants(relative)) {
                continue;
            }
            // The size is in points; at() throws if the entry gives fewer than two numbers.
            Canvas canvas(size.at(0), size.at(1), resolution.scale);
            painter.paint(canvas, recipe);
            canvas.save(context_.output.prepare(relative));
            ++written;
        }
    }
    return written;
}

}  // namespace assetgen
