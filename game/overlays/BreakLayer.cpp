/*
 * Turns touches on the pedal picture into pressed and released reports, each paired with a short
 * scale animation. Both animations aim at sizes derived from the rest scale stored in init.
 */
#include "game/overlays/BreakLayer.h"

#include "game/overlays/ControlTouch.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

BreakLayer* BreakLayer::create(float scale, PressedCallback onPressed)
{
    return createWith<BreakLayer>([&](BreakLayer& layer) { return layer.init(scale, std::move(onPressed)); });
}

bool BreakLayer::init(float scale, PressedCallback onPressed)
{
    if (!initWithColor(Color4B(0, 0, 0, 0)))
        return false;
    _onPressed = std::move(onPressed);
    _restScale = scale;
    _pedal = ControlTouch::addPicture(this, "break.png");
    ControlTouch::listen(this, false);
    setScale(_restScale);
    return true;
}

void BreakLayer::onTouchingBreak(bool pressed)
{
    // Calling an empty std::function would throw, so a layer without a callback stays silent.
    if (_onPressed)
        _onPressed(pressed);
}

bool BreakLayer::onTouchBegan(Touch* touch, Event* event)
{
    (void)event;
    if (!ControlTouch::contains(this, touch))
        return false;
    onTouchingBreak(true);
    // Ends a release animation still running, so two scalings don't compete. Targets are absolute,
    // so quick taps cause no drift: a rest scale of 0.8 goes to 0.72 and back to 0.8.
    stopAllActions();
    runAction(ScaleTo::create(0.1f, 0.9f * _restScale));
    return true;
}

void BreakLayer::onTouchEnded(Touch* touch, Event* event)
{
    (void)touch;
    (void)event;
    if (Director::getInstance()->isPaused())
        return;
    onTouchingBreak(false);
    stopAllActions();
    runAction(ScaleTo::create(0.1f, _restScale));
}

void BreakLayer::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }
