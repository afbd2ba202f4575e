// The particle pools: limits, reuse of finished systems, numbering, and clearing on reset.
#include "ObjectsTestSupport.h"

#include "game/objects/BurnOut.h"
#include "game/objects/ParticleManager.h"

#include <algorithm>

using namespace engine;

// Checks how the particle manager hands out, counts and forgets effects. Explosions and donuts
// come from limited pools whose stopped systems are used again, while cash and smoke requests make
// new systems. Systems are handed out stopped, and a test calls resetSystem to start one. The
// manager's own list and the level's children are checked separately, because a system can leave
// the list while it still fades on the level.
class ParticleManagerTest : public ObjectsTest {
protected:
    // The null check comes first, so a refused request gives false instead of a call through a
    // null pointer.
    bool onLevel(ParticleSystem* system) const { return system != nullptr && system->getParent() == background(); }
};

TEST_F(ParticleManagerTest, PooledEffectsAreReusedOnceFinishedAndLimitedToFourteen)
{
    using Get = ParticleSystem* (ParticleManager::*)(Node*);
    // Pointers to member functions let the same checks run on both pools.
    const std::vector<std::pair<const char*, Get>> pools{
        {"explosion", &ParticleManager::getOrCreateExplosionParticleEffectAndAddToCache},
        {"donut", &ParticleManager::getOrCreateDonutParticleEffectAndAddToCache},
    };
    for (const auto& [what, get] : pools) {
        SCOPED_TRACE(what);
        // A new manager for each pool makes the tags start at 1 in both rounds.
        ParticleManager manager;
        std::vector<ParticleSystem*> running;
        for (int i = 1; i <= 14; ++i) {
            ParticleSystem* system = (manager.*get)(background());
            ASSERT_NE(system, nullptr);
            EXPECT_FALSE(system->isActive()) << "handed out stopped";
            EXPECT_EQ(system->getTag(), i);
            EXPECT_TRUE(onLevel(system));
            // Starting the system marks it as in use. One left stopped would count as finished,
            // and the next request could return it instead of making a new one.
            system->resetSystem();
            running.push_back(system);
        }
        EXPECT_EQ((manager.*get)(background()), nullptr) << "the fifteenth while all fourteen run";

        running[3]->stopSystem();
        // Index 3 is the system with tag 4. Stopping it is enough to make it available, with no
        // scene step in between, and the full pool returns that very system.
        EXPECT_EQ((manager.*get)(background()), running[3]);

        // After a restart the numbering begins again and no old system comes back.
        manager.reset();
        // The old pointers are compared as addresses and not read through, since the reset may
        // have released the systems.
        for (ParticleSystem* old : running) EXPECT_EQ(std::count(background()->getChildren().begin(), background()->getChildren().end(), old), 0);
        ParticleSystem* fresh = (manager.*get)(background());
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->getTag(), 1);
        EXPECT_EQ(std::find(running.begin(), running.end(), fresh), running.end());
    }
}

TEST_F(ParticleManagerTest, AFinishedExplosionIsHandedOutAgain)
{
    ParticleManager manager;
    ParticleSystem* first = manager.getOrCreateExplosionParticleEffectAndAddToCache(background());
    first->resetSystem();
    ParticleSystem* second = manager.getOrCreateExplosionParticleEffectAndAddToCache(background());
    EXPECT_NE(second, first);
    second->resetSystem();
    harness().stepSeconds(1.0f); // longer than the burst
    // Both bursts have finished by now, and the one made first is chosen.
    EXPECT_EQ(manager.getOrCreateExplosionParticleEffectAndAddToCache(background()), first);
    EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
}

TEST_F(ParticleManagerTest, EveryHonkMakesANewCashBurstUntilTheRestart)
{
    ParticleManager manager;
    std::vector<ParticleSystem*> bursts;
    for (int i = 0; i < 3; ++i) {
        // These bursts are not started, and a pool would hand the first one back. The tags 1, 2, 3
        // and the count of 3 show that a new one is made for each request.
        bursts.push_back(manager.getOrCreateCashParticleEffectAndAddToCache(background()));
        ASSERT_NE(bursts.back(), nullptr);
        EXPECT_EQ(bursts.back()->getTag(), i + 1);
        EXPECT_FLOAT_EQ(bursts.back()->getScale(), 0.5f);
    }
    EXPECT_EQ(manager.cashCount(), 3u);
    manager.reset();
    EXPECT_EQ(manager.cashCount(), 0u);
    for (ParticleSystem* burst : bursts)
        EXPECT_EQ(std::count(background()->getChildren().begin(), background()->getChildren().end(), burst), 0);
    EXPECT_EQ(manager.getOrCreateCashParticleEffectAndAddToCache(background())->getTag(), 1);
}

TEST_F(ParticleManagerTest, FinishedCashBurstsLeaveTheLevel)
{
    ParticleManager manager;
    ParticleSystem* burst = manager.getOrCreateCashParticleEffectAndAddToCache(background());
    // The extra reference keeps the burst alive after the manager and the level have dropped it,
    // so its parent can still be read below.
    burst->retain();
    burst->resetSystem();
    for (int i = 0; i < 120; ++i) {
        harness().step();
        // Removal is called after each step, so the burst is dropped at the first call that finds
        // it finished.
        manager.removeFinishedParticles();
    }
    EXPECT_EQ(manager.cashCount(), 0u);
    EXPECT_EQ(burst->getParent(), nullptr);
    burst->release();
}

TEST_F(ParticleManagerTest, SmokeIsNewOnEveryRequestAndForgottenOneAtATimeOnceStopped)
{
    ParticleManager manager;
    ParticleSystem* burnout = manager.getOrCreateBurnOutParticleEffectAndAddToCache(1.5f, background());
    ASSERT_NE(burnout, nullptr);
    EXPECT_NE(dynamic_cast<BurnOut*>(burnout), nullptr);
    EXPECT_EQ(burnout->getLocalZOrder(), 4);
    EXPECT_EQ(burnout->getTotalParticles(), 200);
    // The start size is the requested scale times 30: 1.5 gives 45 here, and 1.0 gives 30 for the
    // second system below.
    EXPECT_FLOAT_EQ(burnout->getStartSize(), 45.0f);
    EXPECT_FLOAT_EQ(burnout->getConfig().startSizeVar, 10.0f);
    EXPECT_FLOAT_EQ(burnout->getEmissionRate(), 200.0f);
    EXPECT_EQ(burnout->getPositionType(), ParticlePositionType::Relative);
    EXPECT_FALSE(burnout->isActive());
    EXPECT_FLOAT_EQ(manager.getOrCreateBurnOutParticleEffectAndAddToCache(1.0f, background())->getStartSize(), 30.0f);
    EXPECT_EQ(manager.smokeCount(), 2u);

    burnout->retain();
    // Neither smoke system was started, so both count as finished. One call still drops just one
    // of them, taking the count from 2 to 1 and then to 0.
    manager.removeFinishedParticles();
    EXPECT_EQ(manager.smokeCount(), 1u) << "one a call";
    manager.removeFinishedParticles();
    EXPECT_EQ(manager.smokeCount(), 0u);
    // Leaving the manager's list doesn't detach the node at once; it is gone from the level after
    // a scene step.
    harness().step();
    EXPECT_FALSE(onLevel(burnout)) << "a forgotten, stopped and empty system leaves the level";
    burnout->release();

    ParticleSystem* running = manager.getOrCreateBurnOutParticleEffectAndAddToCache(1.0f, background());
    running->resetSystem();
    harness().stepSeconds(0.5f);
    EXPECT_GT(running->getParticleCount(), 0);
    manager.removeFinishedParticles();
    EXPECT_EQ(manager.smokeCount(), 1u) << "a running system is kept";
    running->retain();
    running->stopSystem();
    // A stopped system is forgotten at once even though it still has live particles. The level
    // keeps the node until the last of them has died.
    manager.removeFinishedParticles();
    EXPECT_EQ(manager.smokeCount(), 0u);
    harness().step();
    EXPECT_TRUE(onLevel(running)) << "its last puffs fade out on the level";
    harness().stepSeconds(1.75f);
    EXPECT_EQ(running->getParticleCount(), 0) << "no smoke left 1.7 s after stopping";
    EXPECT_FALSE(onLevel(running));
    running->release();
}

TEST_F(ParticleManagerTest, TheGlowOnAPersonSitsAtItsCentreAndIsTagged)
{
    ParticleManager manager;
    Node* person = Node::create();
    person->setContentSize(Size(40.0f, 60.0f));
    background()->addChild(person);
    ParticleSystem* glow = manager.getOrCreateIdentifyPersonParticleEffectAndAddToCache(person);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getParent(), person);
    // The centre is half the person's content size: 40 / 2 = 20 and 60 / 2 = 30.
    EXPECT_EQ(glow->getPosition(), Vec2(20.0f, 30.0f));
    EXPECT_FLOAT_EQ(glow->getScale(), 2.5f);
    EXPECT_EQ(glow->getTag(), ParticleManager::IdentifyPersonTag);
    EXPECT_EQ(glow->getPositionType(), ParticlePositionType::Relative);
    manager.reset();
    EXPECT_EQ(glow->getParent(), person) << "not pooled";
}
