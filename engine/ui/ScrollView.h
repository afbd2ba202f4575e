#pragma once

#include "engine/ui/Layout.h"

#include <functional>

namespace engine {

class ScrollInnerContainer;

// A layout whose children sit on an inner container, larger than the view's box, that the
// finger drags up and down (or sideways). Children added to the view go to the inner
// container; the view's own background stays put.
//
// Positions: the inner container's bottom-left corner in the view's space. It is never
// smaller than the view; vertically it starts with its top at the view's top. Without
// bounce the content stops at its edges; with bounce it may be dragged past them and springs
// back when let go.
//
// A drag that starts on a child widget reaches the view through the child (touches are passed
// on to ancestors): once the finger has travelled far enough along a direction the view can
// scroll, the view takes the touch over and the child hears a cancellation. A view that
// cannot scroll that way passes the touch on to its own ancestors, so a list nested in a
// list lets the outer one scroll.
class ScrollView : public Layout {
public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class EventType {
        Scrolling,
        ScrolledToTop,
        ScrolledToBottom,
        ScrolledToLeft,
        ScrolledToRight,
        BouncedTop,
        BouncedBottom,
        BouncedLeft,
        BouncedRight,
        ScrollingEnded
    };
    using ScrollEventListener = std::function<void(Widget* sender, EventType type)>;

    // Travel, in points, after which a drag scrolls rather than taps.
    static constexpr float DragThreshold = 6.0f;
    static constexpr float BounceBackDuration = 0.3f;

    ScrollView();
    ~ScrollView() override;
    static ScrollView* create();
    bool init() override;

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }

    Layout* getInnerContainer() const;
    // At least the view's size.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Moves the content as given (no clamping).
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }
    // Kept for callers; no scroll bar is drawn.
    void setScrollBarEnabled(bool enabled) { _scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return _scrollBarEnabled; }

    // Animated moves to an edge or a fraction of the way (0 top or left, 100 bottom or
    // right); a duration of 0 moves at once. Attenuated moves slow down towards the end.
    void scrollToTop(float duration, bool attenuated);
    void scrollToBottom(float duration, bool attenuated);
    void scrollToLeft(float duration, bool attenuated);
    void scrollToRight(float duration, bool attenuated);
    void scrollToPercentVertical(float percent, float duration, bool attenuated);
    void scrollToPercentHorizontal(float percent, float duration, bool attenuated);
    void jumpToTop() { scrollToTop(0.0f, false); }
    void jumpToBottom() { scrollToBottom(0.0f, false); }
    void jumpToLeft() { scrollToLeft(0.0f, false); }
    void jumpToRight() { scrollToRight(0.0f, false); }
    void stopAutoScroll();
    bool isAutoScrolling() const { return _autoScrolling; }
    bool isDragging() const { return _dragging; }

    void setScrollEventListener(ScrollEventListener listener) { _scrollEventListener = std::move(listener); }

    using Layout::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void setContentSize(const Size& size) override;

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void update(float dt) override;
    void onExit() override;

protected:
    bool onWidgetTouchBegan(Touch* touch) override;
    void onWidgetTouchMoved(Touch* touch) override;
    void onWidgetTouchEnded(Touch* touch, bool inside) override;
    void onWidgetTouchCancelled(Touch* touch) override;
    // While the view drags, the finger's moves are its own and go no further up.
    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    // The drag, from the view's own touch or from a descendant's passed on.
    void handleDrag(TouchEventType type, Widget* sender, Touch* touch);
    // Whether the finger's travel from where it began lets the view start dragging.
    virtual bool wantsDrag(const Vec2& travel) const;
    // The content's move for a finger's move while dragging.
    virtual Vec2 dragDelta(const Vec2& fingerDelta) const;
    // After the finger is lifted from a drag: springs back inside the edges by default.
    virtual void onDragEnded();
    // After every move of the inner container.
    virtual void onInnerPositionChanged() {}
    // When an animated move has arrived.
    virtual void onAutoScrollEnded() {}
    // A child of the inner container changed size or margin, or is about to be removed.
    virtual void onInnerChildChanged(Widget* child) { (void)child; }
    virtual void onInnerChildRemoved(Node* child) { (void)child; }

    bool canScrollVertically() const;
    bool canScrollHorizontally() const;
    // The lowest and highest positions that keep the content filling the view.
    Vec2 minPosition() const;
    Vec2 maxPosition() const;
    Vec2 clampPosition(const Vec2& position) const;
    void startAutoScroll(const Vec2& target, float duration, bool attenuated);
    void fireScrollEvent(EventType type);

    ScrollInnerContainer* _inner = nullptr; // internal child
    // Set while the view's own box changes, so subclasses lay out once, afterwards.
    bool _resizingView = false;

private:
    void moveInnerTo(const Vec2& position);
    void resetDrag();
    Vec2 applyDrag(const Vec2& fingerDelta) const;
    void resizeInner(const Size& innerSize, const Size& oldViewSize);

    Direction _direction = Direction::Vertical;
    bool _bounceEnabled = false;
    bool _scrollBarEnabled = true;
    ScrollEventListener _scrollEventListener;

    // The drag in progress.
    bool _dragCandidate = false;
    bool _dragging = false;
    Touch* _dragTouch = nullptr; // compared only; the dispatcher holds it
    Vec2 _dragStart;
    Vec2 _dragLast;

    // The animated move in progress.
    bool _autoScrolling = false;
    Vec2 _autoStart;
    Vec2 _autoTarget;
    float _autoDuration = 0.0f;
    float _autoElapsed = 0.0f;
    bool _autoAttenuated = false;

    // Edges the content touched after the last move, to report arriving at them once.
    bool _atTop = false;
    bool _atBottom = false;
    bool _atLeft = false;
    bool _atRight = false;
};

} // namespace engine
