// The paged gallery shared by the choosers: page counts, column-major filling, the page label
// and the page buttons, turning by button.
#include "tests/support/PopupTestSupport.h"

#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/VBox.h"
#include "frontend/widgets/PagedGrid.h"

#include <string>

using namespace engine;

namespace {

// Fills a paged grid with numbered cells and checks how the items split into pages, where the
// cells land and how the label and buttons follow a page turn. build sets the shape first and then
// rebuilds, handing the grid a callback that receives an item index and the column to add its cell
// to. Each cell is named after its index, which is how cell finds it again in the scene. The grid
// is a fixture member, so a second build within a test works on the same grid and its existing
// buttons.
struct PageCountCase {
    int items;
    int perPage;
    int pages;
};

class PagedGridTest : public PopupTest {
protected:
    // One named 100 by 60 cell per item.
    void build(int items, int columns, int perColumn)
    {
        PagedGrid::Shape shape;
        shape.columns = columns;
        shape.itemsPerColumn = perColumn;
        grid.setShape(shape);
        grid.rebuild(scene(), items, [](int index, VBox* column) {
            Layout* cell = Layout::create();
            // The placement test measures this height of 60 between two rows, so the two must
            // change together.
            cell->setContentSize(Size(100, 60));
            cell->setBackgroundImage("icons/board-title.png");
            cell->setBackgroundImageNineSliceEnabled(true);
            cell->setName(std::to_string(index));
            column->addChild(cell, 0);
        });
        // One frame passes before a test reads positions, pages or the label.
        harness().step();
    }
    Node* cell(int index) { return harness().findByName(std::to_string(index), scene()); }

    PagedGrid grid;
};

TEST_F(PagedGridTest, PageCountIsTheCeilingOrOneWhenEmpty)
{
    // 31 items by 2 fill 15 pages and leave one over, hence 16. 9 by 9 fit exactly and give 1, not
    // 2, while 0 items still give one page.
    const PageCountCase cases[] = {{31, 2, 16}, {7, 6, 2}, {20, 9, 3}, {60, 9, 7}, {0, 9, 1}, {9, 9, 1}, {1, 2, 1}};
    for (const PageCountCase& c : cases)
        EXPECT_EQ(PagedGrid::pageCountFor(c.items, c.perPage), c.pages) << c.items << " items, " << c.perPage;
}

TEST_F(PagedGridTest, ItemsFillAColumnTopToBottomBeforeTheNext)
{
    // Three columns of three hold 9 items a page, so 20 items split into 9, 9 and 2.
    build(20, 3, 3);
    ASSERT_EQ(grid.getPageCount(), 3);
    ASSERT_EQ(grid.getPageView()->getPageCount(), 3);
    // Page 3 holds items 18 and 19 in its left column, the other columns empty.
    Layout* third = grid.getPageView()->getPage(2);
    // Empty columns are still added to the page. The ASSERT guards the indexing of all three
    // below.
    ASSERT_EQ(third->getChildrenCount(), 3u);
    EXPECT_EQ(third->getChildren()[0]->getChildrenCount(), 2u);
    EXPECT_EQ(third->getChildren()[1]->getChildrenCount(), 0u);
    EXPECT_EQ(third->getChildren()[2]->getChildrenCount(), 0u);
    EXPECT_EQ(third->getChildren()[0]->getChildren()[0]->getName(), "18");
    // On page 1, item 1 sits under item 0 and item 3 starts the second column 400 / 3 right.
    const Vec2 first = cell(0)->convertToWorldSpace(Vec2());
    const Vec2 second = cell(1)->convertToWorldSpace(Vec2());
    const Vec2 fourth = cell(3)->convertToWorldSpace(Vec2());
    EXPECT_FLOAT_EQ(second.x, first.x);
    EXPECT_FLOAT_EQ(first.y - second.y, 60.0f);
    EXPECT_NEAR(fourth.x - first.x, 400.0f / 3.0f, 0.01f);
    EXPECT_FLOAT_EQ(fourth.y, first.y);
    // Adding the height to the lower corner gives the top edge, 275, so first.y itself is 215.
    EXPECT_FLOAT_EQ(first.y + 60.0f, 160.0f + 115.0f) << "the first cell is at the top of the page";
}

TEST_F(PagedGridTest, TheButtonsShowOnlyTowardsAnotherPageAndTurnIt)
{
    // Two columns of one make 2 items a page, so 5 items need 3 pages.
    build(5, 2, 1);
    ASSERT_EQ(grid.getPageCount(), 3);
    EXPECT_EQ(grid.getPageLabel()->getString(), "Page 1 of 3");
    EXPECT_TRUE(grid.getNextButton()->isVisible());
    EXPECT_FALSE(grid.getPreviousButton()->isVisible());
    EXPECT_GT(saveScreen("paged-grid"), 960 * 640 / 4);

    clearEffects();
    tapNode(grid.getNextButton());
    harness().stepSeconds(0.5f);
    EXPECT_TRUE(played("button.mp3"));
    // Pages count from one here, whereas getPage on the page view counts from zero.
    EXPECT_EQ(grid.getCurrentPage(), 2);
    EXPECT_EQ(grid.getPageLabel()->getString(), "Page 2 of 3");
    EXPECT_TRUE(grid.getPreviousButton()->isVisible());
    tapNode(grid.getNextButton());
    harness().stepSeconds(0.5f);
    EXPECT_EQ(grid.getPageLabel()->getString(), "Page 3 of 3");
    EXPECT_FALSE(grid.getNextButton()->isVisible());
    tapNode(grid.getPreviousButton());
    harness().stepSeconds(0.5f);
    EXPECT_EQ(grid.getCurrentPage(), 2);
}

TEST_F(PagedGridTest, ARebuildKeepsTheButtonsAndReplacesThePages)
{
    build(5, 2, 1);
    // Marked, so that a replacement is told from the old one even at the old one's address.
    grid.getNextButton()->setName("before the rebuild");
    grid.getPageView()->setName("before the rebuild");
    // Going from three pages to no items on the same grid also checks that the label and both
    // buttons are brought back to a single page.
    build(0, 2, 1);
    Button* next = grid.getNextButton();
    EXPECT_EQ(next->getName(), "before the rebuild") << "the same button";
    EXPECT_NE(grid.getPageView()->getName(), "before the rebuild") << "a new page view";
    EXPECT_EQ(grid.getPageView()->getPageCount(), 1);
    EXPECT_EQ(grid.getPageCount(), 1);
    EXPECT_EQ(grid.getPageLabel()->getString(), "Page 1 of 1");
    EXPECT_FALSE(next->isVisible());
    EXPECT_FALSE(grid.getPreviousButton()->isVisible());
    // Counts the page views directly under the scene; an old one left behind by the rebuild would
    // make it 2.
    int pageViews = 0;
    for (Node* child : scene()->getChildren())
        pageViews += dynamic_cast<PageView*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(pageViews, 1);
}

} // namespace
