/*
 * Turns asset names into paths, reads files through them, and chooses the folder the game writes
 * to. Lookups try the search paths in order and then the asset root; the first regular file wins.
 * The mutex guards only the two folders and the search paths, and file contents are read outside
 * it. resolveLocked expects the lock to be held already, and since std::mutex is not recursive, no
 * code holding it may call a public method that takes it.
 */
#include "engine/platform/FileUtils.h"

#include "engine/platform/PlatformLog.h"
#include "engine/platform/PropertyListReader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string withTrailingSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string joined(const std::string& folder, const std::string& name)
{
    // An empty folder gives the bare name, because a slash in front would make it absolute. "a"
    // and "a/" both give "a/b" for the name "b".
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

bool isRegularFile(const std::string& path)
{
    // With an error code, a missing or unreachable path simply counts as no file instead of
    // throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // Callers cannot tell an unset variable from an empty one, so both fall through to the next
    // default.
    return value ? std::string(value) : std::string();
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
    : _assetRoot(defaultAssetRoot())
    , _writableFolder(defaultWritableFolder())
{
}

std::string FileUtils::defaultAssetRoot()
{
    const std::string fromEnvironment = environment("VELLUM_ASSET_DIR");
    if (!fromEnvironment.empty())
        return fromEnvironment;

    // The executables of the build tree sit in sub-folders of it (app/desktop, tests, bench);
    // the build copies the assets to an "assets" folder at its top.
    std::error_code error;
    // If the link cannot be read, the loop is skipped and the relative "assets" is used. For an
    // executable at /b/app/desktop/game, the loop tries /b/app/desktop/assets, /b/app/assets and
    // then /b/assets.
    fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    while (!error && !folder.empty()) {
        const fs::path candidate = folder / "assets";
        std::error_code ignored;
        if (fs::is_directory(candidate, ignored))
            return candidate.string();
        // The parent of the root is the root itself, so without this check the loop would not end.
        if (folder == folder.root_path())
            break;
        folder = folder.parent_path();
    }
    return "assets";
}

std::string FileUtils::defaultWritableFolder()
{
    // The first setting that is not empty wins: the game's own variable, the XDG data folder, the
    // home folder, then the temporary folder. HOME=/home/me gives /home/me/.local/share/vellum2d/.
    std::string folder = environment("VELLUM_WRITABLE_DIR");
    if (folder.empty()) {
        const std::string dataHome = environment("XDG_DATA_HOME");
        const std::string home = environment("HOME");
        if (!dataHome.empty())
            folder = joined(dataHome, "vellum2d");
        else if (!home.empty())
            folder = joined(home, ".local/share/vellum2d");
        else {
            std::error_code error;
            folder = (fs::temp_directory_path(error) / "vellum2d").string();
        }
    }
    return withTrailingSlash(folder);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths = paths;
}

void FileUtils::addSearchPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.push_back(path);
}

std::vector<std::string> FileUtils::searchPaths() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

void FileUtils::setAssetRoot(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _assetRoot = folder;
}

std::string FileUtils::assetRoot() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _assetRoot;
}

bool FileUtils::isAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

std::string FileUtils::resolveLocked(const std::string& name) const
{
    // An absolute name comes back as it is, whether or not the file exists.
    if (name.empty() || isAbsolute(name))
        return name;
    for (const std::string& searchPath : _searchPaths) {
        // With the root /g/assets and the search path "hd", the name "ui/a.png" is tried as
        // /g/assets/hd/ui/a.png before /g/assets/ui/a.png. An absolute search path does not use
        // the root.
        const std::string folder = isAbsolute(searchPath) ? searchPath : joined(_assetRoot, searchPath);
        const std::string candidate = joined(folder, name);
        if (isRegularFile(candidate))
            return candidate;
    }
    const std::string candidate = joined(_assetRoot, name);
    if (isRegularFile(candidate))
        return candidate;
    // Callers get the name back rather than an error. Being relative, it is then looked up from
    // the working directory when opened or tested.
    return name;
}

std::string FileUtils::fullPathFor(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return resolveLocked(name);
}

bool FileUtils::fileExists(const std::string& name) const
{
    if (name.empty())
        return false;
    return isRegularFile(fullPathFor(name));
}

std::string FileUtils::readText(const std::string& name) const
{
    // A missing, unreadable or empty file gives the same empty text; fileExists tells a missing
    // one apart.
    if (name.empty())
        return std::string();
    std::ifstream in(fullPathFor(name), std::ios::binary);
    if (!in)
        return std::string();
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<unsigned char> FileUtils::readBytes(const std::string& name) const
{
    const std::string text = readText(name);
    // Each char is converted to unsigned char modulo 256, so a byte such as 0xFF keeps its value
    // even where char is signed.
    return std::vector<unsigned char>(text.begin(), text.end());
}

ValueMap FileUtils::readValueMap(const std::string& name) const
{
    if (name.empty())
        return ValueMap();
    const std::string path = fullPathFor(name);
    // A missing list is normal and stays silent; one that is there but cannot be read or parsed is
    // logged. The caller gets an empty map either way.
    if (!isRegularFile(path))
        return ValueMap();
    auto complain = [&path](const std::string& reason) {
        PlatformLog::write(PlatformLog::Error, "engine", "Property list \"" + path + "\": " + reason);
        return ValueMap();
    };
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in)
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || in.bad())
        return complain("cannot be read");
    // A file of nothing but white space counts as an empty list and never reaches the parser.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return ValueMap();
    ValueMap root;
    std::string error;
    // After a parse error the empty map from complain is returned, so entries already put into
    // root are dropped.
    if (!PropertyListReader::parseDictionary(text, root, &error))
        return complain(error);
    return root;
}

bool FileUtils::removeFile(const std::string& path) const
{
    if (path.empty())
        return false;
    std::error_code error;
    // The path is used as given, without the search paths. fs::remove returns false when nothing
    // was there, so true means that something was really removed.
    return fs::remove(path, error) && !error;
}

std::string FileUtils::writableFolder() const
{
    std::string folder;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // The folder is copied out so that the disk work below does not hold up other threads.
        folder = _writableFolder;
    }
    std::error_code error;
    // A failure is not reported here; the path is returned anyway, and the caller notices when
    // writing to it.
    fs::create_directories(folder, error);
    return folder;
}

void FileUtils::setWritableFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _writableFolder = withTrailingSlash(folder);
}

void FileUtils::reset()
{
    // Both defaults are worked out afresh before the lock is taken, so environment variables
    // changed since start-up take effect.
    const std::string assets = defaultAssetRoot();
    const std::string writable = defaultWritableFolder();
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.clear();
    _assetRoot = assets;
    _writableFolder = writable;
}

} // namespace engine
