/*
 * Turns a finger's position along the track into a value between two limits and draws that value
 * with up to three images. Touches pass through setValueFromTouch to setValue, which clamps,
 * redraws through arrangeParts and sends ValueChanged; the limit setters go through it too.
 * Progress and thumb may be null, so the drawing code checks them.
 */
#include "engine/ui/Slider.h"

#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetImage.h"

#include <algorithm>

namespace engine {

namespace {

// The track lies under the progress and the progress under the thumb, all below children added at
// zero or higher.
constexpr int kTrackZ = -3;
constexpr int kProgressZ = -2;
constexpr int kThumbZ = -1;

} // namespace

Slider* Slider::create() { return createWithInit<Slider>(); }

Slider* Slider::create(const std::string& trackImage, const std::string& progressImage, const std::string& thumbImage)
{
    Slider* slider = create();
    if (slider != nullptr) {
        slider->setImages(trackImage, progressImage, thumbImage);
    }
    return slider;
}

bool Slider::init()
{
    if (!Control::init()) {
        return false;
    }
    _track = WidgetImage::create();
    if (_track == nullptr) {
        return false;
    }
    addInternalChild(_track, kTrackZ);
    // A slider keeps its drags: a scroll or page view around it does not take them over.
    setPropagateTouches(false);
    return true;
}

void Slider::setImages(const std::string& trackImage, const std::string& progressImage, const std::string& thumbImage)
{
    if (!_track->load(trackImage)) {
        noteMissingImage(trackImage);
    }
    Widget::setContentSize(_track->getImageSize());
    _track->setContentSize(_contentSize);

    // Old parts go first and their pointers become null, so a part with no name or no usable file
    // is simply absent.
    for (Sprite** part : {&_progress, &_thumb}) {
        if (*part != nullptr) {
            removeChild(*part, true);
            *part = nullptr;
        }
    }
    if (!progressImage.empty()) {
        _progress = Sprite::create(progressImage);
        if (_progress == nullptr) {
            noteMissingImage(progressImage);
        } else {
            // The whole image's rectangle is kept because arrangeParts cuts the sprite's own one
            // down to the value.
            _progressFullRect = _progress->getTextureRect();
            _progress->setAnchorPoint(Vec2(0.0f, 0.5f));
            addInternalChild(_progress, kProgressZ);
        }
    }
    if (!thumbImage.empty()) {
        _thumb = Sprite::create(thumbImage);
        if (_thumb == nullptr) {
            noteMissingImage(thumbImage);
        } else {
            _thumbSize = _thumb->getContentSize();
            addInternalChild(_thumb, kThumbZ);
        }
    }
    if (_thumb == nullptr) {
        _thumbSize = Size();
    }
    arrangeParts();
}

// --- Value ----------------------------------------------------------------------------------

void Slider::setMinimumValue(float minimum)
{
    _minimum = minimum;
    // std::clamp needs its lower limit no higher than its upper one. With range 0 to 1 and value
    // 0.5, a minimum of 2 gives range 2 to 2 and value 2.
    _maximum = std::max(_maximum, minimum);
    setValue(_value);
    // A new limit changes the fraction even when the value stays the same and setValue returns
    // early.
    arrangeParts();
}

void Slider::setMaximumValue(float maximum)
{
    _maximum = maximum;
    _minimum = std::min(_minimum, maximum);
    setValue(_value);
    arrangeParts();
}

void Slider::setValue(float value)
{
    const float clamped = std::clamp(value, _minimum, _maximum);
    // A finger dragged on past an end keeps giving the same clamped value, so no further events
    // are sent.
    if (clamped == _value) {
        return;
    }
    _value = clamped;
    arrangeParts();
    sendControlEvents(EventType::ValueChanged);
}

float Slider::fraction() const { return _maximum > _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0.0f; }

void Slider::arrangeParts()
{
    const float f = fraction();
    const float width = _contentSize.width;
    const float middle = _contentSize.height * 0.5f;
    if (_progress != nullptr) {
        const Size full = _progressFullRect.size;
        // The progress image is centred on the track. With a width of 200, an image 180 wide and f
        // at 0.5, it starts at x 10 and shows 90, ending at 100 under the thumb's position.
        _progress->setPosition((width - full.width) * 0.5f, middle);
        if (_progress->isTextureRectRotated()) {
            _progress->setScaleX(f);
        } else {
            // Reveal the progress image up to the value rather than squeezing it.
            _progress->setTextureRect(Rect(_progressFullRect.origin, Size(full.width * f, full.height)));
        }
    }
    if (_thumb != nullptr) {
        _thumb->setPosition(width * f, middle);
    }
}

// --- Touches --------------------------------------------------------------------------------

bool Slider::hitTest(const Vec2& worldPoint) const
{
    const Vec2 local = convertToNodeSpace(worldPoint);
    // A 200 by 10 track with a 30 by 40 thumb takes touches from x -15 to 215 and y -15 to 25.
    const float height = std::max(_contentSize.height, _thumbSize.height);
    const Rect area(-_thumbSize.width * 0.5f, (_contentSize.height - height) * 0.5f,
                    _contentSize.width + _thumbSize.width, height);
    return area.containsPoint(local) && isInsideClippingAncestors(worldPoint);
}

bool Slider::onWidgetTouchBegan(Touch* touch)
{
    Control::onWidgetTouchBegan(touch);
    setValueFromTouch(touch);
    return true;
}

void Slider::onWidgetTouchMoved(Touch* touch)
{
    Control::onWidgetTouchMoved(touch);
    setValueFromTouch(touch);
}

void Slider::setValueFromTouch(const Touch* touch)
{
    if (_contentSize.width <= 0.0f) {
        return;
    }
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    // With a width of 200 and a range of 10 to 30, a touch at x 50 gives f 0.25 and the value 15.
    const float f = std::clamp(local.x / _contentSize.width, 0.0f, 1.0f);
    setValue(_minimum + f * (_maximum - _minimum));
}

} // namespace engine
