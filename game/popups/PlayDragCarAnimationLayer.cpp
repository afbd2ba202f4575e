/*
 * Assembles the one-finger drag demonstration from the base layer's shared steps.
 */
#include "game/popups/PlayDragCarAnimationLayer.h"

using namespace engine;

PlayDragCarAnimationLayer* PlayDragCarAnimationLayer::create()
{
    return createProtected<PlayDragCarAnimationLayer>([](PlayDragCarAnimationLayer& layer) { return layer.init(); });
}

bool PlayDragCarAnimationLayer::init()
{
    // Without a frame, init fails before the car, hand or voice line is set up.
    if (!initFrame())
        return false;
    addDraggedCar(_car, _hand, 90.0f);
    playVoiceAfter("use_only_finger_to_drag_car.mp3", VoiceDelay);
    return true;
}
