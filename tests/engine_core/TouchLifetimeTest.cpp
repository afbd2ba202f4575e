// Claims that end with their touch whatever happened to the claimer, handlers that take down
// the popup they sit in, and the order in which a reset lets objects go.
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/events/CustomEventListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessHarness.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Ten units right of and above the lower left corner that both kinds of control share.
const Vec2 kInside(110, 110);

// A control inside `parent` covering (100, 100)-(200, 140), counting its completed taps and
// able to run something when one completes.
struct Control {
    int taps = 0;
    std::function<void()> onTap;
};

// The callback keeps a reference to control, so control must outlive the last tap that can reach
// the item. The count goes up before onTap runs, so onTap may take down the item's own ancestors
// without losing the tap.
void addMenu(Node* parent, Control& control)
{
    MenuItem* item = MenuItem::create([&control](Ref*) {
        ++control.taps;
        if (control.onTap) {
            control.onTap();
        }
    });
    // With the anchor at the lower left corner the position is that corner, which gives the box
    // from (100, 100) to (200, 140).
    item->setAnchorPoint(Vec2(0, 0));
    item->setContentSize(Size(100, 40));
    item->setPosition(100, 100);
    // The parent's direct child is the menu, not the item, so a test that pauses the parent's
    // first child pauses the menu.
    parent->addChild(Menu::createWithItem(item));
}

void addWidget(Node* parent, Control& control)
{
    Widget* widget = Widget::create();
    widget->setAnchorPoint(Vec2(0, 0));
    widget->setContentSize(Size(100, 40));
    widget->setPosition(100, 100);
    widget->setTouchEnabled(true);
    // Of the touch events a widget reports, only Ended is a completed tap; a cancelled touch must
    // leave the count alone.
    widget->setTouchEventListener([&control](Widget*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::Ended) {
            ++control.taps;
            if (control.onTap) {
                control.onTap();
            }
        }
    });
    parent->addChild(widget);
}

// Lets one test body run against either kind of control: the test calls add through GetParam and
// afterwards looks only at the Control.
struct ControlKind {
    const char* name;
    void (*add)(Node*, Control&);
};

const ControlKind kControls[] = {{"menu", addMenu}, {"widget", addWidget}};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const ControlKind& kind, std::ostream* out) { *out << kind.name; }

// A popup layer that notes its own destruction.
struct NotingLayer : Layer {
    // The flag is set only after createWithInit, and the destructor writes through it without a
    // check, so layers are to be made here and with a flag that outlives them.
    static NotingLayer* create(bool* destroyed)
    {
        auto* layer = createWithInit<NotingLayer>();
        layer->destroyed = destroyed;
        return layer;
    }
    ~NotingLayer() override { *destroyed = true; }
    bool* destroyed = nullptr;
};

} // namespace

class TouchLifetimeTest : public ::testing::TestWithParam<ControlKind> {
protected:
    void SetUp() override
    {
        scene = Scene::create();
        harness.runScene(scene);
    }

    HeadlessHarness harness;
    Scene* scene = nullptr;
};

// The generator's result becomes part of the test name, where GoogleTest accepts only letters,
// digits and underscores, so names in kControls have to keep to those.
INSTANTIATE_TEST_SUITE_P(Controls, TouchLifetimeTest, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

// What happens to the control's parent between the press and the release, and how it is undone.
struct Interruption {
    const char* name;
    std::function<void(Node* parent, Scene* scene)> apply;
    // Must put the parent back into the scene, visible and running, because the taps that follow
    // are expected to count.
    std::function<void(Node* parent, Scene* scene)> undo;
};

// For each interruption a press is claimed, the control is cut off, the release arrives and the
// control is restored. That release must count nothing, and two ordinary taps afterwards must both
// count, which shows that the interrupted touch left no claim behind to block them.
TEST_P(TouchLifetimeTest, ClaimEndsWithTheTouchWhateverBecameOfTheClaimer)
{
    const std::vector<Interruption> interruptions = {
        {"hidden parent", [](Node* p, Scene*) { p->setVisible(false); }, [](Node* p, Scene*) { p->setVisible(true); }},
        {"paused control",
         [](Node* p, Scene*) { p->getChildren().front()->pause(); },
         [](Node* p, Scene*) { p->getChildren().front()->resume(); }},
        {"parent out of the scene",
         [](Node* p, Scene*) {
             // Removal drops the scene's reference, so this one keeps the parent alive until undo
             // adds it again.
             p->retain();
             p->removeFromParentAndCleanup(false);
         },
         [](Node* p, Scene* s) {
             // Added before the release, so the scene already holds its own reference when the
             // extra one goes.
             s->addChild(p);
             p->release();
         }},
    };
    for (const Interruption& interruption : interruptions) {
        SCOPED_TRACE(interruption.name);
        Layer* parent = Layer::create();
        scene->addChild(parent);
        Control control;
        GetParam().add(parent, control);

        harness.touchBegan(kInside);
        interruption.apply(parent, scene);
        harness.touchEnded(kInside);
        interruption.undo(parent, scene);
        EXPECT_EQ(control.taps, 0) << "the release the control could not see is no tap";

        harness.tapInOneFrame(kInside);
        harness.tapInOneFrame(kInside);
        EXPECT_EQ(control.taps, 2);
        // Each round builds a new parent at the same place; an old one left here could take the
        // next round's touches.
        parent->removeFromParent();
    }
}

// The same rule for a touch that ends by cancellation: the cancel arrives while the parent is
// hidden, and the tap after it must be the only one counted.
TEST_P(TouchLifetimeTest, ClaimOfACancelledTouchEndsUnderAHiddenParent)
{
    Layer* parent = Layer::create();
    scene->addChild(parent);
    Control control;
    GetParam().add(parent, control);
    harness.touchBegan(kInside);
    parent->setVisible(false);
    harness.touchCancelled(kInside);
    parent->setVisible(true);
    harness.tapInOneFrame(kInside);
    EXPECT_EQ(control.taps, 1);
}

// The control sits in board, board in popup, and the control's handler removes the popup. The
// popup has to stay whole while that handler is on the stack and be gone by the time the tap's
// frame has finished.
TEST_P(TouchLifetimeTest, PopupClosedByItsOwnControlLivesUntilTheHandlerReturns)
{
    bool destroyed = false;
    NotingLayer* popup = NotingLayer::create(&destroyed);
    Layer* board = Layer::create();
    popup->addChild(board);
    scene->addChild(popup, 99999);
    Control control;
    GetParam().add(board, control);
    // Runs inside the touch dispatch, so the two checks see the popup while its own control is
    // still calling.
    control.onTap = [&] {
        popup->removeFromParent(); // the scene held the only reference
        EXPECT_FALSE(destroyed) << "the popup is freed under its own handler";
        EXPECT_EQ(popup->getChildren().size(), 1u);
    };
    // Without this frame a reference left from creation could keep the popup alive, and the checks
    // in the handler would prove nothing.
    harness.step(); // only the scene holds the popup now
    harness.tapInOneFrame(kInside);
    EXPECT_EQ(control.taps, 1);
    EXPECT_TRUE(destroyed) << "freed once the handler is done";
}

TEST(TouchClaims, HiddenClaimerIsCancelledNotEnded)
{
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    Layer* parent = Layer::create();
    scene->addChild(parent);
    Node* button = Node::create();
    parent->addChild(button);
    std::vector<std::string> log;
    auto* listener = TouchOneByOneListener::create();
    // Claims the touch wherever it lands, so the button needs no size.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch*, Event*) { log.push_back("ended"); };
    // The harness sends an end, but the hidden claimer must get a cancel, and the event's code has
    // to agree with the callback it arrives in.
    listener->onTouchCancelled = [&](Touch*, Event* event) {
        log.push_back("cancelled");
        EXPECT_EQ(static_cast<TouchEvent*>(event)->getEventCode(), TouchEvent::Code::Cancelled);
        EXPECT_EQ(event->getCurrentTarget(), button);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);

    harness.touchBegan(kInside);
    parent->setVisible(false);
    harness.touchEnded(kInside);
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled"}));
    // The listener still exists, so a claim that was not cleared would show here.
    EXPECT_TRUE(listener->getClaimedTouches().empty());
}

// Both listeners claim the press. On release the node with the higher z order hears first and
// stops the event, so the one behind never sees the end; it must get a cancel instead of keeping
// its claim.
TEST(TouchClaims, ClaimerPassedOverByAStoppedEventIsCancelled)
{
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    Node* front = Node::create();
    Node* back = Node::create();
    scene->addChild(back, 0);
    scene->addChild(front, 1);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    std::vector<std::string> log;
    auto* first = TouchOneByOneListener::create();
    first->onTouchBegan = [](Touch*, Event*) { return true; };
    first->onTouchEnded = [&](Touch*, Event* event) {
        log.push_back("front ended");
        event->stopPropagation();
    };
    dispatcher->addEventListenerWithSceneGraphPriority(first, front);
    auto* second = TouchOneByOneListener::create();
    second->onTouchBegan = [](Touch*, Event*) { return true; };
    second->onTouchCancelled = [&](Touch*, Event*) { log.push_back("back cancelled"); };
    dispatcher->addEventListenerWithSceneGraphPriority(second, back);

    harness.tapInOneFrame(kInside);
    EXPECT_EQ(log, (std::vector<std::string>{"front ended", "back cancelled"}));
    EXPECT_TRUE(second->getClaimedTouches().empty());
}

namespace {

// Registers a fixed-priority listener when made and takes it back when destroyed, noting
// whether it was still registered then.
struct ListenerOwner : Node {
    static ListenerOwner* create(int* registeredAtDestruction)
    {
        auto* owner = createWithInit<ListenerOwner>();
        owner->registeredAtDestruction = registeredAtDestruction;
        // The handler does nothing, since only the registration is of interest.
        owner->listener = owner->getEventDispatcher()->addCustomEventListener("car chosen", [](CustomEvent*) {});
        return owner;
    }
    // Counts before removing, so the owner's own listener is included: 1 means it was still
    // registered, 0 that the dispatcher had dropped it earlier.
    ~ListenerOwner() override
    {
        *registeredAtDestruction =
            static_cast<int>(getEventDispatcher()->getListenerCount(CustomEventListener::listenerIdFor("car chosen")));
        getEventDispatcher()->removeEventListener(listener);
    }
    CustomEventListener* listener = nullptr;
    int* registeredAtDestruction = nullptr;
};

} // namespace

TEST(DirectorReset, OwnersGoBeforeTheListenersTheyTakeBack)
{
    struct Case {
        const char* name;
        bool run;
    };
    for (const Case& c : {Case{"scene run, no frame", true}, Case{"scene built only", false}}) {
        SCOPED_TRACE(c.name);
        // Neither count the destructor can sensibly give, so a node that was never destroyed is
        // told apart from one that found no listener.
        int registered = -1;
        {
            // Leaving this block destroys the harness, and the owner must be destroyed by then as
            // well. The second case never runs its scene, so the scene has to go without ever
            // having been the running one.
            HeadlessHarness harness;
            Scene* scene = Scene::create();
            scene->addChild(ListenerOwner::create(&registered));
            if (c.run) {
                harness.runScene(scene);
            }
        }
        EXPECT_EQ(registered, 1);
    }
}

TEST(NodePause, ResumingANodeOffTheSceneWaitsForItToEnter)
{
    HeadlessHarness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    Node* node = Node::create();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // Pausing and resuming clears the paused flag, but a node outside the scene must still neither
    // tick nor move.
    node->pause();
    node->resume();
    EXPECT_FALSE(node->isPaused());
    harness.stepFrames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));

    scene->addChild(node);
    harness.stepFrames(2);
    // Only progress is checked, not an exact count, so the test does not depend on which frame the
    // first tick falls in.
    EXPECT_GT(ticks, 0);
    EXPECT_GT(node->getPositionX(), 0.0f);

    // Out of the scene again: resuming does not start it either.
    node->retain();
    node->removeFromParentAndCleanup(false);
    node->resume();
    // Position and ticks are noted after the resume; five frames later both must be unchanged.
    const Vec2 left = node->getPosition();
    const int ticksLeft = ticks;
    harness.stepFrames(5);
    EXPECT_EQ(node->getPosition(), left);
    EXPECT_EQ(ticks, ticksLeft);
    node->release();
}
