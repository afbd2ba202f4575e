#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {

// One living particle. pos is its offset from the emitter's origin; startPos is where the
// emitter stood when it was emitted (used by free positioning).
struct Particle {
    Vec2 pos;
    Vec2 startPos;
    Color4F color;
    Color4F deltaColor;
    float size = 0.0f;
    float deltaSize = 0.0f;
    float rotation = 0.0f; // degrees
    float deltaRotation = 0.0f;
    float timeToLive = 0.0f;

    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0.0f;
    float tangentialAccel = 0.0f;

    // Radius mode.
    float angle = 0.0f; // radians
    float degreesPerSecond = 0.0f; // radians per second, despite the name of the key
    float radius = 0.0f;
    float deltaRadius = 0.0f;
};

} // namespace engine
