/*
 * Turns the text of a .fnt file into BitmapFontData in one pass over its lines, followed by checks
 * that need the whole file. splitLine() cuts a line into a tag and key=value pairs, and parse()
 * picks the known keys for that tag and converts numbers through toInt(). The first bad line ends
 * the parse with its number in the error. Characters are held back until the end, because their
 * pages can be checked only once all page lines are read.
 */
#include "engine/scene/BitmapFontParser.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

struct Line {
    std::string tag;
    // Kept in file order with repeats, so when a key occurs twice on a line the later value
    // overwrites the earlier one.
    std::vector<std::pair<std::string, std::string>> pairs;
};

bool isBlank(char c)
{
    // Carriage return counts as blank because getline strips only the newline; without it, a file
    // with Windows line endings would carry one into the last value of a line.
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits "tag key=value key="quoted value" ..." into its parts; false on an unclosed quote.
bool splitLine(const std::string& text, Line& line)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    const std::size_t tagStart = i;
    while (i < n && !isBlank(text[i]))
        ++i;
    line.tag = text.substr(tagStart, i - tagStart);
    while (i < n) {
        while (i < n && isBlank(text[i]))
            ++i;
        if (i >= n)
            break;
        const std::size_t keyStart = i;
        while (i < n && text[i] != '=' && !isBlank(text[i]))
            ++i;
        // A word without '=' becomes a key with an empty value.
        std::string key = text.substr(keyStart, i - keyStart);
        std::string value;
        if (i < n && text[i] == '=') {
            ++i;
            if (i < n && text[i] == '"') {
                const std::size_t close = text.find('"', i + 1);
                if (close == std::string::npos)
                    return false;
                // A quoted value may contain blanks: file="my font.png" gives my font.png without
                // the quotes. There is no escape, so the next quote ends the value.
                value = text.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < n && !isBlank(text[i]))
                    ++i;
                value = text.substr(valueStart, i - valueStart);
            }
        }
        line.pairs.emplace_back(std::move(key), std::move(value));
    }
    return true;
}

bool toInt(const std::string& text, long& out)
{
    if (text.empty())
        return false;
    // strtol sets errno on overflow but does not reset it on success, so a stale value would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be consumed: "12" and "-3" pass, while "12px" and "abc" fail.
    if (errno != 0 || end == text.c_str() || *end != '\0')
        return false;
    out = value;
    return true;
}

} // namespace

bool BitmapFontParser::parse(const std::string& text, const std::string& fileName, BitmapFontData& out,
                             std::string& error)
{
    // Starts from defaults, so nothing from an earlier parse stays. On failure `out` may be partly
    // filled, and its contents should not be used.
    out = BitmapFontData();
    const std::string where = "bitmap font \"" + fileName + "\"";
    if (text.empty()) {
        error = where + ": the file is empty or missing";
        return false;
    }
    if (text.compare(0, 3, "BMF") == 0) {
        error = where + ": binary .fnt files are not supported, only the text format";
        return false;
    }

    bool sawCommon = false;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    // Collected here first, so char lines may come before the page lines they refer to.
    std::vector<BitmapGlyph> glyphs;
    while (std::getline(lines, raw)) {
        // Counted before blank lines are skipped, so the number in an error matches the line in a
        // text editor.
        ++lineNumber;
        Line line;
        if (!splitLine(raw, line)) {
            error = where + ": line " + std::to_string(lineNumber) + ": unclosed quote";
            return false;
        }
        if (line.tag.empty())
            continue;

        std::string failure;
        // Leaves the target unchanged on a bad number and records the failure instead of returning
        // from parse(). The remaining pairs are still read, and the check at the end of the loop
        // body reports the failure; with two bad numbers on a line, the later one is named.
        auto number = [&](const std::string& key, const std::string& value, int& target) {
            long parsed = 0;
            if (!toInt(value, parsed)) {
                failure = "\"" + key + "\" is not a whole number: \"" + value + "\"";
                return;
            }
            target = static_cast<int>(parsed);
        };

        if (line.tag == "info") {
            for (const auto& [key, value] : line.pairs) {
                if (key == "face")
                    out.face = value;
                else if (key == "size")
                    number(key, value, out.size);
            }
        } else if (line.tag == "common") {
            sawCommon = true;
            bool haveLineHeight = false;
            for (const auto& [key, value] : line.pairs) {
                if (key == "lineHeight") {
                    number(key, value, out.lineHeight);
                    haveLineHeight = true;
                } else if (key == "base") {
                    number(key, value, out.base);
                } else if (key == "scaleW") {
                    number(key, value, out.scaleW);
                } else if (key == "scaleH") {
                    number(key, value, out.scaleH);
                }
            }
            // A number failure is kept as it is, since it says more than this general message.
            if (failure.empty() && (!haveLineHeight || out.lineHeight <= 0))
                failure = "the common line needs a positive lineHeight";
        } else if (line.tag == "page") {
            int id = -1;
            std::string file;
            bool haveFile = false;
            for (const auto& [key, value] : line.pairs) {
                if (key == "id")
                    number(key, value, id);
                else if (key == "file") {
                    file = value;
                    haveFile = true;
                }
            }
            if (failure.empty()) {
                if (id < 0 || id > 255 || !haveFile || file.empty())
                    failure = "a page line needs an id from 0 to 255 and a file";
                else {
                    // Pages may come in any order. If id 2 is read first, the list grows to three
                    // entries and 0 and 1 stay empty until their own lines fill them.
                    if (out.pages.size() <= static_cast<std::size_t>(id))
                        out.pages.resize(static_cast<std::size_t>(id) + 1);
                    out.pages[static_cast<std::size_t>(id)] = file;
                }
            }
        } else if (line.tag == "char") {
            // Keys absent from the line keep the glyph's defaults, so a char line without a page
            // is on page 0.
            BitmapGlyph glyph;
            int id = -1;
            for (const auto& [key, value] : line.pairs) {
                if (key == "id")
                    number(key, value, id);
                else if (key == "x")
                    number(key, value, glyph.x);
                else if (key == "y")
                    number(key, value, glyph.y);
                else if (key == "width")
                    number(key, value, glyph.width);
                else if (key == "height")
                    number(key, value, glyph.height);
                else if (key == "xoffset")
                    number(key, value, glyph.xOffset);
                else if (key == "yoffset")
                    number(key, value, glyph.yOffset);
                else if (key == "xadvance")
                    number(key, value, glyph.xAdvance);
                else if (key == "page")
                    number(key, value, glyph.page);
            }
            if (failure.empty()) {
                // The id starts at -1, so a line without one fails here too. Offsets and the
                // advance may be negative; only place and size are checked.
                if (id < 0)
                    failure = "a char line needs a non-negative id";
                else if (glyph.width < 0 || glyph.height < 0 || glyph.x < 0 || glyph.y < 0)
                    failure = "char " + std::to_string(id) + " has a negative place or size";
                else {
                    glyph.id = static_cast<std::uint32_t>(id);
                    glyphs.push_back(glyph);
                }
            }
        } else if (line.tag == "kerning") {
            int first = -1;
            int second = -1;
            int amount = 0;
            for (const auto& [key, value] : line.pairs) {
                if (key == "first")
                    number(key, value, first);
                else if (key == "second")
                    number(key, value, second);
                else if (key == "amount")
                    number(key, value, amount);
            }
            // A pair missing either character is skipped without an error, but a malformed number
            // still fails the file. A repeated pair keeps the last amount.
            if (failure.empty() && first >= 0 && second >= 0)
                out.kernings[{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second)}] = amount;
        } else if (lineNumber == 1 && (line.tag.rfind("<?xml", 0) == 0 || line.tag.rfind("<font", 0) == 0)) {
            failure = "XML .fnt files are not supported, only the text format";
        }
        if (!failure.empty()) {
            error = where + ": line " + std::to_string(lineNumber) + ": " + failure;
            return false;
        }
    }

    if (!sawCommon) {
        error = where + ": no \"common\" line (not a text .fnt file?)";
        return false;
    }
    if (out.pages.empty()) {
        error = where + ": no page image declared";
        return false;
    }
    // Finds the gaps left when the list was grown: pages 0 and 2 without 1 fail with "page 1 is
    // not declared".
    for (std::size_t i = 0; i < out.pages.size(); ++i) {
        if (out.pages[i].empty()) {
            error = where + ": page " + std::to_string(i) + " is not declared";
            return false;
        }
    }
    for (const BitmapGlyph& glyph : glyphs) {
        if (glyph.page < 0 || static_cast<std::size_t>(glyph.page) >= out.pages.size()) {
            error = where + ": char " + std::to_string(glyph.id) + " is on undeclared page " +
                    std::to_string(glyph.page);
            return false;
        }
        // When an id is declared twice, the later char line wins.
        out.glyphs[glyph.id] = glyph;
    }
    return true;
}

} // namespace engine
