/*
 * Breaks UTF-8 text into lines by a width that the caller's measure judges, and decodes UTF-8 into
 * code points. The text is cut at line feeds first; wrapParagraph then fills each line with as
 * many words as fit and passes a word too wide for a line of its own to breakLongWord. Breaking
 * and decoding both step by sequenceLength, so a well-formed character is not cut in two. Nothing
 * is kept between calls.
 */
#include "engine/scene/TextWrapper.h"

#include <cstdint>

namespace engine {

// The high bits of the lead decide: 0xC3 & 0xE0 is 0xC0, so 2. Continuation bytes and 0xF8 upwards
// give 1, never 0, so a loop that steps by the result always advances.
std::size_t TextWrapper::sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

std::vector<std::uint32_t> TextWrapper::codePoints(const std::string& text)
{
    std::vector<std::uint32_t> result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = sequenceLength(lead);
        // A sequence cut off by the end of the text is taken one byte at a time, which keeps
        // text[i + k] in range.
        if (i + length > text.size())
            length = 1;
        std::uint32_t code = lead;
        if (length > 1) {
            // Keeps the payload bits of the lead. For E2 82 AC the mask is 0x0F, and code goes
            // 0x2, 0x82, 0x20AC.
            code = lead & (0xFFu >> (length + 1));
            bool valid = true;
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80) {
                    valid = false;
                    break;
                }
                code = (code << 6) | (next & 0x3Fu);
            }
            if (!valid) {
                // Only the lead is consumed, so the byte that broke the sequence is read next as a
                // possible lead.
                code = lead;
                length = 1;
            }
        }
        result.push_back(code);
        i += length;
    }
    return result;
}

namespace {

// Splits a word that is wider than the width between characters.
void breakLongWord(const std::string& word, float maxWidth, const TextWrapper::Measure& measure,
                   std::vector<std::string>& lines, std::string& rest)
{
    std::string piece;
    std::size_t i = 0;
    while (i < word.size()) {
        std::size_t length = TextWrapper::sequenceLength(static_cast<unsigned char>(word[i]));
        if (i + length > word.size())
            length = word.size() - i;
        const std::string candidate = piece + word.substr(i, length);
        // A piece takes at least one character, however narrow the width. With width 10 and
        // characters 4 wide, "abcde" gives "ab" and "cd", and "e" is left in rest.
        if (!piece.empty() && measure(candidate) > maxWidth) {
            lines.push_back(piece);
            piece = word.substr(i, length);
        } else {
            piece = candidate;
        }
        i += length;
    }
    // The last piece is not pushed: it becomes the caller's current line, so the next word can
    // follow it.
    rest = piece;
}

void wrapParagraph(const std::string& paragraph, float maxWidth, const TextWrapper::Measure& measure,
                   std::vector<std::string>& lines)
{
    std::string line;
    std::size_t i = 0;
    bool any = false;
    while (i < paragraph.size()) {
        // Blanks before the word, then the word.
        const std::size_t blankStart = i;
        while (i < paragraph.size() && (paragraph[i] == ' ' || paragraph[i] == '\t'))
            ++i;
        const std::string blanks = paragraph.substr(blankStart, i - blankStart);
        const std::size_t wordStart = i;
        while (i < paragraph.size() && paragraph[i] != ' ' && paragraph[i] != '\t')
            ++i;
        const std::string word = paragraph.substr(wordStart, i - wordStart);
        if (word.empty()) {
            // Trailing blanks stay on the line when they fit.
            if (!blanks.empty() && measure(line + blanks) <= maxWidth)
                line += blanks;
            break;
        }
        any = true;
        const std::string candidate = line + blanks + word;
        if (measure(candidate) <= maxWidth) {
            line = candidate;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        if (measure(word) > maxWidth)
            breakLongWord(word, maxWidth, measure, lines, line);
        else
            line = word;
    }
    // A paragraph of blanks alone still gives one line, empty when the blanks do not fit.
    if (any || lines.empty() || !line.empty())
        lines.push_back(line);
}

} // namespace

std::vector<std::string> TextWrapper::wrap(const std::string& text, float maxWidth, const Measure& measure)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.pop_back();
        if (maxWidth <= 0.0f || paragraph.empty())
            lines.push_back(paragraph);
        else {
            std::vector<std::string> wrapped;
            wrapParagraph(paragraph, maxWidth, measure, wrapped);
            lines.insert(lines.end(), wrapped.begin(), wrapped.end());
        }
        if (end == std::string::npos)
            break;
        // start may now equal text.size(), which substr accepts: "a\n" gives "a" and an empty
        // line.
        start = end + 1;
    }
    return lines;
}

} // namespace engine
