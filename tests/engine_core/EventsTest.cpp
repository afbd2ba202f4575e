// Touch order and swallowing, hidden and paused nodes, custom events, removal during dispatch.
#include "engine/director/Director.h"
#include "engine/events/CustomEventListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyboardListener.h"
#include "engine/events/PhysicsContactListener.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchAllAtOnceListener.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace engine {
// Stand-in for the physics module's contact: the dispatcher only passes it through.
class PhysicsContact {
public:
    int pair = 0;
};
} // namespace engine

// Each test gets its own harness with an empty scene already running, so a listener bound to a
// node under that scene is live at once. Handlers append to the log as they run, and tests compare
// the whole log, which checks order, missing calls and surplus calls together.
class EventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The members, harness included, are built before SetUp runs, so the director is ready
        // when the scene is created.
        scene = Scene::create();
        harness.runScene(scene);
    }

    // A node with a one-by-one listener that logs "name:began" etc.
    TouchOneByOneListener* listen(Node* node, bool claim, bool swallow)
    {
        // claim is the answer to the began phase: a listener that returns false hears nothing more
        // of that touch. The name is captured by value, so the handlers do not need the node to be
        // alive.
        auto* listener = TouchOneByOneListener::create();
        listener->setSwallowTouches(swallow);
        const std::string name = node->getName();
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    Node* named(const char* name, Node* parent, int z = 0)
    {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    // Declared before the harness and so destroyed after it: a handler that runs while the harness
    // shuts down still has a log to write to.
    std::vector<std::string> log;
    HeadlessHarness harness;
    // Initialised after the harness, since members follow their order of declaration. Keep it
    // below, so that the pointer is taken once the harness has set up the director.
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    Scene* scene = nullptr;
};

TEST_F(EventsTest, FrontMostInDrawOrderHearsFirst)
{
    Node* level = named("level", scene, 0);
    Node* popup = named("popup", scene, 99999);
    Node* button = named("button", popup, 10);
    Node* under = named("under", popup, -1);
    listen(level, false, false);
    listen(popup, false, false);
    listen(button, false, false);
    listen(under, false, false);
    harness.touchBegan(Vec2(10, 10));
    // The reverse of drawing order. The popup's whole subtree lies over level, and within it the
    // button (z 10) is drawn over the popup, which is drawn over its child at z -1. Nobody claims,
    // so all four are asked.
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "popup:began", "under:began", "level:began"}));
}

TEST_F(EventsTest, SwallowingClaimerStopsTheTouchAndOnlyItGetsTheRest)
{
    Node* level = named("level", scene, 0);
    Node* popup = named("popup", scene, 99999);
    listen(level, true, false);
    // level would claim too, but it lies behind and is never asked.
    listen(popup, true, true);
    harness.touchBegan(Vec2(10, 10));
    harness.touchMoved(Vec2(12, 10));
    harness.touchEnded(Vec2(12, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"popup:began", "popup:moved", "popup:ended"}));
}

TEST_F(EventsTest, SwallowingListenerThatDeclinesLetsTheTouchPass)
{
    Node* level = named("level", scene, 0);
    Node* light = named("light", scene, 1);
    listen(level, true, false);
    // Swallowing takes effect only together with a claim, so this listener stops nothing. Having
    // declined, it gets no ended call either.
    listen(light, false, true); // the traffic light
    harness.tap(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"light:began", "level:began", "level:ended"}));
}

TEST_F(EventsTest, HiddenNodesAndNodesUnderAHiddenAncestorGetNoTouches)
{
    Node* board = named("board", scene, 1);
    Node* button = named("button", board, 1);
    Node* other = named("other", scene, 0);
    listen(button, true, false);
    listen(other, true, false);
    // The button's own visible flag stays true, so the dispatcher has to look at the ancestors as
    // well.
    board->setVisible(false);
    harness.tap(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"other:began", "other:ended"}));

    log.clear();
    board->setVisible(true);
    harness.tap(Vec2(5, 5));
    // Neither listener swallows, so both claim the touch, and the ended phase goes round in the
    // same front-to-back order.
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "other:began", "button:ended", "other:ended"}));
}

TEST_F(EventsTest, TouchesReachListenersWhileTheDirectorIsPaused)
{
    Node* control = named("brake", scene);
    listen(control, true, false);
    // Pausing the director is not the same as pausing a node: the next test shows that a paused
    // node does lose its touches.
    Director::getInstance()->pause();
    harness.tap(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"brake:began", "brake:ended"}));
}

TEST_F(EventsTest, PausedNodeAndOffSceneNodeListenersAreSkipped)
{
    Node* paused = named("paused", scene);
    listen(paused, true, false);
    // Never given a parent. Its listener is registered, but the node is not part of the running
    // scene.
    Node* detached = Node::create();
    detached->setName("detached");
    listen(detached, true, false);
    paused->pause();
    harness.tap(Vec2(5, 5));
    // One tap covers both cases, as either listener would have claimed it.
    EXPECT_TRUE(log.empty());
    paused->resume();
    harness.tap(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"paused:began", "paused:ended"}));
}

TEST_F(EventsTest, NodeMayRemoveItselfInsideItsOwnHandler)
{
    Node* popup = named("popup", scene, 99999);
    Node* below = named("below", scene, 0);
    listen(below, false, false);
    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        popup->removeFromParent(); // the scene's reference goes; the dispatcher keeps one
        log.push_back("popup closed");
        EXPECT_EQ(popup->getParent(), nullptr);
        // The claim leads to nothing, because removing the popup also removed this listener: no
        // ended call follows. It does not swallow, so below is still asked about the same touch.
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, popup);
    harness.touchBegan(Vec2(1, 1));
    harness.touchEnded(Vec2(1, 1));
    harness.step();
    EXPECT_EQ(log, (std::vector<std::string>{"popup closed", "below:began"}));
    EXPECT_EQ(dispatcher->getListenersForTarget(popup), nullptr);
}

TEST_F(EventsTest, ListenerAddedDuringDispatchHearsFromTheNextEventAndRemovedOneIsSkipped)
{
    Node* front = named("front", scene, 2);
    Node* back = named("back", scene, 1);
    Node* late = named("late", scene, 3);
    TouchOneByOneListener* backListener = listen(back, false, false);
    bool lateAdded = false;
    auto* frontListener = TouchOneByOneListener::create();
    frontListener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("front:began");
        // back comes after front in this very event, so it must be skipped although the dispatch
        // had already begun.
        dispatcher->removeEventListener(backListener);
        // The handler runs again for the second touch; without the flag it would add a second
        // listener to late and the log would show an extra entry.
        if (!lateAdded) {
            lateAdded = true;
            listen(late, false, false);
        }
        return false;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(frontListener, front);
    harness.touchBegan(Vec2(1, 1));
    // late has the highest z, yet it is silent until the next event, since it was added in the
    // middle of this one.
    EXPECT_EQ(log, (std::vector<std::string>{"front:began"}));
    harness.touchEnded(Vec2(1, 1));
    log.clear();
    harness.touchBegan(Vec2(1, 1), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"late:began", "front:began"}));
}

TEST_F(EventsTest, CleanupRemovesTheListenersOfTheWholeSubtree)
{
    Node* popup = named("popup", scene);
    Node* button = named("button", popup);
    listen(popup, true, true);
    listen(button, true, true);
    // Compared as a difference, so listeners that do not belong to the popup cannot upset the
    // check.
    const std::size_t before = dispatcher->getListenerCount();
    // Only the popup is detached and the button stays its child, so both listeners go only if the
    // cleanup walks down the subtree.
    popup->removeFromParent();
    EXPECT_EQ(dispatcher->getListenerCount(), before - 2);
}

TEST_F(EventsTest, RemovingWithoutCleanupKeepsListenersForWhenTheNodeComesBack)
{
    Node* page = named("page", scene);
    listen(page, true, false);
    // Keeps the page alive while it has no parent. The matching release comes after addChild, when
    // the scene holds its own reference.
    page->retain();
    // Passing false leaves the listener registered. It is silent only while the page is off the
    // scene, and works again without being added anew.
    page->removeFromParentAndCleanup(false);
    harness.tap(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
    scene->addChild(page);
    page->release();
    harness.tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"page:began", "page:ended"}));
}

TEST_F(EventsTest, AllAtOnceListenerGetsTheTouchesNoOneSwallowed)
{
    Node* layer = named("panzoom", scene, 0);
    Node* popup = named("popup", scene, 5);
    std::vector<int> ids;
    auto* all = TouchAllAtOnceListener::create();
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) {
            ids.push_back(t->getId());
        }
    };
    all->onTouchesMoved = [&](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) {
            // Moves are logged as 100 plus the finger's id, so 101 below means a move of finger 1
            // and cannot be mistaken for a began.
            ids.push_back(100 + t->getId());
            EXPECT_EQ(t->getPreviousLocation(), Vec2(10, 10));
            // The finger went from (10, 10) to (15, 10), hence a delta of (5, 0).
            EXPECT_EQ(t->getDelta(), Vec2(5, 0));
        }
    };
    dispatcher->addEventListenerWithSceneGraphPriority(all, layer);
    harness.touchBegan(Vec2(10, 10), 0);
    harness.touchBegan(Vec2(10, 10), 1);
    harness.touchMoved(Vec2(15, 10), 1);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 101}));

    listen(popup, true, true);
    ids.clear();
    // Lifts both fingers so that finger 0 can begin again. The listener has no ended handler, so
    // these calls add nothing to ids.
    harness.touchEnded(Vec2(1, 1), 0);
    harness.touchEnded(Vec2(1, 1), 1);
    harness.touchBegan(Vec2(3, 3), 0);
    EXPECT_TRUE(ids.empty()) << "the popup swallowed it";
}

TEST_F(EventsTest, FingersMovedTogetherComeInOneEvent)
{
    Node* layer = named("panzoom", scene, 0);
    Node* button = named("button", scene, 1);
    std::vector<std::vector<Vec2>> previous; // per event, each finger's previous place
    auto* all = TouchAllAtOnceListener::create();
    all->onTouchesMoved = [&](const std::vector<Touch*>& touches, Event*) {
        previous.emplace_back();
        for (Touch* t : touches) {
            previous.back().push_back(t->getPreviousLocation());
        }
    };
    dispatcher->addEventListenerWithSceneGraphPriority(all, layer);
    // The all-at-once listener still sees both fingers because this one does not swallow.
    listen(button, true, false); // claims each finger, one by one, and lets it pass

    harness.touchBegan(Vec2(100, 100), 0);
    harness.touchBegan(Vec2(200, 100), 1);
    log.clear();
    harness.touchesMoved({{0, Vec2(90, 100)}, {1, Vec2(210, 100)}});
    // One inner list with two places: a single event carried both fingers. The one-by-one listener
    // is called once for each finger of that same event.
    EXPECT_EQ(previous, (std::vector<std::vector<Vec2>>{{Vec2(100, 100), Vec2(200, 100)}}));
    EXPECT_EQ(log, (std::vector<std::string>{"button:moved", "button:moved"}));

    harness.touchesMoved({{1, Vec2(220, 100)}, {7, Vec2(0, 0)}}); // no finger 7: left out
    // The previous place is the one from the last move, (210, 100), not the (200, 100) where the
    // finger came down.
    EXPECT_EQ(previous.back(), (std::vector<Vec2>{Vec2(210, 100)}));
}

TEST_F(EventsTest, TouchLocationsAreKeptPerFinger)
{
    Node* node = named("n", scene);
    std::vector<Vec2> starts;
    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    // Read at the end of the touch, after finger 0 has moved, to show that a move leaves the start
    // location alone.
    listener->onTouchEnded = [&](Touch* t, Event*) { starts.push_back(t->getStartLocation()); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    harness.touchBegan(Vec2(1, 2), 0);
    harness.touchBegan(Vec2(3, 4), 1);
    harness.touchMoved(Vec2(9, 9), 0);
    harness.touchEnded(Vec2(9, 9), 1);
    harness.touchEnded(Vec2(9, 9), 0);
    // Finger 1 is lifted first, so its start (3, 4) comes first.
    EXPECT_EQ(starts, (std::vector<Vec2>{Vec2(3, 4), Vec2(1, 2)}));
    harness.touchMoved(Vec2(1, 1), 5); // no such finger: ignored
}

TEST_F(EventsTest, FixedPriorityCustomListenersHearEventsWhileTheirNodeIsOffScene)
{
    std::vector<std::string> heard;
    auto* fixed = CustomEventListener::create("unlocked_cars", [&](CustomEvent* e) {
        heard.push_back("chooser:" + e->getEventName());
    });
    dispatcher->addEventListenerWithFixedPriority(fixed, 1);
    Node* storePage = named("store", scene);
    auto* bound = CustomEventListener::create("unlocked_cars", [&](CustomEvent*) { heard.push_back("store"); });
    dispatcher->addEventListenerWithSceneGraphPriority(bound, storePage);
    auto* early = CustomEventListener::create("unlocked_cars", [&](CustomEvent*) { heard.push_back("early"); });
    // Registered last but heard first: negative fixed priorities run before the listeners bound to
    // nodes, and positive ones after them.
    dispatcher->addEventListenerWithFixedPriority(early, -1);

    dispatcher->dispatchCustomEvent("unlocked_cars");
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "store", "chooser:unlocked_cars"}));

    heard.clear();
    storePage->retain();
    // The store's listener stays registered but falls silent with its node. The fixed ones depend
    // on no node and go on hearing events.
    storePage->removeFromParentAndCleanup(false);
    dispatcher->dispatchCustomEvent("unlocked_cars");
    // Nobody listens for this name, so it must add nothing to heard.
    dispatcher->dispatchCustomEvent("other_event");
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "chooser:unlocked_cars"}));
    storePage->release();

    // Removes by name, whichever way a listener was added, so the bound one and both fixed ones go
    // together.
    dispatcher->removeCustomEventListeners("unlocked_cars");
    heard.clear();
    dispatcher->dispatchCustomEvent("unlocked_cars");
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventsTest, EveryContactListenerRunsAndAllMustAgreeToCollide)
{
    Node* level = named("level", scene);
    Node* paused = named("paused", scene);
    Node* hidden = named("hidden", scene);
    std::vector<std::string> calls;
    // name and answer are captured by value because they are gone when add returns; calls lives
    // for the whole test and is captured by reference.
    auto add = [&](Node* node, bool answer) {
        auto* listener = PhysicsContactListener::create();
        const std::string name = node->getName();
        listener->onContactBegin = [&calls, name, answer](PhysicsContact&) {
            calls.push_back(name);
            return answer;
        };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    };
    add(level, true);
    add(hidden, false);
    add(paused, false);
    hidden->setVisible(false);
    paused->pause();
    PhysicsContact contact;
    // The front listener says no, yet level is still called: the answers are combined without
    // stopping at the first refusal.
    EXPECT_FALSE(dispatcher->dispatchPhysicsContactBegin(contact));
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden", "level"})) << "hidden nodes still hear contacts";

    hidden->removeFromParent();
    calls.clear();
    // paused would answer false, so a true result also proves that it is still left out.
    EXPECT_TRUE(dispatcher->dispatchPhysicsContactBegin(contact));
    EXPECT_EQ(calls, (std::vector<std::string>{"level"}));
}

TEST_F(EventsTest, BackKeyReachesKeyboardListeners)
{
    std::vector<std::string> keys;
    auto* listener = KeyboardListener::create();
    listener->onKeyReleased = [&](KeyCode key, Event*) {
        keys.push_back(key == KeyCode::Back ? "back" : "other");
    };
    dispatcher->addEventListenerWithFixedPriority(listener, 1);
    harness.pressBackKey();
    EXPECT_EQ(keys, (std::vector<std::string>{"back"}));
}

TEST_F(EventsTest, LayerTouchOperationsCanBeBoundToAListener)
{
    // The layer's handler is not called by itself here; the lambda below connects it to a
    // listener. began counts the questions, not the claims.
    struct Control : Layer {
        int began = 0;
        bool onTouchBegan(Touch* touch, Event*) override
        {
            ++began;
            return getBoundingBox().containsPoint(touch->getLocation());
        }
    };
    auto* control = new Control();
    control->init();
    // Hands the creator's reference to the pool; addChild then gives the scene its own, which
    // keeps the control alive after a drain.
    control->autorelease();
    control->setContentSize(Size(50, 50));
    // A layer ignores its anchor for position, so the box runs from 100 to 150 on both axes: (120,
    // 120) is inside and (10, 10) is not.
    control->setPosition(100, 100);
    scene->addChild(control);
    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [control](Touch* t, Event* e) { return control->onTouchBegan(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, control);
    harness.touchBegan(Vec2(120, 120));
    // A claimed touch stays in this list from the true answer until it ends.
    EXPECT_EQ(listener->getClaimedTouches().size(), 1u);
    harness.touchEnded(Vec2(120, 120));
    harness.touchBegan(Vec2(10, 10));
    EXPECT_TRUE(listener->getClaimedTouches().empty());
    // The second touch was declined but still asked about, hence 2.
    EXPECT_EQ(control->began, 2);
}
