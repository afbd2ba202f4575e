/*
 * Simulates a set of particles on the CPU. Each update first turns elapsed time into a debt of
 * particles and emits the whole ones, then ages all of them, new ones included, moves those still
 * alive and drops the rest. A particle gets its random start values and its per-second rates of
 * change once, at birth, so a later step only adds rate times dt. The mode is read from the config
 * at each step and is not stored in the particle.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float DegreesToRadians = 3.14159265358979323846f / 180.0f;

float spread()
{
    return static_cast<float>(Random::shared().nextReal(-1.0, 1.0));
}

float clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

// Each channel takes its own random draw and is held to 0..1: base 0.9, variance 0.3 and a draw of
// 0.5 give 1.05, stored as 1.
Color4F varied(const Color4F& base, const Color4F& var)
{
    return Color4F(clamp01(base.r + var.r * spread()), clamp01(base.g + var.g * spread()),
                   clamp01(base.b + var.b * spread()), clamp01(base.a + var.a * spread()));
}

} // namespace

ParticleEmitter::ParticleEmitter(ParticleConfig config)
    : _config(std::move(config))
{
}

void ParticleEmitter::stop()
{
    _active = false;
    // The fraction of a particle still due is dropped with the rest of the emission.
    _owed = 0.0;
}

void ParticleEmitter::reset()
{
    _particles.clear();
    _active = true;
    _elapsed = 0.0;
    _owed = 0.0;
    _emitted = 0;
}

void ParticleEmitter::update(float dt, const Vec2& emitterPosition)
{
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.0f))
        return;
    if (_active) {
        double emitting = dt;
        // Only the part of the step inside the duration emits: duration 1, elapsed 0.9 and dt 0.3
        // leave 0.1 s. A negative duration means no limit.
        if (_config.duration >= 0.0f)
            emitting = std::clamp(static_cast<double>(_config.duration) - _elapsed, 0.0, static_cast<double>(dt));
        const std::size_t capacity = static_cast<std::size_t>(std::max(_config.maxParticles, 0));
        // A full system adds no debt, so a long full spell is not followed by a burst.
        if (_particles.size() < capacity && _config.emissionRate > 0.0f) {
            // Rate 10 over 0.25 s owes 2.5: two are emitted and 0.5 carries over.
            _owed += emitting * _config.emissionRate;
            // The small allowance stops float steps such as 60 x (1/60) s from losing one.
            while (_owed >= 1.0 - 1e-6 && _particles.size() < capacity) {
                emitOne(emitterPosition);
                _owed -= 1.0;
            }
            // The allowance can leave the debt just below zero.
            if (_owed < 0.0)
                _owed = 0.0;
        }
        _elapsed += dt;
        if (_config.duration >= 0.0f && _elapsed >= static_cast<double>(_config.duration) - 1e-9)
            _active = false;
    }

    for (Particle& p : _particles) {
        p.timeToLive -= dt;
        if (p.timeToLive > 0.0f)
            step(p, dt);
    }
    // The survivors keep their order, oldest first.
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.timeToLive <= 0.0f; }),
                     _particles.end());
}

void ParticleEmitter::emitOne(const Vec2& emitterPosition)
{
    const ParticleConfig& c = _config;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * spread());
    p.pos = Vec2(c.positionVar.x * spread(), c.positionVar.y * spread());
    p.startPos = emitterPosition;

    const Color4F start = varied(c.startColor, c.startColorVar);
    const Color4F end = varied(c.endColor, c.endColorVar);
    p.color = start;
    // A zero life would divide by zero below; such a particle is removed in the same update
    // anyway.
    const float ttl = p.timeToLive > 0.0f ? p.timeToLive : 1.0f;
    p.deltaColor = Color4F((end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                           (end.a - start.a) / ttl);

    const float startSize = std::max(0.0f, c.startSize + c.startSizeVar * spread());
    p.size = startSize;
    // The marker value is compared exactly; with it, endSizeVar plays no part.
    if (c.endSize == ParticleConfig::SizeEqualToStart) {
        p.deltaSize = 0.0f;
    } else {
        const float endSize = std::max(0.0f, c.endSize + c.endSizeVar * spread());
        p.deltaSize = (endSize - startSize) / ttl;
    }

    const float startSpin = c.startSpin + c.startSpinVar * spread();
    const float endSpin = c.endSpin + c.endSpinVar * spread();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / ttl;

    const float angle = (c.angle + c.angleVar * spread()) * DegreesToRadians;
    if (c.mode == EmitterMode::Gravity) {
        const float speed = c.speed + c.speedVar * spread();
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVar * spread();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * spread();
    } else {
        const float startRadius = c.startRadius + c.startRadiusVar * spread();
        const float endRadius = c.endRadius + c.endRadiusVar * spread();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / ttl;
        p.angle = angle;
        // Holds radians per second in spite of its name, as step() adds it to an angle in radians.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * spread()) * DegreesToRadians;
        // Replaces the position drawn from positionVar. Angle 0 with radius 10 starts at (-10, 0).
        p.pos = Vec2(-std::cos(angle) * startRadius, -std::sin(angle) * startRadius);
    }
    _particles.push_back(p);
    ++_emitted;
}

void ParticleEmitter::step(Particle& p, float dt) const
{
    if (_config.mode == EmitterMode::Gravity) {
        // Radial acceleration pushes away from the emitter, tangential turns around it.
        const Vec2 outward = p.pos.getNormalized();
        const Vec2 radial = outward * p.radialAccel;
        const Vec2 tangential = Vec2(-outward.y, outward.x) * p.tangentialAccel;
        p.dir += (radial + tangential + _config.gravity) * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

Vec2 ParticleEmitter::drawOffset(const Particle& p, const Vec2& emitterPosition) const
{
    // Cancels the emitter's movement since birth: born at x 100 with the emitter now at 130, the
    // particle shifts by -30.
    if (_config.positionType == ParticlePositionType::Free)
        return p.pos + (p.startPos - emitterPosition);
    return p.pos;
}

} // namespace engine
