// The two camera follows: one axis only, a still zone, and trailing beyond 120 units.
#include "ObjectsTestSupport.h"

#include "game/objects/CustomFollow.h"

using namespace engine;

// Drives a camera follow by moving a node and reading where the background ends up. A follow runs
// as an action on the background, so the background shifts against the node to bring it to the
// middle of the screen at (240, 160). The node is a child of that background, and its position is
// therefore in world units that don't change when the camera moves. The tests start an action,
// call moveTo and compare the background's position after that one step.
class FollowActionsTest : public ObjectsTest {
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        followed = Node::create();
        background()->addChild(followed);
        followed->setPosition(240.0f, 160.0f);
    }
    void moveTo(float x, float y)
    {
        followed->setPosition(x, y);
        harness().step();
    }
    Node* followed = nullptr;
};

TEST_F(FollowActionsTest, AFollowCanKeepToOneAxis)
{
    // The node goes to (300, 200), so a full follow gives 240 - 300 = -60 and 160 - 200 = -40. An
    // axis that isn't followed must keep the 5 or 7 set before the action starts.
    const std::vector<std::pair<CustomFollowType, Vec2>> cases{
        {CustomFollowType::kCustomFollowNone, Vec2(-60.0f, -40.0f)},
        {CustomFollowType::kCustomFollowXOnly, Vec2(-60.0f, 7.0f)},
        {CustomFollowType::kCustomFollowYOnly, Vec2(5.0f, -40.0f)},
    };
    for (const auto& [type, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // The follow from the previous case must stop first, or two follows would move the same
        // background.
        background()->stopAllActions();
        background()->setPosition(5.0f, 7.0f);
        background()->runAction(CustomFollow::create(followed, type));
        moveTo(300.0f, 200.0f);
        EXPECT_EQ(background()->getPosition(), expected);
    }
}

TEST_F(FollowActionsTest, NothingMovesWhileTheFollowedNodeIsInsideTheWorldRectangle)
{
    // The rectangle spans x 100 to 400 and y 100 to 250. At x = 450 the node is outside it, and
    // the background then centres the node on both axes, giving (-210, 10).
    background()->runAction(CustomFollow::create(followed, Rect(100.0f, 100.0f, 300.0f, 150.0f)));
    moveTo(250.0f, 150.0f);
    EXPECT_EQ(background()->getPosition(), Vec2(0.0f, 0.0f));
    moveTo(450.0f, 150.0f);
    EXPECT_EQ(background()->getPosition(), Vec2(240.0f - 450.0f, 160.0f - 150.0f));
}

TEST_F(FollowActionsTest, WithinDistanceTheCameraWaitsThenTrails)
{
    background()->runAction(CustomFollowWithinDistanceCenter::create(followed, Rect(0.0f, 0.0f, 960.0f, 640.0f)));
    // One step before any move lets the camera settle on the node at (240, 160), the point the
    // later distances start from.
    harness().step();
    EXPECT_EQ(background()->getPosition(), Vec2(0.0f, 0.0f));
    moveTo(300.0f, 160.0f); // 60 from where the camera settled: it waits
    EXPECT_EQ(background()->getPosition(), Vec2(0.0f, 0.0f));
    moveTo(400.0f, 160.0f); // 160: the camera takes the last step
    // The background moves by the node's last step, 400 - 300 = 100, and not by the whole 160 from
    // the centre. The view's middle is then at 340, so 410 is 70 away and the camera waits again.
    EXPECT_EQ(background()->getPosition(), Vec2(-100.0f, 0.0f));
    moveTo(410.0f, 160.0f);
    EXPECT_EQ(background()->getPosition(), Vec2(-100.0f, 0.0f));
    moveTo(2000.0f, 160.0f); // clamped at the world's edge
    // The world is 960 wide and the screen 480, so 480 - 960 = -480 is the furthest left the
    // background may go.
    EXPECT_GE(background()->getPositionX(), -480.0f);
}

TEST_F(FollowActionsTest, WithoutABoundaryTheDistanceFollowKeepsTheNodeCentred)
{
    background()->runAction(CustomFollowWithinDistanceCenter::create(followed));
    moveTo(300.0f, 100.0f);
    EXPECT_EQ(background()->getPosition(), Vec2(-60.0f, 60.0f));
}
