// Bodies on nodes in a running scene: following the node and its ancestors, moving dynamic
// nodes, scale reaching the shapes, scenes without a world, and the scene graph's removals.

#include "engine/actions/MoveBy.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/PhysicsContactListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsJointPin.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/physics/PhysicsShapePolygon.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <chipmunk/chipmunk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// Drives a real scene through the director frame by frame and checks how nodes and physics bodies
// stay in step. Positions set on a node or an ancestor reach the body during a frame, and the
// motion of a dynamic body is written back to its node in the parent's coordinates. Adding a node
// to the running scene puts its body into the scene's world, and removing the node takes the body
// and its joints out at once. The fixture starts a scene with a world before each test, so most
// tests just add nodes, run frames and compare both sides.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int ALL = -1;

// Holds the scene and world of one test. The director is shared by the whole process, so it is
// reset before and after, or a scene from one test would still run in the next.
class PhysicsNodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        director()->reset();
        scene = Scene::createWithPhysics();
        ASSERT_NE(scene, nullptr);
        // The scene has to be running before a test adds nodes, as several tests expect a body to
        // be in the world straight after addChild.
        director()->runWithScene(scene);
        world = scene->getPhysicsWorld();
        ASSERT_NE(world, nullptr);
    }
    void TearDown() override { director()->reset(); }

    static Director* director() { return Director::getInstance(); }
    static void frames(int n)
    {
        // A fixed frame time makes results exact enough to compare: 60 frames are one second.
        for (int i = 0; i < n; ++i) director()->stepFrame(kFrame);
    }

    // A plain node of the given size, anchor in the middle, holding a body.
    static Node* addBodyNode(Node* parent, const Vec2& position, PhysicsBody* body, const Size& size = Size(20.0f, 20.0f))
    {
        Node* node = Node::create();
        node->setContentSize(size);
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        node->setPosition(position);
        // The body is attached before the node joins the parent, so addChild alone brings it into
        // the world, already at the node's position. A null body is allowed and gives a plain
        // node.
        node->setPhysicsBody(body);
        parent->addChild(node);
        return node;
    }

    // A new shape has a contact test mask of 0 and would collide silently, so the masks are opened
    // fully to make its contacts reach the handlers as well.
    static PhysicsBody* ball(float radius = 5.0f)
    {
        PhysicsBody* body = PhysicsBody::createCircle(radius);
        body->setCategoryBitmask(ALL);
        body->setCollisionBitmask(ALL);
        body->setContactTestBitmask(ALL);
        return body;
    }

    // Plain pointers that own nothing: a test that replaces the scene must not use them
    // afterwards.
    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;
};

void expectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace

TEST_F(PhysicsNodeTest, BodyJoinsTheSceneWorldAtTheNodePoint)
{
    Node* background = Node::create();
    scene->addChild(background);
    PhysicsBody* body = ball();
    Node* node = addBodyNode(background, Vec2(100.0f, 50.0f), body);
    EXPECT_EQ(body->getWorld(), world);
    EXPECT_EQ(body->getNode(), node);
    expectNear(body->getPosition(), Vec2(100.0f, 50.0f));

    // A node that ignores its anchor names its bottom-left corner; the offset adds to it.
    Node* layer = Node::create();
    layer->setContentSize(Size(300.0f, 200.0f));
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setIgnoreAnchorPointForPosition(true);
    layer->setPosition(Vec2(10.0f, 20.0f));
    PhysicsBody* outline = PhysicsBody::createEdgeBox(Size(300.0f, 200.0f));
    outline->setPositionOffset(Vec2(150.0f, 100.0f));
    layer->setPhysicsBody(outline);
    background->addChild(layer);
    // 10 + 150 and 20 + 100.
    expectNear(outline->getPosition(), Vec2(160.0f, 120.0f));
}

TEST_F(PhysicsNodeTest, BodiesFollowAMovingAndTurningAncestor)
{
    Node* background = Node::create();
    scene->addChild(background);
    PhysicsBody* wall = PhysicsBody::createBox(Size(10.0f, 10.0f));
    wall->setDynamic(false);
    PhysicsBody* person = ball();
    person->setVelocity(Vec2(0.0f, 0.0f));
    addBodyNode(background, Vec2(100.0f, 50.0f), wall);
    Node* personNode = addBodyNode(background, Vec2(300.0f, 50.0f), person);

    // The camera moves the background: both bodies move with it.
    background->setPosition(Vec2(-30.0f, 10.0f));
    // Moving the ancestor changes no body by itself; the frame carries it over. The wall goes from
    // (100, 50) to (100 - 30, 50 + 10).
    frames(1);
    expectNear(wall->getPosition(), Vec2(70.0f, 60.0f));
    expectNear(person->getPosition(), Vec2(270.0f, 60.0f));
    // The person is dynamic and is written back to its node, so the ancestor's move must not be
    // counted a second time there.
    expectNear(personNode->getPosition(), Vec2(300.0f, 50.0f)); // in its parent, unchanged

    // A turned ancestor turns the bodies (clockwise 90: (x, y) -> (y, -x)).
    background->setPosition(Vec2());
    background->setRotation(90.0f);
    frames(1);
    // By the rule above, (100, 50) becomes (50, -100).
    expectNear(wall->getPosition(), Vec2(50.0f, -100.0f));
    EXPECT_NEAR(wall->getRotation(), 90.0f, 1e-3f);
    expectNear(personNode->getPosition(), Vec2(300.0f, 50.0f), 1e-2f);
    EXPECT_NEAR(personNode->getRotation(), 0.0f, 1e-3f);
}

TEST_F(PhysicsNodeTest, AnActionOnAnAncestorMovesTheBodyAndKeepsItsVelocity)
{
    Node* layer = Node::create();
    scene->addChild(layer);
    PhysicsBody* body = ball();
    Node* node = addBodyNode(layer, Vec2(100.0f, 100.0f), body);
    // The body moves up by itself while the action carries its layer to the right, so both motions
    // have to add up within the same frames.
    body->setVelocity(Vec2(0.0f, 60.0f));
    layer->runAction(MoveBy::create(1.0f, Vec2(120.0f, 0.0f)));
    frames(60);
    // 100 + 120 across from the layer and 100 + 60 up from the velocity. The node keeps x at 100,
    // because the sideways part belongs to its parent.
    expectNear(body->getPosition(), Vec2(220.0f, 160.0f), 0.05f);
    EXPECT_NEAR(body->getVelocity().y, 60.0f, 1e-3f);
    expectNear(node->getPosition(), Vec2(100.0f, 160.0f), 0.05f);
}

TEST_F(PhysicsNodeTest, DynamicBodyMovesItsNodeThroughTheParentTransform)
{
    Node* parent = Node::create();
    parent->setPosition(Vec2(200.0f, 100.0f));
    parent->setScale(2.0f);
    scene->addChild(parent);
    PhysicsBody* body = ball();
    Node* node = addBodyNode(parent, Vec2(10.0f, 10.0f), body);
    // The parent's scale applies to the child's position: 200 + 2 * 10 and 100 + 2 * 10.
    expectNear(body->getPosition(), Vec2(220.0f, 120.0f));
    body->setVelocity(Vec2(60.0f, 0.0f));
    frames(60);
    expectNear(body->getPosition(), Vec2(280.0f, 120.0f), 1e-2f);
    // 60 points in the world are 60 / 2 = 30 in the parent, so x goes from 10 to 40.
    expectNear(node->getPosition(), Vec2(40.0f, 10.0f), 1e-2f); // half the distance in a parent of scale 2
}

TEST_F(PhysicsNodeTest, RotationWrittenBackAddsUpPastAFullTurn)
{
    PhysicsBody* body = ball();
    Node* node = addBodyNode(scene, Vec2(240.0f, 160.0f), body);
    node->setRotation(10.0f);
    // Lets the body take over the node's 10 degrees before it starts to spin.
    frames(1);
    // Bodies spin in radians with counterclockwise positive, while nodes turn in degrees with
    // clockwise positive, hence the minus sign.
    body->setAngularVelocity(-2.0f * 3.14159265f); // one clockwise turn a second
    frames(90);
    // 90 frames are 1.5 turns, or 540 degrees. An angle wrapped at 360 would give 190 here, and an
    // action or a drawing that follows the node would see it jump.
    EXPECT_NEAR(node->getRotation(), 10.0f + 540.0f, 0.5f);
    EXPECT_NEAR(body->getRotation(), node->getRotation(), 0.5f);
}

TEST_F(PhysicsNodeTest, NodeScaleReachesTheShapesInPlaceAndKeepsTheMass)
{
    PhysicsBody* body = PhysicsBody::createCircle(5.0f);
    float mass = body->getMass();
    Node* node = addBodyNode(scene, Vec2(100.0f, 100.0f), body);
    node->setScale(1.5f);
    // The shapes take on the new scale during the frame, so the radius is read after it: 5 * 1.5 =
    // 7.5.
    frames(1);
    cpShape* circle = body->getFirstShape()->chipmunkShapes()[0];
    EXPECT_NEAR(cpCircleShapeGetRadius(circle), 7.5, 1e-5);
    // Worked out again from the larger area, the mass would be 2.25 times as big.
    EXPECT_FLOAT_EQ(body->getMass(), mass);

    const Vec2 square[] = {Vec2(-5.0f, -5.0f), Vec2(5.0f, -5.0f), Vec2(5.0f, 5.0f), Vec2(-5.0f, 5.0f)};
    PhysicsBody* gate = PhysicsBody::createPolygon(square, 4);
    Node* gateNode = addBodyNode(scene, Vec2(300.0f, 100.0f), gate);
    // Unequal scale on a polygon: the width stays at 10 and the height becomes 10 * 2 = 20.
    gateNode->setScale(1.0f, 2.0f);
    frames(1);
    cpShape* poly = gate->getFirstShape()->chipmunkShapes()[0];
    // Chipmunk returns the box stored at the shape's last update, so the frame must come first.
    // The gate is not turned, so the box has the same sides as the polygon.
    cpBB box = cpShapeGetBB(poly);
    EXPECT_NEAR(box.r - box.l, 10.0, 1e-4);
    EXPECT_NEAR(box.t - box.b, 20.0, 1e-4);
}

TEST_F(PhysicsNodeTest, ScalingAnOverlappingSensorReportsNoNewBegin)
{
    int begins = 0;
    world->setContactBeginHandler([&](PhysicsContact&) {
        ++begins;
        return true;
    });
    PhysicsBody* gate = PhysicsBody::createBox(Size(20.0f, 20.0f));
    gate->setCategoryBitmask(4);
    // A collision mask of 0 keeps the ball from being pushed out, so the two overlap for the whole
    // test.
    gate->setCollisionBitmask(0);
    gate->setContactTestBitmask(4);
    Node* gateNode = addBodyNode(scene, Vec2(100.0f, 100.0f), gate);
    addBodyNode(scene, Vec2(100.0f, 100.0f), ball());
    frames(2);
    EXPECT_EQ(begins, 1);
    for (int i = 0; i < 30; ++i) {
        // Grows the gate from 1.0 to 1.58 in small steps. If a resize took the shape out and put
        // it back, Chipmunk would see a new pair and the count would rise.
        gateNode->setScale(1.0f + 0.02f * static_cast<float>(i));
        frames(1);
    }
    EXPECT_EQ(begins, 1);
}

TEST_F(PhysicsNodeTest, FrozenWorldStillFollowsItsNodes)
{
    // At speed 0 simulated time stands still, so the velocity moves nothing: ten normal frames
    // would have carried the body 10 points.
    world->setSpeed(0.0f);
    PhysicsBody* body = ball();
    body->setVelocity(Vec2(60.0f, 0.0f));
    Node* node = addBodyNode(scene, Vec2(100.0f, 100.0f), body);
    frames(10);
    expectNear(body->getPosition(), Vec2(100.0f, 100.0f));
    node->setPosition(Vec2(150.0f, 120.0f));
    // The node still leads its body while frozen, and the old body position must not be written
    // back over the new one.
    frames(1);
    expectNear(body->getPosition(), Vec2(150.0f, 120.0f));
    expectNear(node->getPosition(), Vec2(150.0f, 120.0f));
}

TEST_F(PhysicsNodeTest, NodeWithABodyInASceneWithoutAWorldIsInert)
{
    Scene* plain = Scene::create();
    director()->replaceScene(plain);
    // A frame runs before nodes are added, so the plain scene has taken over by then.
    frames(1);
    PhysicsBody* body = ball();
    body->setVelocity(Vec2(50.0f, 0.0f));
    Node* node = addBodyNode(plain, Vec2(100.0f, 100.0f), body);
    frames(10);
    EXPECT_EQ(body->getWorld(), nullptr);
    // With no world to step it, the velocity of 50 has no effect on the node.
    expectNear(node->getPosition(), Vec2(100.0f, 100.0f));
    // Removal has to cope with a body that was in no world to begin with.
    node->removeFromParent();
    frames(1);
}

TEST_F(PhysicsNodeTest, RemovalWithOrWithoutCleanupTakesTheBodyOutAndAddingBringsItBack)
{
    PhysicsBody* body = ball();
    Node* node = addBodyNode(scene, Vec2(100.0f, 100.0f), body);
    // The parent's reference goes with the removal, so the test needs its own to add the same node
    // again.
    RefPtr<Node> keep(node);
    node->removeFromParentAndCleanup(false);
    // Checked without running a frame: the body leaves during the call itself, even when cleanup
    // is off.
    EXPECT_EQ(body->getWorld(), nullptr);
    scene->addChild(node);
    // The node kept its body while out of the scene, so adding the node is enough to bring it
    // back.
    EXPECT_EQ(body->getWorld(), world);
    node->removeFromParent();
    EXPECT_EQ(body->getWorld(), nullptr);
    frames(1);
}

TEST_F(PhysicsNodeTest, CoveredSceneKeepsItsBodiesAndTheirContacts)
{
    int begins = 0;
    world->setContactBeginHandler([&](PhysicsContact&) {
        ++begins;
        return true;
    });
    PhysicsBody* gate = PhysicsBody::createBox(Size(20.0f, 20.0f));
    gate->setCategoryBitmask(2);
    gate->setCollisionBitmask(0);
    gate->setContactTestBitmask(2);
    addBodyNode(scene, Vec2(100.0f, 100.0f), gate);
    PhysicsBody* car = ball();
    addBodyNode(scene, Vec2(100.0f, 100.0f), car);
    frames(2);
    EXPECT_EQ(begins, 1);

    // A pushed scene covers this one without removing its nodes. If the bodies left the world
    // here, they would come back on the pop and the overlap would begin again.
    director()->pushScene(Scene::create());
    frames(2);
    EXPECT_EQ(car->getWorld(), world);
    director()->popScene();
    frames(3);
    EXPECT_EQ(begins, 1); // the car still sits on the gate: no second begin
}

TEST_F(PhysicsNodeTest, SwappingBodiesOnANodeAndABodyOnTwoNodes)
{
    PhysicsBody* first = ball();
    PhysicsBody* second = ball();
    Node* node = addBodyNode(scene, Vec2(10.0f, 10.0f), first);
    Node* other = addBodyNode(scene, Vec2(50.0f, 10.0f), nullptr);
    // A body serves one node at a time; the refusal leaves both nodes as they were.
    other->setPhysicsBody(first); // already on a node: refused
    EXPECT_EQ(other->getPhysicsBody(), nullptr);
    // Frees the first body from its node, which is why the same call on the other node succeeds
    // afterwards.
    node->setPhysicsBody(second);
    EXPECT_EQ(first->getWorld(), nullptr);
    EXPECT_EQ(first->getNode(), nullptr);
    EXPECT_EQ(second->getWorld(), world);
    other->setPhysicsBody(first);
    EXPECT_EQ(first->getWorld(), world);
    frames(1);
}

TEST_F(PhysicsNodeTest, ContactListenerOnTheDispatcherSeesHiddenNodesAndCanRemoveThem)
{
    Node* level = Node::create();
    scene->addChild(level);
    PhysicsBody* person = ball();
    Node* personNode = addBodyNode(level, Vec2(100.0f, 100.0f), person);
    personNode->setTag(2);
    // Hiding a node does not take its body out of the simulation.
    personNode->setVisible(false);
    PhysicsBody* car = ball();
    // 5 points a frame to the left. With radii of 5 each, the two touch when the car reaches x =
    // 110, after about six frames.
    car->setVelocity(Vec2(-300.0f, 0.0f));
    Node* carNode = addBodyNode(level, Vec2(140.0f, 100.0f), car);
    carNode->setTag(1);

    int calls = 0;
    PhysicsContactListener* listener = PhysicsContactListener::create();
    listener->onContactBegin = [&](PhysicsContact& contact) {
        ++calls;
        Node* a = contact.getNodeA();
        Node* b = contact.getNodeB();
        // Which body comes as A is not fixed, so the tag decides.
        Node* hit = a->getTag() == 2 ? a : b;
        EXPECT_EQ(hit->getTag(), 2);
        hit->removeFromParent(); // freed once the frame is over
        // The contact must still give both nodes after the removal: tags 1 + 2 = 3.
        EXPECT_EQ(contact.getNodeA()->getTag() + contact.getNodeB()->getTag(), 3);
        // False drops the collision, so the car is not slowed by the person.
        return false;
    };
    // The listener is tied to the level node, which must be in the scene for it to be called.
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, level);
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(level->getChildrenCount(), 1u);
    // 30 frames at 5 points would take an unhindered car from 140 to -10.
    EXPECT_LT(carNode->getPosition().x, 60.0f); // drove on through where the person stood
}

TEST_F(PhysicsNodeTest, PausedListenerIsSkippedAndThePairCollidesByTheMasks)
{
    PhysicsBody* wall = PhysicsBody::createBox(Size(10.0f, 100.0f));
    wall->setDynamic(false);
    // The masks of both sides must ask for a report, or zero calls would prove nothing about the
    // pause.
    wall->setContactTestBitmask(ALL);
    addBodyNode(scene, Vec2(200.0f, 100.0f), wall);
    PhysicsBody* car = ball();
    car->setVelocity(Vec2(300.0f, 0.0f));
    Node* carNode = addBodyNode(scene, Vec2(150.0f, 100.0f), car);

    Node* level = Node::create();
    scene->addChild(level);
    int calls = 0;
    PhysicsContactListener* listener = PhysicsContactListener::create();
    listener->onContactBegin = [&](PhysicsContact&) {
        ++calls;
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, level);
    // Pausing the node pauses the listener tied to it. The handler would return false and let the
    // car through, so a skipped handler shows in the car's path too.
    level->pause();
    frames(30);
    EXPECT_EQ(calls, 0);
    // The wall stops the car near x = 190, its left face at 195 less the radius of 5; unhindered
    // it would reach 300.
    EXPECT_LT(carNode->getPosition().x, 200.0f);
}

TEST_F(PhysicsNodeTest, RemovingTheDragTargetTakesItsJointAlong)
{
    PhysicsBody* car = ball(10.0f);
    addBodyNode(scene, Vec2(100.0f, 100.0f), car);
    PhysicsBody* targetBody = PhysicsBody::create(PhysicsBody::INFINITE_MASS, PhysicsBody::INFINITE_MASS);
    targetBody->setDynamic(false);
    Node* target = addBodyNode(scene, Vec2(100.0f, 100.0f), targetBody);
    PhysicsJointPin* pin = PhysicsJointPin::create(targetBody, car, Vec2(100.0f, 100.0f));
    // The cap scales with the mass, so the car gains at most 100 points/s per second whatever it
    // weighs.
    pin->setMaxForce(100.0f * car->getMass());
    ASSERT_TRUE(world->addJoint(pin));

    for (int i = 0; i < 30; ++i) {
        // The target runs 120 points ahead in half a second, faster than the capped pull can
        // follow. The car covers about 100 * 0.5 * 0.5 / 2 = 12.5 points, enough to pass 105.
        target->setPosition(target->getPosition() + Vec2(4.0f, 0.0f));
        frames(1);
    }
    EXPECT_GT(car->getPosition().x, 105.0f);

    target->removeFromParent();
    // Removing the node is enough: the joint goes with the body, before another frame runs.
    EXPECT_TRUE(world->getAllJoints().empty());
    frames(5);
    EXPECT_TRUE(car->getJoints().empty());
}

TEST_F(PhysicsNodeTest, NodeAtANonFinitePositionLeavesItsBodyWhereItWas)
{
    PhysicsBody* body = ball();
    Node* node = addBodyNode(scene, Vec2(100.0f, 100.0f), body);
    frames(1);
    // The node accepts the bad value, but it must stop there: a NaN in one body would spread to
    // others through contacts and joints.
    node->setPosition(Vec2(std::numeric_limits<float>::quiet_NaN(), 0.0f));
    frames(2);
    node->setPosition(Vec2(std::numeric_limits<float>::infinity(), 0.0f));
    frames(2);
    expectNear(body->getPosition(), Vec2(100.0f, 100.0f));
    // A finite position makes the body follow again, so the bad values leave no lasting block.
    node->setPosition(Vec2(50.0f, 60.0f));
    frames(1);
    expectNear(body->getPosition(), Vec2(50.0f, 60.0f));
}

TEST_F(PhysicsNodeTest, ReplacingTheSceneFreesItsWorldAndBodies)
{
    PhysicsBody* body = ball();
    // Keeps the body alive after its node is gone, so its state can still be read.
    RefPtr<PhysicsBody> keep(body);
    addBodyNode(scene, Vec2(100.0f, 100.0f), body);
    frames(1);
    director()->replaceScene(Scene::createWithPhysics());
    // Gives the director time to switch scenes and let go of the old one; the fixture's scene and
    // world pointers are stale from here on.
    frames(2);
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(body->getNode(), nullptr);
    // The test's own reference is the last one, so neither the old world nor the node still holds
    // the body.
    EXPECT_EQ(body->getReferenceCount(), 1u);
}
