#pragma once

#include "game/popups/CarFacingDirection.h"
#include "game/popups/HowToPlayAnimationLayer.h"

// Demonstrates dragging the car over the finish line: a finish gate and the drag of the
// drag-car demonstration, the car turned by the direction. No voice line.
class PlayDragCarOverFinishLineAnimationLayer : public HowToPlayAnimationLayer {
public:
    static PlayDragCarOverFinishLineAnimationLayer* create(const CarFacingDirection& direction);
    virtual bool init(const CarFacingDirection& direction);

    // The car's turn for a direction, in degrees.
    static float rotationFor(CarFacingDirection direction);

protected:
    PlayDragCarOverFinishLineAnimationLayer() = default;

private:
    using HowToPlayAnimationLayer::init;

    engine::Sprite* _car = nullptr; // children
    engine::Sprite* _hand = nullptr;
};
