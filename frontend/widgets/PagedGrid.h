#pragma once

#include <functional>

namespace engine {
class Button;
class Label;
class Node;
class PageView;
class VBox;
} // namespace engine

// The paged chooser every menu gallery shares (cars, levels, stages, achievements): a page
// view of 400 by 230 at the visible centre, each page a row of columns filled top to bottom
// before the next column, a "Page %d of %d" label at the bottom of the screen and next and
// previous buttons beside the pages, each shown only when there is a page in its direction.
//
// The grid is a value member of the screen that shows it: it adds its nodes to that screen
// (the host), which owns them. `rebuild` replaces the pages and the label and keeps the two
// buttons, which are made once.
class PagedGrid {
public:
    static constexpr float PageWidth = 400.0f;
    static constexpr float PageHeight = 230.0f;
    static constexpr int ControlsZOrder = 100;

    struct Shape {
        int columns = 2;        // columns a page
        int itemsPerColumn = 1; // items a column
        bool solidBackground = false;
        int controlsZOrder = ControlsZOrder; // the label and the two buttons
    };
    // Fills column `column` with the cell or cells of item `index`.
    using CellMaker = std::function<void(int index, engine::VBox* column)>;
    // Told after every turn (by button or swipe) with the page now shown, from 1.
    using PageTurned = std::function<void(int page, int pages)>;

    PagedGrid() = default;
    PagedGrid(const PagedGrid&) = delete;
    PagedGrid& operator=(const PagedGrid&) = delete;

    void setShape(const Shape& shape) { _shape = shape; }
    const Shape& getShape() const { return _shape; }
    void setPageTurnedCallback(PageTurned callback) { _pageTurned = std::move(callback); }

    // ceil(items / items a page), or 1 when there are none.
    static int pageCountFor(int items, int itemsPerPage);

    // Removes the old page view and label from `host` and builds new ones for `items` items,
    // showing page 1; the buttons are created on the first call.
    void rebuild(engine::Node* host, int items, const CellMaker& makeCell);

    // The label and the buttons for `page` of `pages`: next when page < pages, previous when
    // page > 1, neither when pages is 0 (the label is then left as it is).
    void showPagingButtons(int pages, int page);
    void showNextButton(bool visible);
    void showBackButton(bool visible);

    // Turns (animated) to the neighbouring page; nothing past either end.
    void turnToNextPage();
    void turnToPreviousPage();

    int getPageCount() const { return _pageCount; }
    // From 1; 0 before the first rebuild.
    int getCurrentPage() const;
    engine::PageView* getPageView() const { return _pageView; }
    engine::Label* getPageLabel() const { return _pageLabel; }
    engine::Button* getNextButton() const { return _nextButton; }
    engine::Button* getPreviousButton() const { return _previousButton; }

private:
    void createButtons(engine::Node* host);
    void onPageViewEvent();

    Shape _shape;
    PageTurned _pageTurned;
    int _pageCount = 0;
    // Children of the host.
    engine::PageView* _pageView = nullptr;
    engine::Label* _pageLabel = nullptr;
    engine::Button* _nextButton = nullptr;
    engine::Button* _previousButton = nullptr;
};
