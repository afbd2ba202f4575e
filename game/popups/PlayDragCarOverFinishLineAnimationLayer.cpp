/*
 * Places a finish gate where the shared drag lets go of the car, then turns the car to the
 * requested direction. Gate, car and hand are each optional: a part that cannot be created is left
 * out and init() still succeeds.
 */
#include "game/popups/PlayDragCarOverFinishLineAnimationLayer.h"

#include "engine/scene/Sprite.h"
#include "game/overlays/CheckPointLayer.h"

using namespace engine;

PlayDragCarOverFinishLineAnimationLayer* PlayDragCarOverFinishLineAnimationLayer::create(
    const CarFacingDirection& direction)
{
    return createProtected<PlayDragCarOverFinishLineAnimationLayer>(
        [&](PlayDragCarOverFinishLineAnimationLayer& layer) { return layer.init(direction); });
}

float PlayDragCarOverFinishLineAnimationLayer::rotationFor(CarFacingDirection direction)
{
    switch (direction) {
    case CarFacingDirection::Left:
        return -90.0f;
    case CarFacingDirection::Right:
        return 90.0f;
    case CarFacingDirection::Down:
        return 180.0f;
    // Any direction not listed above keeps the sprite unturned.
    default:
        return 0.0f;
    }
}

bool PlayDragCarOverFinishLineAnimationLayer::init(const CarFacingDirection& direction)
{
    if (!initFrame())
        return false;
    // A gate of category 0: its sensor body never meets anything in a race world, and the
    // lessons scene has no world at all.
    if (CheckPointLayer* finish = CheckPointLayer::create("finish", 0, 0, 2.0f)) {
        // The same point as the drop position in addDraggedCar(), so the car ends each drag on the
        // gate.
        finish->setPosition(200, RowY);
        finish->setAnchorPoint(Vec2(0.5f, 0.5f));
        finish->setIgnoreAnchorPointForPosition(false);
        finish->setScale(1.5f);
        addChild(finish, 0);
    }
    addDraggedCar(_car, _hand, 0.0f);
    // The turn has to follow addDraggedCar(), which creates the sprite; the drag changes only the
    // position, so the turn lasts.
    if (_car != nullptr)
        _car->setRotation(rotationFor(direction));
    return true;
}
