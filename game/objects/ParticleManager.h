#pragma once

#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSystem.h"

#include <map>
#include <set>

namespace engine {
class Node;
}

// Makes the level's particle effects, adds them to the node the caller names and keeps pools of
// them: the smoke behind the car, explosions where people are hit, donut bursts, cash bursts and
// the glow on people still to be hit. Explosions and donuts are reused once finished (at most 14
// of each); smoke and cash are made new on every request. reset() clears every pool off the level.
//
// Systems are handed out stopped (a reused one as it was): the caller positions and restarts them.
class ParticleManager {
public:
    static constexpr int SmokeParticles = 200;
    static constexpr int MaximumPooledEffects = 14;
    // The tag of the glow on people still to be hit, by which the level finds it again.
    static constexpr int IdentifyPersonTag = 90;

    ParticleManager() = default;
    ~ParticleManager();
    ParticleManager(const ParticleManager&) = delete;
    ParticleManager& operator=(const ParticleManager&) = delete;

    engine::ParticleSystem* getOrCreateBurnOutParticleEffectAndAddToCache(float scale, engine::Node* node);
    engine::ParticleSystem* getOrCreateExplosionParticleEffectAndAddToCache(engine::Node* node);
    engine::ParticleSystem* getOrCreateDonutParticleEffectAndAddToCache(engine::Node* node);
    engine::ParticleSystem* getOrCreateCashParticleEffectAndAddToCache(engine::Node* node);
    engine::ParticleSystem* getOrCreateIdentifyPersonParticleEffectAndAddToCache(engine::Node* node);

    // Forgets the first finished smoke system (at most one a call; it leaves its node once its
    // last particles have died) and takes finished cash bursts off the level.
    void removeFinishedParticles();
    void removeAllPeopleParticleEffectsFromLevel();
    void removeAllCashParticleEffectsFromLevel();
    void removeAllDonutEffectsFromLevel();
    void removeAllSmokdEffectsFromLevel();
    void reset();

    std::size_t smokeCount() const { return _smokeCache.size(); }
    std::size_t explosionCount() const { return _explosionCache.size(); }
    std::size_t cashCount() const { return _cashCache.size(); }
    std::size_t donutCount() const { return _donutCache.size(); }

private:
    using Pool = std::map<int, engine::RefPtr<engine::ParticleSystem>>;

    // The first inactive system of the pool, else a new one from the file while fewer than the
    // limit were made, else null.
    static engine::ParticleSystem* reuseOrCreate(Pool& pool, int& counter, const char* file, float scale,
                                                 engine::Node* node);
    static void removeAll(Pool& pool, int& counter);

    int _smokeCounter = 0;
    Pool _smokeCache;
    int _explosionCounter = 0;
    Pool _explosionCache;
    int _cashCounter = 0;
    Pool _cashCache;
    std::set<int> _cashStarted; // cash bursts seen running, removed once they finish
    int _donutCounter = 0;
    Pool _donutCache;
};
