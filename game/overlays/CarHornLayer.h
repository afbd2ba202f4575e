#pragma once

#include "engine/scene/ColorLayer.h"

#include <functional>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

// The horn button: every release on it reports a press (not while the director is paused)
// and, unless it is already running, a short press animation that ends at the size the
// horn had before. A cancelled touch does not honk; it only puts the horn back at that size.
class CarHornLayer : public engine::ColorLayer {
public:
    using PressedCallback = std::function<void()>;

    static CarHornLayer* create(PressedCallback onPressed);

    using engine::ColorLayer::init;
    virtual bool init(PressedCallback onPressed);

    // Raises the pressed callback.
    void onStartTouchingWheel();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* getHorn() const { return _horn; }
    bool isAnimating() const { return _animating; }

private:
    engine::Sprite* _horn = nullptr;
    bool _animating = false;
    PressedCallback _onPressed;
    float _scaleBeforePress = 1.0f;
};
