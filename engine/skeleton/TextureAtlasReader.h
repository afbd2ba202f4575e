#pragma once

#include "engine/skeleton/TextureAtlasData.h"

#include <string>

namespace engine {

// Reads a text atlas: for each page its image name and "size", "format", "filter", "repeat"
// lines, then its regions, each a name followed by indented "rotate", "xy", "size", "orig",
// "offset" and "index" lines (or the newer "bounds" and "offsets"). Pages are separated by
// blank lines. Unknown lines are skipped. A region outside any page, a malformed number or
// a region without a place fails with an error naming the file and line.
class TextureAtlasReader {
public:
    static bool loadFile(const std::string& name, TextureAtlasData& atlas, std::string* error);
    // folder: where page images are resolved.
    static bool loadText(const std::string& text, const std::string& sourceName, const std::string& folder,
                         TextureAtlasData& atlas, std::string* error);
};

} // namespace engine
