/*
 * Shows a hand pulling at a steering wheel that turns and springs back, twice. The touchCar flag
 * changes only which voice line is played, and a voiceDelay of 0 or less plays it during init().
 */
#include "game/popups/PlayTouchSteeringWheelAnimationLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

PlayTouchSteeringWheelAnimationLayer* PlayTouchSteeringWheelAnimationLayer::create(float voiceDelay, bool touchCar)
{
    return createProtected<PlayTouchSteeringWheelAnimationLayer>(
        [&](PlayTouchSteeringWheelAnimationLayer& layer) { return layer.init(voiceDelay, touchCar); });
}

bool PlayTouchSteeringWheelAnimationLayer::init(float voiceDelay, bool touchCar)
{
    if (!initFrame())
        return false;
    _touchCar = touchCar;
    _voiceDelay = voiceDelay;
    const Vec2 wheelAt(100, RowY);
    const Vec2 handAt(200, 150);
    _steeringWheel = addFittedSprite("steering-wheel.png", wheelAt, 160.0f);
    _hand = addSprite("touch-drag-action.png", handAt, 1.2f);

    if (_hand != nullptr) {
        ScaleBy* down = pressDown();
        // A round lasts 0.3 + 0.7 + 0.3 + 0.3 + 0.3 + 0.7 = 2.6 s, the same as the wheel's 2.0 +
        // 0.3 + 0.3, so the second round stays in step. The last move returns the hand to its
        // starting point.
        _hand->runAction(Repeat::create(
            Sequence::create(Delay::create(0.3f), MoveTo::create(0.7f, Vec2(wheelAt.x + 40, wheelAt.y)), down,
                             MoveBy::create(0.3f, Vec2(0, -30)), down->reverse(), MoveTo::create(0.7f, handAt)),
            2));
    }
    if (_steeringWheel != nullptr)
        _steeringWheel->runAction(Repeat::create(
            Sequence::create(Delay::create(2.0f), RotateTo::create(0.3f, 80.0f), RotateTo::create(0.3f, 0.0f)), 2));

    playVoiceAfter(_touchCar ? "touch_car_or_steering_wheel.mp3" : "only_touch_steering_wheel.mp3", _voiceDelay);
    return true;
}
