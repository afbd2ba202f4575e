#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// How particles move: pushed by gravity and accelerations, or circling the emitter.
enum class EmitterMode { Gravity = 0, Radius = 1 };

// Where living particles are when the emitter moves.
//  Free:     they stay where they were emitted (in the scene).
//  Relative: they follow the emitter's moves (smoke kept gathered behind a moving car).
//  Grouped:  they live in the emitter's own space and follow every move, rotation and scale
//            of it. For our drawing Relative and Grouped look the same.
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };

// Everything that describes a particle system, as the usual particle property-list keys
// name it. Angles in degrees counter-clockwise from +x, times in seconds, sizes in points.
// Each "...Var" is a variance: the value used is base + variance * r with r uniform in [-1, 1].
struct ParticleConfig {
    static constexpr float DurationInfinite = -1.0f;
    static constexpr float SizeEqualToStart = -1.0f;

    int maxParticles = 0;
    float duration = DurationInfinite;
    EmitterMode mode = EmitterMode::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;
    // Particles per second; maxParticles / life unless the file gives it.
    float emissionRate = 0.0f;

    float angle = 0.0f, angleVar = 0.0f;
    float life = 0.0f, lifeVar = 0.0f;
    Vec2 positionVar;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0.0f, speedVar = 0.0f;
    float radialAccel = 0.0f, radialAccelVar = 0.0f;
    float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;

    // Radius mode: from the start radius (maxRadius) to the end radius (minRadius), turning.
    float startRadius = 0.0f, startRadiusVar = 0.0f;
    float endRadius = 0.0f, endRadiusVar = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVar = 0.0f;

    float startSize = 0.0f, startSizeVar = 0.0f;
    float endSize = 0.0f, endSizeVar = 0.0f; // SizeEqualToStart keeps the start size
    float startSpin = 0.0f, startSpinVar = 0.0f;
    float endSpin = 0.0f, endSpinVar = 0.0f;

    Color4F startColor{0, 0, 0, 0}, startColorVar{0, 0, 0, 0};
    Color4F endColor{0, 0, 0, 0}, endColorVar{0, 0, 0, 0};

    BlendFunc blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;

    // Texture, tried in this order: the file beside the particle file (texturePath, empty
    // when there is none there), the embedded image (decoded PNG bytes), textureFileName
    // through the search paths. None of them: the built-in particle image.
    std::string textureFileName;
    std::string texturePath;
    std::vector<std::uint8_t> textureImageData;

    // Emission rate that follows from the rest when the file gives none.
    float defaultEmissionRate() const { return life > 0.0f ? static_cast<float>(maxParticles) / life : 0.0f; }
};

} // namespace engine
