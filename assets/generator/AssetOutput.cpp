/*
 * Decides which generated assets are needed and prepares the places to write them. Callers ask
 * wants() first and then prepare(), and both refuse names that could lead outside the root.
 */
#include "assets/generator/AssetOutput.h"

#include <stdexcept>

namespace assetgen {

// The overlay is held by reference, so it must outlive this object.
AssetOutput::AssetOutput(std::filesystem::path root, const RealAssetOverlay& overlay)
    : root_(std::move(root)), overlay_(overlay)
{
}

bool AssetOutput::wants(const std::string& relative) const
{
    checkRelative(relative);
    return !overlay_.provides(relative);
}

std::string AssetOutput::prepare(const std::string& relative) const
{
    checkRelative(relative);
    const std::filesystem::path target = root_ / relative;
    std::filesystem::create_directories(target.parent_path());
    return target.string();
}

// Repeated calls return the same folder, and creating one that already exists is not an error.
std::filesystem::path AssetOutput::scratch() const
{
    const std::filesystem::path folder = root_ / ".scratch";
    std::filesystem::create_directories(folder);
    return folder;
}

// The check looks at whole path parts without touching the disk: "a/../b" is refused although it
// would stay inside, while "a..b" is an ordinary name and passes.
void AssetOutput::checkRelative(const std::string& relative)
{
    const std::filesystem::path path(relative);
    if (relative.empty() || path.is_absolute()) {
        throw std::runtime_error("asset name \"" + relative + "\" must be a relative path");
    }
    for (const auto& part : path) {
        if (part == "..") {
            throw std::runtime_error("asset name \"" + relative + "\" must stay inside the asset folder");
        }
    }
}

}  // namespace assetgen
