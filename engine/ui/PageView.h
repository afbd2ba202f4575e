#pragma once

#include "engine/ui/ScrollView.h"

#include <functional>
#include <vector>

namespace engine {

// A horizontal scroll view of pages, each as large as the view, side by side. Only the
// current page is shown (and, while a swipe or a turn moves them, the page coming in), so
// pages off the view neither draw nor take touches.
//
// A horizontal drag of more than a sixth of the view's width, let go, turns to the
// neighbouring page in that direction; a shorter one springs back. Turns take TurnDuration.
// The page-turning event follows every turn that arrives at another page, by swipe or by
// scrollToPage. Turning to a page that does not exist does nothing.
class PageView : public ScrollView {
public:
    enum class EventType { Turning };
    using PageEventListener = std::function<void(Widget* sender, EventType type)>;

    static constexpr float TurnDuration = 0.3f;
    static constexpr float SwipeFraction = 1.0f / 6.0f;

    static PageView* create();
    bool init() override;

    // Null pages and pages that already have a parent are ignored. A page takes the view's
    // size. The page on show stays on show; the first page added becomes current.
    void addPage(Layout* page);
    void insertPage(Layout* page, int index);
    void removePage(Layout* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    const std::vector<Layout*>& getPages() const { return _pages; }
    Layout* getPage(int index) const;
    int getPageCount() const { return static_cast<int>(_pages.size()); }

    // -1 without pages.
    int getCurrentPageIndex() const { return _currentPage; }
    // At once, without the turning event.
    void setCurrentPageIndex(int index);
    // Animated, with the turning event when it arrives at another page.
    void scrollToPage(int index) { scrollToPage(index, TurnDuration); }
    void scrollToPage(int index, float duration);

    void setPageEventListener(PageEventListener listener) { _pageEventListener = std::move(listener); }

    // Pages only scroll sideways.
    void setDirection(Direction direction) override;
    void doLayout() override;

protected:
    void onDragEnded() override;
    void onInnerPositionChanged() override;
    void onAutoScrollEnded() override;
    void onInnerChildRemoved(Node* child) override;

private:
    Vec2 positionOfPage(int index) const;
    void firePageEvent();

    std::vector<Layout*> _pages; // children of the inner container, in page order
    int _currentPage = -1;
    int _reportedPage = -1;
    bool _turnPending = false;
    bool _arranging = false;
    PageEventListener _pageEventListener;
};

} // namespace engine
