#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleConfig.h"

#include <cstddef>
#include <vector>

namespace engine {

// The simulation of one particle system, without drawing: emission over time, the life of
// each particle, stop and restart. Random values come from the engine's shared generator.
//
// Emission is exact in time: over an emitting span t the system owes rate * t particles and
// emits them as whole particles become due, never more than maxParticles alive. A finite
// duration emits only within it; afterwards the system is inactive and its particles live
// out their lives.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleConfig config = ParticleConfig());

    const ParticleConfig& config() const { return _config; }
    // For systems configured in code; takes effect for particles emitted afterwards.
    ParticleConfig& config() { return _config; }

    // Advances dt seconds. emitterPosition: where the emitter is now, in the space free
    // positioning is measured in (the scene); it becomes the startPos of new particles.
    void update(float dt, const Vec2& emitterPosition);

    // Stops emitting; living particles finish their lives.
    void stop();
    // Kills every particle and starts emitting again from the beginning.
    void reset();

    bool isActive() const { return _active; }
    std::size_t particleCount() const { return _particles.size(); }
    const std::vector<Particle>& particles() const { return _particles; }
    double elapsed() const { return _elapsed; }
    // Particles emitted since construction or the last reset.
    std::size_t emittedCount() const { return _emitted; }

    // Where to draw a particle, as an offset from the emitter's current origin.
    Vec2 drawOffset(const Particle& p, const Vec2& emitterPosition) const;

private:
    void emitOne(const Vec2& emitterPosition);
    void step(Particle& p, float dt) const;

    ParticleConfig _config;
    std::vector<Particle> _particles;
    bool _active = true;
    double _elapsed = 0.0; // double: durations must not lose a particle to float steps
    double _owed = 0.0;
    std::size_t _emitted = 0;
};

} // namespace engine
