#pragma once

#include "engine/particles/ParticleSystem.h"

// The smoke behind the car while it accelerates or does a burnout: an endless grey plume of the
// engine's built-in particle image, configured in code.
class BurnOut : public engine::ParticleSystem {
public:
    static constexpr float BaseStartSize = 30.0f;

    static BurnOut* createWithTotalParticles(int numberOfParticles, float scale);
    virtual bool initWithTotalParticles(int numberOfParticles, float scale);

protected:
    BurnOut() = default;

private:
    using engine::ParticleSystem::initWithTotalParticles;
    float _startSize = BaseStartSize;
};
