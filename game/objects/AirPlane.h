#pragma once

#include "engine/scene/Node.h"

#include <string>

class EffectSprite;
class LightEffect;

// A parked aeroplane on the airport: a lit picture with a dynamic body the car can push.
class AirPlane : public engine::Node {
public:
    static constexpr int BodyTag = 3;
    static constexpr int SpriteTag = 3;

    // Null when the picture cannot be loaded.
    static AirPlane* create(const std::string& image, const std::string& normalMap, const std::string& physicsFile,
        const std::string& bodyName, LightEffect* lightEffect, float rotation, float scale);

    // Back to the starting heading (not the starting position).
    virtual void reset();
    using engine::Node::init;
    virtual bool init(const std::string& image, const std::string& normalMap, const std::string& physicsFile,
        const std::string& bodyName, LightEffect* lightEffect, float rotation, float scale);
    // The body of the file, else a box a little inside the scaled picture.
    virtual void createPhysicsBody();

    EffectSprite* getSprite() const { return _sprite; }
    float getStartingRotation() const { return _startingRotation; }

protected:
    AirPlane() = default;

    EffectSprite* _sprite = nullptr;
    float _scale = 1.0f;
    LightEffect* _lightEffect = nullptr; // not owned
    std::string _physicsFile;
    std::string _bodyName;
    float _startingRotation = 0.0f;
};
