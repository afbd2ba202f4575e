/*
 * Lays out a wheel on the right, a brake on the left and a hand for each, then runs the same timed
 * press on both hands.
 */
#include "game/popups/PlayBurnOutAnimationLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

PlayBurnOutAnimationLayer* PlayBurnOutAnimationLayer::create()
{
    return createProtected<PlayBurnOutAnimationLayer>([](PlayBurnOutAnimationLayer& layer) { return layer.init(); });
}

bool PlayBurnOutAnimationLayer::init()
{
    if (!initFrame())
        return false;
    const Vec2 wheelAt(LayerWidth, LayerHeight / 2 - 30);
    const Vec2 brakeAt(0, RowY);
    _steeringWheel = addFittedSprite("steering-wheel.png", wheelAt, 150.0f);
    _brake = addSprite("break.png", brakeAt, 1.5f);
    _rightHand = addSprite("touch-drag-action.png", Vec2(LayerWidth + 60, RowY), 1.5f);
    _leftHand = addSprite("touch-drag-action.png", Vec2(-60, RowY), 1.5f);
    if (_leftHand != nullptr)
        _leftHand->setFlippedX(true);

    // One round takes 0.3 + 0.7 + 0.6 = 1.6 s, so four take 6.4 s. Each hand gets its own action
    // of equal length, which keeps them together. From the second round on the hand is already at
    // its target, and the move is just a pause.
    const auto pressTimes = [](const Vec2& target) {
        return Repeat::create(Sequence::create(Delay::create(0.3f), MoveTo::create(0.7f, target), press()), 4);
    };
    if (_rightHand != nullptr)
        _rightHand->runAction(pressTimes(Vec2(wheelAt.x + 30, wheelAt.y)));
    if (_leftHand != nullptr)
        _leftHand->runAction(pressTimes(Vec2(brakeAt.x - 30, brakeAt.y)));

    playVoiceAfter("touch_both_break_and_steering_wheel.mp3", VoiceDelay);
    return true;
}
