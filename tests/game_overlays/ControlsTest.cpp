// The steering wheel, brake and horn through real touches, and the check point's sensor.
#include "tests/support/GameScreenTest.h"

#include "game/look/LanguageManager.h"
#include "game/overlays/BreakLayer.h"
#include "game/overlays/CarHornLayer.h"
#include "game/overlays/CheckPointLayer.h"
#include "game/overlays/SteeringWheelLayer.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <cmath>

using namespace engine;

// Angles run clockwise from straight up. With pi as 22/7, the 45 degrees of an even diagonal come
// out as 0.785398 * 180 / (22/7) = 44.982, which gives 90 - 44.982 = 45.018 up and right, and 90 +
// 44.982 = 134.982 down and right. Up and left comes out negative, as -45.018, although straight
// left is 270.
TEST(SteeringWheelAngle, RoundTheCentreWithPiAsTwentyTwoSevenths)
{
    struct Case {
        float dx, dy;
        float degrees;
    };
    const std::vector<Case> cases{
        {0, 10, 0},           // straight above
        {10, 0, 90},          // right
        {0, -10, 180},        // below
        {-10, 0, 270},        // left
        {10, 0.0001f, 90},    // right, a hair above
        {10, 10, 45.018f},    // up and right: a = 44.982
        {10, -10, 134.982f},  // down and right
        {-10, -10, 225.018f}, // down and left
        {-10, 10, -45.018f},  // up and left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // No case expects a value near -1000, so a call that returned true without writing its
        // result would fail the comparison.
        float degrees = -1000;
        ASSERT_TRUE(SteeringWheelLayer::targetRotation(c.dx, c.dy, degrees));
        EXPECT_NEAR(degrees, c.degrees, 1e-3);
    }
    // The centre has no direction. The function returns false there and leaves the caller's value
    // alone, which lets a wheel keep its present angle.
    float kept = 33.0f;
    EXPECT_FALSE(SteeringWheelLayer::targetRotation(0, 0, kept));
    EXPECT_FLOAT_EQ(kept, 33.0f);
}

class ControlsTest : public GameScreenTest {
protected:
    void TearDown() override
    {
        // The director is shared by all tests and some of these pause it. Resuming here also
        // covers a test that stopped early at a failed ASSERT.
        Director::getInstance()->resume();
        GameScreenTest::TearDown();
    }
};

// Puts a wheel in the scene and records its three callbacks: the touch begun, each offset from the
// centre, and the release.
class SteeringWheelTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        wheel = SteeringWheelLayer::create([this] { ++touched; }, [this](const Vec2& offset) { offsets.push_back(offset); },
                                           [this] { ++finished; });
        ASSERT_NE(wheel, nullptr);
        wheel->setPosition(20, 20);
        scene()->addChild(wheel);
        const Size size = wheel->getContentSize();
        // The layer is positioned by its lower left corner, so the centre lies half its size
        // further on. The tests give their touches relative to this point.
        centre = Vec2(20 + size.width / 2, 20 + size.height / 2);
    }

    SteeringWheelLayer* wheel = nullptr;
    Vec2 centre;
    int touched = 0;
    int finished = 0;
    std::vector<Vec2> offsets;
};

TEST_F(SteeringWheelTest, TurnsTowardTheFingerReportsItsOffsetAndSpringsBack)
{
    harness().touchBegan(centre + Vec2(0, 5));
    EXPECT_EQ(touched, 1);
    // The touch began 5 above the centre without reporting an offset. This move reports the first
    // one, measured from the centre and not from where the touch began, and points the wheel to 90
    // degrees.
    harness().touchMoved(centre + Vec2(30, 0));
    ASSERT_EQ(offsets.size(), 1u);
    EXPECT_NEAR(offsets[0].x, 30, 1e-3);
    EXPECT_NEAR(offsets[0].y, 0, 1e-3);
    harness().stepSeconds(0.25f);
    EXPECT_NEAR(wheel->getWheel()->getRotation(), 90, 1e-3);
    // An offset of zero is still reported, but it gives no angle to turn to, so the wheel stays at
    // 90.
    harness().touchMoved(centre + Vec2(0, 0));
    EXPECT_EQ(offsets.size(), 2u) << "reported at the centre too";
    harness().stepSeconds(0.25f);
    EXPECT_NEAR(wheel->getWheel()->getRotation(), 90, 1e-3) << "the centre keeps the rotation";
    harness().touchEnded(centre);
    EXPECT_EQ(finished, 1);
    // 0.12 seconds are enough for the wheel to spring back to straight.
    harness().stepSeconds(0.12f);
    EXPECT_NEAR(wheel->getWheel()->getRotation(), 0, 1e-3);
}

// The wheel claims a touch when it begins. One that starts outside stays foreign even when it
// moves over the wheel and ends there, so none of the three callbacks may fire.
TEST_F(SteeringWheelTest, ATouchBegunElsewhereIsNotItsOwn)
{
    harness().touchBegan(Vec2(400, 300));
    harness().touchMoved(centre + Vec2(10, 10));
    harness().touchEnded(centre);
    EXPECT_EQ(touched, 0);
    EXPECT_TRUE(offsets.empty());
    EXPECT_EQ(finished, 0);
}

// A cancel must act like a release: it reports the end and straightens the wheel. Otherwise the
// car would go on steering with no finger down.
TEST_F(SteeringWheelTest, ACancelledTouchLetsGoOfTheWheel)
{
    harness().touchBegan(centre);
    harness().touchMoved(centre + Vec2(-30, 0));
    harness().stepSeconds(0.1f);
    harness().touchCancelled(centre + Vec2(-30, 0));
    EXPECT_EQ(finished, 1);
    harness().stepSeconds(0.12f);
    EXPECT_NEAR(wheel->getWheel()->getRotation(), 0, 1e-3);
}

// Records each report of the brake, true for a press and false for a release, so the tests can
// check their order as well as their number.
class BrakeTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        brake = BreakLayer::create(0.8f, [this](bool pressed) { reports.push_back(pressed); });
        ASSERT_NE(brake, nullptr);
        brake->setPosition(300, 20);
        scene()->addChild(brake);
        // Read after the position is set, because the box is in the scene's coordinates and its
        // middle is where the tests touch.
        const Rect box = brake->getBoundingBox();
        on = Vec2(box.getMidX(), box.getMidY());
    }

    BreakLayer* brake = nullptr;
    Vec2 on;
    std::vector<bool> reports;
};

TEST_F(BrakeTest, PressSinksThePedalAndReleaseBringsItBack)
{
    EXPECT_FLOAT_EQ(brake->getScale(), 0.8f);
    harness().touchBegan(on);
    harness().stepSeconds(0.12f);
    // The pedal sinks to nine tenths of its own scale, not to a fixed size: 0.8 * 0.9 = 0.72. The
    // release has to return it to 0.8.
    EXPECT_NEAR(brake->getScale(), 0.72f, 1e-4);
    harness().touchEnded(on);
    harness().stepSeconds(0.12f);
    EXPECT_NEAR(brake->getScale(), 0.8f, 1e-4);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    harness().tap(Vec2(5, 300));
    EXPECT_EQ(reports.size(), 2u) << "a touch outside is not the brake's";
}

// The cancel must report false just as a release does, or the listener would keep braking after
// the touch is gone.
TEST_F(BrakeTest, ACancelledTouchReleasesTheBrake)
{
    harness().touchBegan(on);
    harness().touchCancelled(on);
    harness().stepSeconds(0.12f);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_NEAR(brake->getScale(), 0.8f, 1e-4);
}

// With the director paused, a press still reaches the listener but the release does not, so the
// listener is left with true as its last word.
TEST_F(BrakeTest, WhilePausedThePressIsReportedButNotTheRelease)
{
    Director::getInstance()->pause();
    harness().touchBegan(on);
    harness().touchEnded(on);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

class HornTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        horn = CarHornLayer::create([this] { ++honks; });
        ASSERT_NE(horn, nullptr);
        // The scale is set from outside after creation, so the press animation has to return to
        // 0.7 and not to 1. The box is read after this for the same reason as the position: both
        // decide where the horn can be touched.
        horn->setScale(0.7f);
        horn->setPosition(200, 20);
        scene()->addChild(horn);
        const Rect box = horn->getBoundingBox();
        on = Vec2(box.getMidX(), box.getMidY());
    }

    CarHornLayer* horn = nullptr;
    Vec2 on;
    int honks = 0;
};

// The second tap comes 0.05 seconds after the first, while the animation still runs. It must honk
// again but not start a second animation, which could take the half-pressed scale as its resting
// one.
TEST_F(HornTest, EveryReleaseHonksButThePressAnimationRunsOnce)
{
    harness().tap(on);
    harness().stepSeconds(0.05f);
    harness().tap(on);
    EXPECT_EQ(honks, 2);
    EXPECT_TRUE(horn->isAnimating());
    harness().stepSeconds(0.3f);
    EXPECT_FALSE(horn->isAnimating());
    EXPECT_NEAR(horn->getScale(), 0.7f, 1e-4);
}

// Goes through a paused tap and a cancelled touch, both silent, and then one real tap as a
// contrast, so the count of 1 comes from that tap alone.
TEST_F(HornTest, PausedOrCancelledItStaysSilent)
{
    Director::getInstance()->pause();
    harness().tap(on);
    Director::getInstance()->resume();
    harness().touchBegan(on);
    harness().touchCancelled(on);
    EXPECT_EQ(honks, 0);
    harness().tap(on);
    // Three frames, about 0.05 seconds, leave the animation under way. The cancel that follows
    // must end it and restore the scale within the same call, as no frame is stepped before the
    // check.
    harness().stepFrames(3);
    harness().touchBegan(on);
    harness().touchCancelled(on);
    EXPECT_EQ(honks, 1);
    EXPECT_NEAR(horn->getScale(), 0.7f, 1e-4) << "a cancel puts it back at once";
    EXPECT_FALSE(horn->isAnimating());
}

class CheckPointTest : public GameScreenTest {};

TEST_F(CheckPointTest, ASensorGateNamedByItsNumber)
{
    // The same gate is built with different categories to show that the number goes unchanged into
    // both the category and the contact mask.
    for (int category : {2, 4, 1003}) {
        SCOPED_TRACE(category);
        CheckPointLayer* gate = CheckPointLayer::create(LanguageManager::CheckPointText(), 3, category, 2.0f);
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->getName(), "3");
        EXPECT_EQ(gate->getCaption()->getString(), "Check Point");
        EXPECT_FLOAT_EQ(gate->getCaption()->getRotation(), 90.0f);
        const Size image = gate->getGate()->getContentSize();
        // The factor of 2 stretches the height alone: an image of 40 by 100 would give a gate of
        // 40 by 200.
        EXPECT_EQ(gate->getContentSize(), Size(image.width, 2 * image.height)) << "twice as tall as its image";
        PhysicsBody* sensor = gate->getGate()->getPhysicsBody();
        ASSERT_NE(sensor, nullptr);
        EXPECT_EQ(sensor->getCategoryBitmask(), category);
        EXPECT_EQ(sensor->getContactTestBitmask(), category);
        // A collision mask of zero lets bodies pass through the gate, while the contact mask still
        // has the crossing reported.
        EXPECT_EQ(sensor->getCollisionBitmask(), 0);
        EXPECT_TRUE(sensor->isDynamic());
        EXPECT_TRUE(sensor->isGravityEnabled());
        EXPECT_FALSE(sensor->isRotationEnabled());
        EXPECT_FALSE(sensor->isDamped());
        EXPECT_EQ(sensor->getTag(), 0);
        EXPECT_EQ(sensor->getGroup(), 0);
    }
}
