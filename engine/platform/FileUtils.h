#pragma once

#include "engine/base/Value.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Where the game finds its assets and where it may write. One instance for the run.
//
// Every operation is safe to call from any thread: the loading scene creates and migrates
// the database on the task-pool worker while the main thread keeps drawing.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Replaces the whole list. Relative entries are taken below the asset root.
    void setSearchPaths(const std::vector<std::string>& paths);
    // Appends one entry at the end of the list.
    void addSearchPath(const std::string& path);
    std::vector<std::string> searchPaths() const;

    // Folder that relative names finally resolve against. Defaults to the environment
    // variable VELLUM_ASSET_DIR, else the "assets" folder of the build tree that holds the
    // running executable, else "assets" in the working directory.
    void setAssetRoot(const std::string& folder);
    std::string assetRoot() const;

    // An absolute name (leading "/") comes back unchanged. A relative name is looked up in
    // each search path in list order, then in the asset root; the first existing file wins.
    // A name found nowhere comes back unchanged, so callers can report it.
    std::string fullPathFor(const std::string& name) const;

    static bool isAbsolute(const std::string& path);

    // True for an existing regular file; relative names are resolved first.
    bool fileExists(const std::string& name) const;

    // The whole file; empty when it is missing or unreadable. Relative names are resolved first.
    std::string readText(const std::string& name) const;
    std::vector<unsigned char> readBytes(const std::string& name) const;

    // The root dictionary of an XML property list (see PropertyListReader); relative names
    // are resolved first. Empty for a missing, empty or blank file, and for one that cannot
    // be read or is not a property list with a dictionary at its root; those last two also
    // log one error line naming the file.
    ValueMap readValueMap(const std::string& name) const;

    // Removes a file by its full path; false when there was nothing to remove or it failed.
    bool removeFile(const std::string& path) const;

    // Folder the game may write to, always ending in "/" and created when missing.
    // Defaults to VELLUM_WRITABLE_DIR, else $XDG_DATA_HOME/vellum2d, else
    // $HOME/.local/share/vellum2d, else a folder in the system's temporary folder.
    std::string writableFolder() const;
    void setWritableFolder(const std::string& folder);

    // Back to the defaults above, with no search paths (tests).
    void reset();

private:
    FileUtils();

    static std::string defaultAssetRoot();
    static std::string defaultWritableFolder();
    std::string resolveLocked(const std::string& name) const;

    mutable std::mutex _mutex;
    std::vector<std::string> _searchPaths;
    std::string _assetRoot;
    std::string _writableFolder;
};

} // namespace engine
