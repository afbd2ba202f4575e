#pragma once

#include "game/popups/HowToPlayAnimationLayer.h"

// Demonstrates a donut: the hand circles on the steering wheel while the car spins three
// times, then "to_do_a_donut.mp3".
class PlayDonutAnimationLayer : public HowToPlayAnimationLayer {
public:
    static PlayDonutAnimationLayer* create();
    bool init() override;

protected:
    PlayDonutAnimationLayer() = default;

private:
    engine::Sprite* _car = nullptr; // children
    engine::Sprite* _hand = nullptr;
    engine::Sprite* _steeringWheel = nullptr;
};
