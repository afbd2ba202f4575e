/*
 * Paints the frames of each sheet in the manifest into a grid and saves, per resolution, the
 * texture and a property list telling where each frame lies. One pass of the inner loop fills both
 * from the same column and row, so a change to the layout has to be made on both sides. Frames are
 * painted anew at each resolution's scale, not resized from a finished texture. The result counts
 * saved files, with texture and list counted separately.
 */
#include "assets/generator/SheetGenerator.h"

#include "assets/generator/Json.h"
#include "assets/generator/PlistWriter.h"
#include "assets/generator/Resolution.h"
#include "assets/generator/ShapePainter.h"

#include <cmath>
#include <filesystem>

namespace assetgen {

namespace {

// Gives the nested-brace text of a rectangle: 50, 0, 50, 80 becomes "{{50,0},{50,80}}".
std::string rectText(int x, int y, int w, int h)
{
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) + "}}";
}

}  // namespace

int SheetGenerator::run()
{
    const rapidjson::Document manifest = Json::load(context_.manifest("sheets.json"));
    ShapePainter painter(context_.text);
    int written = 0;
    for (const JsonValue& sheet : Json::array(manifest, "sheets").GetArray()) {
        const std::vector<double> frameSize = Json::numbers(sheet, "frameSize");
        const int columns = static_cast<int>(Json::number(sheet, "columns"));
        const JsonValue& frames = Json::array(sheet, "frames");
        const int count = static_cast<int>(frames.Size());
        // Rounds up so a part-filled last row still gets room: 7 frames in 3 columns give (7 + 2)
        // / 3 = 3 rows. columns must be at least 1, as it also divides in the frame loop.
        const int rows = (count + columns - 1) / columns;
        const std::string texture = Json::string(sheet, "texture");
        for (const Resolution& resolution : Resolution::all()) {
            // The list counts in whole pixels while the atlas is laid out in points. The two grids
            // line up when frame size times scale is whole, such as 50 points at 0.5 giving 25
            // pixels.
            const int fw = static_cast<int>(std::lround(frameSize.at(0) * resolution.scale));
            const int fh = static_cast<int>(std::lround(frameSize.at(1) * resolution.scale));
            Canvas atlas(frameSize.at(0) * columns, frameSize.at(1) * rows, resolution.scale);
            PlistWriter plist;
            PlistNode frameTable = plist.root().dict("frames");
            for (int i = 0; i < count; ++i) {
                const JsonValue& frame = frames[static_cast<rapidjson::SizeType>(i)];
                const int column = i % columns;
                const int row = i / columns;
                PictureRecipe recipe;
                recipe.shape = Json::string(sheet, "shape");
                recipe.colour = Colour::parse(Json::string(frame, "color"));
                recipe.label = Json::string(frame, "label", "");
                recipe.step = static_cast<int>(Json::number(frame, "step", 0));
                Canvas cell(frameSize.at(0), frameSize.at(1), resolution.scale);
                painter.paint(cell, recipe);
                // The atlas measures y upwards and takes a picture's top edge, so row 0 goes at
                // the full height; the list measures rows downwards from the top. With two rows of
                // 80 points, row 1 is placed at 160 - 80 = 80.
                atlas.blit(cell.surface(), column * frameSize.at(0), atlas.height() - row * frameSize.at(1), false);

                PlistNode entry = frameTable.dict(Json::string(frame, "name"));
                entry.string("frame", rectText(column * fw, row * fh, fw, fh));
                entry.string("offset", "{0,0}");
                entry.boolean("rotated", false);
                entry.string("sourceColorRect", rectText(0, 0, fw, fh));
                entry.string("sourceSize", "{" + std::to_string(fw) + "," + std::to_string(fh) + "}");
            }
            PlistNode metadata = plist.root().dict("metadata");
            const std::string textureName = std::filesystem::path(texture).filename().string();
            metadata.integer("format", 2);
            metadata.string("realTextureFileName", textureName);
            metadata.string("size", "{" + std::to_string(atlas.pixelWidth()) + "," + std::to_string(atlas.pixelHeight()) + "}");
            metadata.string("textureFileName", textureName);

            const std::string textureFile = resolution.folder + "/" + texture;
            // Texture and list are asked for separately, so either can be written without the
            // other; the painting above happens in both cases.
            if (context_.output.wants(textureFile)) {
                atlas.save(context_.output.prepare(textureFile));
                ++written;
            }
            const std::string plistFile = resolution.folder + "/" + Json::string(sheet, "plist");
            if (context_.output.wants(plistFile)) {
                plist.save(context_.output.prepare(plistFile));
                ++written;
            }
        }
    }
    return written;
}

}  // namespace assetgen
