// Enter and exit on the scene stack, queued scene changes, transitions, pause, frame order.
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/director/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MultiplexLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A scene that writes "name+enter" / "name-exit" / "name~cleanup" into a shared log.
struct LoggingScene : Scene {
    // The log is borrowed, so the vector has to outlive the scene. Name and log are set once
    // createWithInit has returned, which is early enough because nothing is written before the
    // scene is entered.
    static LoggingScene* create(const std::string& name, std::vector<std::string>* log)
    {
        auto* scene = createWithInit<LoggingScene>();
        scene->setName(name);
        scene->log = log;
        return scene;
    }
    void onEnter() override
    {
        // The base class enters first and the line is logged before the hook runs, so whatever the
        // hook asks for appears in the log after this scene's own enter.
        Scene::onEnter();
        log->push_back(getName() + "+enter");
        if (onEntered) {
            onEntered();
        }
    }
    void onExit() override
    {
        // Logged before the base class exits, the mirror image of onEnter.
        log->push_back(getName() + "-exit");
        Scene::onExit();
    }
    void cleanup() override
    {
        log->push_back(getName() + "~cleanup");
        Scene::cleanup();
    }
    // Replaces the base step without calling it. Logging is off by default because a line for each
    // frame would break the exact log comparisons in the other tests.
    void stepPhysics(float) override
    {
        if (logPhysics) {
            log->push_back(getName() + "*physics");
        }
    }
    std::vector<std::string>* log = nullptr;
    bool logPhysics = false;
    // Optional hook, called on every entry, including the one after a covering scene is popped. A
    // hook that pushes a scene therefore needs a guard against pushing it again.
    std::function<void()> onEntered;
};

struct PhysicsLog : Scene {
    void stepPhysics(float) override { steps->push_back("physics"); }
    // Not checked for null in stepPhysics, so it must be set before the first frame is stepped.
    std::vector<std::string>* steps = nullptr;
};

} // namespace

class SceneStackTest : public ::testing::Test {
protected:
    // Declared first: scenes still write to it while the harness ends them.
    std::vector<std::string> log;
    HeadlessHarness harness;
    // Members are initialised in the order they are declared, so the director is looked up after
    // the harness has been constructed.
    Director* director = Director::getInstance();
    // Touches begun on `node` (on anything, at a fixed priority, when null), each claimed or not.
    int touches = 0;
    // The listener writes to the fixture's own counter, so one test can register it before a scene
    // change and read the total afterwards.
    void countTouches(Node* node, bool claim)
    {
        auto* listener = TouchOneByOneListener::create();
        listener->onTouchBegan = [this, claim](Touch*, Event*) {
            ++touches;
            return claim;
        };
        if (node != nullptr) {
            director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        } else {
            // A fixed-priority listener belongs to no node, so it goes on counting whichever scene
            // is on top.
            director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
        }
    }
};

TEST_F(SceneStackTest, PushExitsTheCoveredSceneAndPopEntersItAgain)
{
    auto* home = LoggingScene::create("home", &log);
    auto* menu = LoggingScene::create("menu", &log);
    harness.runScene(home);
    EXPECT_EQ(log, (std::vector<std::string>{"home+enter"}));

    director->pushScene(menu);
    EXPECT_EQ(director->getRunningScene(), home) << "queued until the end of the frame";
    // The frame carries out the queued push: home exits first, then menu enters.
    harness.step();
    EXPECT_EQ(director->getRunningScene(), menu);
    EXPECT_FALSE(home->isRunning());

    director->popScene();
    harness.step();
    EXPECT_EQ(director->getRunningScene(), home);
    // Home is exited but not cleaned up while covered, since it stays on the stack and is entered
    // again. Menu leaves the stack for good, so its exit is followed by cleanup.
    EXPECT_EQ(log, (std::vector<std::string>{"home+enter", "home-exit", "menu+enter", "menu-exit", "menu~cleanup",
                                             "home+enter"}));
}

TEST_F(SceneStackTest, TwoPopsInOneHandlerPopTwice)
{
    auto* home = LoggingScene::create("home", &log);
    harness.runScene(home);
    // A step after each push carries it out in a frame of its own, so the stack really holds three
    // scenes before the pops are asked for.
    director->pushScene(LoggingScene::create("wizard", &log));
    harness.step();
    director->pushScene(LoggingScene::create("race", &log));
    harness.step();
    ASSERT_EQ(director->getSceneStackSize(), 3u);

    // Both requests are queued before one step and each counts: 3 scenes minus 2 leaves 1. If the
    // second were merged into the first, wizard would be running on a stack of 2.
    director->popScene();
    director->popScene();
    harness.step();
    EXPECT_EQ(director->getRunningScene(), home);
    EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_F(SceneStackTest, PushAskedForInsideOnEnterHappensAtTheEndOfTheFrame)
{
    auto* home = LoggingScene::create("home", &log);
    auto* lessons = LoggingScene::create("lessons", &log);
    harness.runScene(LoggingScene::create("loading", &log));
    // The hook runs while home is being entered by the replace, when the stack holds one scene, so
    // 1 < 2 lets the push through. With lessons on the stack the size is 2 and a later entry would
    // not push again.
    home->onEntered = [&, home] {
        if (lessons->getParent() == nullptr && !lessons->isRunning() && director->getSceneStackSize() < 2) {
            director->pushScene(lessons);
        }
        (void)home;
    };
    director->replaceScene(home);
    harness.step();
    // The push asked for while home entered is carried out in the same frame, after it.
    EXPECT_EQ(director->getRunningScene(), lessons);
    // Loading was replaced, so it is cleaned up. Home is only covered by lessons, so it exits
    // without cleanup.
    EXPECT_EQ(log, (std::vector<std::string>{"loading+enter", "loading-exit", "loading~cleanup", "home+enter",
                                             "home-exit", "lessons+enter"}));
}

TEST_F(SceneStackTest, PoppingTheLastSceneKeepsItAndOnlyEndEndsTheDirector)
{
    auto* only = LoggingScene::create("only", &log);
    harness.runScene(only);
    // With a single scene on the stack neither pop does anything: no exit is logged and the
    // director goes on running.
    director->popScene();
    director->popScene();
    harness.step();
    EXPECT_FALSE(director->hasEnded());
    EXPECT_EQ(director->getRunningScene(), only);
    EXPECT_EQ(log, (std::vector<std::string>{"only+enter"}));

    // Unlike a pop, end takes down the last scene as well. After the next frame it has been exited
    // and cleaned up, and there is no running scene.
    director->end();
    harness.step();
    EXPECT_TRUE(director->hasEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"only+enter", "only-exit", "only~cleanup"}));
    // Further pops and frames are harmless.
    director->popScene();
    harness.step();
}

// A button that leaves its scene when a touch on it ends, however the scene leaves.
struct SceneChangeCase {
    const char* name;
    // Called from the touch-ended handler. The log is passed in so that a case which pushes a new
    // scene can give it the fixture's log.
    std::function<void(Director*, std::vector<std::string>*)> leave;
    // Counted from a stack of two, home and menu, as set up by the test that uses these cases.
    std::size_t stackAfter;
};

// GoogleTest finds this overload by argument type and prints the case's name when a test fails, in
// place of the raw bytes of the struct.
void PrintTo(const SceneChangeCase& c, std::ostream* os) { *os << c.name; }

class SceneChangeClicksTest : public SceneStackTest, public ::testing::WithParamInterface<SceneChangeCase> {};

TEST_P(SceneChangeClicksTest, ClicksInOneFrameLeaveOnce)
{
    harness.runScene(LoggingScene::create("home", &log));
    auto* menu = LoggingScene::create("menu", &log);
    director->pushScene(menu);
    harness.step();
    // Counts how often the handler really ran, since the stack size alone could not show repeated
    // pops: the last scene stays on the stack however many are asked for.
    int ended = 0;
    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [this, &ended](Touch*, Event*) {
        ++ended;
        GetParam().leave(director, &log);
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, menu);

    // Three taps with touch ids 0, 1 and 0 arrive before the next step. The first one's end asks
    // for the scene change, and the other two must not reach the button, though menu is still the
    // running scene at that moment.
    for (int click = 0; click < 3; ++click) {
        harness.tapInOneFrame(Vec2(100, 100), click % 2);
    }
    harness.step();
    EXPECT_EQ(ended, 1) << "only the first click of the frame reaches the button";
    // In the Push case this is 3: home, menu and one settings scene. Had all three clicks been
    // taken, it would be 5.
    EXPECT_EQ(director->getSceneStackSize(), GetParam().stackAfter);
    EXPECT_FALSE(director->hasEnded());

    // The next frame's input reaches whatever is on top again.
    countTouches(nullptr, true);
    // Uses a new listener with a fixed priority, because the button's listener hangs on menu,
    // which is covered or gone by now.
    harness.tapInOneFrame(Vec2(100, 100));
    EXPECT_EQ(touches, 1);
}

// From a stack of two, Pop leaves 1. PopTwice also leaves 1, because the second pop finds only the
// last scene and keeps it. Push leaves 3. The final lambda uses the case names as test names, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Leaving, SceneChangeClicksTest,
    ::testing::Values(SceneChangeCase{"Pop", [](Director* d, std::vector<std::string>*) { d->popScene(); }, 1u},
                      SceneChangeCase{"PopTwice",
                                      [](Director* d, std::vector<std::string>*) {
                                          d->popScene();
                                          d->popScene();
                                      },
                                      1u},
                      SceneChangeCase{"Push",
                                      [](Director* d, std::vector<std::string>* log) {
                                          d->pushScene(LoggingScene::create("settings", log));
                                      },
                                      3u}),
    [](const ::testing::TestParamInfo<SceneChangeCase>& info) { return std::string(info.param.name); });

TEST_F(SceneStackTest, AFingerHeldWhileTheSceneChangesIsCancelledOnTheSceneItPressed)
{
    harness.runScene(LoggingScene::create("home", &log));
    auto* menu = LoggingScene::create("menu", &log);
    director->pushScene(menu);
    harness.step();
    std::vector<std::string> seen;
    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch* touch, Event*) {
        seen.push_back("ended " + std::to_string(touch->getId()));
        director->pushScene(LoggingScene::create("settings", &log));
    };
    // Records the id as well, so the expected list shows which finger was lifted normally and
    // which one was cut off.
    listener->onTouchCancelled = [&](Touch* touch, Event*) { seen.push_back("cancelled " + std::to_string(touch->getId())); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, menu);

    // Finger 1 goes down on menu in an earlier frame and stays down while finger 0 taps and
    // triggers the push.
    harness.touchBegan(Vec2(50, 50), 1);
    harness.step();
    harness.tapInOneFrame(Vec2(100, 100), 0);
    harness.touchEnded(Vec2(50, 50), 1); // held back: the push is already asked for
    harness.step();
    // Finger 1 was lifted after the push had been asked for, so menu gets a cancel for it instead
    // of an end. An end would have run the handler again and pushed a second settings scene.
    EXPECT_EQ(seen, (std::vector<std::string>{"ended 0", "cancelled 1"}));
}

TEST_F(SceneStackTest, PopToRootCleansUpEveryCoveredScene)
{
    harness.runScene(LoggingScene::create("root", &log));
    // Both pushes are queued and carried out by the one step below, leaving b on top of a on top
    // of root.
    director->pushScene(LoggingScene::create("a", &log));
    director->pushScene(LoggingScene::create("b", &log));
    harness.step();
    // Drops the lines from building the stack, so the comparison covers popToRootScene alone.
    log.clear();
    director->popToRootScene();
    harness.step();
    // Scene a had already exited when it was covered, so it is only cleaned up. The scenes leave
    // from the top down, and root is entered once both are gone.
    EXPECT_EQ(log, (std::vector<std::string>{"b-exit", "b~cleanup", "a~cleanup", "root+enter"}));
}

TEST_F(SceneStackTest, TransitionEntersTheIncomingSceneAtOnceAndExitsTheOutgoingAtTheEnd)
{
    auto* home = LoggingScene::create("home", &log);
    auto* menu = LoggingScene::create("menu", &log);
    harness.runScene(home);
    auto* transition = MoveInFromBottomTransition::create(0.2f, menu);
    director->pushScene(transition);
    // This step only starts the transition; its 0.05 s do not count towards the progress, as the
    // check after the next step shows.
    harness.step(0.05f);
    EXPECT_EQ(director->getRunningScene(), transition);
    EXPECT_TRUE(director->isInTransition());
    EXPECT_TRUE(menu->isRunning());
    EXPECT_TRUE(home->isRunning());
    // Menu has entered and home has not exited, so both scenes run side by side during the
    // transition.
    EXPECT_EQ(log, (std::vector<std::string>{"home+enter", "menu+enter"}));

    harness.step(0.05f);
    // One counted step of 0.05 s out of 0.2 s gives 0.25. The incoming scene starts one screen
    // height of 320 below, so the offset is -320 * (1 - 0.25) = -240.
    EXPECT_NEAR(transition->getProgress(), 0.25f, 1e-5);
    EXPECT_NEAR(transition->getInSceneOffset().y, -240.0f, 1e-3);

    // Three more steps bring the counted time to 0.2 s. The transition then gives way to menu as
    // the running scene, and home exits last.
    harness.stepFrames(3, 0.05f);
    EXPECT_EQ(director->getRunningScene(), menu);
    EXPECT_FALSE(director->isInTransition());
    EXPECT_FALSE(home->isRunning());
    EXPECT_EQ(log.back(), "home-exit");
    // Home and menu: the finished transition takes up no place of its own on the stack.
    EXPECT_EQ(director->getSceneStackSize(), 2u);
}

TEST_F(SceneStackTest, RadialTransitionTakesItsDurationAndBlocksTouches)
{
    auto* wizard = LoggingScene::create("wizard", &log);
    auto* race = LoggingScene::create("race", &log);
    harness.runScene(wizard);
    // Registered at a fixed priority, so the listener would see a tap during the transition if
    // touches were let through.
    countTouches(nullptr, true);

    auto* transition = RadialProgressTransition::create(0.8f, race);
    EXPECT_EQ(transition->getDirection(), RadialProgressTransition::Direction::CounterClockwise);
    director->pushScene(transition);
    // The first step starts the transition and adds no time. The four that follow add 0.4 s of 0.8
    // s, half of the full 360 degree sweep.
    harness.step(0.1f);
    harness.stepFrames(4, 0.1f);
    EXPECT_NEAR(transition->getSweepDegrees(), 180.0f, 1e-3);
    harness.tap(Vec2(10, 10));
    EXPECT_EQ(touches, 0);

    // Four more steps complete the 0.8 s. The same listener then receives taps again without being
    // registered anew.
    harness.stepFrames(4, 0.1f);
    EXPECT_EQ(director->getRunningScene(), race);
    harness.tap(Vec2(10, 10));
    EXPECT_EQ(touches, 1);
}

TEST_F(SceneStackTest, ReplaceWithTransitionCleansUpTheOutgoingScene)
{
    auto* loading = LoggingScene::create("loading", &log);
    auto* home = LoggingScene::create("home", &log);
    harness.runScene(loading);
    director->replaceScene(MoveInFromBottomTransition::create(0.1f, home));
    // One step starts the transition and two of 0.05 s complete its 0.1 s. Because this is a
    // replace and not a push, loading is cleaned up after its exit and the stack stays at 1.
    harness.stepFrames(3, 0.05f);
    EXPECT_EQ(director->getRunningScene(), home);
    EXPECT_EQ(director->getSceneStackSize(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"loading+enter", "home+enter", "loading-exit", "loading~cleanup"}));
}

TEST_F(SceneStackTest, PausingDuringATransitionLetsItFinishAndTouchesComeBack)
{
    auto* home = LoggingScene::create("home", &log);
    auto* race = LoggingScene::create("race", &log);
    harness.runScene(home);
    race->onEntered = [&] { director->pause(); }; // a popup that pauses the game as the race enters
    // Attached to race before it is on screen, so a counted tap shows that the incoming scene
    // itself receives touches.
    countTouches(race, true);

    director->replaceScene(MoveInFromBottomTransition::create(0.2f, race));
    // Twenty frames of 1/60 s are about 0.33 s, well over the 0.2 s duration. The pause begins as
    // race enters, at the start of the transition, so nearly all of it runs while the director is
    // paused.
    harness.stepFrames(20);
    EXPECT_TRUE(director->isPaused());
    EXPECT_FALSE(director->isInTransition());
    EXPECT_EQ(director->getRunningScene(), race);
    harness.tap(Vec2(10, 10));
    EXPECT_EQ(touches, 1);
}

TEST_F(SceneStackTest, PushAskedForByTheIncomingSceneFollowsTheTransition)
{
    auto* loading = LoggingScene::create("loading", &log);
    auto* home = LoggingScene::create("home", &log);
    auto* news = LoggingScene::create("news", &log);
    harness.runScene(loading);
    // Runs at the start of the transition, when the stack still holds one scene. The guard stops a
    // second push if home is entered again with news on the stack.
    home->onEntered = [&] {
        if (!news->isRunning() && director->getSceneStackSize() < 2) {
            director->pushScene(news);
        }
    };
    auto* transition = MoveInFromBottomTransition::create(0.2f, home);
    director->replaceScene(transition);
    harness.step(0.05f);
    EXPECT_EQ(director->getRunningScene(), transition) << "the transition still runs";
    EXPECT_FALSE(news->isRunning());

    harness.stepFrames(4, 0.05f); // 0.2 s after the frame it started in: it ends, the push follows
    EXPECT_EQ(director->getRunningScene(), news);
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    // Loading's exit and cleanup come before home's exit, so the transition is completely finished
    // before the push it was holding back begins.
    EXPECT_EQ(log, (std::vector<std::string>{"loading+enter", "home+enter", "loading-exit", "loading~cleanup",
                                             "home-exit", "news+enter"}));
}

TEST_F(SceneStackTest, ChangesAskedForWithATransitionInOneHandlerWaitForIt)
{
    auto* home = LoggingScene::create("home", &log);
    auto* lessons = LoggingScene::create("lessons", &log);
    auto* lesson = LoggingScene::create("lesson", &log);
    harness.runScene(home);
    // Both pushes are queued before one frame. The first starts a transition, so the second has to
    // wait until that has ended.
    director->pushScene(MoveInFromBottomTransition::create(0.2f, lessons));
    director->pushScene(lesson);
    harness.step(0.05f);
    EXPECT_TRUE(director->isInTransition());
    EXPECT_FALSE(lesson->isRunning());
    harness.stepFrames(4, 0.05f);
    EXPECT_EQ(director->getRunningScene(), lesson);
    EXPECT_EQ(director->getSceneStackSize(), 3u);
    // Home exits at the end of the transition, and only then is lessons covered by lesson. Nothing
    // is cleaned up, because all three scenes stay on the stack.
    EXPECT_EQ(log, (std::vector<std::string>{"home+enter", "lessons+enter", "home-exit", "lessons-exit",
                                             "lesson+enter"}));
}

TEST_F(SceneStackTest, HarnessFindsNodesInTheScenesOfATransition)
{
    auto* home = LoggingScene::create("home", &log);
    auto* race = LoggingScene::create("race", &log);
    Node* homeButton = Node::create();
    // Tag 7 is used in both scenes on purpose, to show which one is searched first. Tag 8 is found
    // only in the incoming scene.
    homeButton->setTag(7);
    home->addChild(homeButton);
    Node* car = Node::create();
    car->setTag(8);
    car->setName("car");
    race->addChild(car);
    Node* raceButton = Node::create();
    raceButton->setTag(7);
    race->addChild(raceButton);
    harness.runScene(home);
    director->pushScene(RadialProgressTransition::create(0.5f, race));
    harness.step();
    ASSERT_TRUE(director->isInTransition());
    EXPECT_EQ(harness.findByTag(8), car);
    EXPECT_EQ(harness.findByName("car"), car);
    EXPECT_EQ(harness.findByTag(7), raceButton) << "the scene coming in first";
    // While the transition runs both scenes are searched, the incoming one before the outgoing
    // one.
    EXPECT_EQ(harness.findAllByTag(7), (std::vector<Node*>{raceButton, homeButton}));
}

TEST_F(SceneStackTest, DirectorPauseStopsActionsSchedulesAndPhysicsButNotTouches)
{
    auto* scene = LoggingScene::create("race", &log);
    scene->logPhysics = true;
    harness.runScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    // The touch is counted but not claimed; the counter goes up either way.
    countTouches(node, false);

    director->pause();
    // Removes the enter line, so anything found in the log later can only come from a physics
    // step.
    log.clear();
    harness.stepFrames(10);
    harness.tap(Vec2(1, 1));
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(log.empty()) << "no physics step while paused";
    EXPECT_EQ(touches, 1);

    director->resume();
    harness.stepFrames(30);
    // Thirty frames are 0.5 s of a 1 s move by 60, so the node is at 30. The frames spent paused
    // are not made up afterwards, or both the position and the tick count would be higher.
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3);
    EXPECT_EQ(ticks, 30);
}

TEST_F(SceneStackTest, FrameStepsRunInTheirOrder)
{
    std::vector<std::string> steps;
    // PhysicsLog has no create function, so the test runs init and autorelease itself. The steps
    // pointer is set before the scene runs.
    auto* scene = new PhysicsLog();
    scene->init();
    scene->autorelease();
    scene->steps = &steps;
    harness.runScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    // The steps are registered in a different order from the one expected below. The queue entry,
    // for example, is posted after the action and the timer yet runs first, so the order comes
    // from the frame and not from registration.
    node->runAction(Call::create([&] { steps.push_back("action"); }));
    node->schedule([&](float) { steps.push_back("timer"); }, 0.0f, "timer");
    struct Updating : Node {
        std::vector<std::string>* steps;
        void update(float) override { steps->push_back("update"); }
    };
    auto* updating = new Updating();
    // update uses this pointer without a check, so it is set before the node is scheduled.
    updating->steps = &steps;
    updating->autorelease();
    scene->addChild(updating);
    updating->scheduleUpdate();
    MainThreadQueue::getInstance()->post([&] { steps.push_back("queue"); });
    director->setInputPoller([&] { steps.push_back("input"); });
    director->setDrawFunction([&](Scene*) { steps.push_back("draw"); });
    director->setAfterDrawFunction([&] { steps.push_back("capture"); });
    harness.step();
    // A per-frame update runs before a timer, though the timer was scheduled first.
    EXPECT_EQ(steps, (std::vector<std::string>{"queue", "input", "action", "update", "timer", "physics", "draw",
                                               "capture"}));
}

TEST_F(SceneStackTest, StoppedAnimationLoopSkipsUpdatesAndDrawing)
{
    harness.runScene(Scene::create());
    int draws = 0;
    int ticks = 0;
    director->setDrawFunction([&](Scene*) { ++draws; });
    director->getRunningScene()->schedule([&](float) { ++ticks; }, 0.0f, "t");
    director->stopAnimation();
    // Frames are still stepped, but none of them draws or advances the schedule.
    harness.stepFrames(3);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(ticks, 0);
    director->startAnimation();
    harness.step();
    EXPECT_EQ(draws, 1);
    // Exactly one draw and one tick: the three skipped frames are not caught up.
    EXPECT_EQ(ticks, 1);
}

TEST_F(SceneStackTest, DesignResolutionIsShowAllWhateverTheWindow)
{
    View* view = director->getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(director->getWinSize(), Size(480, 320));
    EXPECT_EQ(director->getVisibleSize(), Size(480, 320));
    EXPECT_EQ(director->getVisibleOrigin(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(view->getScale(), 2.0f);
    // Top-left pixel of the frame is the design area's top-left corner.
    EXPECT_EQ(view->convertFramePointToDesign(0, 0), Vec2(0, 320));

    // A 1280 x 720 screen letterboxes the 3:2 design left and right.
    view->setFrameSize(Size(1280, 720));
    // The smaller of the two ratios wins, so that the whole design fits: 1280 / 480 is about 2.67
    // and 720 / 320 is 2.25.
    EXPECT_FLOAT_EQ(view->getScale(), 2.25f);
    // The design is 480 * 2.25 = 1080 pixels wide. The remaining 200 pixels are split into bars of
    // 100 on each side.
    EXPECT_EQ(view->getViewportInPixels(), Rect(100, 0, 1080, 720));
    // Frame pixels count down from the top and design points count up from the bottom, so the
    // viewport's bottom-left pixel is the design's origin. On the right, (1180 - 100) / 2.25 =
    // 480.
    EXPECT_EQ(view->convertFramePointToDesign(100, 720), Vec2(0, 0));
    EXPECT_EQ(view->convertFramePointToDesign(1180, 0), Vec2(480, 320));
    EXPECT_EQ(director->getVisibleSize(), Size(480, 320));
    EXPECT_EQ(view->getVisibleRect(), Rect(0, 0, 480, 320));
}

TEST_F(SceneStackTest, ViewFromATitleAloneHasTheDesktopWindowsSize)
{
    View* view = View::create("Vellum");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTitle(), "Vellum");
    EXPECT_EQ(view->getFrameSize(), Size(960, 640));
    // The view is given its design size by hand here. Both ratios agree, 960 / 480 and 640 / 320,
    // so the scale is 2 and no bars are needed.
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::ShowAll);
    EXPECT_FLOAT_EQ(view->getScale(), 2.0f);
    EXPECT_EQ(view->getVisibleRect(), Rect(0, 0, 480, 320));
}

TEST_F(SceneStackTest, MultiplexSwitchRunsExitAndEnterAndKeepsThePagesSchedules)
{
    std::vector<std::string>& pages = log; // outlives the scene's end at tear-down
    struct Page : Layer {
        std::vector<std::string>* log;
        void onEnter() override
        {
            Layer::onEnter();
            log->push_back(getName() + "+enter");
        }
        void onExit() override
        {
            log->push_back(getName() + "-exit");
            Layer::onExit();
        }
    };
    auto makePage = [&](const char* name) {
        auto* page = new Page();
        page->init();
        page->autorelease();
        page->setName(name);
        page->log = &pages;
        return page;
    };
    Page* first = makePage("types");
    Page* second = makePage("cars");
    int ticks = 0;
    // Scheduled while the page is in no running scene, so it must wait there without being lost.
    second->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    auto* multiplex = MultiplexLayer::create({first, second});
    Scene* scene = Scene::create();
    scene->addChild(multiplex);
    harness.runScene(scene);
    EXPECT_EQ(pages, (std::vector<std::string>{"types+enter"}));
    harness.step();
    EXPECT_EQ(ticks, 0) << "a page out of the graph is paused";

    // The switch happens inside the call and not at the end of the frame, so the log is compared
    // without a step in between.
    multiplex->switchTo(1);
    EXPECT_EQ(pages, (std::vector<std::string>{"types+enter", "types-exit", "cars+enter"}));
    harness.step();
    // The schedule made before the page was shown starts on the first frame after its entry.
    EXPECT_EQ(ticks, 1);
    multiplex->switchTo(7); // out of range: nothing
    EXPECT_EQ(multiplex->getEnabledLayerIndex(), 1u);
}
