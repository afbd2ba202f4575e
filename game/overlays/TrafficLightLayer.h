#pragma once

#include "engine/scene/ColorLayer.h"

#include <functional>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

// The start light: red, then orange, then green, 0.4 s apart with a beep at each change;
// 1.2 s after `play`, while green shows, it calls back so the stage may start, and plays
// "traffic_light_end.mp3". The three lamps lie on top of each other and the one on top (by z)
// is the one seen. It never claims a touch.
class TrafficLightLayer : public engine::ColorLayer {
public:
    using FinishedCallback = std::function<void()>;

    static constexpr float StepSeconds = 0.4f;

    static TrafficLightLayer* create(FinishedCallback onFinished);

    using engine::ColorLayer::init;
    virtual bool init(FinishedCallback onFinished);

    // Red on top, silently.
    void reset();
    // From red to green, then the callback; a second call starts again from red.
    void play();
    void onAnimationCompleted();
    bool onTouch(engine::Touch* touch, engine::Event* event);

    engine::Sprite* getGreenLight() const { return _green; }
    engine::Sprite* getOrangeLight() const { return _orange; }
    engine::Sprite* getRedLight() const { return _red; }
    // The lamp on top, or null.
    engine::Sprite* getLightOnShow() const;

private:
    void stack(int red, int orange, int green);

    FinishedCallback _onFinished;
    engine::Sprite* _green = nullptr;
    engine::Sprite* _orange = nullptr;
    engine::Sprite* _red = nullptr;
};
