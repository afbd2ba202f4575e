/*
 * Writes the placeholder texts and, for each skeleton recipe, a JSON description, a text atlas and
 * a page image, once below each resolution folder. The region table ties the three skeleton files
 * together: the skin takes its sizes from it, the atlas lists its places and the page image is
 * painted from it. Before a file is written the output is asked whether it wants that path. Each
 * file written is counted, and run returns the total.
 */
#include "assets/generator/OtherGenerator.h"

#include "assets/generator/Canvas.h"
#include "assets/generator/Resolution.h"
#include "assets/generator/ShapePainter.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

// Regions of the skeleton's page: name, place in the page (pixels, top-left origin), size.
struct Region {
    // Also the attachment's key in the skin and the text painted on the region.
    const char* name;
    int x;
    // Counted downward from the page's top edge, as the atlas lists it; the page painter has to
    // flip it.
    int y;
    int w;
    int h;
    Colour colour;
};

// The order matters, since skeletonJson picks entries by index: 0 body, 1 head, 2 arm. Neighbours
// keep a gap of 4 pixels: the body ends at x 122 and the head starts at 126.
const Region kRegions[] = {{"body", 2, 2, 120, 80, Colour::rgba(60, 90, 200)},
                           {"head", 126, 2, 64, 64, Colour::rgba(255, 200, 160)},
                           {"arm", 2, 86, 90, 24, Colour::rgba(60, 90, 200)}};
constexpr int kPageWidth = 256;
constexpr int kPageHeight = 128;

void writeText(const std::string& path, const std::string& text)
{
    // Binary mode keeps the line ends as they are in the text on every platform.
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A failed open also sets the stream's error state, so this one test covers it too.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Writes the tokens strictly in order, so each StartObject or StartArray needs its matching end
// further down. Only the size and the animation's name come from the recipe; the rest is fixed
// here.
std::string skeletonJson(const JsonValue& recipe)
{
    const std::vector<double> size = Json::numbers(recipe, "size");
    const std::string animation = Json::string(recipe, "animation");
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    auto key = [&w](const char* name) { w.Key(name); };
    // Writes one channel with three keys, at 0, 0.5 and 1. With angle set, only the first value of
    // each pair is used; otherwise the pair becomes x and y.
    auto keyframes = [&](const char* channel, const double values[3][2], bool angle) {
        key(channel);
        w.StartArray();
        for (int i = 0; i < 3; ++i) {
            w.StartObject();
            key("time");
            w.Double(i * 0.5);
            if (angle) {
                key("angle");
                w.Double(values[i][0]);
            } else {
                key("x");
                w.Double(values[i][0]);
                key("y");
                w.Double(values[i][1]);
            }
            w.EndObject();
        }
        w.EndArray();
    };

    w.StartObject();
    key("skeleton");
    w.StartObject();
    key("hash");
    w.String("stand-in");
    key("width");
    w.Double(size.at(0));
    key("height");
    w.Double(size.at(1));
    key("images");
    w.String("./");
    w.EndObject();

    key("bones");
    w.StartArray();
    // Parents stand before their children. A null parent marks the root, for which only the name
    // is written.
    const struct {
        const char* name;
        const char* parent;
        double x, y, rotation, length;
    } bones[] = {{"root", nullptr, 0, 0, 0, 0}, {"body", "root", 0, 10, 0, 80}, {"head", "body", 0, 80, 0, 60},
                 {"arm", "body", 50, 50, 30, 90}};
    for (const auto& bone : bones) {
        w.StartObject();
        key("name");
        w.String(bone.name);
        if (bone.parent != nullptr) {
            key("parent");
            w.String(bone.parent);
            key("x");
            w.Double(bone.x);
            key("y");
            w.Double(bone.y);
            key("rotation");
            w.Double(bone.rotation);
            key("length");
            w.Double(bone.length);
        }
        w.EndObject();
    }
    w.EndArray();

    key("slots");
    w.StartArray();
    // Slot, bone and attachment share one name, so a name added here also needs a bone above and
    // an entry in the skin below.
    for (const char* slot : {"arm", "body", "head"}) {
        w.StartObject();
        key("name");
        w.String(slot);
        key("bone");
        w.String(slot);
        key("color");
        w.String("ffffffff");
        key("attachment");
        w.String(slot);
        w.EndObject();
    }
    w.EndArray();

    key("skins");
    w.StartObject();
    key("default");
    w.StartObject();
    // Each offset is half the length of its bone (45 of 90, 40 of 80, 30 of 60), which puts the
    // picture's middle halfway along it. The index refers to kRegions.
    const struct {
        const char* slot;
        double x, y;
        int regionIndex;
    } attachments[] = {{"arm", 45, 0, 2}, {"body", 0, 40, 0}, {"head", 0, 30, 1}};
    for (const auto& a : attachments) {
        const Region& region = kRegions[a.regionIndex];
        key(a.slot);
        w.StartObject();
        key(region.name);
        w.StartObject();
        key("x");
        w.Double(a.x);
        key("y");
        w.Double(a.y);
        key("rotation");
        w.Double(0);
        key("width");
        w.Int(region.w);
        key("height");
        w.Int(region.h);
        w.EndObject();
        w.EndObject();
    }
    w.EndObject();
    w.EndObject();

    key("animations");
    w.StartObject();
    key(animation.c_str());
    w.StartObject();
    key("bones");
    w.StartObject();
    // Each table ends on the values it starts with, so the animation can repeat without a jump.
    const double headTurn[3][2] = {{-12, 0}, {12, 0}, {-12, 0}};
    const double armWave[3][2] = {{0, 0}, {40, 0}, {0, 0}};
    const double bob[3][2] = {{0, 0}, {0, 8}, {0, 0}};
    const double squash[3][2] = {{1, 1}, {1.05, 0.95}, {1, 1}};
    key("head");
    w.StartObject();
    keyframes("rotate", headTurn, true);
    w.EndObject();
    key("arm");
    w.StartObject();
    keyframes("rotate", armWave, true);
    w.EndObject();
    key("body");
    w.StartObject();
    keyframes("translate", bob, false);
    keyframes("scale", squash, false);
    w.EndObject();
    w.EndObject();
    w.EndObject();
    w.EndObject();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// Lists the page header and then the regions. size and orig are equal and the offset is zero
// because nothing is trimmed from a region.
std::string atlasText(const std::string& page)
{
    std::string text = "\n" + page + "\nsize: " + std::to_string(kPageWidth) + "," + std::to_string(kPageHeight) +
                       "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const Region& region : kRegions) {
        const std::string size = std::to_string(region.w) + ", " + std::to_string(region.h);
        text += std::string(region.name) + "\n  rotate: false\n  xy: " + std::to_string(region.x) + ", " +
                std::to_string(region.y) + "\n  size: " + size + "\n  orig: " + size +
                "\n  offset: 0, 0\n  index: -1\n";
    }
    return text;
}

}  // namespace

int OtherGenerator::run()
{
    const rapidjson::Document manifest = Json::load(context_.manifest("other.json"));
    int written = 0;
    for (const Resolution& resolution : Resolution::all()) {
        for (const JsonValue& text : Json::array(manifest, "texts").GetArray()) {
            const std::string relative = resolution.folder + "/" + Json::string(text, "file");
            if (context_.output.wants(relative)) {
                writeText(context_.output.prepare(relative), Json::string(text, "content"));
                ++written;
            }
        }
        for (const JsonValue& recipe : Json::array(manifest, "skeletons").GetArray()) {
            written += skeleton(recipe, resolution.folder);
        }
    }
    return written;
}

int OtherGenerator::skeleton(const JsonValue& recipe, const std::string& folder)
{
    // Skeleton units do not depend on the resource set: both folders get the same files.
    int written = 0;
    const std::string json = folder + "/" + Json::string(recipe, "json");
    const std::string atlas = folder + "/" + Json::string(recipe, "atlas");
    const std::string pageName = Json::string(recipe, "page");
    // The atlas names the page by its bare file name, so the image goes into the atlas's own
    // folder: "ipad/a/b.atlas" with page "b.png" gives "ipad/a/b.png".
    const std::string page = (std::filesystem::path(atlas).parent_path() / pageName).generic_string();
    // The three files are asked for one by one, so one can be left alone while the others are
    // written.
    if (context_.output.wants(json)) {
        writeText(context_.output.prepare(json), skeletonJson(recipe));
        ++written;
    }
    if (context_.output.wants(atlas)) {
        writeText(context_.output.prepare(atlas), atlasText(pageName));
        ++written;
    }
    if (context_.output.wants(page)) {
        Canvas canvas(kPageWidth, kPageHeight, 1.0);
        ShapePainter painter(context_.text);
        for (const Region& region : kRegions) {
            // A canvas of the region's own size makes the panel fill exactly the rectangle that
            // the atlas lists.
            Canvas part(region.w, region.h, 1.0);
            painter.paint(part, PictureRecipe{"panel", region.colour, region.name, "", "", 0});
            // The canvas counts y upward, the region downward, so the region's top edge is passed
            // as its height above the page's bottom: 128 - 2 = 126 for the head.
            canvas.blit(part.surface(), region.x, kPageHeight - region.y, false);
        }
        canvas.save(context_.output.prepare(page));
        ++written;
    }
    return written;
}

}  // namespace assetgen
