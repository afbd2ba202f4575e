/*
 * Lays out a run of items as pages of columns that the player turns by swiping or with two
 * buttons. rebuild makes the page view, the page label and the cells, filling each cell through
 * the caller's function. The buttons merely ask the page view to scroll; its turning event then
 * leads to onPageViewEvent, which refreshes the label and buttons and tells the listener. Page
 * numbers shown or reported start at 1, while the page view's own indexes start at 0.
 */
#include "frontend/widgets/PagedGrid.h"

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/HBox.h"
#include "engine/ui/PageView.h"
#include "engine/ui/VBox.h"
#include "game/look/ButtonPress.h"
#include "game/look/LanguageManager.h"
#include "game/look/VisibleRect.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float PagingButtonScale = 0.5f;
// Distance from the visible centre: the next button sits this far to the right, the previous one
// as far to the left.
constexpr float PagingButtonOffsetX = 200.0f;
constexpr float PagingButtonY = 160.0f;

Button* createPagingButton(const std::string& image, float offsetX)
{
    Button* button = Button::create(image, image);
    if (button == nullptr)
        return nullptr;
    button->setNineSliceEnabled(true);
    button->setPosition(Vec2(VisibleRect::center().x + offsetX, PagingButtonY));
    button->setScale(PagingButtonScale);
    return button;
}

} // namespace

// Rounds up, so a partly filled page counts: 13 items at 6 per page give (13 + 5) / 6 = 3. No
// items still give 1, which leaves an empty page to show.
int PagedGrid::pageCountFor(int items, int itemsPerPage)
{
    if (items <= 0 || itemsPerPage <= 0)
        return 1;
    return (items + itemsPerPage - 1) / itemsPerPage;
}

int PagedGrid::getCurrentPage() const
{
    // Turns the 0-based index into a page number; 0 means that no page view has been built yet.
    return _pageView != nullptr ? _pageView->getCurrentPageIndex() + 1 : 0;
}

// Replaces the pages and the label and starts again at page 1. The paging buttons survive from one
// call to the next.
void PagedGrid::rebuild(Node* host, int items, const CellMaker& makeCell)
{
    if (host == nullptr)
        return;
    const Size visible = Director::getInstance()->getVisibleSize();
    // At least one column and one item per column, since both the page count and the column
    // spacing divide by these.
    const int columns = std::max(1, _shape.columns);
    const int perColumn = std::max(1, _shape.itemsPerColumn);
    const int perPage = columns * perColumn;

    if (_pageView != nullptr)
        _pageView->removeFromParent();
    _pageView = PageView::create();
    _pageView->setBackgroundImage("background_panel.jpg");
    if (_shape.solidBackground)
        _pageView->setBackgroundColorType(Layout::BackgroundColorType::Solid);
    _pageView->setClippingEnabled(false);
    _pageView->setContentSize(Size(PageWidth, PageHeight));
    _pageView->setAnchorPoint(Vec2(0.5f, 0.5f));
    _pageView->setPosition(VisibleRect::center());
    _pageView->removeAllPages();

    _pageCount = pageCountFor(items, perPage);

    if (_pageLabel != nullptr)
        _pageLabel->removeFromParent();
    _pageLabel = Label::createWithBMFont("board-title.fnt", LanguageManager::PageFormat(1, _pageCount));
    if (_pageLabel != nullptr) {
        _pageLabel->setPosition(Vec2(visible.width / 2, _pageLabel->getContentSize().height / 2));
        host->addChild(_pageLabel, _shape.controlsZOrder);
    }

    // Each column gets an equal share of the page width, applied as its right margin.
    const float columnSpacing = PageWidth / static_cast<float>(columns);
    for (int page = 0; page < _pageCount; ++page) {
        HBox* row = HBox::create(Size(PageWidth, PageHeight));
        for (int column = 0; column < columns; ++column) {
            VBox* box = VBox::create();
            box->setMargin(Margin(0.0f, 0.0f, columnSpacing, 0.0f));
            // Items run through one column before the next begins. With 3 columns of 2, page 1 and
            // column 2 start at 1 * 6 + 2 * 2 = 10 and hold items 10 and 11; with 11 items in all,
            // the bound on index stops after item 10.
            const int first = page * perPage + column * perColumn;
            for (int index = first; index < first + perColumn && index < items; ++index) {
                if (makeCell)
                    makeCell(index, box);
            }
            row->addChild(box, 0);
        }
        _pageView->insertPage(row, page);
    }
    // The listener captures this grid, as do the button handlers, so the grid must outlive the
    // nodes that can still call them.
    _pageView->setPageEventListener([this](Widget*, PageView::EventType type) {
        if (type == PageView::EventType::Turning)
            onPageViewEvent();
    });
    host->addChild(_pageView, 0);

    createButtons(host);
    showPagingButtons(_pageCount, 1);
}

// Makes a button just when there is none yet, so repeated rebuilds do not stack up copies.
void PagedGrid::createButtons(Node* host)
{
    if (_nextButton == nullptr) {
        _nextButton = createPagingButton("icons/next.png", PagingButtonOffsetX);
        if (_nextButton != nullptr) {
            ButtonPress::attach(_nextButton, PagingButtonScale, [this](Widget*) { turnToNextPage(); });
            host->addChild(_nextButton, _shape.controlsZOrder);
        }
    }
    if (_previousButton == nullptr) {
        _previousButton = createPagingButton("icons/back.png", -PagingButtonOffsetX);
        if (_previousButton != nullptr) {
            ButtonPress::attach(_previousButton, PagingButtonScale, [this](Widget*) { turnToPreviousPage(); });
            host->addChild(_previousButton, _shape.controlsZOrder);
        }
    }
}

void PagedGrid::showPagingButtons(int pages, int page)
{
    if (pages == 0) {
        showNextButton(false);
        showBackButton(false);
        return;
    }
    if (_pageLabel != nullptr)
        _pageLabel->setString(LanguageManager::PageFormat(page, pages));
    // Each button shows only where there is a page to go to: on page 1 of 3 just next, on page 3
    // just back, and on a single page neither.
    showNextButton(page < pages);
    showBackButton(page > 1);
}

void PagedGrid::showNextButton(bool visible)
{
    if (_nextButton != nullptr)
        _nextButton->setVisible(visible);
}

void PagedGrid::showBackButton(bool visible)
{
    if (_previousButton != nullptr)
        _previousButton->setVisible(visible);
}

// Starts the scroll and leaves the label alone, as the turning event updates it. The index is not
// checked here; hiding the button on the last page is what keeps it in range.
void PagedGrid::turnToNextPage()
{
    if (_pageView != nullptr)
        _pageView->scrollToPage(_pageView->getCurrentPageIndex() + 1);
}

void PagedGrid::turnToPreviousPage()
{
    if (_pageView != nullptr)
        _pageView->scrollToPage(_pageView->getCurrentPageIndex() - 1);
}

// The controls are refreshed before the listener runs, so it finds them already matching the new
// page.
void PagedGrid::onPageViewEvent()
{
    const int page = getCurrentPage();
    showPagingButtons(_pageCount, page);
    if (_pageTurned)
        _pageTurned(page, _pageCount);
}
