#pragma once

#include "engine/base/Color.h"
#include "engine/scene/TextAlignment.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Label;

// TrueType text as a widget.
//
// By default its size follows the text (one line per "\n"). Once it stops following the
// text, its content size is a box: the text wraps at the box's width and is aligned inside
// it (left and top unless set). A change of text keeps the widget's position, so with anchor
// (0.5, 1) the top edge stays put. A font that cannot be opened leaves the text undrawn (and
// is reported); the widget keeps its text and box.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontFile, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontName(const std::string& fontFile);
    const std::string& getFontName() const { return _fontFile; }
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return _hAlignment; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return _vAlignment; }

    // On by default. Off: the content size is the box the text is laid out in.
    void setSizeFollowsText(bool follows);
    bool isSizeFollowsText() const { return _sizeFollowsText; }

    // While the size follows the text, the next change of text sets it again.
    void setContentSize(const Size& size) override;

    // The drawn text, null when the font could not be opened.
    Label* getLabel() const { return _label; }
    // The size of the laid-out text itself.
    Size getTextSize() const;

private:
    void rebuildLabel();
    void layoutLabel();

    std::string _text;
    std::string _fontFile;
    float _fontSize = 12.0f;
    Color4B _textColor = Color4B::WHITE;
    TextHAlignment _hAlignment = TextHAlignment::Left;
    TextVAlignment _vAlignment = TextVAlignment::Top;
    bool _sizeFollowsText = true;
    Label* _label = nullptr; // internal child
};

} // namespace engine
