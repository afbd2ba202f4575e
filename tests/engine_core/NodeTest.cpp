/*
 * Tests the node tree: defaults, placement and coordinate conversion, drawing order, child lookup,
 * cascading colour and opacity, and the version number of world transforms. The tests build small
 * trees by hand and query them directly; no scene is run and no frame is stepped, so the results
 * must be right as soon as a setter returns. Drawing order is read by visiting a tree whose nodes
 * write down their names instead of drawing.
 */
#include "engine/director/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Rotations bring in small rounding errors, so points are compared with a tolerance. The message
// tells which axis was off.
void expectNear(const Vec2& actual, const Vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
}

// Its draw leaves the renderer alone, which is why the tests can pass a null one to visit. order
// must be set before the first visit.
struct RecordingNode : Node {
    static RecordingNode* create() { return createWithInit<RecordingNode>(); }
    void draw(Renderer*, const AffineTransform&, std::uint32_t) override { order->push_back(getName()); }
    std::vector<std::string>* order = nullptr;
};

} // namespace

class NodeTest : public ::testing::Test {
protected:
    // Not used by name, but building it readies the director from which nodes take their services.
    HeadlessHarness harness;
};

TEST_F(NodeTest, DefaultsFollowTheSettledRules)
{
    Node* node = Node::create();
    EXPECT_EQ(node->getTag(), -1);
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FALSE(node->isIgnoreAnchorPointForPosition());
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    // No size was given: under the default harness a layer comes out at 480 by 320.
    EXPECT_EQ(layer->getContentSize(), Size(480, 320));
    Scene* scene = Scene::create();
    EXPECT_TRUE(scene->isIgnoreAnchorPointForPosition());
    ColorLayer* colour = ColorLayer::create(Color4B(0, 0, 0, 160));
    EXPECT_EQ(colour->getContentSize(), Size(480, 320));
    // The fourth colour component becomes the node's opacity.
    EXPECT_EQ(colour->getOpacity(), 160);
    EXPECT_EQ(ColorLayer::create(Color4B(0, 255, 0, 0), 30, 40)->getContentSize(), Size(30, 40));
}

TEST_F(NodeTest, ServicesAreTheDirectorsOnes)
{
    Node* node = Node::create();
    Director* director = Director::getInstance();
    EXPECT_EQ(node->getEventDispatcher(), director->getEventDispatcher());
    EXPECT_EQ(node->getScheduler(), director->getScheduler());
    EXPECT_EQ(node->getActionManager(), director->getActionManager());
}

TEST_F(NodeTest, AnchorCountsForPositionUnlessIgnoredButAlwaysPivots)
{
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(200, 100);
    // Half the size is taken off the position: 200 - 50 = 150 and 100 - 25 = 75.
    expectNear(node->getBoundingBox().origin, Vec2(150, 75));

    node->setIgnoreAnchorPointForPosition(true);
    expectNear(node->getBoundingBox().origin, Vec2(200, 100));

    // Scaling about the anchor (the centre) even while the position names the corner.
    node->setScale(2.0f);
    const Rect box = node->getBoundingBox();
    // Before scaling, the box has its corner at (200, 100) and its centre at (250, 125). Doubled
    // about that centre it measures 200 by 100, so the corner moves to (150, 75).
    expectNear(box.origin, Vec2(150, 75));
    EXPECT_NEAR(box.size.width, 200, 1e-4);
    EXPECT_NEAR(box.size.height, 100, 1e-4);
}

TEST_F(NodeTest, AnchorsOutsideTheUnitSquarePlaceTheContentAccordingly)
{
    // The back button: anchor (-0.25, 1) at the top-left corner.
    Node* node = Node::create();
    node->setContentSize(Size(100, 40));
    node->setAnchorPoint(Vec2(-0.25f, 1.0f));
    node->setPosition(0, 320);
    const Rect box = node->getBoundingBox();
    // The anchor times the size is (-25, 40). Taking it off (0, 320) moves the content right by 25
    // and down by 40.
    expectNear(box.origin, Vec2(25, 280));
}

TEST_F(NodeTest, RotationIsClockwiseInDegreesAboutTheAnchor)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setPosition(100, 100);
    parent->setRotation(90);
    child->setPosition(10, 0);
    // A clockwise quarter turn takes (10, 0) to (0, -10), which is added to the parent's (100,
    // 100).
    expectNear(child->convertToWorldSpace(Vec2()), Vec2(100, 90));
    expectNear(parent->convertToNodeSpace(Vec2(100, 90)), Vec2(10, 0));
}

TEST_F(NodeTest, PointConversionsRoundTripThroughScaleSkewAndRotation)
{
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    root->addChild(a);
    a->addChild(b);
    a->setPosition(30, -20);
    // Uneven scale combined with skew and a rotated child, so an inverse that undoes the steps in
    // the wrong order does not get back to the start.
    a->setScale(1.5f, 0.5f);
    a->setSkewY(-17);
    b->setContentSize(Size(40, 20));
    b->setAnchorPoint(Vec2(0.5f, 0.2f));
    b->setRotation(33);
    b->setPosition(5, 7);
    const Vec2 local(3, 4);
    expectNear(b->convertToNodeSpace(b->convertToWorldSpace(local)), local);
    // The AR variants measure from the anchor. It lies at (0.5 * 40, 0.2 * 20) = (20, 4), so that
    // point converts to zero.
    expectNear(b->convertToNodeSpaceAR(b->convertToWorldSpace(Vec2(20, 4))), Vec2(0, 0));
    // A node's anchor sits at its position in the parent's space, however the node is rotated.
    expectNear(b->convertToWorldSpaceAR(Vec2()), a->convertToWorldSpace(Vec2(5, 7)));
}

TEST_F(NodeTest, BoundingBoxCoversTheRotatedContent)
{
    Node* node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100, 100);
    node->setRotation(90);
    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 40, 1e-4);
    // The 40 by 20 content turns into 20 by 40 about (100, 100), so the corner is at (100 - 10,
    // 100 - 20).
    expectNear(box.origin, Vec2(90, 80));
}

TEST_F(NodeTest, DrawOrderIsZThenAdditionAndFollowsLaterZChanges)
{
    std::vector<std::string> order;
    auto make = [&](const char* name) {
        RecordingNode* n = RecordingNode::create();
        n->setName(name);
        n->order = &order;
        return n;
    };
    RecordingNode* parent = make("parent");
    RecordingNode* red = make("red");
    RecordingNode* orange = make("orange");
    RecordingNode* green = make("green");
    RecordingNode* below = make("below");
    parent->addChild(green, 1);
    parent->addChild(orange, 2);
    parent->addChild(red, 3);
    // Added last but drawn first: children with a negative z come before the parent's own draw,
    // and the others after it.
    parent->addChild(below, -1);
    parent->visit(nullptr, AffineTransform::identity(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"below", "parent", "green", "orange", "red"}));

    // The traffic light puts green on top by z alone.
    red->setLocalZOrder(1);
    green->setLocalZOrder(3);
    order.clear();
    parent->visit(nullptr, AffineTransform::identity(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"below", "parent", "red", "orange", "green"}));

    // Equal z: order of addition.
    RecordingNode* late = make("late");
    // Shares z 2 with orange and was added later, so it is drawn right after it.
    parent->addChild(late, 2);
    order.clear();
    parent->visit(nullptr, AffineTransform::identity(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"below", "parent", "red", "orange", "late", "green"}));

    order.clear();
    // A hidden child is skipped and the others keep their order.
    orange->setVisible(false);
    parent->visit(nullptr, AffineTransform::identity(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"below", "parent", "red", "late", "green"}));
}

TEST_F(NodeTest, ChildLookupsAndRemovalByTagAndName)
{
    Node* parent = Node::create();
    Node* car = Node::create();
    Node* person = Node::create();
    // A number as the third argument sets the tag and a string sets the name; the lookups below
    // rely on that.
    parent->addChild(car, 3, 1);
    parent->addChild(person, 2, std::string("0"));
    EXPECT_EQ(parent->getChildByTag(1), car);
    EXPECT_EQ(parent->getChildByName("0"), person);
    EXPECT_EQ(parent->getChildByTag(77), nullptr);
    parent->removeChildByTag(1);
    EXPECT_EQ(car->getParent(), nullptr);
    parent->removeChildByName("0");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    parent->removeChildByTag(123); // nothing there: no-op
}

TEST_F(NodeTest, BadInputIsHarmless)
{
    Node* lonely = Node::create();
    lonely->removeFromParent(); // no parent
    Node* parent = Node::create();
    // Null children are ignored, and the count of 0 at the end shows that they left no empty
    // entries.
    parent->addChild(nullptr);
    parent->addChild(nullptr, 3, 4);
    parent->removeChild(nullptr);
    parent->removeChild(lonely); // not a child
    // An action that was not started gives null back, so callers that use the result must expect
    // it.
    EXPECT_EQ(parent->runAction(nullptr), nullptr);
    parent->stopAction(nullptr);
    parent->stopActionByTag(42);
    parent->unschedule("unknown");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, CascadingOpacityAndColourReachDescendants)
{
    Node* hud = Node::create();
    Node* badge = Node::create();
    Node* icon = Node::create();
    hud->addChild(badge);
    badge->addChild(icon);
    hud->setCascadeOpacityEnabled(true);
    badge->setOpacity(128);
    hud->setOpacity(120);
    // Own opacity times the parent's over 255, in whole numbers: 128 * 120 / 255 = 15360 / 255 =
    // 60.
    EXPECT_EQ(badge->getDisplayedOpacity(), 128 * 120 / 255);
    // Only the HUD cascades: the badge does not pass its own opacity on.
    EXPECT_EQ(icon->getDisplayedOpacity(), 255);
    // Takes effect at once, without setting an opacity again: the icon is fully opaque itself, so
    // it now shows the badge's 60.
    badge->setCascadeOpacityEnabled(true);
    EXPECT_EQ(icon->getDisplayedOpacity(), badge->getDisplayedOpacity());

    hud->setCascadeColorEnabled(true);
    hud->setColor(Color3B(255, 0, 0));
    // The badge was given no colour of its own, so it shows the parent's red unchanged.
    EXPECT_EQ(badge->getDisplayedColor(), Color3B(255, 0, 0));
    hud->setCascadeOpacityEnabled(false);
    // The badge's own 128 is kept apart from what is displayed, so it comes back when the parent
    // stops cascading.
    EXPECT_EQ(badge->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, WorldTransformVersionGrowsWhenAnAncestorMoves)
{
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    // Only the order of versions matters, so the test compares them and expects no particular
    // number.
    const auto before = leaf->getWorldTransformVersion();
    root->setPosition(5, 5);
    const auto afterMove = leaf->getWorldTransformVersion();
    EXPECT_GT(afterMove, before);
    // Asking twice without a change in between must give the same version, or anything cached by
    // it would be rebuilt for nothing.
    EXPECT_EQ(leaf->getWorldTransformVersion(), afterMove);
    // The leaf moves from mid to root. mid has no offset, so the leaf's place in the world is the
    // same, but its chain of parents is new and the version must still grow.
    mid->removeChild(leaf, false);
    root->addChild(leaf);
    EXPECT_GT(leaf->getWorldTransformVersion(), afterMove);
}
