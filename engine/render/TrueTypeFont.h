#pragma once

#include "engine/render/PixelBuffer.h"

#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One TrueType font file opened at one pixel size (SDL2_ttf). Measures text with the real
// metrics of the font and rasterises it. Shared: every label asking for the same file and
// size gets the same instance while one is alive.
class TrueTypeFont {
public:
    // Null with the reason in `error` when the file cannot be opened as a font.
    static std::shared_ptr<TrueTypeFont> open(const std::string& path, int pixelSize,
                                              std::string* error = nullptr);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    const std::string& path() const { return _path; }
    int pixelSize() const { return _pixelSize; }

    // In pixels: the advance width of a line of UTF-8 text, the distance between baselines
    // of consecutive lines, the height of one line, the ascent above the baseline.
    int measureWidth(const std::string& utf8) const;
    int lineSkip() const;
    int lineHeight() const;
    int ascent() const;

    // One line of text, white with its coverage in alpha, `lineHeight()` pixels tall.
    // Empty text gives an empty buffer.
    bool renderLine(const std::string& utf8, PixelBuffer& out) const;

private:
    TrueTypeFont(TTF_Font* font, std::string path, int pixelSize);

    TTF_Font* _font;
    std::string _path;
    int _pixelSize;
};

} // namespace engine
