#pragma once

#include "engine/scene/ColorLayer.h"

#include <functional>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

// The brake pedal: a touch on it reports pressed (true) and sinks it to 0.9 of its rest
// scale; the release reports released (false) and brings it back, except while the director
// is paused. A cancelled touch counts as a release, so the brake never stays pressed.
class BreakLayer : public engine::ColorLayer {
public:
    using PressedCallback = std::function<void(bool pressed)>;

    static BreakLayer* create(float scale, PressedCallback onPressed);

    using engine::ColorLayer::init;
    virtual bool init(float scale, PressedCallback onPressed);

    void onTouchingBreak(bool pressed);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* getPedal() const { return _pedal; }
    float getRestScale() const { return _restScale; }

private:
    engine::Sprite* _pedal = nullptr;
    float _restScale = 0.0f;
    PressedCallback _onPressed;
};
