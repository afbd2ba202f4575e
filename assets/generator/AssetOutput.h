#pragma once
// Where the generator writes: the build's asset folder, minus every path that a real file
// in the source tree provides.

#include "assets/generator/RealAssetOverlay.h"

#include <filesystem>
#include <string>

namespace assetgen {

class AssetOutput {
public:
    AssetOutput(std::filesystem::path root, const RealAssetOverlay& overlay);

    // False when a real file provides this path, so no stand-in is made for it.
    bool wants(const std::string& relative) const;
    // Creates the parent folders and returns the full path to write.
    std::string prepare(const std::string& relative) const;
    const std::filesystem::path& root() const { return root_; }
    // A scratch folder inside the output for intermediate files (sound sources).
    std::filesystem::path scratch() const;

private:
    static void checkRelative(const std::string& relative);

    std::filesystem::path root_;
    const RealAssetOverlay& overlay_;
};

}  // namespace assetgen
