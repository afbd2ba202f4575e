#pragma once

#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture;

// A particle system in the scene graph: each particle drawn as a textured, coloured quad
// around the system's origin. Loaded from a particle property list, or configured in code
// (subclasses such as the game's smoke set the values in their init).
//
// It updates itself every frame while in the running scene. stopSystem() ends emission and
// lets the living particles finish; resetSystem() starts over. With auto-remove on (off by
// default) the system takes itself out of its parent once it is stopped and empty.
class ParticleSystem : public Node {
public:
    // Texture-cache key of the built-in particle image: a soft white disc drawn in code.
    static constexpr const char* DefaultTextureKey = "engine://particles/default-disc";

    // From a particle file (found through the search paths). Null when the file is missing
    // or malformed; the reason is reported through AssetErrors and kept in lastLoadError().
    // Its texture: the named picture beside the file, else the embedded image, else the named
    // picture through the search paths. A texture that cannot be loaded is reported too, and
    // the built-in image drawn instead.
    static ParticleSystem* create(const std::string& plistFile);
    // An empty system for `count` particles, to be configured in code.
    static ParticleSystem* createWithTotalParticles(int count);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);

    static std::string lastLoadError();

    bool init() override;
    virtual bool initWithFile(const std::string& plistFile);
    virtual bool initWithTotalParticles(int count);
    virtual bool initWithConfig(const ParticleConfig& config);

    // The built-in image, created in the texture cache on first use.
    static Texture* getDefaultTexture();

    void stopSystem();
    void resetSystem();
    bool isActive() const { return _emitter.isActive(); }
    int getParticleCount() const { return static_cast<int>(_emitter.particleCount()); }
    bool isFull() const { return getParticleCount() >= _emitter.config().maxParticles; }

    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    void setPositionType(ParticlePositionType type) { _emitter.config().positionType = type; }
    ParticlePositionType getPositionType() const { return _emitter.config().positionType; }

    // Texture, retained; null falls back to the built-in image.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return _texture; }
    void setBlendFunc(const BlendFunc& blend) { _emitter.config().blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _emitter.config().blendFunc; }

    // Configuration in code; each applies to particles emitted afterwards.
    void setTotalParticles(int count) { _emitter.config().maxParticles = count; }
    int getTotalParticles() const { return _emitter.config().maxParticles; }
    void setDuration(float seconds) { _emitter.config().duration = seconds; }
    float getDuration() const { return _emitter.config().duration; }
    void setEmitterMode(EmitterMode mode) { _emitter.config().mode = mode; }
    void setEmissionRate(float perSecond) { _emitter.config().emissionRate = perSecond; }
    float getEmissionRate() const { return _emitter.config().emissionRate; }
    void setGravity(const Vec2& gravity) { _emitter.config().gravity = gravity; }
    void setSpeed(float speed) { _emitter.config().speed = speed; }
    void setSpeedVar(float var) { _emitter.config().speedVar = var; }
    void setAngle(float degrees) { _emitter.config().angle = degrees; }
    void setAngleVar(float degrees) { _emitter.config().angleVar = degrees; }
    void setRadialAccel(float accel) { _emitter.config().radialAccel = accel; }
    void setRadialAccelVar(float var) { _emitter.config().radialAccelVar = var; }
    void setTangentialAccel(float accel) { _emitter.config().tangentialAccel = accel; }
    void setTangentialAccelVar(float var) { _emitter.config().tangentialAccelVar = var; }
    void setPosVar(const Vec2& var) { _emitter.config().positionVar = var; }
    void setLife(float seconds) { _emitter.config().life = seconds; }
    float getLife() const { return _emitter.config().life; }
    void setLifeVar(float var) { _emitter.config().lifeVar = var; }
    void setStartSize(float size) { _emitter.config().startSize = size; }
    float getStartSize() const { return _emitter.config().startSize; }
    void setStartSizeVar(float var) { _emitter.config().startSizeVar = var; }
    void setEndSize(float size) { _emitter.config().endSize = size; }
    void setEndSizeVar(float var) { _emitter.config().endSizeVar = var; }
    void setStartSpin(float degrees) { _emitter.config().startSpin = degrees; }
    void setStartSpinVar(float var) { _emitter.config().startSpinVar = var; }
    void setEndSpin(float degrees) { _emitter.config().endSpin = degrees; }
    void setEndSpinVar(float var) { _emitter.config().endSpinVar = var; }
    void setStartColor(const Color4F& color) { _emitter.config().startColor = color; }
    void setStartColorVar(const Color4F& var) { _emitter.config().startColorVar = var; }
    void setEndColor(const Color4F& color) { _emitter.config().endColor = color; }
    void setEndColorVar(const Color4F& var) { _emitter.config().endColorVar = var; }
    void setStartRadius(float radius) { _emitter.config().startRadius = radius; }
    void setStartRadiusVar(float var) { _emitter.config().startRadiusVar = var; }
    void setEndRadius(float radius) { _emitter.config().endRadius = radius; }
    void setEndRadiusVar(float var) { _emitter.config().endRadiusVar = var; }
    void setRotatePerSecond(float degrees) { _emitter.config().rotatePerSecond = degrees; }
    void setRotatePerSecondVar(float var) { _emitter.config().rotatePerSecondVar = var; }

    const ParticleConfig& getConfig() const { return _emitter.config(); }
    const ParticleEmitter& getEmitter() const { return _emitter; }

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

    ParticleSystem() = default;
    ~ParticleSystem() override;

protected:
    // Where particles of the given one are drawn, in this node's space.
    Vec2 particlePosition(const Particle& p) const;

private:
    bool loadTexture(const std::string& plistFile);

    ParticleEmitter _emitter;
    Texture* _texture = nullptr; // retained
    bool _autoRemoveOnFinish = false;
};

} // namespace engine
