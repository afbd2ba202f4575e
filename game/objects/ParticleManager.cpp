/*
 * Creates particle systems, attaches them to a node and holds references to the pooled ones in
 * maps keyed by a running number. Explosions and donuts go through reuseOrCreate(), which hands
 * out an idle system before making another. Smoke and cash are made anew and cleared away by
 * removeFinishedParticles(), which has to be called repeatedly. Clearing a pool detaches its
 * systems and restarts its numbering.
 */
#include "game/objects/ParticleManager.h"

#include "game/objects/BurnOut.h"

#include "engine/scene/Node.h"

using engine::ParticleSystem;

namespace {

constexpr const char* ExplosionFile = "explosion 3.plist";
constexpr const char* DonutFile = "donut.plist";
constexpr const char* CashFile = "score-100.plist";
constexpr const char* IdentifyPersonFile = "identifyperson.plist";
constexpr float ExplosionScale = 0.8f;
constexpr float DonutScale = 1.0f;
constexpr float CashScale = 0.5f;
constexpr float IdentifyPersonScale = 2.5f;
constexpr int SmokeZ = 4;

} // namespace

ParticleManager::~ParticleManager() { reset(); }

ParticleSystem* ParticleManager::getOrCreateBurnOutParticleEffectAndAddToCache(float scale, engine::Node* node)
{
    if (node == nullptr) return nullptr;
    BurnOut* smoke = BurnOut::createWithTotalParticles(SmokeParticles, scale);
    if (smoke == nullptr) return nullptr;
    smoke->setPositionType(engine::ParticlePositionType::Relative);
    smoke->stopSystem();
    node->addChild(smoke, SmokeZ);
    // Keys start at 0 and are not used again until the pool is cleared, so new smoke cannot
    // replace an entry still held.
    _smokeCache[_smokeCounter] = smoke;
    ++_smokeCounter;
    return smoke;
}

ParticleSystem* ParticleManager::reuseOrCreate(Pool& pool, int& counter, const char* file, float scale, engine::Node* node)
{
    for (auto& entry : pool) {
        // Idle is judged by isActive() alone, so a caller must restart its system before the next
        // request or the same one is handed out again. A reused system keeps its parent, scale and
        // position; node plays no part.
        if (!entry.second->isActive()) return entry.second.get();
    }
    // The counter tells how many were made, not how many are busy: with 14 made and all active the
    // caller gets null. Only removeAll() sets it back.
    if (counter >= MaximumPooledEffects || node == nullptr) return nullptr;
    ParticleSystem* system = ParticleSystem::create(file);
    if (system == nullptr) return nullptr;
    system->setScale(scale);
    system->stopSystem();
    ++counter;
    system->setTag(counter);
    pool[counter] = system;
    node->addChild(system);
    return system;
}

ParticleSystem* ParticleManager::getOrCreateExplosionParticleEffectAndAddToCache(engine::Node* node)
{
    return reuseOrCreate(_explosionCache, _explosionCounter, ExplosionFile, ExplosionScale, node);
}

ParticleSystem* ParticleManager::getOrCreateDonutParticleEffectAndAddToCache(engine::Node* node)
{
    return reuseOrCreate(_donutCache, _donutCounter, DonutFile, DonutScale, node);
}

ParticleSystem* ParticleManager::getOrCreateCashParticleEffectAndAddToCache(engine::Node* node)
{
    if (node == nullptr) return nullptr;
    ParticleSystem* system = ParticleSystem::create(CashFile);
    if (system == nullptr) return nullptr;
    system->setScale(CashScale);
    system->stopSystem();
    ++_cashCounter;
    system->setTag(_cashCounter);
    _cashCache[_cashCounter] = system;
    node->addChild(system);
    return system;
}

ParticleSystem* ParticleManager::getOrCreateIdentifyPersonParticleEffectAndAddToCache(engine::Node* node)
{
    // This glow is neither stopped nor pooled: it is found by its tag, and reset() does not remove
    // it.
    if (node == nullptr) return nullptr;
    ParticleSystem* system = ParticleSystem::create(IdentifyPersonFile);
    if (system == nullptr) return nullptr;
    system->setScale(IdentifyPersonScale);
    system->setPositionType(engine::ParticlePositionType::Relative);
    const engine::Size& size = node->getContentSize();
    system->setPosition(size.width / 2.0f, size.height / 2.0f);
    system->setTag(IdentifyPersonTag);
    node->addChild(system);
    return system;
}

void ParticleManager::removeFinishedParticles()
{
    for (auto it = _smokeCache.begin(); it != _smokeCache.end(); ++it) {
        if (!it->second->isActive()) {
            // Its last puffs still fade out; then it takes itself off the level.
            it->second->setAutoRemoveOnFinish(true);
            // Erasing invalidates the iterator, so the loop ends here and other finished smoke
            // waits for the next call.
            _smokeCache.erase(it);
            break;
        }
    }

    // Every honk makes a burst: take those that have run and died out off the level.
    for (auto it = _cashCache.begin(); it != _cashCache.end();) {
        ParticleSystem* system = it->second.get();
        // A burst not yet restarted is inactive too, just like a finished one; the set of keys
        // seen running tells them apart.
        if (system->isActive()) {
            _cashStarted.insert(it->first);
        } else if (_cashStarted.count(it->first) != 0 && system->getParticleCount() == 0) {
            system->removeFromParentAndCleanup(true);
            // The key leaves the set while the iterator is still valid. The pool's erase() then
            // returns the next entry, which is why the increment below is skipped.
            _cashStarted.erase(it->first);
            it = _cashCache.erase(it);
            continue;
        }
        ++it;
    }
}

void ParticleManager::removeAll(Pool& pool, int& counter)
{
    // The pool's references keep the systems alive while they are detached; clear() then drops
    // them.
    for (auto& entry : pool) entry.second->removeFromParentAndCleanup(true);
    pool.clear();
    counter = 0;
}

void ParticleManager::removeAllPeopleParticleEffectsFromLevel() { removeAll(_explosionCache, _explosionCounter); }

void ParticleManager::removeAllCashParticleEffectsFromLevel()
{
    removeAll(_cashCache, _cashCounter);
    // Numbering starts again at 1, so an old key left here would make a new burst count as
    // finished before it had run.
    _cashStarted.clear();
}

void ParticleManager::removeAllDonutEffectsFromLevel() { removeAll(_donutCache, _donutCounter); }

void ParticleManager::removeAllSmokdEffectsFromLevel() { removeAll(_smokeCache, _smokeCounter); }

void ParticleManager::reset()
{
    removeAllPeopleParticleEffectsFromLevel();
    removeAllCashParticleEffectsFromLevel();
    removeAllDonutEffectsFromLevel();
    removeAllSmokdEffectsFromLevel();
}
