#pragma once
// Short labels on stand-in pictures, rendered with a TrueType font through SDL2_ttf.

#include "assets/generator/Canvas.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>

namespace assetgen {

class TextRenderer {
public:
    explicit TextRenderer(std::string fontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The font at a pixel size, opened once; throws when the file cannot be opened.
    TTF_Font* font(int pixelSize);
    const std::string& path() const { return path_; }

    // Draws text centred in the box (points), as large as fits up to maxHeight points.
    // Nothing is drawn when even the smallest legible size does not fit.
    void label(Canvas& canvas, const std::string& text, Bounds box, Colour colour, double maxHeight);

private:
    std::string path_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace assetgen
