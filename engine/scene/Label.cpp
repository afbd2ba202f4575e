/*
 * Breaks a text into lines, sizes the node to them and draws them, as one rasterised image for a
 * TrueType font or as a quad per glyph for a bitmap font. Changes of text, limits or overflow go
 * through layout(), which wraps with measure(), records the line widths and sets the content size.
 * Drawing then reads those results through lineX() and firstLineTop(). Layout works in points with
 * y pointing up, while the rasterised image is in pixels with rows running down. That image is
 * built lazily: layout() and alignment changes only mark it dirty, and the next draw that needs it
 * renders it.
 */
#include "engine/scene/Label.h"

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrueTypeFont.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/BlendModes.h"
#include "engine/scene/TextWrapper.h"
#include "engine/scene/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace engine {

namespace {

// Copies `line` into `target` with its top-left at (x, y), clipping at the edges.
void blit(const PixelBuffer& line, PixelBuffer& target, int x, int y)
{
    for (int row = 0; row < line.height; ++row) {
        const int ty = y + row;
        // Text can overflow a box set by hand, so rows and columns outside the target, negative
        // ones included, are expected and skipped.
        if (ty < 0 || ty >= target.height)
            continue;
        for (int column = 0; column < line.width; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= target.width)
                continue;
            const std::uint8_t* source = line.at(column, row);
            std::uint8_t* destination = target.rgba.data() +
                                        (static_cast<std::size_t>(ty) * target.width + tx) * 4u;
            // Lines never overlap much; keep the stronger coverage where they touch.
            if (source[3] >= destination[3])
                std::memcpy(destination, source, 4);
        }
    }
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b)
{
    // Adding 127 rounds to nearest: 200 * 200 gives 40127 / 255 = 157, where plain division would
    // give 156. A factor of 255 leaves the other value unchanged.
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
}

} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return createProtected<Label>([&](Label& l) { return l.initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment); });
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth, const Vec2& imageOffset)
{
    return createProtected<Label>([&](Label& l) { return l.initWithBMFont(fntFile, text, hAlignment, maxLineWidth, imageOffset); });
}

Label::Label()
{
    _anchorPoint = Vec2(0.5f, 0.5f);
}

Label::~Label()
{
    if (_bitmapFont != nullptr)
        _bitmapFont->release();
}

bool Label::init()
{
    if (!Node::init())
        return false;
    Node::setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Falls back to 1 for a factor of zero or less, because the result becomes _rasterScale, which
// measure() and getLineHeight() divide by.
float Label::contentScale() const
{
    const float scale = Director::getInstance()->getContentScaleFactor();
    return scale > 0.0f ? scale : 1.0f;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (!init())
        return false;
    const std::string full = FileUtils::getInstance()->fullPathFor(fontFile);
    // Read once and kept together with the font opened for it: pixel metrics from that font only
    // turn back into points when divided by this same scale.
    _rasterScale = contentScale();
    // The font is opened in raster pixels, never below 1: size 12.5 at scale 2 opens at 25 pixels.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * _rasterScale)));
    std::string error;
    if (fontFile.empty() || !FileUtils::getInstance()->fileExists(full)) {
        AssetErrors::getInstance()->report("TrueType font \"" + fontFile + "\": file not found");
        return false;
    }
    _trueType = TrueTypeFont::open(full, pixelSize, &error);
    if (!_trueType) {
        AssetErrors::getInstance()->report("TrueType font \"" + full + "\": " + error);
        return false;
    }
    _fontFile = fontFile;
    _fontSize = fontSize;
    _dimensions = dimensions;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    _text = text;
    layout();
    return true;
}

bool Label::initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                           float maxLineWidth, const Vec2& imageOffset)
{
    if (!init())
        return false;
    BitmapFont* font = BitmapFont::load(fntFile);
    if (font == nullptr)
        return false;
    // Retaining the new font before releasing the old one matters when both are the same object,
    // which might otherwise lose its last reference in between.
    font->retain();
    if (_bitmapFont != nullptr)
        _bitmapFont->release();
    _bitmapFont = font;
    _fontFile = fntFile;
    _hAlignment = hAlignment;
    // A negative width becomes 0, which layout() takes as no limit.
    _maxLineWidth = std::max(0.0f, maxLineWidth);
    _imageOffset = imageOffset;
    _text = text;
    layout();
    return true;
}

void Label::setString(const std::string& text)
{
    // The same text again keeps the current lines and the rasterised image.
    if (text == _text)
        return;
    _text = text;
    layout();
}

void Label::setTextColor(const Color4B& color)
{
    // Neither layout nor rasterising depends on this colour; it is multiplied into the vertex
    // colours at each draw, so the image stays valid.
    _textColor = color;
}

void Label::setDimensions(float width, float height)
{
    _dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    // Gives up a box set by hand, so that layout() derives the size from the dimensions and the
    // text again.
    _boxSetByHand = false;
    layout();
}

void Label::setMaxLineWidth(float width)
{
    _maxLineWidth = std::max(0.0f, width);
    layout();
}

void Label::setAlignment(TextHAlignment hAlignment)
{
    setAlignment(hAlignment, _vAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    // Alignment moves lines inside the box without changing breaks, widths or size, so a full
    // layout() is not needed and only the image goes stale.
    _textImageDirty = true;
}

void Label::setOverflow(Overflow overflow)
{
    _overflow = overflow;
    layout();
}

void Label::setContentSize(const Size& size)
{
    // The box affects the node's size and the alignment, not the line breaks: the wrap width still
    // comes from the dimensions or the maximum line width.
    _boxSetByHand = true;
    _box = size;
    layout();
}

// Font metrics are in pixels and are divided back to points: a line skip of 30 at raster scale 2
// gives 15. With no font the result is 0, which also switches off clamping in layout().
float Label::getLineHeight() const
{
    if (_trueType)
        return static_cast<float>(_trueType->lineSkip()) / _rasterScale;
    if (_bitmapFont != nullptr)
        return static_cast<float>(_bitmapFont->data().lineHeight) / _bitmapFont->pixelsPerPoint();
    return 0.0f;
}

float Label::getLineWidth(int line) const
{
    if (line < 0 || static_cast<std::size_t>(line) >= _lineWidths.size())
        return 0.0f;
    return _lineWidths[static_cast<std::size_t>(line)];
}

// For a bitmap font the width is the sum of the advances plus the kerning between neighbours.
// drawBitmapFont() walks the line by the same rules; the two must stay in step or aligned lines
// will be drawn off their place.
float Label::measure(const std::string& line) const
{
    if (_trueType)
        return static_cast<float>(_trueType->measureWidth(line)) / _rasterScale;
    if (_bitmapFont == nullptr)
        return 0.0f;
    const BitmapFontData& data = _bitmapFont->data();
    int pixels = 0;
    std::uint32_t previous = 0;
    for (const std::uint32_t code : TextWrapper::codePoints(line)) {
        if (const BitmapGlyph* glyph = data.glyph(code)) {
            // 0 marks the start of the line, where there is no neighbour to kern against.
            if (previous != 0)
                pixels += data.kerning(previous, code);
            pixels += glyph->xAdvance;
        }
        // Updated even when the code has no glyph, so the next kerning lookup uses the true
        // neighbour in the text.
        previous = code;
    }
    return static_cast<float>(pixels) / _bitmapFont->pixelsPerPoint();
}

// Recomputes lines, widths, text height and content size from the current settings. Anything that
// changes one of its inputs has to call it, since the drawing code trusts these stored results.
void Label::layout()
{
    _textImageDirty = true;
    float wrapWidth = 0.0f;
    if (_dimensions.width > 0.0f)
        wrapWidth = _dimensions.width;
    else if (_maxLineWidth > 0.0f)
        wrapWidth = _maxLineWidth;

    _lines.clear();
    _lineWidths.clear();
    // Empty text leaves no lines at all, so the text height is 0 and draw() returns early.
    if (!_text.empty())
        _lines = TextWrapper::wrap(_text, wrapWidth, [this](const std::string& line) { return measure(line); });
    const float lineHeight = getLineHeight();
    if (_overflow == Overflow::Clamp && _dimensions.height > 0.0f && lineHeight > 0.0f) {
        // Only whole lines stay: height 50 with line height 20 keeps 2. The small addition saves a
        // line that fits exactly when rounding puts the quotient just below a whole number.
        const auto fitting = static_cast<std::size_t>(std::floor(_dimensions.height / lineHeight + 1e-4f));
        if (_lines.size() > fitting)
            _lines.resize(fitting);
    }
    float widest = 0.0f;
    for (const std::string& line : _lines) {
        // Measured after clamping, so the widths match _lines index by index and a dropped line
        // cannot widen the label.
        _lineWidths.push_back(measure(line));
        widest = std::max(widest, _lineWidths.back());
    }
    _textHeight = lineHeight * static_cast<float>(_lines.size());

    Size size;
    if (_boxSetByHand) {
        size = _box;
    } else {
        size.width = _dimensions.width > 0.0f ? _dimensions.width : widest;
        size.height = (_dimensions.height > 0.0f && _overflow != Overflow::ResizeHeight) ? _dimensions.height
                                                                                        : _textHeight;
    }
    // The base version is called by name: this class's own override would mark the box as set by
    // hand and call layout() again without end.
    Node::setContentSize(size);
}

// Spans from the leftmost line start to the rightmost line end. Centred lines of width 80 and 40
// in a box 60 wide start at -10 and 10, so the rectangle begins at -10 and is 80 wide.
Rect Label::getTextRect() const
{
    if (_lines.empty())
        return Rect();
    float left = lineX(0);
    float right = left + getLineWidth(0);
    for (int line = 1; line < getStringNumLines(); ++line) {
        left = std::min(left, lineX(line));
        right = std::max(right, lineX(line) + getLineWidth(line));
    }
    const float top = firstLineTop();
    // With y pointing up, the origin is the bottom edge, one text height below the top of the
    // first line.
    return Rect(left, top - _textHeight, right - left, _textHeight);
}

float Label::lineX(int line) const
{
    const float width = getContentSize().width;
    const float lineWidth = getLineWidth(line);
    switch (_hAlignment) {
    case TextHAlignment::Center:
        return (width - lineWidth) * 0.5f;
    case TextHAlignment::Right:
        return width - lineWidth;
    case TextHAlignment::Left:
        break;
    }
    return 0.0f;
}

float Label::firstLineTop() const
{
    const float height = getContentSize().height;
    switch (_vAlignment) {
    case TextVAlignment::Center:
        // Half the spare height goes above the text: a box of 100 with text of 40 puts the top at
        // 70.
        return height - (height - _textHeight) * 0.5f;
    case TextVAlignment::Bottom:
        // The block rests on y = 0, so its top is its own height.
        return _textHeight;
    case TextVAlignment::Top:
        break;
    }
    return height;
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    if (renderer == nullptr || _lines.empty())
        return;
    if (_trueType)
        drawTrueType(renderer, transform);
    else if (_bitmapFont != nullptr)
        drawBitmapFont(renderer, transform);
}

// Renders the lines into one image the size of the content box and wraps it in a new texture.
// _trueType must be set. On false, _textImage is not assigned.
bool Label::rasterise()
{
    const Size size = getContentSize();
    // Rounding up keeps a partly covered last column or row: 10.3 points at scale 2 need 21
    // pixels.
    const int width = static_cast<int>(std::ceil(size.width * _rasterScale));
    const int height = static_cast<int>(std::ceil(size.height * _rasterScale));
    if (width <= 0 || height <= 0)
        return false;
    PixelBuffer image;
    image.allocate(width, height);
    const float lineHeight = getLineHeight();
    const float top = firstLineTop();
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        PixelBuffer line;
        // A skipped line still keeps its row, because lineTop follows from the index.
        if (!_trueType->renderLine(_lines[i], line) || line.empty())
            continue;
        const float lineTop = top - lineHeight * static_cast<float>(i);
        const int x = static_cast<int>(std::lround(lineX(static_cast<int>(i)) * _rasterScale));
        // Flips from y up to rows down: in a box 40 points high at scale 2, a line top at 25
        // starts at pixel row 30.
        const int y = static_cast<int>(std::lround((size.height - lineTop) * _rasterScale));
        blit(line, image, x, y);
    }
    auto* texture = new (std::nothrow) Texture();
    if (texture == nullptr)
        return false;
    if (!texture->initWithPixels(std::move(image))) {
        texture->release();
        return false;
    }
    _textImage = texture;
    texture->release(); // the RefPtr holds it
    return true;
}

void Label::drawTrueType(Renderer* renderer, const AffineTransform& transform)
{
    const Size size = getContentSize();
    if (size.width <= 0.0f || size.height <= 0.0f)
        return;
    TextureHandle handle = 0;
    // A renderer that draws no pixels still receives the quad, with handle 0, and the cost of
    // rasterising is saved.
    if (renderer->drawsPixels()) {
        if (_textImageDirty || !_textImage) {
            // Dropping the old image first means a failure leaves none, so stale text is not shown
            // and the next draw tries again.
            _textImage.reset();
            if (!rasterise())
                return;
            _textImageDirty = false;
        }
        handle = _textImage->handleFor(renderer);
        if (handle == 0)
            return;
    }
    const Color3B& tint = getDisplayedColor();
    const Vec2 local[4] = {Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height), Vec2(0, size.height)};
    const float u[4] = {0, 1, 1, 0};
    // Image rows start at the top, so the bottom corners take v = 1 and the top corners v = 0.
    const float v[4] = {1, 1, 0, 0};
    RenderVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = transform.apply(local[i]);
        corners[i].x = p.x;
        corners[i].y = p.y;
        corners[i].u = u[i];
        corners[i].v = v[i];
        corners[i].r = multiply(_textColor.r, tint.r);
        corners[i].g = multiply(_textColor.g, tint.g);
        corners[i].b = multiply(_textColor.b, tint.b);
        corners[i].a = multiply(_textColor.a, getDisplayedOpacity());
    }
    renderer->drawQuad(handle, blendModeFor(_blendFunc), corners);
}

// Moves a pen along each line in points and submits one quad per visible glyph. Font values are in
// pixels and are divided by s on the way.
void Label::drawBitmapFont(Renderer* renderer, const AffineTransform& transform)
{
    const BitmapFontData& data = _bitmapFont->data();
    const float s = _bitmapFont->pixelsPerPoint();
    const float lineHeight = getLineHeight();
    const float top = firstLineTop();
    const Color3B& tint = getDisplayedColor();
    const std::uint8_t r = multiply(_textColor.r, tint.r);
    const std::uint8_t g = multiply(_textColor.g, tint.g);
    const std::uint8_t b = multiply(_textColor.b, tint.b);
    const std::uint8_t a = multiply(_textColor.a, getDisplayedOpacity());
    const BlendMode blend = blendModeFor(_blendFunc);

    for (std::size_t i = 0; i < _lines.size(); ++i) {
        float pen = lineX(static_cast<int>(i));
        const float lineTop = top - lineHeight * static_cast<float>(i);
        std::uint32_t previous = 0;
        for (const std::uint32_t code : TextWrapper::codePoints(_lines[i])) {
            const BitmapGlyph* glyph = data.glyph(code);
            // Takes no width, just as in measure(), but still counts as the neighbour for kerning.
            if (glyph == nullptr) {
                previous = code;
                continue;
            }
            if (previous != 0)
                pen += static_cast<float>(data.kerning(previous, code)) / s;
            previous = code;
            Texture* page = _bitmapFont->page(glyph->page);
            // A glyph without an area or a page draws nothing, yet the pen still advances below,
            // so the rest of the line keeps its place.
            if (glyph->width > 0 && glyph->height > 0 && page != nullptr) {
                const TextureHandle handle = page->handleFor(renderer);
                // With the pen at 10, an offset of 4, s = 2 and no image offset, x0 is 12; a glyph
                // 16 pixels wide then ends at x1 = 20.
                const float x0 = pen + static_cast<float>(glyph->xOffset) / s + _imageOffset.x;
                // The glyph's y offset is counted down from the top of the line, hence the
                // subtraction.
                const float y1 = lineTop - static_cast<float>(glyph->yOffset) / s + _imageOffset.y;
                const float x1 = x0 + static_cast<float>(glyph->width) / s;
                const float y0 = y1 - static_cast<float>(glyph->height) / s;
                // At least 1, so that a page reporting no size cannot cause a division by zero.
                const float texW = static_cast<float>(std::max(1, page->getPixelsWide()));
                const float texH = static_cast<float>(std::max(1, page->getPixelsHigh()));
                const float u0 = static_cast<float>(glyph->x) / texW;
                const float u1 = static_cast<float>(glyph->x + glyph->width) / texW;
                const float v0 = static_cast<float>(glyph->y) / texH;
                const float v1 = static_cast<float>(glyph->y + glyph->height) / texH;
                const Vec2 local[4] = {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)};
                const float us[4] = {u0, u1, u1, u0};
                const float vs[4] = {v1, v1, v0, v0};
                RenderVertex corners[4];
                for (int k = 0; k < 4; ++k) {
                    const Vec2 p = transform.apply(local[k]);
                    corners[k].x = p.x;
                    corners[k].y = p.y;
                    corners[k].u = us[k];
                    corners[k].v = vs[k];
                    corners[k].r = r;
                    corners[k].g = g;
                    corners[k].b = b;
                    corners[k].a = a;
                }
                if (handle != 0)
                    renderer->drawQuad(handle, blend, corners);
            }
            pen += static_cast<float>(glyph->xAdvance) / s;
        }
    }
}

} // namespace engine
