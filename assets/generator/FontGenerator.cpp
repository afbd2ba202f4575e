/*
 * Copies TrueType files and rasterises bitmap fonts for each resolution. A bitmap font is built in
 * stages: each character is rendered as fill over outline and trimmed, the trimmed images are
 * given page positions, then the page picture and the text descriptor are written from the same
 * glyph list. The positions must be settled before either output, because the page height depends
 * on the last shelf and the descriptor repeats the coordinates.
 */
#include "assets/generator/FontGenerator.h"

#include "assets/generator/Canvas.h"
#include "assets/generator/Json.h"
#include "assets/generator/Resolution.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// One character of the page, measured in pixels. The offsets and advance come from rendering; x
// and y are filled in by packing and stay 0 when there is no image.
struct Glyph {
    int id = 0;
    SurfacePtr image;  // trimmed, or null for blank glyphs
    int xoffset = 0;
    int yoffset = 0;
    int advance = 0;
    int x = 0;
    int y = 0;
};

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// The white glyph over its dark outline, trimmed to the pixels it covers.
Glyph renderGlyph(TTF_Font* fill, TTF_Font* outline, int outlineWidth, int id)
{
    Glyph glyph;
    glyph.id = id;
    int minx = 0;
    int maxx = 0;
    int miny = 0;
    int maxy = 0;
    // The advance comes from the fill font, so the outline does not widen the spacing. The four
    // box values are not used further.
    if (TTF_GlyphMetrics32(fill, static_cast<Uint32>(id), &minx, &maxx, &miny, &maxy, &glyph.advance) != 0) {
        throw std::runtime_error(std::string("font lacks a glyph: ") + TTF_GetError());
    }
    SurfacePtr back(TTF_RenderGlyph32_Blended(outline, static_cast<Uint32>(id), SDL_Color{40, 25, 10, 255}));
    SurfacePtr front(TTF_RenderGlyph32_Blended(fill, static_cast<Uint32>(id), SDL_Color{255, 255, 255, 255}));
    // The advance is already set, so a glyph without a rendering still takes up its space in a
    // line.
    if (!back || !front) {
        return glyph;
    }
    SurfacePtr combined(SDL_CreateRGBSurfaceWithFormat(0, back->w, back->h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(combined.get(), nullptr, 0);
    // Copying without blending keeps the outline's own colour and alpha; blending onto transparent
    // black would darken its soft edges.
    SDL_SetSurfaceBlendMode(back.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(back.get(), nullptr, combined.get(), nullptr);
    // The outline rendering extends outlineWidth beyond the fill on each side, so the fill moves
    // right and down by that much to sit centred.
    SDL_Rect at{outlineWidth, outlineWidth, front->w, front->h};
    SDL_SetSurfaceBlendMode(front.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(front.get(), nullptr, combined.get(), &at);

    // The box starts inverted, so the first visible pixel sets all four edges, and x1 stays -1 if
    // there is none.
    int x0 = combined->w;
    int y0 = combined->h;
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < combined->h; ++y) {
        const auto* row = static_cast<const Uint8*>(combined->pixels) + y * combined->pitch;
        for (int x = 0; x < combined->w; ++x) {
            // Byte 3 is alpha in RGBA32 on either byte order. Values up to 8 count as empty, so a
            // nearly invisible fringe does not enlarge the crop.
            if (row[x * 4 + 3] > 8) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        return glyph;  // a blank such as the space
    }
    // Both edges are inclusive, hence the + 1: columns 3 to 10 make a width of 8.
    SDL_Rect crop{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    glyph.image.reset(SDL_CreateRGBSurfaceWithFormat(0, crop.w, crop.h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(combined.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(combined.get(), &crop, glyph.image.get(), nullptr);
    // Offsets are measured from the glyph without its outline: with outlineWidth 2 and the first
    // visible column 1, xoffset is -1, so the outline begins left of the pen.
    glyph.xoffset = x0 - outlineWidth;
    glyph.yoffset = y0 - outlineWidth;
    return glyph;
}

}  // namespace

int FontGenerator::run()
{
    const rapidjson::Document manifest = Json::load(context_.manifest("fonts.json"));
    int written = 0;
    for (const Resolution& resolution : Resolution::all()) {
        for (const JsonValue& font : Json::array(manifest, "trueType").GetArray()) {
            const std::string relative = resolution.fontFolder + "/" + Json::string(font, "file");
            if (!context_.output.wants(relative)) {
                continue;
            }
            // Only "marker" selects the marker font; any other string takes the label font.
            const std::string source = Json::string(font, "source") == "marker" ? context_.markerFontPath
                                                                                 : context_.text.path();
            std::filesystem::copy_file(source, context_.output.prepare(relative),
                                       std::filesystem::copy_options::overwrite_existing);
            ++written;
        }
        for (const JsonValue& font : Json::array(manifest, "bitmap").GetArray()) {
            const std::string file = Json::string(font, "file");
            if (!context_.output.wants(resolution.fontFolder + "/" + file)) {
                continue;
            }
            bitmapFont(resolution.fontFolder, resolution.scale, file, Json::string(font, "page"),
                       Json::number(font, "size"), static_cast<int>(Json::number(font, "first")),
                       static_cast<int>(Json::number(font, "last")));
            // Counts the descriptor and its page image; the check above asks about the
            // descriptor's name alone.
            written += 2;
        }
    }
    return written;
}

void FontGenerator::bitmapFont(const std::string& folder, double scale, const std::string& file,
                               const std::string& page, double sizePoints, int first, int last)
{
    const int pixelSize = static_cast<int>(std::lround(sizePoints * scale));
    // The outline follows the resolution, 2 pixels at scale 2 and 1 at scale 1, and does not drop
    // below 1.
    const int outlineWidth = std::max(1, static_cast<int>(std::lround(scale)));
    FontPtr fill(TTF_OpenFont(context_.text.path().c_str(), pixelSize));
    // A second handle on the same file is needed because the outline setting belongs to the font
    // object and would otherwise apply to the fill too.
    FontPtr outline(TTF_OpenFont(context_.text.path().c_str(), pixelSize));
    if (!fill || !outline) {
        throw std::runtime_error("cannot open font " + context_.text.path() + ": " + TTF_GetError());
    }
    TTF_SetFontOutline(outline.get(), outlineWidth);

    std::vector<Glyph> glyphs;
    for (int id = first; id <= last; ++id) {
        glyphs.push_back(renderGlyph(fill.get(), outline.get(), outlineWidth, id));
    }
    // Shelf packing with a gap, so that filtering never bleeds between glyphs.
    const int pageWidth = static_cast<int>(512 * scale);
    const int gap = 2;
    int x = gap;
    int y = gap;
    int shelf = 0;
    for (Glyph& glyph : glyphs) {
        if (glyph.image == nullptr) {
            continue;
        }
        // Starts a new shelf below the tallest glyph of the current one when this glyph and its
        // gap would pass the right edge.
        if (x + glyph.image->w + gap > pageWidth) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        glyph.x = x;
        glyph.y = y;
        x += glyph.image->w + gap;
        shelf = std::max(shelf, glyph.image->h);
    }
    // Rounds up to a multiple of 4: y = 2, shelf = 29 and gap = 2 give 33, then 36 / 4 * 4 = 36.
    const int pageHeight = ((y + shelf + gap) + 3) / 4 * 4;
    Canvas pageImage(pageWidth / scale, pageHeight / scale, scale);
    for (const Glyph& glyph : glyphs) {
        if (glyph.image != nullptr) {
            // Packing counts y down from the top while the canvas counts up, so y is taken from
            // the height. Copying instead of blending keeps each glyph's alpha as rendered.
            pageImage.blit(glyph.image.get(), glyph.x / scale, pageImage.height() - glyph.y / scale, false);
        }
    }
    pageImage.save(context_.output.prepare(folder + "/" + page));

    std::ofstream out(context_.output.prepare(folder + "/" + file));
    out << "info face=\"" << TTF_FontFaceFamilyName(fill.get()) << "\" size=" << pixelSize
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" << gap << ","
        << gap << " outline=" << outlineWidth << "\n";
    // The line height grows by the outline above and below the text.
    out << "common lineHeight=" << TTF_FontLineSkip(fill.get()) + outlineWidth * 2 << " base=" << TTF_FontAscent(fill.get())
        << " scaleW=" << pageWidth << " scaleH=" << pageHeight << " pages=1 packed=0\n";
    out << "page id=0 file=\"" << page << "\"\n";
    out << "chars count=" << glyphs.size() << "\n";
    for (const Glyph& glyph : glyphs) {
        // Blank glyphs keep an entry of zero size, so text still advances over them.
        const int w = glyph.image != nullptr ? glyph.image->w : 0;
        const int h = glyph.image != nullptr ? glyph.image->h : 0;
        out << "char id=" << glyph.id << " x=" << glyph.x << " y=" << glyph.y << " width=" << w << " height=" << h
            << " xoffset=" << glyph.xoffset << " yoffset=" << glyph.yoffset << " xadvance=" << glyph.advance
            << " page=0 chnl=15\n";
    }
    out << "kernings count=0\n";
    if (!out) {
        throw std::runtime_error("cannot write " + folder + "/" + file);
    }
}

}  // namespace assetgen
