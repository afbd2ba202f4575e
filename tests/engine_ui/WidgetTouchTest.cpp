// The touch rules every widget shares: ended inside, cancelled outside or by the system,
// nothing for hidden, disabled or not touch-enabled widgets, swallowing, the sender, and
// handlers that remove their own widget.
#include "UiTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

// A 100 x 50 touchable widget whose box spans (100, 100) to (200, 150) in the scene.
Widget* makeWidget(Node* parent, TouchRecorder& recorder)
{
    // The position is the middle of the box, so the corners are 150 - 50 = 100 and 150 + 50 = 200
    // across, 125 - 25 = 100 and 125 + 25 = 150 up. The parent has to sit unmoved at the scene's
    // origin for touches in scene coordinates to meet that box.
    Widget* widget = Widget::create();
    widget->setContentSize(Size(100.0f, 50.0f));
    widget->setPosition(150.0f, 125.0f);
    widget->setTouchEnabled(true);
    widget->setTouchEventListener(recorder.listener());
    parent->addChild(widget);
    return widget;
}

} // namespace

class WidgetTouchTest : public UiTest {};

TEST_F(WidgetTouchTest, EndsInsideAndCancelsWhenLiftedOutsideOrCancelled)
{
    struct Case {
        const char* name;
        std::vector<Vec2> moves;
        Vec2 end;
        bool systemCancel;
        std::vector<TouchType> expected;
    };
    // Only the place of the lift chooses between Ended and Cancelled. In "out and back in" the
    // finger passes x = 250, 50 beyond the right edge, and returns to (120, 110): both moves are
    // reported and the touch still ends normally.
    const Case cases[] = {
        {"tap", {}, Vec2(150, 125), false, {TouchType::Began, TouchType::Ended}},
        {"move inside", {Vec2(190, 140)}, Vec2(190, 140), false, {TouchType::Began, TouchType::Moved, TouchType::Ended}},
        {"lifted outside", {Vec2(250, 125)}, Vec2(250, 125), false,
         {TouchType::Began, TouchType::Moved, TouchType::Cancelled}},
        {"out and back in", {Vec2(250, 125), Vec2(120, 110)}, Vec2(120, 110), false,
         {TouchType::Began, TouchType::Moved, TouchType::Moved, TouchType::Ended}},
        {"edge counts as inside", {}, Vec2(200, 150), false, {TouchType::Began, TouchType::Ended}},
        {"system cancel", {}, Vec2(150, 125), true, {TouchType::Began, TouchType::Cancelled}},
    };
    for (const Case& c : cases) {
        TouchRecorder recorder;
        Widget* widget = makeWidget(scene(), recorder);
        harness().touchBegan(Vec2(150, 125));
        EXPECT_TRUE(widget->isHighlighted()) << c.name;
        for (const Vec2& move : c.moves) {
            harness().touchMoved(move);
        }
        // The system cancel happens at the middle of the box, where a lift would give Ended, so
        // its Cancelled can't come from the position.
        if (c.systemCancel) {
            harness().touchCancelled(c.end);
        } else {
            harness().touchEnded(c.end);
        }
        EXPECT_EQ(recorder.types(), c.expected) << c.name;
        for (const auto& event : recorder.events) {
            EXPECT_EQ(event.first, widget) << c.name << ": the sender is the widget";
        }
        EXPECT_FALSE(widget->isHighlighted()) << c.name;
        EXPECT_FALSE(widget->isTouchActive()) << c.name;
        // The next case puts its widget in the same place, so this one must leave the scene before
        // its recorder goes out of scope.
        widget->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, HighlightFollowsTheFingerInAndOut)
{
    TouchRecorder recorder;
    Widget* widget = makeWidget(scene(), recorder);
    harness().touchBegan(Vec2(150, 125));
    EXPECT_TRUE(widget->isHighlighted());
    // The widget keeps the touch while the finger is away. Only the highlight drops, and the next
    // move inside brings it back without a new Began.
    harness().touchMoved(Vec2(300, 300));
    EXPECT_FALSE(widget->isHighlighted());
    harness().touchMoved(Vec2(110, 105));
    EXPECT_TRUE(widget->isHighlighted());
    harness().touchEnded(Vec2(110, 105));
    // The began position stays where the finger first came down, whatever the moves did since.
    EXPECT_EQ(widget->getTouchBeganPosition(), Vec2(150, 125));
    EXPECT_EQ(widget->getTouchEndPosition(), Vec2(110, 105));
}

TEST_F(WidgetTouchTest, HiddenDisabledOrUntouchableWidgetsGetNothingAndLetTheTouchThrough)
{
    enum class Block { HiddenSelf, HiddenAncestor, Disabled, TouchOff };
    for (Block block : {Block::HiddenSelf, Block::HiddenAncestor, Block::Disabled, Block::TouchOff}) {
        TouchRecorder behindRecorder;
        Widget* behind = makeWidget(scene(), behindRecorder);

        Node* holder = Node::create();
        // Order 1 puts the holder, and the front widget in it, above the one behind. Without a
        // block the front widget would take the tap and swallow it.
        scene()->addChild(holder, 1);
        TouchRecorder frontRecorder;
        Widget* front = makeWidget(holder, frontRecorder);
        switch (block) {
        case Block::HiddenSelf:
            front->setVisible(false);
            break;
        // The front widget's own visible flag stays true here, so this case passes only if the
        // parents are checked too.
        case Block::HiddenAncestor:
            holder->setVisible(false);
            break;
        case Block::Disabled:
            front->setEnabled(false);
            break;
        case Block::TouchOff:
            front->setTouchEnabled(false);
            break;
        }
        harness().tap(Vec2(150, 125));
        EXPECT_TRUE(frontRecorder.events.empty()) << static_cast<int>(block);
        // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
        // comma inside the braces.
        EXPECT_EQ(behindRecorder.types(), (std::vector<TouchType>{TouchType::Began, TouchType::Ended}))
            << static_cast<int>(block);
        // Removing the holder takes the front widget along, which leaves the scene empty for the
        // next block.
        holder->removeFromParent();
        behind->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, FrontWidgetSwallowsUnlessToldNotTo)
{
    TouchRecorder behindRecorder;
    TouchRecorder frontRecorder;
    makeWidget(scene(), behindRecorder);
    // Both widgets have the same order and the same box, so the one added later is in front.
    Widget* front = makeWidget(scene(), frontRecorder);

    harness().tap(Vec2(150, 125));
    EXPECT_EQ(frontRecorder.events.size(), 2u);
    EXPECT_TRUE(behindRecorder.events.empty());

    front->setSwallowTouches(false);
    harness().tap(Vec2(150, 125));
    // The counts run on from the first tap, with two events for each tap taken: the front goes
    // from 2 to 4, the one behind from 0 to 2.
    EXPECT_EQ(frontRecorder.events.size(), 4u);
    EXPECT_EQ(behindRecorder.events.size(), 2u);
}

TEST_F(WidgetTouchTest, TouchOutsideTheBoxIsNotTaken)
{
    TouchRecorder recorder;
    makeWidget(scene(), recorder);
    // Each tap misses by one unit on one axis only: 99 is left of the edge at 100, and 151 is
    // above the edge at 150.
    harness().tap(Vec2(99, 125));
    harness().tap(Vec2(150, 151));
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(WidgetTouchTest, HitTestFollowsScaleAndRotation)
{
    TouchRecorder recorder;
    Widget* widget = makeWidget(scene(), recorder);
    widget->setScale(2.0f); // box now (50, 100) to (250, 150)
    // This point is left of the unscaled box, which starts at x = 100, so it is hit only if the
    // scale counts.
    harness().tap(Vec2(60, 110));
    EXPECT_EQ(recorder.events.size(), 2u);

    recorder.events.clear();
    widget->setScale(1.0f);
    widget->setRotation(90.0f); // 50 wide, 100 tall around (150, 125)
    // The turned box spans x 125 to 175 and y 75 to 175. This point is above the unturned box,
    // while (190, 125) below would be inside the unturned one and now misses, so the count stays
    // at 2.
    harness().tap(Vec2(150, 170));
    EXPECT_EQ(recorder.events.size(), 2u);
    harness().tap(Vec2(190, 125));
    EXPECT_EQ(recorder.events.size(), 2u);
}

TEST_F(WidgetTouchTest, HandlerMayRemoveItsOwnWidget)
{
    Widget* widget = Widget::create();
    widget->setContentSize(Size(100, 50));
    widget->setPosition(150, 125);
    widget->setTouchEnabled(true);
    int calls = 0;
    // The removal happens while the widget's own touch is still being delivered, so the widget
    // must survive until the handler has returned.
    widget->setTouchEventListener([&calls](Widget* sender, TouchType type) {
        ++calls;
        if (type == TouchType::Ended) {
            sender->removeFromParent();
        }
    });
    scene()->addChild(widget);
    harness().tap(Vec2(150, 125));
    harness().step();
    // One call is for Began and one for Ended. The second tap hits the empty place and must not
    // add to them.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    harness().tap(Vec2(150, 125));
    EXPECT_EQ(calls, 2);
}

TEST_F(WidgetTouchTest, WidgetAddedAgainAfterCleanupTakesTouchesAgain)
{
    TouchRecorder recorder;
    Widget* widget = makeWidget(scene(), recorder);
    // The removal gives up the parent's hold on the widget. This reference keeps it alive until it
    // is added again.
    RefPtr<Widget> keep(widget);
    widget->removeFromParentAndCleanup(true);
    // Neither the touch flag nor the listener is set again, so adding the widget back must be
    // enough to make it touchable.
    scene()->addChild(widget);
    harness().tap(Vec2(150, 125));
    EXPECT_EQ(recorder.events.size(), 2u);
}

TEST_F(WidgetTouchTest, DisablingDuringTheTouchEndsItAsCancelled)
{
    TouchRecorder recorder;
    Widget* widget = makeWidget(scene(), recorder);
    harness().touchBegan(Vec2(150, 125));
    widget->setEnabled(false);
    // The lift is inside the box and would give Ended had the widget stayed enabled.
    harness().touchEnded(Vec2(150, 125));
    EXPECT_EQ(recorder.types(), (std::vector<TouchType>{TouchType::Began, TouchType::Cancelled}));
}

TEST_F(WidgetTouchTest, ClippingLayoutLimitsTouchesOfItsChildren)
{
    Layout* layout = Layout::create();
    layout->setContentSize(Size(100, 100));
    layout->setPosition(0, 0);
    scene()->addChild(layout);
    TouchRecorder recorder;
    Widget* child = Widget::create();
    child->setContentSize(Size(100, 50));
    child->setPosition(100, 50); // spans x 50..150, half outside the layout
    child->setTouchEnabled(true);
    child->setTouchEventListener(recorder.listener());
    layout->addChild(child);

    // The point is inside the child, which reaches x = 150, but 20 beyond the layout's right edge
    // at x = 100.
    harness().tap(Vec2(120, 50));
    EXPECT_EQ(recorder.events.size(), 2u) << "no clipping: the part outside takes touches";
    layout->setClippingEnabled(true);
    harness().tap(Vec2(120, 50));
    // The count stays at 2 because clipping now refuses the same point. The tap at x = 80 is
    // inside both boxes and brings it to 4.
    EXPECT_EQ(recorder.events.size(), 2u);
    harness().tap(Vec2(80, 50));
    EXPECT_EQ(recorder.events.size(), 4u);
}

TEST_F(WidgetTouchTest, SecondFingerDoesNotTakeTheWidgetFromTheFirst)
{
    TouchRecorder behindRecorder;
    makeWidget(scene(), behindRecorder);
    TouchRecorder recorder;
    makeWidget(scene(), recorder);
    // The last argument tells the fingers apart. Finger 1 also lands inside the front widget, but
    // that one is held by finger 0, so the touch passes on. Its lift comes first and must not end
    // the touch of finger 0.
    harness().touchBegan(Vec2(150, 125), 0);
    harness().touchBegan(Vec2(160, 130), 1);
    harness().touchEnded(Vec2(160, 130), 1);
    harness().touchEnded(Vec2(150, 125), 0);
    EXPECT_EQ(recorder.types(), (std::vector<TouchType>{TouchType::Began, TouchType::Ended}));
    EXPECT_EQ(behindRecorder.types(), (std::vector<TouchType>{TouchType::Began, TouchType::Ended}))
        << "the second finger goes to what is behind";
}

TEST_F(WidgetTouchTest, HidingTheWidgetDuringATouchCancelsIt)
{
    TouchRecorder recorder;
    Widget* widget = makeWidget(scene(), recorder);
    harness().touchBegan(Vec2(150, 125));
    widget->setVisible(false);
    // The check stands before the lift, so hiding the widget has to send Cancelled by itself, at
    // once.
    EXPECT_EQ(recorder.types(), (std::vector<TouchType>{TouchType::Began, TouchType::Cancelled}));
    EXPECT_FALSE(widget->isHighlighted());
    harness().touchEnded(Vec2(150, 125));
    widget->setVisible(true);
    harness().tap(Vec2(150, 125));
    // Two events come from the cut touch and two from the new tap, so the late lift of the first
    // finger added none.
    EXPECT_EQ(recorder.events.size(), 4u);
}

TEST_F(WidgetTouchTest, WidgetPausedDuringATouchTakesTheNextOne)
{
    TouchRecorder recorder;
    Widget* widget = makeWidget(scene(), recorder);
    harness().touchBegan(Vec2(150, 125));
    widget->pause();
    harness().touchEnded(Vec2(150, 125));
    widget->resume();
    harness().tap(Vec2(150, 125));
    // The lift came while the widget was paused, yet the first touch is closed with Cancelled
    // before the next Began. A touch left open would keep the widget from taking the new one.
    EXPECT_EQ(recorder.types(), (std::vector<TouchType>{TouchType::Began, TouchType::Cancelled, TouchType::Began,
                                                        TouchType::Ended}));
}
