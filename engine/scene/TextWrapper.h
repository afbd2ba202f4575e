#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Breaks UTF-8 text into lines: at every "\n", and, when a width is given, before the word
// that would make a line wider than it (a single word wider than the width is broken between
// characters). Blanks at a break are dropped. The measure gives a line's width in the same
// units as the width.
class TextWrapper {
public:
    using Measure = std::function<float(const std::string&)>;

    // maxWidth <= 0: break at "\n" only.
    static std::vector<std::string> wrap(const std::string& text, float maxWidth, const Measure& measure);

    // Byte length of the UTF-8 sequence that starts with `lead` (1 for stray bytes).
    static std::size_t sequenceLength(unsigned char lead);
    // Code points of UTF-8 text; malformed bytes come through as themselves.
    static std::vector<std::uint32_t> codePoints(const std::string& text);
};

} // namespace engine
