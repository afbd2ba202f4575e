#pragma once

#include "game/popups/HowToPlayAnimationLayer.h"

// Demonstrates a burnout: both hands press the brake and the steering wheel together, four
// times, then "touch_both_break_and_steering_wheel.mp3".
class PlayBurnOutAnimationLayer : public HowToPlayAnimationLayer {
public:
    static PlayBurnOutAnimationLayer* create();
    bool init() override;

protected:
    PlayBurnOutAnimationLayer() = default;

private:
    engine::Sprite* _steeringWheel = nullptr; // children
    engine::Sprite* _brake = nullptr;
    engine::Sprite* _rightHand = nullptr;
    engine::Sprite* _leftHand = nullptr;
};
