/*
 * Wraps an engine slider in a node and forwards its value changes to a callback as plain floats.
 * init builds the inner slider and must succeed before the value methods are used, since they
 * reach through _slider unchecked.
 */
#include "frontend/settings/AudioSlider.h"

#include "engine/ui/Slider.h"

using namespace engine;

AudioSlider* AudioSlider::create(Direction direction, float scale, const std::string& trackImage,
                                 const std::string& progressImage, const std::string& thumbImage, Callback callback)
{
    return createProtected<AudioSlider>([&](AudioSlider& slider) {
        return slider.init(direction, scale, trackImage, progressImage, thumbImage, std::move(callback));
    });
}

bool AudioSlider::init(Direction direction, float scale, const std::string& trackImage,
                       const std::string& progressImage, const std::string& thumbImage, Callback callback)
{
    if (!Node::init())
        return false;
    _direction = direction;
    _scale = scale;
    _trackImage = trackImage;
    _progressImage = progressImage;
    _thumbImage = thumbImage;
    _callback = std::move(callback);

    _slider = Slider::create(_trackImage, _progressImage, _thumbImage);
    if (_slider == nullptr)
        return false;
    _slider->setScale(_scale);
    _slider->addControlEventListener(
        [this](Widget* sender, Control::EventType event) { onValueChanged(sender, event); },
        Control::EventType::ValueChanged);
    // The inner slider is turned by a quarter circle, not this node, so the node's own rotation
    // stays free for its owner.
    if (_direction == Direction::Vertical)
        _slider->setRotation(-90.0f);
    addChild(_slider);
    return true;
}

void AudioSlider::setValue(float minimum, float maximum, float value)
{
    // The range goes first so that the value is set against the new limits, not those of an
    // earlier call.
    _slider->setMinimumValue(minimum);
    _slider->setMaximumValue(maximum);
    _slider->setValue(value);
}

float AudioSlider::getValue() const { return _slider->getValue(); }

void AudioSlider::onValueChanged(Widget*, Control::EventType)
{
    // Calling an empty std::function throws, so a slider created without a callback just skips the
    // report.
    if (_callback)
        _callback(_slider->getValue());
}
