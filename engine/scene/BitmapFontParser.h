#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// One character of a bitmap font, in pixels of its page image.
struct BitmapGlyph {
    std::uint32_t id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

// What a text ".fnt" file says, in the pixels of its page images.
struct BitmapFontData {
    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0;
    int scaleH = 0;
    std::vector<std::string> pages; // page image file names by page id, relative to the .fnt
    std::unordered_map<std::uint32_t, BitmapGlyph> glyphs;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> kernings;

    const BitmapGlyph* glyph(std::uint32_t id) const
    {
        const auto found = glyphs.find(id);
        return found == glyphs.end() ? nullptr : &found->second;
    }
    int kerning(std::uint32_t first, std::uint32_t second) const
    {
        const auto found = kernings.find({first, second});
        return found == kernings.end() ? 0 : found->second;
    }
};

// Reads the text form of the ".fnt" format: lines "info", "common", "page", "chars",
// "char", "kernings", "kerning" of key=value pairs (values may be quoted). Unknown lines
// and keys are skipped. A file that lacks the "common" line, declares no page, has a
// malformed number or a character on an undeclared page fails with an error naming the file.
class BitmapFontParser {
public:
    static bool parse(const std::string& text, const std::string& fileName, BitmapFontData& out,
                      std::string& error);
};

} // namespace engine
