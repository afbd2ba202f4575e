// Nitro: half a second after the pick-up the car is kicked along its nose with an impulse of
// three times its mass per unit of the way to its nitro marker.
#include "LevelTestSupport.h"

#include "engine/physics/PhysicsBody.h"

namespace {

using NitroBoostTest = LevelTest;

TEST_F(NitroBoostTest, TheKickComesHalfASecondLateWithThreeTimesTheCarsMass)
{
    TestLevelLayer* level = addLevel(GameType::TimeTrial, TestLevelLayer::NoHookCode);
    ASSERT_NE(level, nullptr);
    level->reset();
    harness().step();
    // The nitro marker stands 250 beyond the car's nose, half the car's length from its centre.
    const float reach = level->car->getContentSize().height / 2 + 250;
    engine::PhysicsBody* body = level->car->getPhysicsBody();

    level->applyNitroBoostToCar();
    float waited = 0;
    while (body->getVelocity().length() < 1.0f && waited < 1.0f) {
        harness().step(1.0f / 60);
        waited += 1.0f / 60;
    }
    EXPECT_NEAR(waited, 0.5f, 1.5f / 60);
    // Velocity change = impulse / mass, less at most one frame of the car's damping.
    EXPECT_NEAR(body->getVelocity().length(), 3 * reach, 3 * reach * 0.05f);
}

} // namespace
