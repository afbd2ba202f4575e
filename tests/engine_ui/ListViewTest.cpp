// List views: stacking with margins and gravity, scrolling by injected drags (clamped, or
// bouncing back), drags that start on items, lists that do not scroll, nested lists, and the
// harmless cases (an empty list).
#include "UiTestSupport.h"

#include "engine/ui/ListView.h"

#include <algorithm>

using namespace engine;

namespace {

// A plain layout takes no touches, so a drag that begins on it belongs to the list.
Layout* item(float width, float height)
{
    Layout* layout = Layout::create();
    layout->setContentSize(Size(width, height));
    return layout;
}

// A touchable item that records its touches.
Widget* touchableItem(float width, float height, TouchRecorder& recorder)
{
    // The listener writes into the caller's recorder, so the recorder has to live as long as
    // touches can reach the item.
    Widget* widget = Widget::create();
    widget->setContentSize(Size(width, height));
    widget->setTouchEnabled(true);
    widget->setTouchEventListener(recorder.listener());
    return widget;
}

Vec2 worldCorner(const Node* node) { return node->convertToWorldSpace(Vec2(0, 0)); }

} // namespace

class ListViewTest : public UiTest {
protected:
    // A 200 x 100 list with its box from (140, 110) to (340, 210) holding five 200 x 40 items
    // 2 points apart: 208 points of content.
    ListView* makeList(bool bounce = false)
    {
        ListView* list = ListView::create();
        list->setContentSize(Size(200, 100));
        list->setPosition(140, 110);
        // The margin goes between items and not after the last: 5 * 40 + 4 * 2 = 208.
        list->setItemsMargin(2);
        list->setBounceEnabled(bounce);
        list->setClippingEnabled(false);
        for (int i = 0; i < 5; ++i) {
            _items.push_back(item(200, 40));
            list->pushBackCustomItem(_items.back());
        }
        scene()->addChild(list);
        return list;
    }

    // Kept in the order they were added, top to bottom, so the tests can go on finding an item
    // after its index in the list has changed.
    std::vector<Layout*> _items;
};

TEST_F(ListViewTest, StacksItemsFromTheTopWithTheItemsMargin)
{
    ListView* list = makeList();
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 208));
    // The container's y says how far the list is scrolled: 100 - 208 = -108 shows the top of the
    // content and 0 shows the bottom.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 100 - 208)) << "starts at the top";
    for (int i = 0; i < 5; ++i) {
        // Each item lies 40 + 2 = 42 lower than the one before. The first corner is at y 170 and
        // the last at y 2, far below the list's own bottom edge at 110.
        EXPECT_EQ(worldCorner(_items[static_cast<std::size_t>(i)]), Vec2(140, 210 - 40 - 42.0f * static_cast<float>(i)))
            << i;
    }
    EXPECT_EQ(list->getItems().size(), 5u);
    EXPECT_EQ(list->getItem(2), _items[2]);
    EXPECT_EQ(list->getIndex(_items[3]), 3u);
    // An index past the end gives null.
    EXPECT_EQ(list->getItem(9), nullptr);
}

TEST_F(ListViewTest, GravityPlacesItemsAcrossTheList)
{
    struct Case {
        ListView::Gravity gravity;
        float x;
    };
    // A centre-vertical gravity means nothing across a vertical list: items stay left.
    const Case cases[] = {{ListView::Gravity::Left, 0},
                          {ListView::Gravity::Right, 100},
                          {ListView::Gravity::CenterHorizontal, 50},
                          {ListView::Gravity::CenterVertical, 0}};
    // The item is 200 wide in a list of 300, which leaves 100 to share out: Right puts all of it
    // on the left side and CenterHorizontal half of it. The list is never added to a scene, so
    // layout does not depend on being in one.
    for (const Case& c : cases) {
        ListView* list = ListView::create();
        list->setContentSize(Size(300, 100));
        list->setGravity(c.gravity);
        Layout* entry = item(200, 40);
        list->pushBackCustomItem(entry);
        EXPECT_EQ(entry->getPosition().x, c.x) << static_cast<int>(c.gravity);
    }
}

TEST_F(ListViewTest, ItemsFollowInsertionRemovalAndSizeChanges)
{
    ListView* list = makeList();
    Layout* first = item(200, 10);
    list->insertCustomItem(first, 0);
    EXPECT_EQ(list->getItem(0), first);
    // The new item adds its 10 points and one more margin of 2.
    EXPECT_EQ(list->getInnerContainerSize().height, 208 + 12);
    EXPECT_EQ(worldCorner(_items[0]), Vec2(140, 210 - 12 - 40));

    // The list must notice this although none of its own methods is called: the count falls from 6
    // to 5 and the later items move up by one index.
    _items[1]->removeFromParent(); // an item leaving by itself
    EXPECT_EQ(list->getItems().size(), 5u);
    EXPECT_EQ(list->getIndex(_items[2]), 2u);
    EXPECT_EQ(worldCorner(_items[2]), Vec2(140, 210 - 12 - 42 - 40));

    first->setContentSize(Size(200, 30));
    // The first item now takes 30 + 2 = 32 points, so the next one's corner is at 210 - 32 - 40 =
    // 138.
    EXPECT_EQ(worldCorner(_items[0]), Vec2(140, 210 - 32 - 40));
    list->removeItem(0);
    // There is no item 42, so the call does nothing. Of the 5 items, removeItem(0) and
    // removeLastItem take one each, leaving 3.
    list->removeItem(42);
    list->removeLastItem();
    EXPECT_EQ(list->getItems().size(), 3u);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // The container never gets smaller than the list itself, even with nothing in it.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 100));
}

TEST_F(ListViewTest, DragScrollsTheContentAndStopsAtTheEdgesWithoutBounce)
{
    ListView* list = makeList();
    std::vector<ScrollView::EventType> events;
    list->setScrollEventListener([&events](Widget*, ScrollView::EventType type) { events.push_back(type); });

    // The content follows the finger: 50 points up moves y from -108 to -58.
    harness().drag(Vec2(240, 150), Vec2(240, 200));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -108 + 50));

    // From -58 a drag of 150 would reach 92, so it is stopped at 0.
    harness().drag(Vec2(240, 150), Vec2(240, 300));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0)) << "bottom edge";
    EXPECT_NE(std::find(events.begin(), events.end(), ScrollView::EventType::ScrolledToBottom), events.end());

    // The finger ends far below the list, which still follows the drag. It would reach -200 and is
    // stopped at -108.
    harness().drag(Vec2(240, 200), Vec2(240, 0));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -108)) << "top edge";
    EXPECT_NE(std::find(events.begin(), events.end(), ScrollView::EventType::ScrolledToTop), events.end());

    harness().drag(Vec2(240, 150), Vec2(100, 150));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -108)) << "sideways does nothing";
}

TEST_F(ListViewTest, BouncedContentSpringsBackWhenLetGo)
{
    ListView* list = makeList(true);
    std::vector<ScrollView::EventType> events;
    list->setScrollEventListener([&events](Widget*, ScrollView::EventType type) { events.push_back(type); });
    // Moving 180 points up is more than the 108 there are to scroll, so the content passes the
    // edge. The last argument splits the drag into 6 moves.
    harness().drag(Vec2(240, 120), Vec2(240, 300), 6);
    EXPECT_GT(list->getInnerContainerPosition().y, 0.0f) << "dragged past the bottom edge";
    EXPECT_TRUE(list->isAutoScrolling());
    EXPECT_NE(std::find(events.begin(), events.end(), ScrollView::EventType::BouncedBottom), events.end());
    // Waits slightly longer than the spring back takes, so that it has surely finished.
    harness().stepSeconds(ScrollView::BounceBackDuration + 0.05f);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_FALSE(list->isAutoScrolling());
}

TEST_F(ListViewTest, ScrollToTopAtOnceOrAnimated)
{
    ListView* list = makeList();
    list->jumpToBottom();
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
    list->scrollToTop(0.0f, false);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -108));

    list->scrollToBottom(0.5f, true);
    harness().stepSeconds(0.25f);
    // Checked only to lie strictly between the two ends, so the test holds whatever the pace of
    // the animation.
    const float halfway = list->getInnerContainerPosition().y;
    EXPECT_GT(halfway, -108.0f);
    EXPECT_LT(halfway, 0.0f);
    // 0.25 + 0.3 seconds is past the 0.5 asked for, so the content must have arrived.
    harness().stepSeconds(0.3f);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
    list->scrollToPercentVertical(50, 0, false);
    // Half of the 108 points there are to scroll.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -54));
}

TEST_F(ListViewTest, DragStartingOnAnItemCancelsTheItemAndScrolls)
{
    ListView* list = ListView::create();
    list->setContentSize(Size(200, 100));
    list->setPosition(140, 110);
    TouchRecorder itemTouches;
    // At the start this item spans y 150 to 210. With the 100 points below it the content is 160
    // high, so y runs from -60 at the top to 0 at the bottom.
    Widget* button = touchableItem(200, 60, itemTouches);
    list->pushBackCustomItem(button);
    list->pushBackCustomItem(item(200, 100));
    scene()->addChild(list);

    harness().drag(Vec2(240, 180), Vec2(240, 230));
    // The item sees the touch first. Once the move is long enough for the list to take over, the
    // item gets Cancelled in place of Ended, so a drag does not count as a tap on it.
    EXPECT_EQ(itemTouches.types(), (std::vector<TouchType>{TouchType::Began, TouchType::Moved, TouchType::Cancelled}));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -60 + 50));

    // A tap, or a wobble below the drag threshold, reaches the item as usual.
    itemTouches.events.clear();
    // Brings the item back to where it began, so the next touch at y 180 lands on it again.
    list->jumpToTop();
    harness().drag(Vec2(240, 180), Vec2(243, 183), 2);
    EXPECT_EQ(itemTouches.types(), (std::vector<TouchType>{TouchType::Began, TouchType::Moved, TouchType::Moved, TouchType::Ended}));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -60));
}

TEST_F(ListViewTest, ItemThatDoesNotPassTouchesOnKeepsTheDrag)
{
    ListView* list = ListView::create();
    list->setContentSize(Size(200, 100));
    list->setPosition(140, 110);
    TouchRecorder itemTouches;
    Widget* slider = touchableItem(200, 60, itemTouches);
    // The touch is not handed on to the list, so it cannot scroll: y stays at -60. The item is
    // cancelled only because the finger lifts at y 230, above its top edge at 210.
    slider->setPropagateTouches(false);
    list->pushBackCustomItem(slider);
    list->pushBackCustomItem(item(200, 100));
    scene()->addChild(list);
    harness().drag(Vec2(240, 180), Vec2(240, 230));
    EXPECT_EQ(itemTouches.types().back(), TouchType::Cancelled) << "lifted outside the item";
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -60));
}

TEST_F(ListViewTest, ListWithoutScrollingStaysPutAndReportsItsOwnTouches)
{
    // The car card: laid out vertically, then scrolling switched off.
    ListView* card = ListView::create();
    // With no direction the items are still stacked from the top, but a drag no longer moves them.
    card->setDirection(ScrollView::Direction::None);
    card->setContentSize(Size(200, 230));
    card->setPosition(140, 45);
    Layout* title = item(200, 30);
    Layout* picture = item(200, 120);
    card->pushBackCustomItem(title);
    card->pushBackCustomItem(picture);
    TouchRecorder cardTouches;
    card->setTouchEventListener(cardTouches.listener());
    scene()->addChild(card);

    EXPECT_EQ(worldCorner(title), Vec2(140, 45 + 230 - 30));
    EXPECT_EQ(worldCorner(picture), Vec2(140, 45 + 230 - 150));
    harness().drag(Vec2(240, 150), Vec2(240, 200));
    EXPECT_EQ(card->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_EQ(cardTouches.types().front(), TouchType::Began);
    // The card spans y 45 to 275, so the drag begins and ends inside it and finishes with Ended.
    EXPECT_EQ(cardTouches.types().back(), TouchType::Ended);
}

TEST_F(ListViewTest, NestedListThatCannotScrollLetsTheOuterListScroll)
{
    ListView* outer = ListView::create();
    outer->setContentSize(Size(200, 100));
    outer->setPosition(140, 110);
    outer->setItemsMargin(2);
    // Given its full size up front, so the recorders stay where they are while the items'
    // listeners write to them.
    std::vector<TouchRecorder> downloads(3);
    for (int i = 0; i < 3; ++i) {
        ListView* entry = ListView::create(); // content fits: it cannot scroll itself
        entry->setContentSize(Size(200, 60));
        entry->pushBackCustomItem(touchableItem(200, 50, downloads[static_cast<std::size_t>(i)]));
        outer->pushBackCustomItem(entry);
    }
    scene()->addChild(outer);
    // Three entries of 60 and two margins of 2 make 184, so the list starts at y -84.
    const float top = 100 - (3 * 60 + 2 * 2);
    EXPECT_EQ(outer->getInnerContainerPosition().y, top);

    harness().drag(Vec2(240, 190), Vec2(240, 230));
    // The drag began on an item two levels down. The entry has nothing to scroll, so all 40 points
    // go to the outer list.
    EXPECT_EQ(outer->getInnerContainerPosition().y, top + 40);
    EXPECT_EQ(downloads[0].types().back(), TouchType::Cancelled);

    // This touch does not move, so it reaches the item as a normal tap although the list around it
    // has been scrolled.
    harness().tap(Vec2(240, 205)); // the first entry's item now spans y 200 to 250
    EXPECT_EQ(downloads[0].types().back(), TouchType::Ended);
}

TEST_F(ListViewTest, EmptyListScrollsHarmlessly)
{
    ListView* list = ListView::create();
    list->setContentSize(Size(200, 100));
    list->setPosition(140, 110);
    list->setBounceEnabled(true);
    scene()->addChild(list);
    // All these calls have to cope with a list that has no items and therefore no distance to
    // scroll.
    list->scrollToTop(0, false);
    list->scrollToBottom(0.3f, true);
    list->scrollToPercentVertical(70, 0, false);
    list->removeItem(0);
    list->removeLastItem();
    harness().drag(Vec2(240, 150), Vec2(240, 250));
    // Long enough for the 0.3 second scroll to end, so the checks below see the list at rest.
    harness().stepSeconds(0.5f);
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 100));

    ListView* sizeless = ListView::create();
    sizeless->scrollToTop(0, false);
    // Null items are dropped without an entry, and on the next line the index past the end does no
    // harm either.
    sizeless->pushBackCustomItem(nullptr);
    sizeless->insertCustomItem(nullptr, 3);
    EXPECT_TRUE(sizeless->getItems().empty());
}
