/*
 * Translates a finger's position into a wheel rotation and an offset for the owner. A touch is
 * accepted only if it begins on the layer, after which moves count wherever the finger goes. The
 * picture and the callbacks are independent: without a picture the offsets are still reported, and
 * an empty callback is skipped.
 */
#include "game/overlays/SteeringWheelLayer.h"

#include "game/overlays/ControlTouch.h"

#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"

#include <cmath>

using namespace engine;

namespace {

// The wheel turns with pi taken as 22/7.
constexpr float RadiansToDegrees = 180.0f * 7.0f / 22.0f;

} // namespace

SteeringWheelLayer* SteeringWheelLayer::create(TouchedCallback onTouched, TurnedCallback onTurned,
                                               FinishedCallback onFinished)
{
    return createWith<SteeringWheelLayer>([&](SteeringWheelLayer& layer) {
        return layer.init(std::move(onTouched), std::move(onTurned), std::move(onFinished));
    });
}

bool SteeringWheelLayer::init(TouchedCallback onTouched, TurnedCallback onTurned, FinishedCallback onFinished)
{
    if (!initWithColor(Color4B(0, 255, 0, 0)))
        return false;
    _onTouched = std::move(onTouched);
    _onTurned = std::move(onTurned);
    _onFinished = std::move(onFinished);
    _wheel = ControlTouch::addPicture(this, "steering-wheel.png");
    ControlTouch::listen(this, true);
    return true;
}

void SteeringWheelLayer::onStartTouchingWheel()
{
    if (_onTouched)
        _onTouched();
}

void SteeringWheelLayer::onSteeringWheelTurned(const Vec2& offset)
{
    if (_onTurned)
        _onTurned(offset);
}

void SteeringWheelLayer::onSteeringWheelFinishedTurning()
{
    if (_onFinished)
        _onFinished();
}

bool SteeringWheelLayer::targetRotation(float dx, float dy, float& degrees)
{
    // The centre has no direction, and the two axes are settled first because the quotient below
    // needs a non-zero dx.
    if (dx == 0.0f && dy == 0.0f)
        return false;
    if (dx == 0.0f) {
        degrees = dy > 0.0f ? 0.0f : 180.0f;
        return true;
    }
    if (dy == 0.0f) {
        degrees = dx > 0.0f ? 90.0f : 270.0f;
        return true;
    }
    // The arctangent cannot tell opposite directions apart, so the signs choose the base angle.
    // For (1, -1) a is about -44.98, giving 134.98; for (-1, -1) it is 44.98, giving 225.02. The
    // upper left yields negative angles, with (-1, 1) at -45.02, which approach 0 at the top.
    const float a = std::atan(dy / dx) * RadiansToDegrees;
    if (dx > 0.0f)
        degrees = 90.0f - a;
    else if (dy > 0.0f)
        degrees = -90.0f - a;
    else
        degrees = 270.0f - a;
    return true;
}

bool SteeringWheelLayer::onTouchBegan(Touch* touch, Event* event)
{
    (void)event;
    if (!ControlTouch::contains(this, touch))
        return false;
    onStartTouchingWheel();
    return true;
}

void SteeringWheelLayer::onTouchMoved(Touch* touch, Event* event)
{
    (void)event;
    const Vec2 local = convertTouchToNodeSpace(touch);
    const Size size = getContentSize();
    // Measured from the layer's centre in its own units, and not limited to the picture's radius.
    const Vec2 offset(local.x - size.width / 2.0f, local.y - size.height / 2.0f);
    if (_wheel != nullptr) {
        float rotation = 0.0f;
        const Vec2 centre = _wheel->getPosition();
        if (targetRotation(local.x - centre.x, local.y - centre.y, rotation))
            _wheel->runAction(RotateTo::create(0.2f, rotation));
    }
    onSteeringWheelTurned(offset);
}

void SteeringWheelLayer::onTouchEnded(Touch* touch, Event* event)
{
    (void)touch;
    (void)event;
    if (_wheel != nullptr) {
        // Turns started by recent moves may still be running; left alone they would compete with
        // the return to 0.
        _wheel->stopAllActions();
        _wheel->runAction(RotateTo::create(0.1f, 0.0f));
    }
    onSteeringWheelFinishedTurning();
}

// A cancelled touch lets go of the wheel like a release, so it never stays turned.
void SteeringWheelLayer::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }
