#pragma once
// Real asset files placed in the source tree's assets/ folder take precedence over the
// generated stand-ins, file by file: a file at assets/<path> is copied to <output>/<path>
// and the generator leaves that path alone. The manifest, the generator, the build script,
// notes and the SQL scripts (copied by their own rule) are not assets in this sense.
// Header-only so that the asset tests can exercise it directly.

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

namespace assetgen {

class RealAssetOverlay {
public:
    explicit RealAssetOverlay(std::filesystem::path sourceRoot) : root_(std::move(sourceRoot))
    {
        namespace fs = std::filesystem;
        std::error_code error;
        if (root_.empty() || !fs::is_directory(root_, error)) {
            return;
        }
        for (fs::recursive_directory_iterator it(root_, error), end; !error && it != end; it.increment(error)) {
            if (!it->is_regular_file(error)) {
                continue;
            }
            const fs::path relative = fs::relative(it->path(), root_, error);
            if (!error && isRealAsset(relative)) {
                files_.insert(relative.generic_string());
            }
        }
    }

    // Whether a file at this path below assets/ is an asset of its own.
    static bool isRealAsset(const std::filesystem::path& relative)
    {
        const std::string first = relative.begin() == relative.end() ? "" : relative.begin()->string();
        const std::string name = relative.filename().string();
        const std::string extension = relative.extension().string();
        if (first == "manifest" || first == "generator" || name == "CMakeLists.txt") {
            return false;
        }
        if (extension == ".sql" || extension == ".md" || name.empty() || name[0] == '.') {
            return false;
        }
        return true;
    }

    bool provides(const std::string& relative) const { return files_.count(relative) != 0; }
    const std::set<std::string>& files() const { return files_; }

    // Copies every real asset below outRoot at the same relative path; returns how many.
    std::size_t copyInto(const std::filesystem::path& outRoot) const
    {
        namespace fs = std::filesystem;
        for (const std::string& relative : files_) {
            const fs::path target = outRoot / relative;
            fs::create_directories(target.parent_path());
            std::error_code error;
            fs::copy_file(root_ / relative, target, fs::copy_options::overwrite_existing, error);
            if (error) {
                throw std::runtime_error("cannot copy real asset " + relative + ": " + error.message());
            }
        }
        return files_.size();
    }

private:
    std::filesystem::path root_;
    std::set<std::string> files_;
};

}  // namespace assetgen
