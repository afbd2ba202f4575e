/*
 * Sets up an endless smoke emitter that lets grey particles drift out in every direction from one
 * point. The base initialiser runs first, because the emission rate is worked out from its
 * particle total and from the life set here.
 */
#include "game/objects/BurnOut.h"

#include "engine/director/Director.h"

namespace {
constexpr float Life = 1.0f;
constexpr float LifeVariance = 0.7f;
constexpr float StartSizeVariance = 10.0f;
} // namespace

BurnOut* BurnOut::createWithTotalParticles(int numberOfParticles, float scale)
{
    return engine::createProtected<BurnOut>(
        [&](BurnOut& smoke) { return smoke.initWithTotalParticles(numberOfParticles, scale); });
}

bool BurnOut::initWithTotalParticles(int numberOfParticles, float scale)
{
    if (!engine::ParticleSystem::initWithTotalParticles(numberOfParticles)) return false;

    setDuration(-1.0f); // endless
    setEmitterMode(engine::EmitterMode::Gravity);
    setGravity(engine::Vec2(0.0f, 0.0f));
    setRadialAccel(0.0f);
    setRadialAccelVar(0.0f);
    setSpeed(20.0f);
    setSpeedVar(5.0f);
    setAngle(90.0f);
    setAngleVar(360.0f);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setPosition(window.width / 2.0f, window.height / 2.0f);
    setPosVar(engine::Vec2(0.0f, 0.0f));

    setLife(Life);
    setLifeVar(LifeVariance);
    // Only the mean size follows the scale: at 0.5 it is 15 while the spread stays 10, giving 5 to
    // 25.
    const float startSize = _startSize * scale;
    setStartSize(startSize);
    setStartSizeVar(StartSizeVariance);
    setEndSize(engine::ParticleConfig::SizeEqualToStart); // each particle keeps its start size
    // Births balance deaths at the mean life: 50 particles living 1 second need 50 a second.
    setEmissionRate(static_cast<float>(getTotalParticles()) / getLife());

    setStartColor(engine::Color4F(0.8f, 0.8f, 0.8f, 0.1f));
    setStartColorVar(engine::Color4F(0.02f, 0.02f, 0.02f, 0.0f));
    // The higher end alpha makes the smoke thicken as a particle ages.
    setEndColor(engine::Color4F(0.8f, 0.8f, 0.8f, 0.4f));
    setEndColorVar(engine::Color4F(0.02f, 0.02f, 0.02f, 0.0f));

    setTexture(getDefaultTexture());
    return true;
}
