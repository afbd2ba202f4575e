// The pan-zoom layer's scale range, bounds, drag with its glide, pinch and holding.
#include "tests/support/GameScreenTest.h"

#include "game/overlays/PanZoomLayer.h"

#include <cmath>

using namespace engine;

// Feeds scales, positions and finger events to one pan-zoom layer and checks where it ends up. The
// fixture puts a fresh layer on the scene for each test, and touches go through the harness as
// they would from a screen. A drag moves the layer and leaves an accumulated pan, lifting the
// finger turns that into a glide, and stepped frames carry the glide on until it stops. Bounds,
// pinch and holding are tested as limits on that same movement.
class PanZoomTest : public GameScreenTest {
protected:
    // The base set-up runs first because scene() is needed right after it.
    void SetUp() override
    {
        GameScreenTest::SetUp();
        layer = PanZoomLayer::create();
        ASSERT_NE(layer, nullptr);
        scene()->addChild(layer);
    }

    PanZoomLayer* layer = nullptr;
};

TEST_F(PanZoomTest, ScaleStaysWithinItsRange)
{
    EXPECT_FLOAT_EQ(layer->getMaxScale(), 2.5f);
    EXPECT_FLOAT_EQ(layer->getMinScale(), 1.0f);
    const std::vector<std::pair<float, float>> cases{{5.0f, 2.5f}, {0.5f, 1.0f}, {1.7f, 1.7f}};
    for (const auto& [asked, got] : cases) {
        layer->setScale(asked);
        EXPECT_FLOAT_EQ(layer->getScale(), got);
    }
    // The minimum of 3.0 now lies above the maximum of 2.5, so no scale can satisfy both, and the
    // result is 2.5.
    layer->setMinScale(3.0f);
    layer->setScale(1.0f);
    EXPECT_FLOAT_EQ(layer->getScale(), 2.5f) << "the maximum wins";
}

TEST_F(PanZoomTest, BoundsSetTheMinimumScaleAndZeroBoundsAcceptAnyPosition)
{
    layer->setPosition(Vec2(-5000, 7000));
    EXPECT_EQ(layer->getPosition(), Vec2(-5000, 7000));
    layer->setPanBoundsRect(Rect(0, 0, 960, 320));
    // The bounds are 960 / 480 = 2 screens wide and 320 / 320 = 1 screen high; the larger ratio
    // becomes the minimum scale.
    EXPECT_FLOAT_EQ(layer->getMinScale(), 2.0f);
}

TEST_F(PanZoomTest, BoundsCorrectThePosition)
{
    layer->setPanBoundsRect(Rect(0, 0, 480, 320));
    layer->setScale(1.0f);
    // View (x, y, 480, 320) against bounds shifted by the view's own size.
    layer->setPosition(Vec2(100, 100));
    EXPECT_EQ(layer->getPosition(), Vec2(480, 320));
    layer->setPosition(Vec2(2000, 2000));
    EXPECT_EQ(layer->getPosition(), Vec2(480, 320));
}

TEST_F(PanZoomTest, AStraightDragKeepsOnlyTheLatestMoveAndGlidesToAStop)
{
    harness().touchBegan(Vec2(100, 100));
    // Four moves of 10 to the right shift the layer by 40, but the accumulation holds only the
    // last one, 10 / 480 as a share of the screen width.
    for (int i = 1; i <= 4; ++i)
        harness().touchMoved(Vec2(100 + 10 * i, 100));
    EXPECT_EQ(layer->getPosition(), Vec2(40, 0));
    EXPECT_NEAR(layer->getPanAccumulation().x, 10.0f / 480.0f, 1e-6);
    EXPECT_NEAR(layer->getPanAccumulation().y, 0.0f, 1e-6);
    harness().touchEnded(Vec2(140, 100));
    // The glide has to start above its stopping value, or the later check for rest would prove
    // nothing.
    ASSERT_GT(layer->getGlide(), PanZoomLayer::GlideStop);
    harness().step();
    EXPECT_GT(layer->getPosition().x, 40.0f) << "gliding on";
    harness().stepSeconds(5.0f);
    EXPECT_EQ(layer->getGlide(), 0.0);
    const Vec2 rest = layer->getPosition();
    harness().stepSeconds(1.0f);
    EXPECT_EQ(layer->getPosition(), rest);
}

TEST_F(PanZoomTest, MovesThatTurnAddUp)
{
    harness().touchBegan(Vec2(100, 100));
    harness().touchMoved(Vec2(110, 100)); // right
    harness().touchMoved(Vec2(110, 110)); // up: 90 degrees off
    // After a right-angle turn the earlier move is kept. Each axis is divided by its own screen
    // size, 480 across and 320 up.
    EXPECT_NEAR(layer->getPanAccumulation().x, 10.0f / 480.0f, 1e-6);
    EXPECT_NEAR(layer->getPanAccumulation().y, 10.0f / 320.0f, 1e-6);
}

TEST_F(PanZoomTest, ALongFrameDoesNotMoveTheGlide)
{
    harness().touchBegan(Vec2(100, 100));
    harness().touchMoved(Vec2(150, 100));
    harness().touchEnded(Vec2(150, 100));
    const Vec2 released = layer->getPosition();
    const double glide = layer->getGlide();
    // A frame of 0.05 s is skipped altogether: the position stays and the glide does not fade
    // either.
    harness().step(0.05f);
    EXPECT_EQ(layer->getPosition(), released);
    EXPECT_EQ(layer->getGlide(), glide);
}

TEST_F(PanZoomTest, PinchZoomsAboutTheFingersWithinTheRange)
{
    harness().touchBegan(Vec2(200, 160), 0);
    harness().touchBegan(Vec2(280, 160), 1);
    // The fingers go from 80 to 100 apart, and 100 / 80 gives a scale of 1.25.
    harness().touchMoved(Vec2(180, 160), 0);
    EXPECT_NEAR(layer->getScale(), 1.25f, 1e-4);
    // Now they are 220 apart. 1.25 * 220 / 100 would be 2.75, which is cut to the maximum of 2.5.
    harness().touchMoved(Vec2(400, 160), 1);
    EXPECT_FLOAT_EQ(layer->getScale(), 2.5f) << "clamped";
    harness().touchEnded(Vec2(180, 160), 0);
    harness().touchEnded(Vec2(400, 160), 1);
    EXPECT_EQ(layer->getNumberOfFingers(), 0u);
}

TEST_F(PanZoomTest, HoldingIgnoresTouches)
{
    layer->setHolding();
    harness().touchBegan(Vec2(100, 100));
    harness().touchMoved(Vec2(150, 100));
    EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
    EXPECT_EQ(layer->getNumberOfFingers(), 0u);
    // The hold ends before the finger is lifted, so the layer receives the end of a touch it never
    // counted.
    layer->setNotHolding();
    harness().touchEnded(Vec2(150, 100));
}
