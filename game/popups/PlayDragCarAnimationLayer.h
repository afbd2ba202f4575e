#pragma once

#include "game/popups/HowToPlayAnimationLayer.h"

// Demonstrates dragging the car with one finger: the hand picks the car up and drags it
// across, twice, then "use_only_finger_to_drag_car.mp3".
class PlayDragCarAnimationLayer : public HowToPlayAnimationLayer {
public:
    static PlayDragCarAnimationLayer* create();
    bool init() override;

protected:
    PlayDragCarAnimationLayer() = default;

private:
    engine::Sprite* _car = nullptr; // children
    engine::Sprite* _hand = nullptr;
};
