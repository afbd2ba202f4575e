/*
 * Reports the horn when a touch ends and plays a brief shrink-and-return animation. A flag keeps
 * animations from overlapping and tells a cancelled touch whether there is a size to restore.
 */
#include "game/overlays/CarHornLayer.h"

#include "game/overlays/ControlTouch.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

CarHornLayer* CarHornLayer::create(PressedCallback onPressed)
{
    return createWith<CarHornLayer>([&](CarHornLayer& layer) { return layer.init(std::move(onPressed)); });
}

bool CarHornLayer::init(PressedCallback onPressed)
{
    if (!initWithColor(Color4B(0, 0, 0, 0)))
        return false;
    _onPressed = std::move(onPressed);
    _horn = ControlTouch::addPicture(this, "carhorn.png");
    ControlTouch::listen(this, false);
    return true;
}

void CarHornLayer::onStartTouchingWheel()
{
    if (_onPressed)
        _onPressed();
}

bool CarHornLayer::onTouchBegan(Touch* touch, Event* event)
{
    (void)event;
    // Only claims the touch; the report waits for the release.
    return ControlTouch::contains(this, touch);
}

void CarHornLayer::onTouchEnded(Touch* touch, Event* event)
{
    (void)touch;
    (void)event;
    if (Director::getInstance()->isPaused())
        return;
    // Comes before the animation check, so quick taps are each reported even while the horn is
    // still moving.
    onStartTouchingWheel();
    if (_animating)
        return;
    _animating = true;
    // Saved only when no animation runs, so a half-shrunk size is never taken as the one to return
    // to. A scale of 0.8 shrinks to 0.76 and ends at 0.8.
    _scaleBeforePress = getScale();
    stopAllActions();
    runAction(Sequence::create(ScaleBy::create(0.1f, 0.95f), ScaleTo::create(0.1f, _scaleBeforePress),
                               Call::create([this] { _animating = false; })));
}

void CarHornLayer::onTouchCancelled(Touch* touch, Event* event)
{
    (void)touch;
    (void)event;
    if (!_animating)
        return;
    stopAllActions();
    setScale(_scaleBeforePress);
    // Stopping the actions also drops the final Call that clears the flag, so it is cleared here;
    // otherwise no later release would animate.
    _animating = false;
}
