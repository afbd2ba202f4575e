/*
 * Draws a tick box from five stacked pictures held in _parts, of which at most one background and
 * one cross are visible. Loading images and changing the selection both end in
 * onPressStateChanged, which asks shownBackground and shownCross and sets the visibility of the
 * parts to match. A touch ended inside goes through setSelected first and then to the listener, so
 * the listener finds the new state already in place.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/WidgetImage.h"

namespace engine {

namespace {

constexpr int kBackgroundZ = -2;
constexpr int kCrossZ = -1;

} // namespace

CheckBox* CheckBox::create() { return createWithInit<CheckBox>(); }

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundPressed, const std::string& cross,
                           const std::string& backgroundDisabled, const std::string& crossDisabled)
{
    CheckBox* box = create();
    if (box != nullptr) {
        box->setImages(background, backgroundPressed, cross, backgroundDisabled, crossDisabled);
    }
    return box;
}

bool CheckBox::init()
{
    if (!Widget::init()) {
        return false;
    }
    for (int i = 0; i < PartCount; ++i) {
        _parts[i] = WidgetImage::create();
        if (_parts[i] == nullptr) {
            return false;
        }
        // Crosses lie one layer above the backgrounds, and both below children added at 0 or
        // higher.
        addInternalChild(_parts[i], i == Cross || i == CrossDisabled ? kCrossZ : kBackgroundZ);
    }
    setTouchEnabled(true);
    onPressStateChanged();
    return true;
}

void CheckBox::setImages(const std::string& background, const std::string& backgroundPressed, const std::string& cross,
                         const std::string& backgroundDisabled, const std::string& crossDisabled)
{
    // Must follow the order of Part, because one index picks both the file and the picture it is
    // loaded into.
    const std::string* files[PartCount] = {&background, &backgroundPressed, &cross, &backgroundDisabled,
                                           &crossDisabled};
    for (int i = 0; i < PartCount; ++i) {
        if (_parts[i] != nullptr && !_parts[i]->load(*files[i])) {
            noteMissingImage(*files[i]);
        }
    }
    // The size comes from the plain background alone, through the base version, as the override
    // would mark it as set by hand; arrangeParts then gives the crosses that same size.
    if (!_sizeSetByHand && _parts[Background] != nullptr) {
        Widget::setContentSize(_parts[Background]->getImageSize());
    }
    arrangeParts();
    onPressStateChanged();
}

void CheckBox::setContentSize(const Size& size)
{
    _sizeSetByHand = true;
    Widget::setContentSize(size);
    for (WidgetImage* part : _parts) {
        if (part != nullptr) {
            part->setFit(WidgetImage::Fit::Stretch);
        }
    }
    arrangeParts();
}

void CheckBox::arrangeParts()
{
    for (WidgetImage* part : _parts) {
        if (part != nullptr) {
            part->setContentSize(_contentSize);
        }
    }
}

void CheckBox::setSelected(bool selected)
{
    if (_selected == selected) {
        return;
    }
    _selected = selected;
    onPressStateChanged();
}

WidgetImage* CheckBox::shownBackground() const
{
    if (!isEnabled() && _parts[BackgroundDisabled] != nullptr && _parts[BackgroundDisabled]->hasImage()) {
        return _parts[BackgroundDisabled];
    }
    if (isHighlighted() && _parts[BackgroundPressed] != nullptr && _parts[BackgroundPressed]->hasImage()) {
        return _parts[BackgroundPressed];
    }
    return _parts[Background];
}

// Null while unselected, which hides both crosses, since onPressStateChanged compares non-null
// parts with it. The cross is chosen separately from the background: a selected, disabled box with
// a disabled cross but no disabled background shows Background with CrossDisabled.
WidgetImage* CheckBox::shownCross() const
{
    if (!_selected) {
        return nullptr;
    }
    if (!isEnabled() && _parts[CrossDisabled] != nullptr && _parts[CrossDisabled]->hasImage()) {
        return _parts[CrossDisabled];
    }
    return _parts[Cross];
}

std::string CheckBox::getShownBackground() const
{
    const WidgetImage* part = shownBackground();
    return part != nullptr && part->hasImage() ? part->getFileName() : std::string();
}

std::string CheckBox::getShownCross() const
{
    const WidgetImage* part = shownCross();
    return part != nullptr && part->hasImage() ? part->getFileName() : std::string();
}

void CheckBox::onPressStateChanged()
{
    const WidgetImage* background = shownBackground();
    const WidgetImage* cross = shownCross();
    for (WidgetImage* part : _parts) {
        if (part != nullptr) {
            part->setVisible(part == background || part == cross);
        }
    }
}

void CheckBox::onWidgetTouchEnded(Touch*, bool inside)
{
    if (!inside) {
        return;
    }
    setSelected(!_selected);
    if (_listener) {
        // Holds the box until the call is over, in case the listener drops the last other
        // reference to it.
        RefPtr<Widget> keep(this);
        // The copy keeps the running function alive if the listener sets another one through
        // setCheckBoxEventListener.
        const CheckBoxEventListener listener = _listener;
        listener(this, _selected ? EventType::Selected : EventType::Unselected);
    }
}

} // namespace engine
