/*
 * Turns a Demonstration into a new popup animation layer, handing over just the values its kind
 * uses; callers must expect null, which is the answer for Kind::None.
 */
#include "levels/frame/Demonstration.h"

#include "game/popups/PlayBurnOutAnimationLayer.h"
#include "game/popups/PlayDonutAnimationLayer.h"
#include "game/popups/PlayDragCarAnimationLayer.h"
#include "game/popups/PlayDragCarOverFinishLineAnimationLayer.h"
#include "game/popups/PlayTouchSteeringWheelAnimationLayer.h"

engine::Node* Demonstration::createLayer() const
{
    switch (kind) {
    case Kind::DragCar: return PlayDragCarAnimationLayer::create();
    case Kind::TouchSteeringWheel: return PlayTouchSteeringWheelAnimationLayer::create(wheelSeconds, carOrWheelVoice);
    case Kind::BurnOut: return PlayBurnOutAnimationLayer::create();
    case Kind::Donut: return PlayDonutAnimationLayer::create();
    case Kind::DragCarOverFinishLine:
        // carFacing is a plain int in the struct, so it must hold the number of a
        // CarFacingDirection.
        return PlayDragCarOverFinishLineAnimationLayer::create(static_cast<CarFacingDirection>(carFacing));
    case Kind::None: break;
    }
    return nullptr;
}
