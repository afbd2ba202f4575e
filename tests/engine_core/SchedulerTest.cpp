/*
 * Checks when scheduled timers and per-frame updates are called, with how much time, and in which
 * order. The tests schedule callbacks for a node or another target, step the harness by known
 * frame lengths, and compare what the callbacks recorded. A timer is identified by its target and
 * key together, and all tests reach the same scheduler, either through a node or through the
 * director. The callbacks hold references to local variables of the test, so no frame may be
 * stepped once those variables are gone.
 */
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"
#include "tests/engine_core/RunningSceneTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SchedulerTest : public RunningSceneTest {};

TEST_F(SchedulerTest, IntervalCallbackGetsTheRealTimeSinceItsLastCall)
{
    std::vector<float> calls;
    node->schedule([&](float dt) { calls.push_back(dt); }, 0.1f, "clock");
    // Five frames of 1/60 s are about 0.083 s, just short of the 0.1 s interval. The sixth reaches
    // it.
    harness.stepFrames(5);
    EXPECT_TRUE(calls.empty()) << "first call one interval after scheduling";
    harness.step();
    ASSERT_EQ(calls.size(), 1u) << "six frames of 1/60 s fire a 0.1 s timer";
    EXPECT_NEAR(calls[0], 0.1f, 1e-5);

    // A long frame: one call, with all of the time.
    harness.step(0.35f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(calls[1], 0.35f, 1e-5);
}

TEST_F(SchedulerTest, FirstCallComesAsLongAfterTheFrameOfSchedulingWhateverItsPhase)
{
    Director* director = Director::getInstance();
    // Each way arranges for `start` to run in one phase of the next frame.
    struct Phase {
        const char* name;
        std::function<void(std::function<void()>)> arrange;
    };
    const std::vector<Phase> phases = {
        {"main-thread queue", [](std::function<void()> start) {
             MainThreadQueue::getInstance()->post(std::move(start));
         }},
        {"touch from the input step", [this](std::function<void()> start) {
             auto* listener = TouchOneByOneListener::create();
             listener->onTouchBegan = [start](Touch*, Event*) {
                 start();
                 // The touch is not claimed, because only the begin is needed to run start.
                 return false;
             };
             Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
             // The flag is shared because the poller outlives this lambda. It lets only the first
             // poll send a touch; otherwise start would run in every frame and keep moving
             // scheduledIn.
             auto polled = std::make_shared<bool>(false);
             Director::getInstance()->setInputPoller([this, polled]() {
                 if (!*polled) {
                     *polled = true;
                     harness.touchBegan(Vec2(1, 1));
                     harness.touchEnded(Vec2(1, 1));
                 }
             });
         }},
        {"action", [this](std::function<void()> start) { node->runAction(Call::create(start)); }},
        {"update", [this](std::function<void()> start) {
             scene->schedule([this, start](float) {
                 // An interval of 0 would fire on every frame, so the callback removes itself
                 // before it runs start.
                 scene->unschedule("once");
                 start();
             }, 0.0f, "once");
         }},
        {"scene change", [](std::function<void()> start) {
             struct Entering : Scene {
                 std::function<void()> onEntered;
                 void onEnter() override
                 {
                     Scene::onEnter();
                     onEntered();
                 }
             };
             auto* next = createWithInit<Entering>();
             // onEnter calls this without a check, so it is set before the scene is pushed.
             next->onEntered = start;
             Director::getInstance()->pushScene(next);
         }},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        std::uint64_t scheduledIn = 0;
        std::uint64_t firedIn = 0;
        Node* clock = Node::create();
        scene->addChild(clock);
        phase.arrange([&, clock]() {
            scheduledIn = director->getFrameCount();
            // Goes straight to the scheduler and passes false for paused. In the scene change
            // phase the clock's own scene is already covered, and a schedule made through the node
            // would wait for it to come back.
            clock->getScheduler()->schedule([&](float) { firedIn = director->getFrameCount(); }, clock, 0.1f, false,
                                            "clock");
        });
        // Start runs in the first of these frames and the timer fires six frames later, in the
        // seventh. It repeats, so its next call would come in the thirteenth and overwrite
        // firedIn; twelve steps stop before that.
        harness.stepFrames(12);
        EXPECT_EQ(firedIn - scheduledIn, 6u) << "frames after the one it was scheduled in";
        // Only the scene change phase leaves another scene on top. It is popped so that the next
        // phase starts from the same state.
        if (director->getRunningScene() != scene) {
            director->popScene();
            harness.step();
        }
        director->setInputPoller(nullptr);
        // The callback refers to variables of this loop pass, so it must be gone before the next
        // pass begins.
        clock->getScheduler()->unscheduleAllForTarget(clock);
        clock->removeFromParent();
    }
}

TEST_F(SchedulerTest, SchedulingAKeyAgainUpdatesItsIntervalWithoutADuplicate)
{
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 1.0f, "lights");
    node->schedule([&](float) { ++calls; }, 0.2f, "lights");
    harness.stepSeconds(1.0f);
    // The new interval gives 1.0 / 0.2 = 5 calls. A timer left over from the first schedule would
    // add a sixth.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(Director::getInstance()->getScheduler()->timerCount(), 1u);
}

TEST_F(SchedulerTest, UnschedulingInsideTheCallbackLetsTheRunningCallComplete)
{
    std::vector<std::string> calls;
    node->schedule(
        [&](float) {
            calls.push_back("first");
            // Both timers are due in the same frame and first has its turn first. It removes
            // itself, yet still runs to its end, and it removes second before that one is called.
            node->unschedule("first");
            node->unschedule("second");
            calls.push_back("first done");
        },
        1.0f, "first");
    node->schedule([&](float) { calls.push_back("second"); }, 1.0f, "second");
    harness.stepSeconds(3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first done"}));
    EXPECT_FALSE(node->isScheduled("first"));
}

TEST_F(SchedulerTest, CallbackMayUnscheduleAndRescheduleItsOwnKey)
{
    std::vector<float> calls;
    node->schedule(
        [&](float dt) {
            calls.push_back(dt);
            node->unschedule("tick");
            // The new callback stores its time as a negative number, so the list shows which of
            // the two was called.
            node->schedule([&](float d) { calls.push_back(-d); }, 0.5f, "tick");
        },
        1.0f, "tick");
    harness.stepSeconds(2.0f);
    // The calls come at 1.0 s and 1.5 s. A third is due right at 2.0 s, where rounding decides, so
    // the count is only checked from below.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_NEAR(calls[0], 1.0f, 1e-4);
    EXPECT_NEAR(calls[1], -0.5f, 1e-4);
}

TEST_F(SchedulerTest, UpdateMayScheduleItsOwnUpdateAgainWhileItRuns)
{
    // A level that resets from inside its update schedules the update again; the call that
    // is running keeps what it captured until it returns.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    std::vector<std::string> calls;
    const std::string name(64, 'u'); // captured by value, on the heap
    std::function<void(float)> update = [&, name](float) {
        // Replaces the update that is running at this moment. The next line still reads the
        // captured name, which works only if the old function is kept until it returns.
        scheduler->scheduleUpdate([&](float) { calls.push_back("again"); }, node, 0, false);
        calls.push_back(name.substr(0, 1));
    };
    scheduler->scheduleUpdate(update, node, 0, false);
    harness.stepFrames(2);
    // The replacement is not called in the frame that scheduled it, so two frames give one call of
    // each.
    EXPECT_EQ(calls, (std::vector<std::string>{"u", "again"}));
}

TEST_F(SchedulerTest, PerFrameUpdatesRunByPriorityThenOrderOfScheduling)
{
    std::vector<std::string> order;
    struct Tracker : Node {
        std::vector<std::string>* order;
        void update(float) override { order->push_back(getName()); }
    };
    auto make = [&](const char* name, int priority) {
        auto* t = new Tracker();
        t->autorelease();
        t->order = &order;
        t->setName(name);
        scene->addChild(t);
        t->scheduleUpdateWithPriority(priority);
    };
    make("scene", 0);
    make("car", 0);
    make("early", -5);
    make("late", 3);
    harness.step();
    // Lower numbers run first, so early at -5 goes ahead although it was added third. Scene and
    // car share priority 0 and keep the order they were scheduled in.
    EXPECT_EQ(order, (std::vector<std::string>{"early", "scene", "car", "late"}));
}

TEST_F(SchedulerTest, OnceRepeatAndDelayCountTheirCalls)
{
    int once = 0;
    int repeated = 0;
    std::vector<float> delayed;
    node->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    // The count is of repeats after the first call, so 2 means three calls.
    node->schedule([&](float) { ++repeated; }, 0.1f, 2, 0.0f, "thrice");
    // The delay takes the place of the first interval: calls come at 0.25 s and 1.25 s, and the
    // next, at 2.25 s, is past the end of the test.
    node->schedule([&](float dt) { delayed.push_back(dt); }, 1.0f, Scheduler::REPEAT_FOREVER, 0.25f, "delayed");
    harness.stepSeconds(2.0f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
    ASSERT_EQ(delayed.size(), 2u);
    EXPECT_NEAR(delayed[0], 0.25f, 1e-4);
    EXPECT_NEAR(delayed[1], 1.0f, 1e-4);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, OffSceneNodesWaitAndResumeOnEntry)
{
    int ticks = 0;
    // The extra reference keeps the node alive between its removal and its return to the scene. It
    // is given back once the scene holds the node again.
    node->retain();
    // Passing false skips cleanup, which would remove the node's schedules.
    node->removeFromParentAndCleanup(false);
    node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    harness.stepFrames(3);
    EXPECT_EQ(ticks, 0);
    scene->addChild(node);
    node->release();
    harness.stepFrames(3);
    // Three frames give three ticks; the frames spent off the scene are not made up.
    EXPECT_EQ(ticks, 3);

    // Explicitly paused, then out and back in: entering resumes it.
    node->pause();
    harness.step();
    EXPECT_EQ(ticks, 3);
    node->retain();
    node->removeFromParentAndCleanup(false);
    scene->addChild(node);
    node->release();
    harness.step();
    EXPECT_EQ(ticks, 4);
}

TEST_F(SchedulerTest, CleanupUnschedulesEverything)
{
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.0f, "a");
    node->scheduleUpdate();
    // Removal without an argument also cleans up. Nothing here retains the node, so the test does
    // not use it after this line.
    node->removeFromParent();
    harness.stepFrames(2);
    EXPECT_EQ(ticks, 0);
    // The counts show that the entries were removed and not just paused.
    EXPECT_EQ(Director::getInstance()->getScheduler()->timerCount(), 0u);
    EXPECT_EQ(Director::getInstance()->getScheduler()->updateCount(), 0u);
}

TEST_F(SchedulerTest, UnknownKeysAndTargetsAreHarmless)
{
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // Only its address is used, as a target the scheduler has no entry for.
    int dummy = 0;
    scheduler->unschedule("nothing", &dummy);
    scheduler->unscheduleUpdate(&dummy);
    scheduler->unscheduleAllForTarget(&dummy);
    scheduler->pauseTarget(&dummy);
    // A null callback adds no entry, so there is nothing for a later frame to call.
    scheduler->schedule(nullptr, &dummy, 1.0f, false, "null callback");
    EXPECT_FALSE(scheduler->isScheduled("null callback", &dummy));
}
