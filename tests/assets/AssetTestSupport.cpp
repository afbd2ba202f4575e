/*
 * Gives the asset tests their paths, manifest data and decoded pixels. Built assets are found
 * under one root, while manifests and real replacement files are read from the source tree.
 * allPictures gathers three manifests into one list of sizes in points, which expectedPixels
 * converts for a resolution, and loadImage yields the RGBA surfaces that pixel reads.
 */
#include "tests/assets/AssetTestSupport.h"

#include <SDL2/SDL_image.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assettest {

namespace {

void startImageLibrary()
{
    // The static runs the start-up once and keeps its result, so after a failure every later call
    // throws too.
    static const bool started = [] {
        SDL_Init(0);
        return (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) != 0;
    }();
    if (!started) {
        throw std::runtime_error("SDL_image cannot decode PNG and JPEG here");
    }
}

// Takes over the decoded surface and frees it, whether or not the conversion works. Null comes
// back for a null input or a failed conversion.
Surface toRgba(SDL_Surface* decoded)
{
    if (decoded == nullptr) {
        return nullptr;
    }
    Surface converted(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(decoded);
    return converted;
}

}  // namespace

const std::vector<Resolution>& resolutions()
{
    static const std::vector<Resolution> sets{{"ipadhd", "fonts/ipadhd", 2.0}, {"ipad", "fonts/ipad", 1.0}};
    return sets;
}

std::string assetPath(const std::string& relative)
{
    return std::string(VELLUM_ASSET_DIR) + "/" + relative;
}

bool assetExists(const std::string& relative)
{
    std::error_code error;
    // With an error code passed, a path that cannot be examined gives false instead of an
    // exception.
    return std::filesystem::is_regular_file(assetPath(relative), error);
}

bool providedByRealFile(const std::string& relative)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::string(VELLUM_TEST_SOURCE_DIR) + "/../../assets/" + relative, error);
}

std::string readText(const std::string& path)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

rapidjson::Document manifest(const std::string& name)
{
    const std::string path = std::string(VELLUM_TEST_SOURCE_DIR) + "/../../assets/manifest/" + name;
    rapidjson::Document document;
    // Empty text is a parse error, so a missing manifest ends in the exception below. Parse copies
    // the strings it keeps, so the temporary text may go.
    document.Parse(readText(path).c_str());
    if (document.HasParseError() || !document.IsObject()) {
        throw std::runtime_error("cannot parse manifest " + path);
    }
    return document;
}

std::vector<double> numbers(const rapidjson::Value& value)
{
    std::vector<double> result;
    for (const rapidjson::Value& item : value.GetArray()) {
        result.push_back(item.GetDouble());
    }
    return result;
}

std::vector<Picture> allPictures()
{
    std::vector<Picture> pictures;
    const rapidjson::Document images = manifest("images.json");
    for (const rapidjson::Value& entry : images["images"].GetArray()) {
        const std::vector<double> size = numbers(entry["size"]);
        // Sizes are stored as width, then height.
        pictures.push_back({entry["file"].GetString(), size[0], size[1]});
    }
    const rapidjson::Document vehicles = manifest("vehicles.json");
    for (const rapidjson::Value& family : vehicles["families"].GetArray()) {
        for (const rapidjson::Value& body : family["bodies"].GetArray()) {
            const std::vector<double> size = numbers(body["size"]);
            pictures.push_back({body["image"].GetString(), size[0], size[1]});
            // A normal map has no size of its own in the manifest and must match its body's
            // picture.
            pictures.push_back({body["normalMap"].GetString(), size[0], size[1]});
        }
    }
    const rapidjson::Document levels = manifest("levels.json");
    const std::vector<double> icon = numbers(levels["iconSize"]);
    for (const rapidjson::Value& level : levels["levels"].GetArray()) {
        const std::vector<double> size = numbers(level["size"]);
        pictures.push_back({level["image"].GetString(), size[0], size[1]});
        // Icons are optional, and those present share the one iconSize.
        if (level.HasMember("icon")) {
            pictures.push_back({level["icon"].GetString(), icon[0], icon[1]});
        }
    }
    return pictures;
}

Surface loadImage(const std::string& path)
{
    startImageLibrary();
    return toRgba(IMG_Load(path.c_str()));
}

SDL_Color pixel(const SDL_Surface* surface, int x, int y)
{
    // Rows are stepped by pitch, as they may be padded beyond width * 4 bytes. Nothing checks the
    // range: x and y must lie inside the surface.
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

// Converts points to whole pixels, halves rounding away from zero and never below 1: 10.25 points
// at scale 2 is 20.5, so 21, while 0.2 points gives 0.4, so 1.
int expectedPixels(double points, double scale)
{
    return std::max(1, static_cast<int>(std::lround(points * scale)));
}

}  // namespace assettest
