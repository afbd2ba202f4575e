// The two board animations of the game-over popup: a star slamming onto its slot and the
// board's shake.
#include "tests/support/PopupTestSupport.h"

#include "engine/actions/Call.h"
#include "engine/scene/Sprite.h"
#include "game/look/VisualizationManager.h"

using namespace engine;

namespace {

// Adds nothing to the popup fixture; it only groups both tests under a name of their own.
class StarAnimationTest : public PopupTest {};

TEST_F(StarAnimationTest, AStarFliesOntoItsSlotBlastsThenRunsTheCallersStep)
{
    Sprite* star = VisualizationManager::CreateStarRatingAchieved();
    ASSERT_NE(star, nullptr);
    star->setPosition(100, 0);
    scene()->addChild(star);
    int steps = 0;
    // The callback only counts, so a step run twice would show as well as one never run.
    VisualizationManager::RunStarsSlammingIntoBoardAnimation(star, Vec2(200, 150), Call::create([&steps] { ++steps; }));

    // Time is sampled at 0.3, 0.6 and 0.9 s: the step is still due at the first and has run once
    // by the second.
    harness().stepSeconds(0.3f);
    EXPECT_EQ(steps, 0);
    harness().stepSeconds(0.3f);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(played("blast.mp3"));
    harness().stepSeconds(0.3f);
    EXPECT_NEAR(star->getPositionX(), 200, 0.01);
    EXPECT_NEAR(star->getPositionY(), 150, 0.01);
    EXPECT_NEAR(star->getScale(), 0.5, 0.01);
}

TEST_F(StarAnimationTest, TheShakeEndsWhereItStarted)
{
    Sprite* board = VisualizationManager::CreateStarRatingNotAchieved();
    ASSERT_NE(board, nullptr);
    board->setPosition(240, 160);
    scene()->addChild(board);
    VisualizationManager::RunShakeAnimation(board, 0.5f, 2.0f);
    harness().stepSeconds(0.25f);
    EXPECT_TRUE(board->getNumberOfRunningActions() > 0);
    // This brings the total to 0.65 s. The position is then compared with the starting point (240,
    // 160), so any offset left by the shake fails.
    harness().stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(board->getPositionX(), 240);
    EXPECT_FLOAT_EQ(board->getPositionY(), 160);
}

} // namespace
