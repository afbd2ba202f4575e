/*
 * Draws a label centred in a box, at the largest tried font size that fits. Sizes are worked out
 * in pixels and converted back to points for the canvas; opened fonts are kept per size and closed
 * with the renderer.
 */
#include "assets/generator/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

TextRenderer::TextRenderer(std::string fontPath) : path_(std::move(fontPath)) {}

// SDL_ttf must still be initialised when this runs.
TextRenderer::~TextRenderer()
{
    for (auto& entry : fonts_) {
        TTF_CloseFont(entry.second);
    }
}

// The returned font stays owned by the cache, so callers must not close it.
TTF_Font* TextRenderer::font(int pixelSize)
{
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* opened = TTF_OpenFont(path_.c_str(), pixelSize);
    if (opened == nullptr) {
        throw std::runtime_error("cannot open font " + path_ + ": " + TTF_GetError());
    }
    fonts_[pixelSize] = opened;
    return opened;
}

void TextRenderer::label(Canvas& canvas, const std::string& text, Bounds box, Colour colour, double maxHeight)
{
    if (text.empty()) {
        return;
    }
    const double scale = canvas.scale();
    const double boxWidth = (box.x1 - box.x0) * scale;
    const double boxHeight = (box.y1 - box.y0) * scale;
    int size = static_cast<int>(std::min(maxHeight * scale, boxHeight));
    const int smallest = static_cast<int>(std::lround(7 * scale));
    // Shrinks by 15 percent a time: at scale 2 the limit is 14 pixels, so 30 goes to 25, 21, 17
    // and 14, and the next step, 11, leaves the label undrawn.
    for (; size >= smallest; size = static_cast<int>(size * 0.85)) {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(font(size), text.c_str(), &w, &h);
        if (w <= boxWidth && h <= boxHeight * 1.2) {
            break;
        }
    }
    if (size < smallest) {
        return;
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font(size), text.c_str(), SDL_Color{colour.r, colour.g, colour.b, colour.a});
    if (rendered == nullptr) {
        throw std::runtime_error(std::string("cannot render a label: ") + TTF_GetError());
    }
    const double wPoints = rendered->w / scale;
    const double hPoints = rendered->h / scale;
    const double cx = (box.x0 + box.x1) / 2;
    const double cy = (box.y0 + box.y1) / 2;
    // Takes the top left corner with y pointing up, hence plus half the height.
    canvas.blit(rendered, cx - wPoints / 2, cy + hPoints / 2);
    SDL_FreeSurface(rendered);
}

}  // namespace assetgen
