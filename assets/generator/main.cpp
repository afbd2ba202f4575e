// Writes the stand-in assets of the manifest into the build's asset folder:
//   vellum_asset_generator --manifest <dir> --out <dir> --real <assets source dir>
//                          --font <ttf> --marker-font <font> --lame <encoder> [--espeak <speaker>]
// Real files in the source's assets/ folder win over stand-ins, file by file.

#include "assets/generator/AssetOutput.h"
#include "assets/generator/FontGenerator.h"
#include "assets/generator/GeneratorContext.h"
#include "assets/generator/ImageGenerator.h"
#include "assets/generator/LevelGenerator.h"
#include "assets/generator/OtherGenerator.h"
#include "assets/generator/ParticleGenerator.h"
#include "assets/generator/RealAssetOverlay.h"
#include "assets/generator/SheetGenerator.h"
#include "assets/generator/SoundGenerator.h"
#include "assets/generator/TextRenderer.h"
#include "assets/generator/VehicleGenerator.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

namespace {

// Reads the arguments as name and value pairs. A repeated name keeps its last value, and unknown
// names are stored without complaint. Throws when a required option is absent or empty; --espeak
// is not in that list and may be left out.
std::map<std::string, std::string> parseArguments(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    // A last name without a value is not read, so a trailing "--out" is reported as missing.
    for (int i = 1; i + 1 < argc; i += 2) {
        options[argv[i]] = argv[i + 1];
    }
    for (const char* required : {"--manifest", "--out", "--real", "--font", "--marker-font", "--lame"}) {
        if (options.count(required) == 0 || options[required].empty()) {
            throw std::runtime_error(std::string("missing argument ") + required);
        }
    }
    return options;
}

// Keeps SDL, SDL_image and SDL_ttf running for as long as the object lives, so they are also shut
// down when an exception leaves the block.
class LibraryScope {
public:
    LibraryScope()
    {
        // SDL_Init(0) starts no subsystem, so no display or sound device is needed. SDL_image and
        // SDL_ttf report through SDL's own error text, hence the one message for all three.
        if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) == 0 ||
            TTF_Init() != 0) {
            throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
        }
    }
    ~LibraryScope()
    {
        // Shut down in the reverse order of the start, with SDL itself last.
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    // A copy would shut the libraries down a second time.
    LibraryScope(const LibraryScope&) = delete;
    LibraryScope& operator=(const LibraryScope&) = delete;
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace assetgen;
    try {
        const auto started = std::chrono::steady_clock::now();
        const std::map<std::string, std::string> options = parseArguments(argc, argv);
        // Declared ahead of the text renderer, so the font library outlives it.
        LibraryScope libraries;
        const RealAssetOverlay overlay(options.at("--real"));
        AssetOutput output(options.at("--out"), overlay);
        int written = 0;
        {
            // The inner block ends the renderer and the context before the real files are copied.
            TextRenderer text(options.at("--font"));
            // at() throws on an absent name, so the optional speaker is tested first and becomes
            // an empty string.
            GeneratorContext context{options.at("--manifest"), output, text, options.at("--marker-font"),
                                     options.at("--lame"),
                                     options.count("--espeak") ? options.at("--espeak") : std::string()};
            // Takes any object with a run() that returns a count, so the generators need no common
            // base class. Adds that count to the total and prints the time taken.
            auto timed = [&written](const char* part, auto&& generator) {
                const auto begin = std::chrono::steady_clock::now();
                written += generator.run();
                std::cout << part << " "
                          << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin)
                                 .count()
                          << " ms; ";
            };
            timed("sounds", SoundGenerator(context));
            timed("images", ImageGenerator(context));
            timed("vehicles", VehicleGenerator(context));
            timed("levels", LevelGenerator(context));
            timed("sheets", SheetGenerator(context));
            timed("fonts", FontGenerator(context));
            timed("particles", ParticleGenerator(context));
            timed("other", OtherGenerator(context));
            std::cout << "\n";
        }
        const std::size_t copied = overlay.copyInto(output.root());
        // A folder that does not exist is no error here. After an exception this line is not
        // reached and the scratch folder stays.
        std::filesystem::remove_all(output.root() / ".scratch");
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        std::cout << "stand-in assets: " << written << " generated, " << copied << " real files copied, in " << elapsed
                  << " ms\n";
        return 0;
    } catch (const std::exception& error) {
        // The message goes to the error stream and the exit code becomes 1, so a calling build
        // step can stop.
        std::cerr << "stand-in asset generator: " << error.what() << "\n";
        return 1;
    }
}
