#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Sprite;
}

// A lamp of the night car park: a picture on a small static post the car bumps into, with a
// yellow glow that can be switched on and off (off at first).
class CarParkLight : public engine::Node {
public:
    static constexpr int GlowTag = 21;
    static constexpr float PostRadius = 10.0f;

    // Null when the picture cannot be loaded.
    static CarParkLight* create(const std::string& imageName);

    using engine::Node::init;
    virtual bool init(const std::string& imageName);

    void turnOnLight();
    void turnOffLight();
    bool isLightOn() const { return _glow != nullptr; }
    engine::Sprite* getLampSprite() const { return _lamp; }

protected:
    CarParkLight() = default;

private:
    engine::Sprite* _lamp = nullptr;
    engine::Sprite* _glow = nullptr;
};
