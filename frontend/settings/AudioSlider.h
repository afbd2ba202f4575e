#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

#include <functional>
#include <string>

namespace engine {
class Slider;
class Widget;
} // namespace engine

// A volume slider: the engine's slider built from a track, a progress and a thumb image,
// scaled, turned upright when vertical, reporting every change of value (also while it is
// dragged) to its callback.
class AudioSlider : public engine::Node {
public:
    enum class Direction : int { Vertical = 0, Horizontal = 1 };
    using Callback = std::function<void(float)>;

    static AudioSlider* create(Direction direction, float scale, const std::string& trackImage,
                               const std::string& progressImage, const std::string& thumbImage, Callback callback);
    using engine::Node::init;
    virtual bool init(Direction direction, float scale, const std::string& trackImage,
                      const std::string& progressImage, const std::string& thumbImage, Callback callback);

    // Sets the minimum, then the maximum, then the value.
    void setValue(float minimum, float maximum, float value);
    float getValue() const;
    engine::Slider* getSlider() const { return _slider; }

protected:
    AudioSlider() = default;

    void onValueChanged(engine::Widget* sender, engine::Control::EventType event);

private:
    Direction _direction = Direction::Horizontal;
    engine::Slider* _slider = nullptr; // child
    std::string _trackImage;
    std::string _progressImage;
    std::string _thumbImage;
    float _scale = 1.0f;
    Callback _callback;
};
