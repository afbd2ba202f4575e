#pragma once
// What every part of the generator shares: the manifest folder, the output, the label font
// and the tools found by the build.

#include "assets/generator/AssetOutput.h"
#include "assets/generator/TextRenderer.h"

#include <filesystem>
#include <string>

namespace assetgen {

struct GeneratorContext {
    std::filesystem::path manifestFolder;
    AssetOutput& output;
    TextRenderer& text;
    std::string markerFontPath;  // the font copied as "Marker Felt.ttf"
    std::string lamePath;        // the MP3 encoder
    std::string espeakPath;      // the speech synthesiser for voice lines; empty: they are tones

    std::string manifest(const std::string& name) const { return (manifestFolder / name).string(); }
};

}  // namespace assetgen
