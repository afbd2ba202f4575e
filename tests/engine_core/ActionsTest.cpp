/*
 * Runs actions on nodes of a running scene, moves time on in chosen steps and compares what the
 * node then shows with values worked out by hand. Thirty default frames make half a second, so a
 * one-second action is at its middle after 30 frames and at its end after 60. The first tests take
 * one behaviour each, such as overlap, removal, pausing or lifetime. The last one puts a table of
 * actions through the same three readings: start, middle and end.
 */
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/FrameDisplay.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"
#include "tests/engine_core/RunningSceneTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A node that shows frames, standing in for a sprite.
struct FrameNode : Node, FrameDisplay {
    static FrameNode* create() { return createWithInit<FrameNode>(); }
    // Keeps a plain pointer without retaining it, so something else has to hold the frame for as
    // long as a test compares it.
    void setDisplayFrame(Ref* frame) override { shown = frame; }
    Ref* getDisplayFrame() const override { return shown; }
    Ref* shown = nullptr;
};

// The game's screen shake, written as a custom interval action: jitter each update, back to
// the start on stop. Like the game's, it says nothing of copying or reversing itself.
struct Shake : ActionInterval {
    static Shake* create(float duration, float strength)
    {
        // The new object's first reference goes to the autorelease pool below, so the caller must
        // run or retain the shake before the pool is drained.
        auto* shake = new Shake();
        shake->initWithDuration(duration);
        shake->strength = strength;
        shake->autorelease();
        return shake;
    }
    void startWithTarget(Node* target) override
    {
        ActionInterval::startWithTarget(target);
        // Read when the shake starts, not when it is created, so a node moved in between goes back
        // to its latest place.
        start = target->getPosition();
    }
    void update(float) override
    {
        // The progress argument is ignored: the jitter is as strong at the end as at the
        // beginning. Each offset is added to start, not to the current position, so it cannot
        // wander: from (50, 50) with strength 2, both coordinates stay between 48 and 52.
        const float dx = randomFloat(-strength, strength);
        const float dy = randomFloat(-strength, strength);
        _target->setPosition(start + Vec2(dx, dy));
    }
    void stop() override
    {
        if (_target != nullptr) {
            // Put back before the base class stops, so the restore does not depend on _target
            // still being set afterwards. This serves both a shake stopped early and one that ran
            // out.
            _target->setPosition(start);
        }
        ActionInterval::stop();
    }
    Vec2 start;
    float strength = 0.0f;
};

// Carries no data: the animation test tells frames apart by address alone.
struct Frame : Ref {};

} // namespace

// The base class supplies the harness, the scene and a node already in it. Some tests count on
// that node starting at x 0 and scale 1.
class ActionsTest : public RunningSceneTest {};

// --- Settled semantics ----------------------------------------------------------------------

TEST_F(ActionsTest, RotateToTakesTheShortestWayAndLandsOnTheTarget)
{
    struct Case {
        float from, to, middle;
    };
    // The middle shows which way the turn went. From 270 to 0 the plain difference is -270, so the
    // short way is +90 and half of it gives 315. From 720 to 80 the difference is -640, which is
    // +80 after two full turns, giving 760. An exact half turn, 0 to 180, goes upwards through 90.
    for (const Case c : {Case{270, 0, 315}, Case{135, 315, 225}, Case{-90, 270, 270}, Case{350, 10, 360},
                         Case{10, 350, 0}, Case{0, 180, 90}, Case{720, 80, 760}}) {
        node->stopAllActions();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1.0f, c.to));
        harness.stepFrames(30);
        const float middle = node->getRotation();
        // Compared modulo 360, since the same direction may be held as 0 or 360. The end value
        // below is compared exactly: the turn from 720 has to finish on 80, not on 800.
        EXPECT_NEAR(std::remainder(middle - c.middle, 360.0f), 0.0f, 1e-3) << c.from << " -> " << c.to;
        harness.stepFrames(30);
        EXPECT_EQ(node->getRotation(), c.to) << c.from << " -> " << c.to;
    }
}

TEST_F(ActionsTest, RelativeMovesOnOneNodeAddUp)
{
    node->setPosition(100, 100);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, 30)));
    harness.stepFrames(30);
    // Each move adds only its own share: half of 60 in x, and all of 30 in y because the shorter
    // move is complete by now. An action that wrote back a whole position would wipe out the
    // other's change.
    EXPECT_NEAR(node->getPositionX(), 130.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 130.0f, 1e-3);
    // A move by code meanwhile is kept too.
    node->setPositionY(0);
    harness.stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 160.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-3);
}

TEST_F(ActionsTest, FastRepeatedSlidesLeaveTheNodeWhereItStarted)
{
    // Each "Ok" tap slides the text out and in again with jumps; two taps overlap.
    const float w = 480.0f;
    node->setPosition(240, 160);
    auto slide = [&] {
        // The three jumps sum to zero: -480, +960, -480. The zero-length one carries the node from
        // one side to the other within a frame. A slide lasts 36 frames, so the second, begun at
        // frame 10, is over well before the final reading.
        node->runAction(Sequence::create(JumpBy::create(0.3f, Vec2(-w, 0), 0, 1), JumpBy::create(0.0f, Vec2(2 * w, 0), 0, 1),
                                         JumpBy::create(0.3f, Vec2(-w, 0), 0, 1)));
    };
    slide();
    harness.stepFrames(10);
    slide();
    harness.stepFrames(60);
    EXPECT_NEAR(node->getPositionX(), 240.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 160.0f, 1e-3);
}

TEST_F(ActionsTest, OverlappingPressAnimationsBringTheScaleBack)
{
    node->setScale(0.5f);
    auto press = [&] {
        auto* grow = ScaleBy::create(0.1f, 1.2f);
        node->runAction(Sequence::create(grow, grow->reverse()));
    };
    press();
    harness.stepFrames(3);
    // The first press is half grown here, with the scale at 0.55. A second press that restored the
    // scale it found would end there; each must undo only its own factor of 1.2 to get back to
    // 0.5.
    press();
    harness.stepFrames(30);
    EXPECT_NEAR(node->getScaleX(), 0.5f, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 0.5f, 1e-4);
}

TEST_F(ActionsTest, ToActionsReadTheNodesValueWhenTheyStart)
{
    node->setScale(2.0f);
    node->runAction(Sequence::create(Delay::create(0.5f), ScaleTo::create(0.5f, 1.0f)));
    harness.stepFrames(15);
    node->setScale(4.0f); // changed before the scale starts: the scale starts from here
    harness.stepFrames(15);
    harness.stepFrames(15);
    // Half of the way from 4 to 1 is 2.5. Had the scale been read when the sequence was created or
    // begun, the way would start at 2 and this would be 1.5.
    EXPECT_NEAR(node->getScale(), 2.5f, 1e-3);
    harness.stepFrames(15);
    EXPECT_EQ(node->getScale(), 1.0f);
}

TEST_F(ActionsTest, ZeroDurationAppliesAtOnceOnTheFirstStep)
{
    node->runAction(MoveTo::create(0.0f, Vec2(7, 8)));
    node->runAction(ScaleBy::create(0.0f, 3.0f));
    harness.step();
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverOfASequenceRepeatsItsDelays)
{
    std::vector<std::uint64_t> frames;
    node->runAction(RepeatForever::create(Sequence::create(
        Delay::create(0.5f), Call::create([&] { frames.push_back(Director::getInstance()->getFrameCount()); }))));
    harness.stepSeconds(2.0f);
    // The 30th step still reads frame count 29, hence the first value. The even gaps of 30 show
    // that restarting the sequence costs no extra frame.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{29, 59, 89, 119}));
}

TEST_F(ActionsTest, SequenceStepsAndCallsRunInOrderEvenInOneLongFrame)
{
    std::vector<std::string> steps;
    node->runAction(Sequence::create(Call::create([&] { steps.push_back("a"); }), Delay::create(0.3f),
                                     Call::create([&] { steps.push_back("b"); }), MoveBy::create(0.2f, Vec2(10, 0)),
                                     Call::create([&] { steps.push_back("c"); })));
    // One step ten times as long as the whole 0.5 second sequence: the time left over from each
    // part has to reach the next, and the move must still apply its full 10.
    harness.step(5.0f);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-4);
}

TEST_F(ActionsTest, CallMayRemoveItsOwnTargetAndStopItsOwnActions)
{
    int after = 0;
    Node* popup = Node::create();
    // Removal drops the scene's reference in the middle of the action, and the popup is still read
    // afterwards, so the test holds one of its own until the end.
    popup->retain();
    scene->addChild(popup);
    // Both calls take no time and would normally run in the same step, so the sequence has to
    // notice, between the two, that the first one ended it.
    popup->runAction(Sequence::create(Call::create([popup] { popup->removeFromParent(); }),
                                      Call::create([&] { ++after; })));
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(Sequence::create(Call::create([other] { other->stopAllActions(); }), Call::create([&] { ++after; })));
    harness.stepFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
    popup->release();
}

TEST_F(ActionsTest, RemovalWithCleanupStopsTheActions)
{
    // A popup closed during its show animation never reaches the final call.
    bool paused = false;
    Node* popup = Node::create();
    scene->addChild(popup);
    popup->runAction(Sequence::create(JumpTo::create(0.1f, Vec2(240, 160), 0, 1), Delay::create(0.3f),
                                      Call::create([&] { paused = true; })));
    // Five frames end inside the 0.1 second jump. The whole sequence takes 24 frames, so the 60
    // that follow would be ample for the last call if the actions had survived.
    harness.stepFrames(5);
    popup->removeFromParent();
    harness.stepFrames(60);
    EXPECT_FALSE(paused);
}

TEST_F(ActionsTest, ActionsOffSceneArePausedAndResumeOnReturn)
{
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    harness.stepFrames(15);
    node->retain();
    // Passing false keeps the actions, so they pause instead of being stopped. The 30 frames off
    // the scene add nothing: x is still 15, and 15 more frames after the return bring it to 30.
    node->removeFromParentAndCleanup(false);
    harness.stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-3);
    scene->addChild(node);
    node->release();
    harness.stepFrames(15);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3);
}

TEST_F(ActionsTest, ActionRunBeforeTheNodeEntersStartsOnEntry)
{
    Node* fresh = Node::create();
    // The test takes no reference to this node; while it is outside the scene, the action
    // manager's hold on a target with actions keeps it alive.
    fresh->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    harness.stepFrames(30);
    EXPECT_EQ(fresh->getPositionX(), 0.0f);
    scene->addChild(fresh);
    harness.stepFrames(30);
    EXPECT_NEAR(fresh->getPositionX(), 30.0f, 1e-3);
}

TEST_F(ActionsTest, StopByTagStopsARunningShakeAndPutsTheNodeBack)
{
    node->setPosition(50, 50);
    auto* shake = Shake::create(0.5f, 2.0f);
    shake->setTag(7);
    node->runAction(shake);
    harness.stepFrames(5);
    EXPECT_NE(node->getPosition(), Vec2(50, 50));
    EXPECT_EQ(node->getActionByTag(7), shake);
    // Checks that stopping by tag goes through the action's own stop, which is what puts the node
    // back. The shake would run for 30 frames and is only five in.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getPosition(), Vec2(50, 50));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    node->runAction(Shake::create(0.2f, 1.0f));
    harness.stepSeconds(0.3f);
    EXPECT_EQ(node->getPosition(), Vec2(50, 50)) << "a finished shake ends at its start";
}

TEST_F(ActionsTest, FrameAnimationForeverRunsOnItsOwnNode)
{
    auto* sprite = FrameNode::create();
    node->addChild(sprite);
    auto* one = new Frame();
    auto* two = new Frame();
    one->autorelease();
    two->autorelease();
    auto* animation = Animation::create({one, two}, 0.3f);
    sprite->runAction(RepeatForever::create(Animate::create(animation)));
    // The small first step keeps later readings off the exact frame changes. At 0.01 the first
    // frame shows, at 0.31 the second, and at 0.61 the 0.6 second loop has begun again.
    harness.step(0.01f);
    EXPECT_EQ(sprite->shown, one);
    harness.step(0.3f);
    EXPECT_EQ(sprite->shown, two);
    harness.step(0.3f);
    EXPECT_EQ(sprite->shown, one);
    node->stopAllActions(); // the person's own actions: the animation on the inner sprite goes on
    harness.step(0.3f);
    EXPECT_EQ(sprite->shown, two);
}

TEST_F(ActionsTest, ReverseOfScaleByDividesAndToActionsHaveNone)
{
    auto* reversed = ScaleBy::create(0.1f, 1.25f)->reverse();
    node->setScale(2.0f);
    node->runAction(reversed);
    harness.stepSeconds(0.1f);
    // The reverse scales by 1 / 1.25 = 0.8, and 2 x 0.8 = 1.6. Subtracting the growth of 0.25
    // instead would give another result.
    EXPECT_NEAR(node->getScale(), 1.6f, 1e-5);
    EXPECT_NE(Sequence::create(MoveBy::create(1, Vec2(1, 1)), Delay::create(1))->reverse(), nullptr);
}

TEST_F(ActionsTest, FollowKeepsTheFollowedNodeCentredWithinTheWorld)
{
    Node* background = Node::create();
    Node* car = Node::create();
    scene->addChild(background);
    background->addChild(car);
    background->runAction(Follow::create(car, Rect(0, 0, 1000, 800)));
    car->setPosition(500, 400);
    harness.step();
    // The screen is 480 by 320, so centring the car puts the background at 240 - 500 = -260 and
    // 160 - 400 = -240.
    EXPECT_EQ(background->getPosition(), Vec2(-260, -240));
    car->setPosition(10, 10); // near the corner: the world's edge stays on the screen's edge
    harness.step();
    EXPECT_EQ(background->getPosition(), Vec2(0, 0));
    car->setPosition(990, 790);
    harness.step();
    // Centring would need x = 240 - 990 = -750 and show space beyond the world. The lowest values
    // allowed are 480 - 1000 = -520 and 320 - 800 = -480.
    EXPECT_EQ(background->getPosition(), Vec2(-520, -480));
}

TEST_F(ActionsTest, TargetStaysAliveWhileItsActionsRun)
{
    Node* loose = Node::create();
    scene->addChild(loose);
    loose->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    loose->retain();
    loose->removeFromParentAndCleanup(false);
    // The retain above only bridges the removal. With it given back and the pool drained below,
    // the test has no reference left and relies on the action manager's.
    loose->release();
    harness.step();
    AutoreleasePool::getInstance()->drain();
    // Still retained by the action manager: its actions wait, paused.
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(loose), 1u);
    // Gives up the manager's hold on the node, so the pointer must not be used after this.
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(loose);
}

// --- Start, middle and end values --------------------------------------------------------------

namespace {

// One row of the table: how to prepare a node, build the action and read a single number, with the
// values expected after 0, 0.5 and 1 second. An action must be finished by 1 second, as the loop
// checks that none is left running.
struct ValueCase {
    const char* name;
    std::function<void(Node*)> setUp;
    // Called just before the action is run, so no action has to outlive the frames stepped for
    // earlier rows.
    std::function<Action*()> make;
    std::function<float(Node*)> read;
    float start;
    float middle;
    float end;
};

} // namespace

TEST_F(ActionsTest, StartMiddleAndEndValues)
{
    auto x = [](Node* n) { return n->getPositionX(); };
    auto y = [](Node* n) { return n->getPositionY(); };
    auto scaleX = [](Node* n) { return n->getScaleX(); };
    auto scaleY = [](Node* n) { return n->getScaleY(); };
    auto rotation = [](Node* n) { return n->getRotation(); };
    // Opacity is expected in whole steps with halves rounded up: fading from 255 to 120 passes
    // 187.5 and reads 188, and fading out passes 127.5 and reads 128.
    auto opacity = [](Node* n) { return static_cast<float>(n->getOpacity()); };
    auto visible = [](Node* n) { return n->isVisible() ? 1.0f : 0.0f; };
    // For the curve rows, which leave the node where it was created: the first reading of (180,
    // 80) shows that the action itself puts it on the first point.
    auto none = [](Node*) {};
    // A closed loop of four stretches, so half the time is two stretches and lands exactly on the
    // third point, (260, 140).
    const std::vector<Vec2> path{{180, 80}, {260, 80}, {260, 140}, {180, 140}, {180, 80}};

    // Some middles are less plain. Two jumps meet on the ground at half time, so the height reads
    // 0. A spawned 0.5 second scale is already complete while its one-second partner is half done.
    // Placing after 0.6 seconds is not yet visible at 0.5.
    const std::vector<ValueCase> cases = {
        {"MoveTo", [](Node* n) { n->setPosition(0, 0); }, [] { return MoveTo::create(1, Vec2(100, 50)); }, x, 0, 50, 100},
        {"MoveTo y", [](Node* n) { n->setPosition(0, 0); }, [] { return MoveTo::create(1, Vec2(100, 50)); }, y, 0, 25, 50},
        {"MoveBy", [](Node* n) { n->setPosition(10, 0); }, [] { return MoveBy::create(1, Vec2(0, -30)); }, y, 0, -15, -30},
        {"JumpTo height", [](Node* n) { n->setPosition(0, 0); }, [] { return JumpTo::create(1, Vec2(100, 0), 40, 1); }, y, 0, 40, 0},
        {"JumpTo x", [](Node* n) { n->setPosition(0, 0); }, [] { return JumpTo::create(1, Vec2(100, 0), 40, 1); }, x, 0, 50, 100},
        {"JumpBy two jumps", [](Node* n) { n->setPosition(0, 0); }, [] { return JumpBy::create(1, Vec2(0, 0), 10, 2); }, y, 0, 0, 0},
        {"ScaleTo", [](Node* n) { n->setScale(1); }, [] { return ScaleTo::create(1, 0); }, scaleX, 1, 0.5f, 0},
        {"ScaleTo xy", [](Node* n) { n->setScale(1); }, [] { return ScaleTo::create(1, 3, 6); }, scaleY, 1, 3.5f, 6},
        {"ScaleBy", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 1.5f); }, scaleX, 2, 2.5f, 3},
        {"ScaleBy reverse", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 2.0f)->reverse(); }, scaleX, 2, 1.5f, 1},
        {"RotateTo", [](Node* n) { n->setRotation(0); }, [] { return RotateTo::create(1, 80); }, rotation, 0, 40, 80},
        {"RotateBy", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1, 360); }, rotation, 10, 190, 370},
        {"RotateBy negative", [](Node* n) { n->setRotation(0); }, [] { return RotateBy::create(1, -360); }, rotation, 0, -180, -360},
        {"FadeTo", [](Node* n) { n->setOpacity(255); }, [] { return FadeTo::create(1, 120); }, opacity, 255, 188, 120},
        {"FadeOut", [](Node* n) { n->setOpacity(255); }, [] { return FadeOut::create(1); }, opacity, 255, 128, 0},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, opacity, 0, 128, 255},
        {"Delay", [](Node* n) { n->setPosition(5, 5); }, [] { return Delay::create(1); }, x, 5, 5, 5},
        {"Place", [](Node* n) { n->setPosition(5, 5); }, [] { return Sequence::create(Delay::create(0.6f), Place::create(Vec2(-2000, 0))); }, x, 5, 5, -2000},
        {"Hide", [](Node* n) { n->setVisible(true); }, [] { return Sequence::create(Delay::create(0.75f), Hide::create()); }, visible, 1, 1, 0},
        {"Show", [](Node* n) { n->setVisible(false); }, [] { return Sequence::create(Delay::create(0.25f), Show::create()); }, visible, 0, 1, 1},
        {"Sequence", [](Node* n) { n->setPosition(0, 0); }, [] { return Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(20, 0))); }, x, 0, 10, 30},
        {"Spawn", [](Node* n) { n->setPosition(0, 0); n->setScale(1); }, [] { return Spawn::create(MoveBy::create(1, Vec2(10, 0)), ScaleTo::create(0.5f, 2)); }, scaleX, 1, 2, 2},
        {"Spawn longest", [](Node* n) { n->setPosition(0, 0); }, [] { return Spawn::create(MoveBy::create(1, Vec2(10, 0)), ScaleTo::create(0.5f, 2)); }, x, 0, 5, 10},
        {"Repeat", [](Node* n) { n->setPosition(0, 0); }, [] { return Repeat::create(MoveBy::create(0.25f, Vec2(10, 0)), 4); }, x, 0, 20, 40},
        {"Repeat of a pulse", [](Node* n) { n->setScale(1); }, [] { auto* s = ScaleBy::create(0.25f, 2); return Repeat::create(Sequence::create(s, s->reverse()), 2); }, scaleX, 1, 1, 1},
        {"EaseBackIn", [](Node* n) { n->setPosition(0, 0); }, [] { return EaseBackIn(MoveTo::create(1, Vec2(100, 0))); }, x, 0, 100 * Ease::backIn(0.5f), 100},
        {"EaseSineOut", [](Node* n) { n->setPosition(0, 0); }, [] { return EaseSineOut(MoveBy::create(1, Vec2(100, 0))); }, x, 0, 70.7107f, 100},
        {"CatmullRomTo x", none, [path] { return CatmullRomTo::create(1, path); }, x, 180, 260, 180},
        {"CatmullRomTo y", none, [path] { return CatmullRomTo::create(1, path); }, y, 80, 140, 80},
    };

    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node for each row, so position, scale or opacity from one action cannot leak into
        // the next.
        Node* target = Node::create();
        scene->addChild(target);
        c.setUp(target);
        Action* action = c.make();
        ASSERT_NE(action, nullptr);
        target->runAction(action);
        harness.step(0.0f); // starts the action without moving time on
        EXPECT_NEAR(c.read(target), c.start, 1e-3) << "start";
        // Steps of 0.25 are exact in binary, so two make precisely 0.5 and four precisely 1, with
        // no rounding to leave an action just short of its end.
        harness.stepFrames(2, 0.25f);
        EXPECT_NEAR(c.read(target), c.middle, 1e-3) << "middle";
        harness.stepFrames(2, 0.25f);
        EXPECT_NEAR(c.read(target), c.end, 1e-3) << "end";
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
        target->removeFromParent();
    }
}
