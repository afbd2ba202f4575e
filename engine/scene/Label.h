#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextAlignment.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class BitmapFont;
class Texture;
class TrueTypeFont;

// Text drawn with a TrueType font (measured with the font's real metrics, rasterised at the
// font size times the content scale and drawn at the font size) or with a ".fnt" bitmap font.
//
// Lines break at "\n" and, when a width is set (dimensions or maximum line width), before the
// word that would overflow it. The content size follows the text: as wide as the widest line
// (or the set width) and as tall as the lines (or the set height, unless the overflow is
// "resize height"). A content size set by hand is kept as the box the text is aligned in,
// until it or the dimensions are set again. Anchor (0.5, 0.5).
class Label : public Node {
public:
    enum class Overflow { None, Clamp, ResizeHeight };

    // Null, with an error naming the file, when the font cannot be opened.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::Left, float maxLineWidth = 0.0f,
                                   const Vec2& imageOffset = Vec2());

    ~Label() override;

    bool init() override;
    virtual bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                             const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);
    virtual bool initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                                float maxLineWidth, const Vec2& imageOffset);

    bool isTrueType() const { return _trueType != nullptr; }
    bool isBitmapFont() const { return _bitmapFont != nullptr; }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    // TrueType text colour (with alpha), under the node's tint and opacity.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    // Wraps at this width when no dimensions are set; 0 for none.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(_hAlignment, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }

    // The box to align the text in, kept until set again or until dimensions are set.
    void setContentSize(const Size& size) override;

    // Lines after breaking, their widths and the distance between lines, in points.
    const std::vector<std::string>& getLines() const { return _lines; }
    int getStringNumLines() const { return static_cast<int>(_lines.size()); }
    float getLineWidth(int line) const;
    float getLineHeight() const;
    // The width of one line of text, in points.
    float measure(const std::string& line) const;
    // Where the lines are drawn in the label's own space: it reaches outside the content box
    // when the text does not fit a box set by hand. Zero for empty text.
    Rect getTextRect() const;

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

protected:
    Label();

private:
    void layout();
    float contentScale() const;
    // Left edge and top of each line in the content box.
    float lineX(int line) const;
    float firstLineTop() const;
    void drawTrueType(Renderer* renderer, const AffineTransform& transform);
    void drawBitmapFont(Renderer* renderer, const AffineTransform& transform);
    bool rasterise();

    std::string _text;
    std::string _fontFile;
    float _fontSize = 0.0f;
    std::shared_ptr<TrueTypeFont> _trueType;
    float _rasterScale = 1.0f;
    BitmapFont* _bitmapFont = nullptr; // retained
    Vec2 _imageOffset;

    Color4B _textColor = Color4B::WHITE;
    Size _dimensions;
    float _maxLineWidth = 0.0f;
    TextHAlignment _hAlignment = TextHAlignment::Left;
    TextVAlignment _vAlignment = TextVAlignment::Top;
    Overflow _overflow = Overflow::None;
    bool _boxSetByHand = false;
    Size _box;

    std::vector<std::string> _lines;
    std::vector<float> _lineWidths;
    float _textHeight = 0.0f;

    RefPtr<Texture> _textImage;
    bool _textImageDirty = true;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
