/*
 * Parses a text atlas line by line into a local result that replaces the caller's atlas only when
 * the whole text was accepted. A blank line ends a page, a line without a colon names a page or a
 * region, and a line with one sets a value on whichever is open. Region values are gathered by
 * regionEntry() and checked by finishRegion() once the region is closed. The helpers report bad
 * input by throwing, and loadText() turns that into a false result and a message.
 */
#include "engine/skeleton/TextureAtlasReader.h"

#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

// Its message starts with the line concerned; loadText() puts the file name in front.
struct BadAtlas : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Removing "\r" lets files with Windows line ends parse, since getline() leaves it in place. A
// line of spaces becomes empty and so counts as a separator.
std::string trim(const std::string& s)
{
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return std::string();
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// "10, 20" gives "10" and "20". Empty text gives no items, and a trailing comma adds none.
std::vector<std::string> values(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        out.push_back(trim(item));
    return out;
}

int integer(const std::string& text, const std::string& where)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const long v = std::strtol(begin, &end, 10);
    // The first test catches text without digits, the second a tail as in "12px". The limits
    // reject numbers too big for strtol, which returns its extreme values, and keep sums such as x
    // + width well inside an int.
    if (end == begin || *end != '\0' || v < -1000000 || v > 1000000)
        throw BadAtlas(where + ": \"" + text + "\" is not a whole number");
    return static_cast<int>(v);
}

// Reads n whole numbers from a "key: a, b[, c, d]" value.
std::vector<int> integers(const std::string& text, std::size_t n, const std::string& where)
{
    const std::vector<std::string> parts = values(text);
    // Only too few values are an error; those after the first n are ignored.
    if (parts.size() < n)
        throw BadAtlas(where + ": needs " + std::to_string(n) + " numbers");
    std::vector<int> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(integer(parts[i], where));
    return out;
}

// Notes which keys were read, because a position left at its default of 0, 0 looks the same as one
// written that way.
struct RegionProgress {
    bool placed = false;
    bool sized = false;
    bool hasOriginal = false;
};

void regionEntry(AtlasRegion& r, RegionProgress& progress, const std::string& key, const std::string& value,
                 const std::string& where)
{
    if (key == "rotate") {
        // Only upright and one quarter turn are accepted, as those are the two layouts AtlasRegion
        // can express; 180 or 270 is an error.
        if (value == "true" || value == "90")
            r.rotated = true;
        else if (value == "false" || value == "0")
            r.rotated = false;
        else
            throw BadAtlas(where + ": unsupported rotation \"" + value + "\"");
    } else if (key == "xy") {
        const auto v = integers(value, 2, where);
        r.x = v[0];
        r.y = v[1];
        progress.placed = true;
    } else if (key == "size") {
        const auto v = integers(value, 2, where);
        r.width = v[0];
        r.height = v[1];
        progress.sized = true;
    } else if (key == "bounds") {
        // One line that does the work of "xy" and "size" together, so it sets both flags.
        const auto v = integers(value, 4, where);
        r.x = v[0];
        r.y = v[1];
        r.width = v[2];
        r.height = v[3];
        progress.placed = progress.sized = true;
    } else if (key == "orig") {
        const auto v = integers(value, 2, where);
        r.originalWidth = v[0];
        r.originalHeight = v[1];
        progress.hasOriginal = true;
    } else if (key == "offset") {
        const auto v = integers(value, 2, where);
        r.offsetX = v[0];
        r.offsetY = v[1];
    } else if (key == "offsets") {
        // The first pair is the offset and the second the original size: "2, 3, 50, 60" puts the
        // trimmed part at 2, 3 of a 50 x 60 image.
        const auto v = integers(value, 4, where);
        r.offsetX = v[0];
        r.offsetY = v[1];
        r.originalWidth = v[2];
        r.originalHeight = v[3];
        progress.hasOriginal = true;
    } else if (key == "index") {
        r.index = integer(value, where);
    }
}

void pageEntry(AtlasPage& p, const std::string& key, const std::string& value, const std::string& where)
{
    if (key == "size") {
        const auto v = integers(value, 2, where);
        // A size may be left out but not given as 0, since 0 in AtlasPage means that the atlas
        // does not say.
        if (v[0] <= 0 || v[1] <= 0)
            throw BadAtlas(where + ": page size must be positive");
        p.width = v[0];
        p.height = v[1];
    } else if (key == "format") {
        p.format = value;
    } else if (key == "filter") {
        p.filter = value;
    } else if (key == "repeat") {
        p.repeat = value;
    }
}

// Runs only when the region is closed, because its keys may come in any order and "rotate" decides
// which way round the size counts on the page.
void finishRegion(const TextureAtlasData& atlas, AtlasRegion& r, const RegionProgress& progress, const std::string& where)
{
    if (!progress.placed || !progress.sized)
        throw BadAtlas(where + ": region \"" + r.name + "\" has no place on its page");
    if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0)
        throw BadAtlas(where + ": region \"" + r.name + "\" has an empty or negative rectangle");
    // An untrimmed region is its own original. SkeletonPose::quads() divides by this size and
    // skips a region where it is 0.
    if (!progress.hasOriginal) {
        r.originalWidth = r.width;
        r.originalHeight = r.height;
    }
    const AtlasPage& page = atlas.pages[static_cast<std::size_t>(r.page)];
    // A page without a stated size cannot be checked. On a page 100 wide, a turned 40 x 10 region
    // at x = 90 ends at 100 and fits; upright it would reach 130.
    if (page.width > 0 && (r.x + r.packedWidth() > page.width || r.y + r.packedHeight() > page.height))
        throw BadAtlas(where + ": region \"" + r.name + "\" lies outside its page");
}

} // namespace

bool TextureAtlasReader::loadText(const std::string& text, const std::string& sourceName, const std::string& folder,
                                  TextureAtlasData& atlas, std::string* error)
{
    TextureAtlasData result;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    bool expectPage = true;
    bool inRegion = false;
    RegionProgress progress;
    std::string regionWhere;
    try {
        // Does nothing when no region is open, so every place that may end one can call it. It
        // stays inside the try block because finishRegion() can throw.
        auto closeRegion = [&]() {
            if (inRegion)
                finishRegion(result, result.regions.back(), progress, regionWhere);
            inRegion = false;
        };
        while (std::getline(in, line)) {
            ++lineNumber;
            const std::string where = "line " + std::to_string(lineNumber);
            const std::string t = trim(line);
            if (t.empty()) {
                closeRegion();
                expectPage = true;
                continue;
            }
            // The colon alone decides the kind of line; indentation is already trimmed away. A
            // name holding a colon would therefore be read as a key.
            const auto colon = t.find(':');
            if (colon == std::string::npos) {
                closeRegion();
                if (expectPage) {
                    AtlasPage page;
                    page.name = t;
                    // With an empty folder the name is used as it is; a leading "/" would make it
                    // an absolute path.
                    page.path = folder.empty() ? t : folder + "/" + t;
                    result.pages.push_back(page);
                    expectPage = false;
                } else {
                    AtlasRegion region;
                    region.name = t;
                    // A region is opened only after a page was added, so this index is never
                    // negative.
                    region.page = static_cast<int>(result.pages.size()) - 1;
                    result.regions.push_back(region);
                    progress = RegionProgress();
                    // Remembers the line of the name, so that an error found on closing points at
                    // the region and not at the line that ended it.
                    regionWhere = where;
                    inRegion = true;
                }
                continue;
            }
            const std::string key = trim(t.substr(0, colon));
            const std::string value = trim(t.substr(colon + 1));
            // After a blank line neither branch applies until a new page is named, so any key
            // there is an error, even an unknown one.
            if (inRegion)
                regionEntry(result.regions.back(), progress, key, value, where);
            else if (!result.pages.empty() && !expectPage)
                pageEntry(result.pages.back(), key, value, where);
            else
                throw BadAtlas(where + ": \"" + key + "\" outside a page");
        }
        // The last region has no following line to close it.
        closeRegion();
        if (result.pages.empty())
            throw BadAtlas("no page");
    } catch (const std::exception& e) {
        if (error)
            *error = "Atlas file \"" + sourceName + "\": " + e.what();
        return false;
    }
    atlas = std::move(result);
    return true;
}

bool TextureAtlasReader::loadFile(const std::string& name, TextureAtlasData& atlas, std::string* error)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathFor(name);
    if (!files->fileExists(path)) {
        if (error)
            *error = "Atlas file \"" + name + "\": not found";
        return false;
    }
    // Page images are looked up beside the resolved file, while messages keep the name the caller
    // gave.
    return loadText(files->readText(path), name, std::filesystem::path(path).parent_path().string(), atlas, error);
}

} // namespace engine
