// Page views: swipe paging by injected drags (the sixth-of-the-width rule), the page-turning
// event, scrolling to pages by code, what shows, swipes starting on cells, and pages that do
// not exist.
#include "UiTestSupport.h"

#include "engine/ui/HBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/VBox.h"
#include "engine/ui/PageView.h"

using namespace engine;

// The tests drive a page view with injected touches and step the clock themselves, so a page turn
// moves on only when a test asks for it. Listeners write what the widgets report into _cellTouches
// and _turns, and the tests compare those lists with the exact sequence they expect.
class PageViewTest : public UiTest {
protected:
    // A 400 x 230 page view centred on the screen (its box from (40, 45) to (440, 275)) with
    // `count` pages, each holding one touchable cell of 100 x 100 at its centre (or with its
    // left edge `cellLeft` points into the page).
    PageView* makePages(int count, float cellLeft = 150)
    {
        PageView* view = PageView::create();
        view->setContentSize(Size(400, 230));
        view->setAnchorPoint(Vec2(0.5f, 0.5f));
        view->setPosition(240, 160);
        view->setClippingEnabled(false);
        // The recorders are sized before the loop because each listener keeps the address of its
        // recorder. Growing the vector after a listener was handed out could move the recorders
        // and leave the cells writing through dangling pointers.
        _cellTouches.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            HBox* page = HBox::create(Size(400, 230));
            Widget* cell = Widget::create();
            cell->setContentSize(Size(100, 100));
            cell->setTouchEnabled(true);
            cell->setTouchEventListener(_cellTouches[static_cast<std::size_t>(i)].listener());
            LinearLayoutParams params;
            // With the default of 150 the cell spans 150 to 250 within its page, which is world x
            // 190 to 290 on the first page. The top margin of 65 leaves another 65 below the cell
            // (230 - 65 - 100), so it spans world y 110 to 210.
            params.margin = Margin(cellLeft, 65, 0, 0);
            cell->setLinearLayoutParams(params);
            page->addChild(cell);
            view->insertPage(page, i);
        }
        // The index is read inside the callback, so _turns also proves that the view already knows
        // its new page when it reports the turn.
        view->setPageEventListener([this](Widget* sender, PageView::EventType) {
            _turns.push_back(static_cast<PageView*>(sender)->getCurrentPageIndex());
        });
        scene()->addChild(view);
        return view;
    }

    // One flag per page in page order, so a test can compare the visibility of the whole view with
    // a literal list.
    std::vector<bool> shown(const PageView* view) const
    {
        std::vector<bool> out;
        for (const Layout* page : view->getPages()) {
            out.push_back(page->isVisible());
        }
        return out;
    }

    std::vector<TouchRecorder> _cellTouches;
    std::vector<int> _turns;
};

TEST_F(PageViewTest, PagesSitSideBySideAndOnlyTheCurrentOneShows)
{
    PageView* view = makePages(3);
    EXPECT_EQ(view->getPageCount(), 3);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_EQ(view->getInnerContainerSize(), Size(1200, 230));
    EXPECT_EQ(view->getPage(1)->getPosition(), Vec2(400, 0));
    EXPECT_EQ(shown(view), (std::vector<bool>{true, false, false}));
    // Page 1 starts at world x 440 and its cell is centred 200 points further in. Clipping is off
    // in this view, so something other than clipping has to keep the touch from that cell.
    harness().tap(Vec2(440 + 200, 160)); // where page 1's cell would be, off the view
    EXPECT_TRUE(_cellTouches[1].events.empty());
}

TEST_F(PageViewTest, SwipeBeyondASixthOfTheWidthTurnsThePage)
{
    struct Case {
        const char* name;
        int startPage;
        float dx;     // finger travel, negative to the left
        int endPage;
    };
    // A sixth of 400 is 66.7 points.
    const Case cases[] = {
        {"short swipe left springs back", 0, -60, 0},
        {"swipe left turns", 0, -80, 1},
        {"swipe right turns back", 1, 80, 0},
        {"long swipe turns one page only", 0, -300, 1},
        {"nothing left of the first page", 0, 150, 0},
        {"nothing right of the last page", 2, -150, 2},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh view, so the offset and index left by the case before cannot leak
        // into it.
        PageView* view = makePages(3);
        view->setCurrentPageIndex(c.startPage);
        _turns.clear();
        // Start off the cells, on the page's own background.
        harness().drag(Vec2(240 + (c.dx < 0 ? 150 : -150), 70), Vec2(240 + (c.dx < 0 ? 150 : -150) + c.dx, 70), 5);
        // The extra 0.05 seconds carries the clock past the end of the turn, so the checks below
        // see the view at rest.
        harness().stepSeconds(PageView::TurnDuration + 0.05f);
        EXPECT_EQ(view->getCurrentPageIndex(), c.endPage) << c.name;
        // At rest the container is shifted left by whole pages: page 1 puts it at -400 and page 2
        // at -800.
        EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-400.0f * static_cast<float>(c.endPage), 0)) << c.name;
        // Springing back must leave _turns empty, and a real turn must be reported exactly once.
        EXPECT_EQ(_turns, c.endPage != c.startPage ? std::vector<int>{c.endPage} : std::vector<int>{}) << c.name;
        std::vector<bool> expectedShown(3, false);
        expectedShown[static_cast<std::size_t>(c.endPage)] = true;
        EXPECT_EQ(shown(view), expectedShown) << c.name;
        // The view leaves the scene before its recorders are destroyed, so no later touch can
        // reach a cell whose listener points at a dead recorder. The next makePages() call then
        // starts with empty ones.
        view->removeFromParent();
        _cellTouches.clear();
    }
}

TEST_F(PageViewTest, PageComingInShowsWhileTheFingerDrags)
{
    PageView* view = makePages(3);
    // At y 70 the finger is below the cells, which begin at y 110, so the page view gets the touch
    // without a cell taking part.
    harness().touchBegan(Vec2(390, 70));
    harness().touchMoved(Vec2(370, 70));
    harness().touchMoved(Vec2(290, 70));
    // The offset is the full travel since the touch began, 390 - 290 = 100 points. The first move
    // of 20 points is not lost.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-100, 0));
    // Page 0 now spans world x -60 to 340 and page 1 spans 340 to 740, so both overlap the view's
    // 40 to 440. Page 2 starts at 740 and stays hidden.
    EXPECT_EQ(shown(view), (std::vector<bool>{true, true, false}));
    harness().touchEnded(Vec2(290, 70));
    harness().stepSeconds(0.1f);
    EXPECT_EQ(shown(view), (std::vector<bool>{true, true, false})) << "still turning";
    // Together with the 0.1 seconds already stepped this passes the end of the turn, when the page
    // left behind must be hidden again.
    harness().stepSeconds(PageView::TurnDuration);
    EXPECT_EQ(shown(view), (std::vector<bool>{false, true, false}));
}

TEST_F(PageViewTest, SwipeStartingOnACellCancelsItAndTurns)
{
    PageView* view = makePages(2);
    harness().drag(Vec2(240, 160), Vec2(140, 160));
    harness().stepSeconds(PageView::TurnDuration + 0.05f);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    // The cell under the finger hears of the touch first and gets one move. Then the view takes
    // the touch over and the cell is told Cancelled, so it never mistakes the swipe for a tap.
    EXPECT_EQ(_cellTouches[0].types(), (std::vector<TouchType>{TouchType::Began, TouchType::Moved, TouchType::Cancelled}));

    // After the turn page 1's cell stands where page 0's stood, so the same point now reaches the
    // second recorder.
    harness().tap(Vec2(240, 160));
    EXPECT_EQ(_cellTouches[1].types(), (std::vector<TouchType>{TouchType::Began, TouchType::Ended}));
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(_turns, std::vector<int>{1});
}

TEST_F(PageViewTest, SwipeLongerThanAPageThatHidesItsCellStillEndsOnAPage)
{
    // The cell sits at the page's right edge (world x 330 to 430); a swipe from there to the
    // screen's left edge carries its page out of the view, which hides it.
    PageView* view = makePages(3, 290);
    // The finger travels 415 points, more than the 400 of a page, which would bring page 0's right
    // edge from x 440 to 25, left of the view's edge at 40. The touched cell is therefore hidden
    // in the middle of its own touch, and the view must still finish the drag.
    harness().drag(Vec2(425, 160), Vec2(10, 160), 8);
    harness().stepSeconds(PageView::TurnDuration + 0.05f);
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-400, 0));
    EXPECT_EQ(_cellTouches[0].types().back(), TouchType::Cancelled);
    // The sender stored with the first event is the cell itself. Its touch must be closed although
    // it was hidden before the finger lifted.
    EXPECT_FALSE(_cellTouches[0].events.front().first->isTouchActive());
}

TEST_F(PageViewTest, VerticalDragOnACellIsATapGoneWrongNotAPageTurn)
{
    PageView* view = makePages(2);
    // The finger rises 140 points and ends above the cell's top edge at y 210, with no sideways
    // travel for the view to follow.
    harness().drag(Vec2(240, 160), Vec2(240, 300));
    EXPECT_EQ(_cellTouches[0].types().back(), TouchType::Cancelled) << "lifted outside the cell";
    harness().stepSeconds(0.5f);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(PageViewTest, ScrollToPageAnimatesAndReportsTheTurn)
{
    PageView* view = makePages(3);
    view->scrollToPage(2);
    // The index changes when the scroll starts, while the event waits for its end. Code that
    // reacts to the event therefore runs with the page in place.
    EXPECT_EQ(view->getCurrentPageIndex(), 2) << "known at once, so a second tap goes further";
    harness().stepSeconds(PageView::TurnDuration / 2);
    EXPECT_TRUE(_turns.empty());
    harness().stepSeconds(PageView::TurnDuration / 2 + 0.05f);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-800, 0));
    EXPECT_EQ(_turns, std::vector<int>{2});

    view->scrollToPage(2);
    harness().stepSeconds(PageView::TurnDuration + 0.05f);
    EXPECT_EQ(_turns, std::vector<int>{2}) << "no turn to the page already shown";

    view->setCurrentPageIndex(0);
    // No time is stepped before this check, so setCurrentPageIndex() has to jump there without an
    // animation.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_EQ(_turns, std::vector<int>{2}) << "setting the page by code is silent";
}

TEST_F(PageViewTest, TurningToAPageThatDoesNotExistDoesNothing)
{
    PageView* view = makePages(2);
    // With two pages the valid indices are 0 and 1, so 2 tests the first one past the end.
    for (int index : {-1, 2, 99}) {
        view->scrollToPage(index);
        view->setCurrentPageIndex(index);
    }
    harness().stepSeconds(0.5f);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_TRUE(_turns.empty());
    EXPECT_EQ(view->getPage(5), nullptr);
    view->removePageAtIndex(7);
    EXPECT_EQ(view->getPageCount(), 2);

    // Without pages, even a bouncing view springs back from a drag.
    view->removeAllPages();
    view->setBounceEnabled(true);
    view->scrollToPage(0);
    harness().drag(Vec2(240, 160), Vec2(140, 160));
    harness().stepSeconds(0.5f);
    // An index of -1 stands for a view without pages, and scrollToPage(0) must not change it.
    EXPECT_EQ(view->getCurrentPageIndex(), -1);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_TRUE(_turns.empty());
}

TEST_F(PageViewTest, InsertingAndRemovingPagesKeepsThePageOnShow)
{
    PageView* view = makePages(3);
    view->setCurrentPageIndex(1);
    // The page is followed by pointer, because its index changes when pages are inserted or
    // removed before it.
    Layout* shownPage = view->getPage(1);
    view->insertPage(HBox::create(Size(400, 230)), 0);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    EXPECT_EQ(view->getPage(2), shownPage);
    EXPECT_TRUE(shownPage->isVisible());
    // The container moves along with the index, from -400 to -800, so the same page stays on show
    // without a turn.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-800, 0));

    view->removePageAtIndex(0);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    view->removePage(shownPage);
    EXPECT_EQ(view->getCurrentPageIndex(), 1) << "the next page moves into its place";
    // Two pages are left and the last one is on show. No page can move into its place, so the
    // index falls back to 0.
    view->removePageAtIndex(1);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    view->removeAllPages();
    EXPECT_EQ(view->getCurrentPageIndex(), -1);
    EXPECT_EQ(view->getInnerContainerSize(), Size(400, 230));

    // Without pages every request is harmless.
    view->scrollToPage(0);
    harness().drag(Vec2(300, 160), Vec2(100, 160));
    harness().stepSeconds(0.5f);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_TRUE(_turns.empty());
}

TEST_F(PageViewTest, SinglePagePassesSidewaysDragsOnToItsParent)
{
    PageView* outer = makePages(2);
    PageView* inner = PageView::create();
    inner->setContentSize(Size(100, 100));
    inner->addPage(HBox::create());
    // Over the first page's cell, which spans (190, 110) to (290, 210).
    outer->getPage(0)->getChildren().back()->addChild(inner);
    harness().drag(Vec2(280, 160), Vec2(180, 160));
    harness().stepSeconds(PageView::TurnDuration + 0.05f);
    EXPECT_EQ(outer->getCurrentPageIndex(), 1);
}

TEST_F(PageViewTest, CardsInColumnsTurnWithTheSwipeAndTakeTaps)
{
    // Pages of two columns, each a spacer above a card: a list that does not scroll, with
    // its own touch listener, as the car chooser builds them.
    PageView* view = PageView::create();
    view->setContentSize(Size(400, 230));
    view->setAnchorPoint(Vec2(0.5f, 0.5f));
    view->setPosition(240, 160);
    view->setClippingEnabled(false);
    // Sized once up front, because the listeners keep pointers to these recorders.
    std::vector<TouchRecorder> cards(4);
    for (int p = 0; p < 2; ++p) {
        HBox* page = HBox::create(Size(400, 230));
        for (int c = 0; c < 2; ++c) {
            VBox* column = VBox::create();
            // The column is created without a size, so its right margin of 200 is what sets the
            // second column off. That one covers world x 240 to 440 while its page is on show.
            column->setMargin(Margin(0, 0, 200, 0));
            Layout* spacer = Layout::create();
            spacer->setContentSize(Size(200, 10));
            column->addChild(spacer);
            ListView* card = ListView::create();
            // A list with no scroll direction has no use for the swipe, so the drag can go on to
            // the page view.
            card->setDirection(ScrollView::Direction::None);
            card->setBounceEnabled(false);
            card->setContentSize(Size(200, 230));
            card->setName("card " + std::to_string(p * 2 + c));
            // Cards are numbered across pages: p 0 and c 1 give recorder 1, p 1 and c 0 give
            // recorder 2.
            card->setTouchEventListener(cards[static_cast<std::size_t>(p * 2 + c)].listener());
            column->addChild(card);
            page->addChild(column);
        }
        view->insertPage(page, p);
    }
    scene()->addChild(view);

    harness().tap(Vec2(340, 160)); // the right card of page 1
    EXPECT_EQ(cards[1].types(), (std::vector<TouchType>{TouchType::Began, TouchType::Ended}));
    // The swipe goes 140 points left and 10 up, so a slightly slanted finger still turns the page.
    harness().drag(Vec2(340, 160), Vec2(200, 170));
    harness().stepSeconds(PageView::TurnDuration + 0.05f);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(cards[1].types().back(), TouchType::Cancelled);
    harness().tap(Vec2(140, 160));
    EXPECT_EQ(cards[2].types(), (std::vector<TouchType>{TouchType::Began, TouchType::Ended}));
}
