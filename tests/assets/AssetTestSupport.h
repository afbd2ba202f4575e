#pragma once
// Shared by the asset tests: where the built assets and the manifest are, and decoding
// helpers on SDL_image for the tests that inspect pixels. Whether the game can load a file
// is checked through the engine's own loaders (EngineLoadingTest).

#include <SDL2/SDL.h>
#include <rapidjson/document.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace assettest {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Resolution {
    std::string folder;
    std::string fontFolder;
    double scale;
};

// Test names and failure messages show the folder.
inline void PrintTo(const Resolution& resolution, std::ostream* out) { *out << resolution.folder; }

// ipadhd (2 pixels per point) and ipad (1).
const std::vector<Resolution>& resolutions();

// Full path of a file in the build's asset folder.
std::string assetPath(const std::string& relative);
bool assetExists(const std::string& relative);
std::string readText(const std::string& path);
// Whether a real file in the source's assets/ folder replaces the stand-in at this path.
bool providedByRealFile(const std::string& relative);

struct Picture {
    std::string file;
    double width;  // points
    double height;
};

// Every image named by images.json, vehicles.json (pictures and normal maps) and
// levels.json (backgrounds and chooser icons), with its size in points.
std::vector<Picture> allPictures();

// One manifest file (images.json, levels.json, ...) of the source tree.
rapidjson::Document manifest(const std::string& name);
std::vector<double> numbers(const rapidjson::Value& value);

// Decoded as 32-bit RGBA, or null; starts SDL_image on first use.
Surface loadImage(const std::string& path);
// Pixel (x, y) from the top-left of an RGBA32 surface.
SDL_Color pixel(const SDL_Surface* surface, int x, int y);

// The point size a picture of the given pixel size has at a resolution.
int expectedPixels(double points, double scale);

}  // namespace assettest
