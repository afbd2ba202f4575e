/*
 * Draws a string through a Label held as an internal child, which is null while there is no usable
 * font. Setters store their value first, so it reaches the next label built; a new font name or
 * size rebuilds the label, while text, colour and alignment go to the existing one. layoutLabel
 * then fits the widget to the label or the label to the widget's box.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Label.h"

#include <algorithm>

namespace engine {

Text* Text::create() { return createWithInit<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize)
{
    Text* widget = create();
    if (widget != nullptr) {
        // The fields are set directly so that the label is built once, not once per setter.
        widget->_text = text;
        widget->_fontFile = fontFile;
        widget->_fontSize = fontSize;
        widget->rebuildLabel();
    }
    return widget;
}

bool Text::init() { return Widget::init(); }

void Text::setString(const std::string& text)
{
    _text = text;
    if (_label != nullptr) {
        _label->setString(text);
        layoutLabel();
    } else {
        // With no label to update, the font is tried again using the new text.
        rebuildLabel();
    }
}

void Text::setFontName(const std::string& fontFile)
{
    _fontFile = fontFile;
    rebuildLabel();
}

void Text::setFontSize(float size)
{
    _fontSize = size;
    rebuildLabel();
}

void Text::setTextColor(const Color4B& color)
{
    _textColor = color;
    if (_label != nullptr) {
        _label->setTextColor(color);
    }
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment)
{
    _hAlignment = alignment;
    if (_label != nullptr) {
        _label->setAlignment(_hAlignment, _vAlignment);
    }
}

void Text::setTextVerticalAlignment(TextVAlignment alignment)
{
    _vAlignment = alignment;
    if (_label != nullptr) {
        _label->setAlignment(_hAlignment, _vAlignment);
    }
}

void Text::setSizeFollowsText(bool follows)
{
    if (_sizeFollowsText == follows) {
        return;
    }
    _sizeFollowsText = follows;
    layoutLabel();
}

void Text::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    // Only the centring is redone here: layoutLabel would replace the size just given with the
    // label's own.
    if (_sizeFollowsText) {
        if (_label != nullptr) {
            _label->setPosition(_contentSize.width * 0.5f, _contentSize.height * 0.5f);
        }
        return;
    }
    layoutLabel();
}

Size Text::getTextSize() const
{
    if (_label == nullptr) {
        return Size();
    }
    // The widest line by the height of all lines: widths 50, 80 and 30 at line height 20 give 80
    // by 60.
    float width = 0.0f;
    for (int i = 0; i < _label->getStringNumLines(); ++i) {
        width = std::max(width, _label->getLineWidth(i));
    }
    return Size(width, _label->getLineHeight() * static_cast<float>(_label->getStringNumLines()));
}

void Text::rebuildLabel()
{
    if (_label != nullptr) {
        removeChild(_label, true);
        _label = nullptr;
    }
    if (_fontFile.empty()) {
        layoutLabel();
        return;
    }
    _label = Label::createWithTTF(_text, _fontFile, _fontSize, Size(), _hAlignment, _vAlignment);
    if (_label != nullptr) {
        _label->setTextColor(_textColor);
        _label->setAnchorPoint(Vec2(0.5f, 0.5f));
        addInternalChild(_label, -1);
    }
    layoutLabel();
}

void Text::layoutLabel()
{
    if (_label == nullptr) {
        if (_sizeFollowsText) {
            // With nothing drawn, a size that follows the text is zero; a fixed box is left as it
            // is.
            Widget::setContentSize(Size());
        }
        return;
    }
    if (_sizeFollowsText) {
        _label->setDimensions(0.0f, 0.0f);
        Widget::setContentSize(_label->getContentSize());
    } else {
        // The box: wrap at its width, align inside it.
        _label->setDimensions(_contentSize.width, _contentSize.height);
    }
    _label->setPosition(_contentSize.width * 0.5f, _contentSize.height * 0.5f);
}

} // namespace engine
