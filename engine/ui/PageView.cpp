/*
 * Lines pages up in the scroll view's inner container and moves it so that one page fills the
 * view. _currentPage is the page being shown or turned to, and _reportedPage the last one
 * listeners need not be told about; a turn ends with an event when the two differ. Swipes and
 * scrollToPage share one path: an auto scroll starts with _turnPending set, and onAutoScrollEnded
 * settles it. Adding or removing a page shifts both indexes together, so renumbering is not taken
 * for a turn.
 */
#include "engine/ui/PageView.h"

#include "engine/ui/ScrollInnerContainer.h"

#include <algorithm>

namespace engine {

namespace {

// Less overlap than this with the view does not count as showing.
constexpr float kShowingOverlap = 0.5f;

} // namespace

PageView* PageView::create() { return createWithInit<PageView>(); }

bool PageView::init()
{
    if (!ScrollView::init()) {
        return false;
    }
    ScrollView::setDirection(Direction::Horizontal);
    return true;
}

void PageView::setDirection(Direction) { ScrollView::setDirection(Direction::Horizontal); }

// --- Pages ----------------------------------------------------------------------------------

void PageView::addPage(Layout* page) { insertPage(page, getPageCount()); }

void PageView::insertPage(Layout* page, int index)
{
    if (page == nullptr || page->getParent() != nullptr) {
        return;
    }
    // Out-of-range indexes go to the nearest end.
    const int at = std::clamp(index, 0, getPageCount());
    _pages.insert(_pages.begin() + at, page);
    if (_currentPage < 0) {
        _currentPage = 0;
        _reportedPage = 0;
    } else if (at <= _currentPage) {
        ++_currentPage;
        _reportedPage = _currentPage;
    }
    ScrollView::addChild(page, page->getLocalZOrder());
    doLayout();
}

void PageView::removePage(Layout* page)
{
    if (page != nullptr && page->getParent() == _inner) {
        // The entry in _pages is erased by onInnerChildRemoved, which this call triggers.
        removeChild(page, true);
    }
}

void PageView::removePageAtIndex(int index)
{
    if (Layout* page = getPage(index)) {
        removePage(page);
    }
}

void PageView::removeAllPages()
{
    // A copy, since each removal shrinks _pages.
    const std::vector<Layout*> pages = _pages;
    for (Layout* page : pages) {
        removePage(page);
    }
}

Layout* PageView::getPage(int index) const
{
    return index >= 0 && index < getPageCount() ? _pages[static_cast<std::size_t>(index)] : nullptr;
}

void PageView::onInnerChildRemoved(Node* child)
{
    auto it = std::find(_pages.begin(), _pages.end(), child);
    if (it == _pages.end()) {
        return;
    }
    const int index = static_cast<int>(it - _pages.begin());
    _pages.erase(it);
    if (_pages.empty()) {
        _currentPage = -1;
    } else if (index < _currentPage || _currentPage >= getPageCount()) {
        --_currentPage;
    }
    _reportedPage = _currentPage;
    _turnPending = false;
    // Must come before doLayout, which leaves the position alone during an auto scroll.
    stopAutoScroll();
    doLayout();
}

// --- Turning --------------------------------------------------------------------------------

Vec2 PageView::positionOfPage(int index) const { return Vec2(-static_cast<float>(index) * _contentSize.width, 0.0f); }

void PageView::setCurrentPageIndex(int index)
{
    if (index < 0 || index >= getPageCount()) {
        return;
    }
    _currentPage = index;
    _reportedPage = index;
    _turnPending = false;
    // A zero duration moves and finishes within this call; with _turnPending cleared,
    // onAutoScrollEnded then reports nothing.
    startAutoScroll(positionOfPage(index), 0.0f, false);
}

void PageView::scrollToPage(int index, float duration)
{
    if (index < 0 || index >= getPageCount()) {
        return;
    }
    // The index changes when the turn starts, not when it arrives. _reportedPage keeps the old
    // page until then, so a turn that is caught and sent back to it raises no event.
    _currentPage = index;
    // Set before the scroll starts, because a duration of zero or less ends it inside
    // startAutoScroll.
    _turnPending = true;
    startAutoScroll(positionOfPage(index), duration, true);
}

void PageView::onDragEnded()
{
    if (_currentPage < 0) {
        ScrollView::onDragEnded(); // no page to settle on: spring back inside the edges
        return;
    }
    const float width = _contentSize.width;
    // In a view 300 wide, page 1 rests at -300 and the limit is 50: let go at -360 the offset is
    // -60 and page 2 comes in, at -330 page 1 springs back. However long the drag, it turns one
    // page at most.
    const float offset = getInnerContainerPosition().x - positionOfPage(_currentPage).x;
    int target = _currentPage;
    if (offset < -width * SwipeFraction && _currentPage + 1 < getPageCount()) {
        target = _currentPage + 1;
    } else if (offset > width * SwipeFraction && _currentPage > 0) {
        target = _currentPage - 1;
    }
    scrollToPage(target);
}

void PageView::onAutoScrollEnded()
{
    if (!_turnPending) {
        return;
    }
    // Both fields are settled before the listener runs, so a turn it starts is not overwritten
    // afterwards.
    _turnPending = false;
    if (_currentPage != _reportedPage) {
        _reportedPage = _currentPage;
        firePageEvent();
    }
}

void PageView::firePageEvent()
{
    if (!_pageEventListener) {
        return;
    }
    // The listener may drop the last reference to this view or replace itself, so both are held
    // until it returns.
    RefPtr<Widget> keep(this);
    const PageEventListener listener = _pageEventListener;
    listener(this, EventType::Turning);
}

// --- Arrangement and what shows -------------------------------------------------------------------

void PageView::doLayout()
{
    if (_inner == nullptr || _arranging || _resizingView) {
        return;
    }
    _arranging = true;
    const Size page = _contentSize;
    setInnerContainerSize(Size(page.width * static_cast<float>(_pages.size()), page.height));
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        Layout* p = _pages[i];
        p->setContentSize(page);
        placeChild(p, Vec2(page.width * static_cast<float>(i), 0.0f));
    }
    // Resizing may have clamped the position to the old content. With page 2 of three on show,
    // widening the view from 300 to 400 leaves it at -500, and this puts it at -800. A drag or
    // turn in progress keeps its own position.
    if (!isDragging() && !isAutoScrolling()) {
        setInnerContainerPosition(positionOfPage(std::max(0, _currentPage)));
    }
    onInnerPositionChanged();
    _arranging = false;
}

void PageView::onInnerPositionChanged()
{
    const float width = _contentSize.width;
    const float x = getInnerContainerPosition().x;
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        // Used as it stands when the view has no width, where no overlap could be measured.
        bool showing = static_cast<int>(i) == _currentPage;
        if (width > 0.0f) {
            const float left = x + width * static_cast<float>(i);
            // With width 300 and x at -360, page 0 overlaps by -60 and is hidden, page 1 by 240
            // and page 2 by 60, so those two show.
            const float overlap = std::min(left + width, width) - std::max(left, 0.0f);
            showing = overlap > kShowingOverlap;
        }
        _pages[i]->setVisible(showing);
    }
}

} // namespace engine
