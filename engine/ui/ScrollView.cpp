/*
 * Moves an inner container under a clipped view, by finger or by timed scroll, and tells a
 * listener about it. Children added to the view go into that container. Touches on the view and on
 * widgets inside it meet in handleDrag, which decides when a touch becomes a drag; timed scrolls
 * run from startAutoScroll through update. Both, like resizing, change the position through
 * moveInnerTo, which raises the scroll and edge events. Subclasses hook in through doLayout,
 * onInnerPositionChanged, onDragEnded and onAutoScrollEnded.
 */
#include "engine/ui/ScrollView.h"

#include "engine/events/Touch.h"
#include "engine/ui/ScrollInnerContainer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A position this close to an edge counts as being at it, and content must exceed the view by more
// than this to scroll when bounce is off.
constexpr float kEdgeTolerance = 0.01f;
// Past an edge the content follows the finger at half speed.
constexpr float kOverscrollResistance = 0.5f;

bool hasVertical(ScrollView::Direction d)
{
    return d == ScrollView::Direction::Vertical || d == ScrollView::Direction::Both;
}

bool hasHorizontal(ScrollView::Direction d)
{
    return d == ScrollView::Direction::Horizontal || d == ScrollView::Direction::Both;
}

} // namespace

ScrollView::ScrollView() = default;

ScrollView::~ScrollView()
{
    // The callbacks capture this view, and the container can still lose children after this
    // destructor's body has run.
    if (_inner != nullptr) {
        _inner->setChildChangedCallback(nullptr);
        _inner->setChildRemovedCallback(nullptr);
    }
}

ScrollView* ScrollView::create() { return createWithInit<ScrollView>(); }

// _inner is null until the base class is initialised, which is why addChild and setContentSize
// test for it.
bool ScrollView::init()
{
    if (!Layout::init()) {
        return false;
    }
    _inner = ScrollInnerContainer::create();
    if (_inner == nullptr) {
        return false;
    }
    _inner->setChildChangedCallback([this](Widget* child) { onInnerChildChanged(child); });
    _inner->setChildRemovedCallback([this](Node* child) { onInnerChildRemoved(child); });
    // The view's own addChild would by now hand the container to itself.
    addInternalChild(_inner, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setDirection(Direction direction)
{
    _direction = direction;
    setInnerContainerPosition(clampPosition(getInnerContainerPosition()));
}

// --- Inner container ------------------------------------------------------------------------

Layout* ScrollView::getInnerContainer() const { return _inner; }

const Size& ScrollView::getInnerContainerSize() const { return _inner->getContentSize(); }

const Vec2& ScrollView::getInnerContainerPosition() const { return _inner->getPosition(); }

// Does not clamp; callers that must stay inside the edges clamp first.
void ScrollView::setInnerContainerPosition(const Vec2& position) { moveInnerTo(position); }

void ScrollView::setInnerContainerSize(const Size& size) { resizeInner(size, _contentSize); }

void ScrollView::setContentSize(const Size& size)
{
    const Size oldView = _contentSize;
    // Holds back the doLayout of subclasses until the container has been fitted to the new view;
    // the call at the end then does it once.
    _resizingView = true;
    Layout::setContentSize(size);
    _resizingView = false;
    if (_inner != nullptr) {
        resizeInner(_inner->getContentSize(), oldView);
    }
    doLayout();
}

// The size is raised to at least the view's, and the distance between the two top edges is kept.
// In a view 100 high, content 300 high at y -150 has its top 50 above the view's; grown to 500 it
// moves to -350, where that is still so.
void ScrollView::resizeInner(const Size& innerSize, const Size& oldViewSize)
{
    const Size oldInner = _inner->getContentSize();
    const Vec2 oldPosition = _inner->getPosition();
    const Size newInner(std::max(innerSize.width, _contentSize.width), std::max(innerSize.height, _contentSize.height));
    // Keep the content's top edge where it was relative to the view's top.
    const float topGap = oldViewSize.height - (oldPosition.y + oldInner.height);
    _inner->setContentSize(newInner);
    Vec2 position(oldPosition.x, _contentSize.height - newInner.height - topGap);
    // During a drag the content may be pulled past an edge, and clamping would snap it away from
    // the finger.
    if (!_dragging) {
        position = clampPosition(position);
    }
    moveInnerTo(position);
}

// The position that lines up the top and right edges. Since y grows upwards, content 300 high in a
// view 100 high shows its top at y -200 and its bottom at 0. Content that fits gives 0, so the
// minimum never exceeds the maximum, as std::clamp requires.
Vec2 ScrollView::minPosition() const
{
    const Size& inner = _inner->getContentSize();
    return Vec2(std::min(0.0f, _contentSize.width - inner.width), std::min(0.0f, _contentSize.height - inner.height));
}

Vec2 ScrollView::maxPosition() const { return Vec2(0.0f, 0.0f); }

Vec2 ScrollView::clampPosition(const Vec2& position) const
{
    const Vec2 low = minPosition();
    const Vec2 high = maxPosition();
    return Vec2(std::clamp(position.x, low.x, high.x), std::clamp(position.y, low.y, high.y));
}

// With bounce on, even content that fits can be dragged, and springs back.
bool ScrollView::canScrollVertically() const
{
    return hasVertical(_direction) &&
           (_bounceEnabled || _inner->getContentSize().height > _contentSize.height + kEdgeTolerance);
}

bool ScrollView::canScrollHorizontally() const
{
    return hasHorizontal(_direction) &&
           (_bounceEnabled || _inner->getContentSize().width > _contentSize.width + kEdgeTolerance);
}

void ScrollView::moveInnerTo(const Vec2& position)
{
    const bool moved = position != _inner->getPosition();
    _inner->setPosition(position);
    // Called even without a move, because a resize can change what shows at the same position.
    onInnerPositionChanged();
    if (!moved) {
        return;
    }
    fireScrollEvent(EventType::Scrolling);
    const Vec2 low = minPosition();
    const Vec2 high = maxPosition();
    const bool atTop = hasVertical(_direction) && position.y <= low.y + kEdgeTolerance;
    const bool atBottom = hasVertical(_direction) && position.y >= high.y - kEdgeTolerance;
    const bool atLeft = hasHorizontal(_direction) && position.x >= high.x - kEdgeTolerance;
    const bool atRight = hasHorizontal(_direction) && position.x <= low.x + kEdgeTolerance;
    // Edge events mark arrival only. With the top at -200, moving from -195 to -200 fires this,
    // and pulling on to -210 does not fire it again until the content has left the edge. Content
    // that fits has both edges at 0, so one move can report both.
    if (atTop && !_atTop) {
        fireScrollEvent(EventType::ScrolledToTop);
    }
    if (atBottom && !_atBottom) {
        fireScrollEvent(EventType::ScrolledToBottom);
    }
    if (atLeft && !_atLeft) {
        fireScrollEvent(EventType::ScrolledToLeft);
    }
    if (atRight && !_atRight) {
        fireScrollEvent(EventType::ScrolledToRight);
    }
    _atTop = atTop;
    _atBottom = atBottom;
    _atLeft = atLeft;
    _atRight = atRight;
}

void ScrollView::fireScrollEvent(EventType type)
{
    if (!_scrollEventListener) {
        return;
    }
    // The listener may release the view or set another listener; the reference and the copy keep
    // both alive until it returns.
    RefPtr<Widget> keep(this);
    const ScrollEventListener listener = _scrollEventListener;
    listener(this, type);
}

// --- Children go to the inner container -------------------------------------------------------

void ScrollView::addChild(Node* child, int localZOrder)
{
    if (_inner == nullptr) {
        Layout::addChild(child, localZOrder);
        return;
    }
    _inner->addChild(child, localZOrder);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    if (child != nullptr && _inner != nullptr && child->getParent() == _inner) {
        _inner->removeChild(child, cleanup);
        return;
    }
    // Methods such as minPosition use the container without testing it, so it cannot be taken out
    // this way.
    if (child == _inner) {
        return; // the view's own part
    }
    Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    if (_inner != nullptr) {
        _inner->removeAllChildrenWithCleanup(cleanup);
    }
}

// --- Animated moves -------------------------------------------------------------------------

void ScrollView::scrollToTop(float duration, bool attenuated)
{
    startAutoScroll(Vec2(getInnerContainerPosition().x, minPosition().y), duration, attenuated);
}

void ScrollView::scrollToBottom(float duration, bool attenuated)
{
    startAutoScroll(Vec2(getInnerContainerPosition().x, maxPosition().y), duration, attenuated);
}

void ScrollView::scrollToLeft(float duration, bool attenuated)
{
    startAutoScroll(Vec2(maxPosition().x, getInnerContainerPosition().y), duration, attenuated);
}

void ScrollView::scrollToRight(float duration, bool attenuated)
{
    startAutoScroll(Vec2(minPosition().x, getInnerContainerPosition().y), duration, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float duration, bool attenuated)
{
    const float f = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // 0 is the top and 100 the bottom, hence the inversion: with a lowest y of -200, 25 percent
    // gives -150.
    startAutoScroll(Vec2(getInnerContainerPosition().x, minPosition().y * (1.0f - f)), duration, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float duration, bool attenuated)
{
    const float f = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    // Not inverted, because the left edge is at 0: with a lowest x of -200, 25 percent gives -50.
    startAutoScroll(Vec2(minPosition().x * f, getInnerContainerPosition().y), duration, attenuated);
}

// Starts from wherever the content is and replaces a scroll already running. The target is taken
// as given, without clamping. A duration of zero or less moves at once and calls onAutoScrollEnded
// before returning, with no ScrollingEnded event; it also never reaches the division in update.
void ScrollView::startAutoScroll(const Vec2& target, float duration, bool attenuated)
{
    if (duration <= 0.0f) {
        stopAutoScroll();
        moveInnerTo(target);
        onAutoScrollEnded();
        return;
    }
    _autoScrolling = true;
    _autoStart = getInnerContainerPosition();
    _autoTarget = target;
    _autoDuration = duration;
    _autoElapsed = 0.0f;
    _autoAttenuated = attenuated;
    scheduleUpdate();
}

// Leaves the content where it is and does not call onAutoScrollEnded, so an interrupted scroll is
// not taken for one that arrived.
void ScrollView::stopAutoScroll()
{
    if (_autoScrolling) {
        _autoScrolling = false;
        unscheduleUpdate();
    }
}

void ScrollView::update(float dt)
{
    if (!_autoScrolling) {
        unscheduleUpdate();
        return;
    }
    // The events fired below may drop the last outside reference to the view.
    RefPtr<Widget> keep(this);
    _autoElapsed += dt;
    const float t = std::min(1.0f, _autoElapsed / _autoDuration);
    // Attenuated scrolls start fast and slow down: halfway through the time, 1 - 0.5 * 0.5 * 0.5 =
    // 0.875 of the way is done.
    const float f = _autoAttenuated ? 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t) : t;
    // The last step uses the target itself, so rounding cannot leave the content just short of it.
    const Vec2 position = t >= 1.0f ? _autoTarget : _autoStart + (_autoTarget - _autoStart) * f;
    if (t >= 1.0f) {
        // Stopped before the last move, since stopping afterwards would cancel a scroll that a
        // listener starts during it.
        stopAutoScroll();
    }
    moveInnerTo(position);
    if (t >= 1.0f) {
        onAutoScrollEnded();
        fireScrollEvent(EventType::ScrollingEnded);
    }
}

// --- Dragging -------------------------------------------------------------------------------

bool ScrollView::onWidgetTouchBegan(Touch* touch)
{
    handleDrag(TouchEventType::Began, this, touch);
    return true;
}

void ScrollView::onWidgetTouchMoved(Touch* touch) { handleDrag(TouchEventType::Moved, this, touch); }

void ScrollView::onWidgetTouchEnded(Touch* touch, bool inside)
{
    handleDrag(inside ? TouchEventType::Ended : TouchEventType::Cancelled, this, touch);
}

void ScrollView::onWidgetTouchCancelled(Touch* touch) { handleDrag(TouchEventType::Cancelled, this, touch); }

// Lets a drag begin on a widget inside the view: sender is then that widget, and handleDrag sees
// the touch before the base class does.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    RefPtr<Widget> keep(this);
    handleDrag(type, sender, touch);
    Layout::interceptTouchEvent(type, sender, touch);
}

void ScrollView::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    // Once the view is dragging, moves are no longer passed on; the other touch events still are.
    if (_dragging && type == TouchEventType::Moved) {
        return;
    }
    Layout::propagateTouchEvent(type, sender, touch);
}

// Follows one touch at a time. Began only records it, so a timed scroll keeps running until a move
// is long enough to count as a drag. Ended and Cancelled finish it alike.
void ScrollView::handleDrag(TouchEventType type, Widget* sender, Touch* touch)
{
    if (touch == nullptr) {
        return;
    }
    switch (type) {
    case TouchEventType::Began:
        _dragCandidate = true;
        _dragging = false;
        _dragTouch = touch;
        _dragStart = touch->getLocation();
        _dragLast = _dragStart;
        break;
    case TouchEventType::Moved: {
        if (!_dragCandidate || touch != _dragTouch) {
            return;
        }
        const Vec2 location = touch->getLocation();
        if (!_dragging) {
            // Another view already took this touch.
            if (sender != this && sender->isTouchTakenOver()) {
                // Forgets the touch, so its later moves are ignored even if they travel far
                // enough.
                resetDrag();
                return;
            }
            if (!wantsDrag(location - _dragStart)) {
                return;
            }
            _dragging = true;
            // Otherwise update would go on moving the content against the finger.
            stopAutoScroll();
            if (sender != this) {
                // The widget under the finger gives up the touch, which now belongs to the scroll.
                sender->cancelActiveTouch();
            }
            // The content follows the finger from where it came down.
            _dragLast = _dragStart;
        }
        const Vec2 delta = location - _dragLast;
        _dragLast = location;
        moveInnerTo(applyDrag(delta));
        break;
    }
    case TouchEventType::Ended:
    case TouchEventType::Cancelled: {
        if (touch != _dragTouch) {
            return;
        }
        const bool wasDragging = _dragging;
        // Cleared before onDragEnded, so that code run from there, such as a page view's layout or
        // a resize, no longer sees a drag.
        resetDrag();
        if (wasDragging) {
            onDragEnded();
            // If a spring-back or page turn has started, update sends this event when it arrives.
            if (!_autoScrolling) {
                fireScrollEvent(EventType::ScrollingEnded);
            }
        }
        break;
    }
    }
}

void ScrollView::resetDrag()
{
    _dragCandidate = false;
    _dragging = false;
    _dragTouch = nullptr;
}

// Only travel along an axis that can scroll counts, so a vertical list does not start on a
// sideways swipe. Once started, the drag moves every axis that can scroll.
bool ScrollView::wantsDrag(const Vec2& travel) const
{
    const bool vertical = std::fabs(travel.y) > DragThreshold && canScrollVertically();
    const bool horizontal = std::fabs(travel.x) > DragThreshold && canScrollHorizontally();
    return vertical || horizontal;
}

Vec2 ScrollView::dragDelta(const Vec2& fingerDelta) const
{
    return Vec2(canScrollHorizontally() ? fingerDelta.x : 0.0f, canScrollVertically() ? fingerDelta.y : 0.0f);
}

Vec2 ScrollView::applyDrag(const Vec2& fingerDelta) const
{
    const Vec2 delta = dragDelta(fingerDelta);
    const Vec2 position = getInnerContainerPosition();
    if (!_bounceEnabled) {
        return clampPosition(position + delta);
    }
    const Vec2 low = minPosition();
    const Vec2 high = maxPosition();
    auto axis = [](float p, float d, float lo, float hi) {
        const float next = p + d;
        // Only steps leading further out are slowed. With the upper limit at 0, a step of 20 from
        // -5 would reach 15, so it is halved and ends at 5; a step of -4 from 10 heads back in and
        // goes the full way to 6.
        const bool outward = (next < lo && d < 0.0f) || (next > hi && d > 0.0f);
        return outward ? p + d * kOverscrollResistance : next;
    };
    return Vec2(axis(position.x, delta.x, low.x, high.x), axis(position.y, delta.y, low.y, high.y));
}

void ScrollView::onDragEnded()
{
    const Vec2 position = getInnerContainerPosition();
    const Vec2 inside = clampPosition(position);
    if (inside == position) {
        return;
    }
    // Content pulled below its lowest y shows a gap at the top: at -230 with a limit of -200, the
    // clamped value is the larger one. The bounce events fire as the spring-back begins, not when
    // it ends.
    if (inside.y > position.y) {
        fireScrollEvent(EventType::BouncedTop);
    } else if (inside.y < position.y) {
        fireScrollEvent(EventType::BouncedBottom);
    }
    if (inside.x < position.x) {
        fireScrollEvent(EventType::BouncedLeft);
    } else if (inside.x > position.x) {
        fireScrollEvent(EventType::BouncedRight);
    }
    startAutoScroll(inside, BounceBackDuration, true);
}

void ScrollView::onExit()
{
    // Drops the touch without a spring-back or a ScrollingEnded event, so no touch pointer is kept
    // after the view leaves the scene.
    resetDrag();
    Layout::onExit();
}

} // namespace engine
