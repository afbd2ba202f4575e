/*
 * Keeps three picture children and an optional label in step with a widget's state, size and title
 * settings. The image setters load a file, pass the content size on to the parts and end in
 * onPressStateChanged, which shows the one picture that shownImage picks. How the pictures fit
 * depends on _nineSlice and _sizeSetByHand, so updateFits has to run when either changes. The
 * label is thrown away and rebuilt for a new font or font size, while text and colour are applied
 * to a label that is already there.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Label.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

namespace {

// Negative, so that children added at 0 or above are drawn over the parts, with the title's -1
// above the pictures' -3.
constexpr int kImageZ = -3;
constexpr int kTitleZ = -1;

} // namespace

Button* Button::create() { return createWithInit<Button>(); }

Button* Button::create(const std::string& normalImage, const std::string& pressedImage, const std::string& disabledImage)
{
    Button* button = create();
    if (button != nullptr) {
        button->setImages(normalImage, pressedImage, disabledImage);
    }
    return button;
}

bool Button::init()
{
    if (!Widget::init()) {
        return false;
    }
    _normal = WidgetImage::create();
    _pressed = WidgetImage::create();
    _disabled = WidgetImage::create();
    if (_normal == nullptr || _pressed == nullptr || _disabled == nullptr) {
        return false;
    }
    addInternalChild(_normal, kImageZ);
    addInternalChild(_pressed, kImageZ);
    addInternalChild(_disabled, kImageZ);
    setTouchEnabled(true);
    onPressStateChanged();
    return true;
}

// --- Images ---------------------------------------------------------------------------------

void Button::setImages(const std::string& normalImage, const std::string& pressedImage, const std::string& disabledImage)
{
    setNormalImage(normalImage);
    setPressedImage(pressedImage);
    setDisabledImage(disabledImage);
}

void Button::loadInto(WidgetImage* image, const std::string& fileName)
{
    if (image != nullptr && !image->load(fileName)) {
        noteMissingImage(fileName);
    }
}

void Button::setNormalImage(const std::string& fileName)
{
    _normalFile = fileName;
    loadInto(_normal, fileName);
    // The load must come first, since the size is read from the loaded picture; arrangeParts then
    // hands the resulting _contentSize to all three.
    followImageSize();
    arrangeParts();
    onPressStateChanged();
}

void Button::setPressedImage(const std::string& fileName)
{
    _pressedFile = fileName;
    loadInto(_pressed, fileName);
    arrangeParts();
    onPressStateChanged();
}

void Button::setDisabledImage(const std::string& fileName)
{
    _disabledFile = fileName;
    loadInto(_disabled, fileName);
    arrangeParts();
    onPressStateChanged();
}

Size Button::getNormalImageSize() const { return _normal != nullptr ? _normal->getImageSize() : Size(); }

void Button::setNineSliceEnabled(bool enabled)
{
    _nineSlice = enabled;
    updateFits();
}

// Nine-slice wins over a size set by hand: at 200 x 80 by hand the fit is Stretch, and NineSlice
// once that flag is on.
void Button::updateFits()
{
    const WidgetImage::Fit fit = _nineSlice      ? WidgetImage::Fit::NineSlice
                                 : _sizeSetByHand ? WidgetImage::Fit::Stretch
                                                  : WidgetImage::Fit::Natural;
    for (WidgetImage* image : {_normal, _pressed, _disabled}) {
        if (image != nullptr) {
            image->setFit(fit);
        }
    }
    arrangeParts();
}

void Button::followImageSize()
{
    if (!_sizeSetByHand) {
        // The base version is called because the override would set _sizeSetByHand and stop the
        // button from following later images.
        Widget::setContentSize(getNormalImageSize());
    }
}

// From the first call on, a new normal image no longer changes the size. That call may also turn
// the fit from Natural to Stretch, hence updateFits, which ends in arrangeParts; later calls need
// just the arranging.
void Button::setContentSize(const Size& size)
{
    const bool wasByHand = _sizeSetByHand;
    _sizeSetByHand = true;
    Widget::setContentSize(size);
    if (!wasByHand) {
        updateFits();
    } else {
        arrangeParts();
    }
}

void Button::arrangeParts()
{
    for (WidgetImage* image : {_normal, _pressed, _disabled}) {
        if (image != nullptr) {
            image->setContentSize(_contentSize);
        }
    }
    if (_title != nullptr) {
        _title->setPosition(_contentSize.width * 0.5f, _contentSize.height * 0.5f);
    }
}

// Disabled outranks pressed, and a state whose picture is not loaded falls through to the next
// test. The result can be _normal without a picture, so getShownImage checks hasImage again.
WidgetImage* Button::shownImage() const
{
    if (!isEnabled() && _disabled != nullptr && _disabled->hasImage()) {
        return _disabled;
    }
    if (isHighlighted() && _pressed != nullptr && _pressed->hasImage()) {
        return _pressed;
    }
    return _normal;
}

const std::string& Button::getShownImage() const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    const WidgetImage* image = shownImage();
    return image != nullptr && image->hasImage() ? image->getFileName() : none;
}

void Button::onPressStateChanged()
{
    WidgetImage* shown = shownImage();
    for (WidgetImage* image : {_normal, _pressed, _disabled}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
}

// --- Title ----------------------------------------------------------------------------------

void Button::setTitleText(const std::string& text)
{
    _titleText = text;
    if (_title != nullptr) {
        _title->setString(text);
    } else {
        rebuildTitle();
    }
}

void Button::setTitleFontName(const std::string& fontFile)
{
    _titleFont = fontFile;
    rebuildTitle();
}

void Button::setTitleFontSize(float size)
{
    _titleFontSize = size;
    rebuildTitle();
}

void Button::setTitleColor(const Color3B& color)
{
    _titleColor = color;
    if (_title != nullptr) {
        _title->setTextColor(Color4B(color, 255));
    }
}

Size Button::getTitleSize() const { return _title != nullptr ? _title->getContentSize() : Size(); }

void Button::rebuildTitle()
{
    if (_title != nullptr) {
        removeChild(_title, true);
        // Cleared before the early returns below, which would otherwise leave _title pointing at
        // the removed label.
        _title = nullptr;
    }
    // The title waits for both its text and its font.
    if (_titleText.empty() || _titleFont.empty()) {
        return;
    }
    _title = Label::createWithTTF(_titleText, _titleFont, _titleFontSize, Size(), TextHAlignment::Center,
                                  TextVAlignment::Center);
    if (_title == nullptr) {
        return; // the label has named the font it could not open
    }
    _title->setTextColor(Color4B(_titleColor, 255));
    _title->setAnchorPoint(Vec2(0.5f, 0.5f));
    addInternalChild(_title, kTitleZ);
    arrangeParts();
}

} // namespace engine
