#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/ColorLayer.h"

#include <functional>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

// The on-screen steering wheel. A touch that begins on it reports "touched"; while the finger
// moves the wheel turns toward it (0 degrees straight above the centre, 90 to the right, 180
// below, 270 to the left) and reports the finger's offset from the centre; on release, or
// when the touch is cancelled, it springs back to 0 and reports "finished".
class SteeringWheelLayer : public engine::ColorLayer {
public:
    using TouchedCallback = std::function<void()>;
    using TurnedCallback = std::function<void(const engine::Vec2& offset)>;
    using FinishedCallback = std::function<void()>;

    static SteeringWheelLayer* create(TouchedCallback onTouched, TurnedCallback onTurned, FinishedCallback onFinished);

    using engine::ColorLayer::init;
    virtual bool init(TouchedCallback onTouched, TurnedCallback onTurned, FinishedCallback onFinished);

    void onStartTouchingWheel();
    void onSteeringWheelTurned(const engine::Vec2& offset);
    void onSteeringWheelFinishedTurning();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The wheel's rotation (degrees, clockwise from the top) toward a point (dx, dy) from its
    // centre. Pi is taken as 22/7, so a finger up and to the right at 45 degrees gives 45.018.
    // False at the centre itself, where the wheel keeps its rotation.
    static bool targetRotation(float dx, float dy, float& degrees);

    engine::Sprite* getWheel() const { return _wheel; }

private:
    engine::Sprite* _wheel = nullptr;
    TouchedCallback _onTouched;
    TurnedCallback _onTurned;
    FinishedCallback _onFinished;
};
