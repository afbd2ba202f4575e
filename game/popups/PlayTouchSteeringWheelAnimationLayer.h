#pragma once

#include "game/popups/HowToPlayAnimationLayer.h"

// Demonstrates steering with the on-screen wheel: the hand presses the wheel and drags it
// down while the wheel turns, twice, then after the voice delay "touch_car_or_steering_wheel.mp3"
// (touch-car flag set) or "only_touch_steering_wheel.mp3".
class PlayTouchSteeringWheelAnimationLayer : public HowToPlayAnimationLayer {
public:
    static PlayTouchSteeringWheelAnimationLayer* create(float voiceDelay, bool touchCar);
    virtual bool init(float voiceDelay, bool touchCar);

    float getVoiceDelay() const { return _voiceDelay; }
    bool isTouchCar() const { return _touchCar; }

protected:
    PlayTouchSteeringWheelAnimationLayer() = default;

private:
    using HowToPlayAnimationLayer::init;

    engine::Sprite* _steeringWheel = nullptr; // children
    engine::Sprite* _hand = nullptr;
    bool _touchCar = false;
    float _voiceDelay = 3.0f;
};
