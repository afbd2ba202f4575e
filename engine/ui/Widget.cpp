/*
 * Gives scene nodes touch handling, layout notices and internal children. A widget follows one
 * touch at a time: the listener's callbacks go to the handleTouch methods, which update the state,
 * call the onWidgetTouch hook, tell the touch event listener and then pass the event to the
 * nearest widget ancestor. An ancestor may take a touch over, after which the widget only forwards
 * it. Since handlers can free the widget or change the tree, the methods hold references while
 * they call out. Changes of size, margin or gravity are reported to the direct parent.
 */
#include "engine/ui/Widget.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/scene/AssetErrors.h"

#include <algorithm>
#include <cmath>

namespace engine {

Widget::Widget() { _anchorPoint = Vec2(0.5f, 0.5f); }

Widget::~Widget()
{
    // The listener's callbacks capture this widget, so it must leave the dispatcher before the
    // widget is gone; the release matches the retain in registerTouchListener.
    if (_touchListener != nullptr) {
        _eventDispatcher->removeEventListener(_touchListener);
        _touchListener->release();
        _touchListener = nullptr;
    }
}

Widget* Widget::create() { return createWithInit<Widget>(); }

bool Widget::init()
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A widget's pictures and title fade and tint with it.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

// --- Touch state --------------------------------------------------------------------------

void Widget::setTouchEnabled(bool enabled)
{
    if (_touchEnabled == enabled) {
        return;
    }
    _touchEnabled = enabled;
    if (enabled) {
        registerTouchListener();
    } else {
        unregisterTouchListener();
    }
}

void Widget::registerTouchListener()
{
    // The listener is made once and retained, so it outlives its removal from the dispatcher and
    // can be registered again when touches are turned back on or the widget re-enters a scene.
    if (_touchListener == nullptr) {
        _touchListener = TouchOneByOneListener::create();
        if (_touchListener == nullptr) {
            return;
        }
        _touchListener->retain();
        _touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return handleTouchBegan(touch, event); };
        _touchListener->onTouchMoved = [this](Touch* touch, Event* event) { handleTouchMoved(touch, event); };
        _touchListener->onTouchEnded = [this](Touch* touch, Event* event) { handleTouchEnded(touch, event); };
        _touchListener->onTouchCancelled = [this](Touch* touch, Event* event) {
            handleTouchCancelled(touch, event);
        };
    }
    _touchListener->setSwallowTouches(_swallowTouches);
    // Both setTouchEnabled and onEnter lead here, so the check prevents a second registration.
    if (!_touchListener->isRegistered()) {
        _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
    }
}

void Widget::unregisterTouchListener()
{
    if (_touchListener != nullptr) {
        _eventDispatcher->removeEventListener(_touchListener);
    }
    finishTouch();
    setHighlighted(false);
}

void Widget::setEnabled(bool enabled)
{
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (!enabled) {
        // The flag is cleared directly rather than through setHighlighted, so onPressStateChanged
        // runs once for the whole change.
        _highlighted = false;
    }
    onPressStateChanged();
}

void Widget::setSwallowTouches(bool swallow)
{
    _swallowTouches = swallow;
    if (_touchListener != nullptr) {
        _touchListener->setSwallowTouches(swallow);
    }
}

void Widget::setHighlighted(bool highlighted)
{
    if (_highlighted == highlighted) {
        return;
    }
    _highlighted = highlighted;
    onPressStateChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const
{
    const Vec2 local = convertToNodeSpace(worldPoint);
    if (!Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height).containsPoint(local)) {
        return false;
    }
    return isInsideClippingAncestors(worldPoint);
}

// Checks every clipping ancestor up to the root, each in its own space, so their scale and
// rotation count. A button scrolled outside a clipping panel takes no touch even though its own
// box contains the point.
bool Widget::isInsideClippingAncestors(const Vec2& worldPoint) const
{
    for (const Widget* ancestor = findWidgetAncestor(this); ancestor != nullptr;
         ancestor = findWidgetAncestor(ancestor)) {
        if (ancestor->clipsDescendantTouches()) {
            const Vec2 p = ancestor->convertToNodeSpace(worldPoint);
            const Size& box = ancestor->getContentSize();
            if (!Rect(0.0f, 0.0f, box.width, box.height).containsPoint(p)) {
                return false;
            }
        }
    }
    return true;
}

// Starts at the node's parent, never the node itself, and steps over plain nodes between widgets.
// Returns null for a null node or when no ancestor is a widget.
Widget* Widget::findWidgetAncestor(const Node* node)
{
    for (Node* parent = node != nullptr ? node->getParent() : nullptr; parent != nullptr;
         parent = parent->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(parent)) {
            return widget;
        }
    }
    return nullptr;
}

// --- Touch handling -------------------------------------------------------------------------

bool Widget::handleTouchBegan(Touch* touch, Event*)
{
    if (!_touchEnabled || !_enabled) {
        return false;
    }
    if (_activeTouch) {
        // One finger at a time; a touch the dispatcher dropped silently (the widget was
        // paused meanwhile) no longer counts.
        if (_touchListener != nullptr && _touchListener->hasClaimed(_activeTouch.get())) {
            return false;
        }
        finishTouch();
    }
    const Vec2 location = touch->getLocation();
    if (!hitTest(location)) {
        return false;
    }
    // Handlers called below may drop the last other reference to this widget; the same guard
    // appears in the other touch methods.
    RefPtr<Widget> keep(this);
    // The touch is recorded before the hook runs, so the hook can already cancel it or read its
    // positions; a hook that returns false undoes this and the touch is not claimed.
    _activeTouch = touch;
    _touchTakenOver = false;
    _touchBeganPosition = location;
    _touchMovePosition = location;
    if (!onWidgetTouchBegan(touch)) {
        finishTouch();
        return false;
    }
    setHighlighted(true);
    notifyTouchEvent(TouchEventType::Began);
    propagateTouchEvent(TouchEventType::Began, this, touch);
    return true;
}

void Widget::handleTouchMoved(Touch* touch, Event*)
{
    if (touch != _activeTouch.get()) {
        return;
    }
    RefPtr<Widget> keep(this);
    _touchMovePosition = touch->getLocation();
    // After a takeover the widget no longer reacts itself, but its moves must still go up, because
    // the ancestor that took the touch hears of it only through here.
    if (!_touchTakenOver) {
        setHighlighted(_enabled && hitTest(_touchMovePosition));
        onWidgetTouchMoved(touch);
        notifyTouchEvent(TouchEventType::Moved);
    }
    propagateTouchEvent(TouchEventType::Moved, this, touch);
}

void Widget::handleTouchEnded(Touch* touch, Event*)
{
    if (touch != _activeTouch.get()) {
        return;
    }
    RefPtr<Widget> keep(this);
    // finishTouch drops the widget's own reference to the touch, which is still needed for the
    // calls after it.
    RefPtr<Touch> keepTouch(touch);
    _touchEndPosition = touch->getLocation();
    // Ancestors get Ended wherever the finger is lifted, since the touch is now theirs and this
    // widget's box no longer matters.
    if (_touchTakenOver) {
        finishTouch();
        propagateTouchEvent(TouchEventType::Ended, this, touch);
        return;
    }
    // Lifting outside the box, or after the widget was disabled during the touch, is reported as
    // Cancelled, so only a lift inside counts as a tap.
    const bool inside = _enabled && hitTest(_touchEndPosition);
    finishTouch();
    setHighlighted(false);
    onWidgetTouchEnded(touch, inside);
    const TouchEventType type = inside ? TouchEventType::Ended : TouchEventType::Cancelled;
    notifyTouchEvent(type);
    propagateTouchEvent(type, this, touch);
}

void Widget::handleTouchCancelled(Touch* touch, Event*)
{
    if (touch != _activeTouch.get()) {
        return;
    }
    RefPtr<Widget> keep(this);
    RefPtr<Touch> keepTouch(touch);
    _touchEndPosition = touch->getLocation();
    // Read before finishTouch, which resets the flag. A widget that lost its touch has already had
    // its cancellation and must not get a second one.
    const bool takenOver = _touchTakenOver;
    finishTouch();
    if (!takenOver) {
        setHighlighted(false);
        onWidgetTouchCancelled(touch);
        notifyTouchEvent(TouchEventType::Cancelled);
    }
    propagateTouchEvent(TouchEventType::Cancelled, this, touch);
}

// Called to take the touch away from this widget. The active touch is kept, only marked as taken
// over, so later moves and the end still reach the ancestors; a repeated call does nothing.
void Widget::cancelActiveTouch()
{
    if (!_activeTouch || _touchTakenOver) {
        return;
    }
    RefPtr<Widget> keep(this);
    _touchTakenOver = true;
    setHighlighted(false);
    onWidgetTouchCancelled(_activeTouch.get());
    notifyTouchEvent(TouchEventType::Cancelled);
}

void Widget::setVisible(bool visible)
{
    // Visibility is read before Node changes it, so hiding a widget that is already hidden ends
    // nothing.
    const bool hiding = !visible && isVisible();
    Node::setVisible(visible);
    if (!hiding) {
        return;
    }
    // The dispatcher sends nothing more to a hidden widget or to the widgets under it: end
    // their touches here, for them and for the ancestors watching them (a page view that
    // hides the page a swipe began on would otherwise wait for that swipe for ever).
    RefPtr<Widget> keep(this);
    endTouchesUnder(this);
}

// Walks the whole subtree, parents before children, going through plain nodes as well because
// widgets may sit below them.
void Widget::endTouchesUnder(Node* node)
{
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        widget->endTouchAsHidden();
    }
    // A copy: a handler may add or remove nodes.
    const std::vector<RefPtr<Node>> children(node->getChildren().begin(), node->getChildren().end());
    for (const RefPtr<Node>& child : children) {
        endTouchesUnder(child.get());
    }
}

void Widget::endTouchAsHidden()
{
    if (!_activeTouch) {
        return;
    }
    RefPtr<Widget> keep(this);
    RefPtr<Touch> touch = _activeTouch;
    const bool takenOver = _touchTakenOver;
    // The state is cleared before any handler runs, so a handler that hides the widget again finds
    // no active touch and cannot cause a second cancellation.
    finishTouch();
    if (!takenOver) {
        setHighlighted(false);
        onWidgetTouchCancelled(touch.get());
        notifyTouchEvent(TouchEventType::Cancelled);
    }
    propagateTouchEvent(TouchEventType::Cancelled, this, touch.get());
}

void Widget::finishTouch()
{
    _activeTouch.reset();
    _touchTakenOver = false;
}

bool Widget::onWidgetTouchBegan(Touch*) { return true; }

void Widget::onWidgetTouchMoved(Touch*) {}

void Widget::onWidgetTouchEnded(Touch*, bool) {}

void Widget::onWidgetTouchCancelled(Touch*) {}

void Widget::notifyTouchEvent(TouchEventType type)
{
    if (!_touchEventListener) {
        return;
    }
    RefPtr<Widget> keep(this);
    // A copy: the handler may replace the listener (or free the widget's last other owner).
    const TouchEventListener listener = _touchEventListener;
    listener(this, type);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    // The setting applies at each step up: a widget with it off also stops touches that come from
    // its descendants, not just its own.
    if (!_propagateTouches) {
        return;
    }
    Widget* ancestor = findWidgetAncestor(this);
    if (ancestor != nullptr) {
        RefPtr<Widget> keep(ancestor);
        ancestor->interceptTouchEvent(type, sender, touch);
    }
}

// By default an event just travels on to the next widget ancestor, with the sender still the
// widget that was touched. Containers override this to watch or take over drags.
void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    propagateTouchEvent(type, sender, touch);
}

// --- Lifecycle ------------------------------------------------------------------------------

void Widget::onEnter()
{
    Node::onEnter();
    // Removal with clean-up drops the listener; a widget added again takes touches again.
    if (_touchEnabled) {
        registerTouchListener();
    }
}

void Widget::onExit()
{
    finishTouch();
    _highlighted = false;
    // Called directly because the flag was set without setHighlighted; it runs even if the
    // highlight was already off.
    onPressStateChanged();
    Node::onExit();
}

// --- Box layouts ----------------------------------------------------------------------------

void Widget::setLinearLayoutParams(const LinearLayoutParams& params)
{
    _linearLayoutParams = params;
    notifyParentLayout();
}

void Widget::setMargin(const Margin& margin)
{
    _linearLayoutParams.margin = margin;
    notifyParentLayout();
}

void Widget::setLinearGravity(LinearGravity gravity)
{
    _linearLayoutParams.gravity = gravity;
    notifyParentLayout();
}

void Widget::setContentSize(const Size& size)
{
    // Compared before Node stores the new size, as afterwards the two would be equal. Parents are
    // told only of real changes, so setting the same size again during a layout does not start
    // another.
    const bool changed = size != _contentSize;
    Node::setContentSize(size);
    if (changed) {
        notifyParentLayout();
    }
}

void Widget::notifyParentLayout()
{
    // Only the direct parent is told; unlike touches, layout notices do not skip over plain nodes.
    if (auto* parent = dynamic_cast<Widget*>(getParent())) {
        parent->onChildLayoutChanged(this);
    }
}

Size Widget::layoutSizeOf(const Node* child)
{
    const Size& size = child->getContentSize();
    // The absolute scale keeps a mirrored child's size positive: 40 by 20 at scale -2 and 0.5
    // takes 80 by 10. Rotation is not counted.
    return Size(size.width * std::fabs(child->getScaleX()), size.height * std::fabs(child->getScaleY()));
}

// --- Images and internal children -------------------------------------------------------------

void Widget::noteMissingImage(const std::string& fileName)
{
    // A name is listed once however often it fails, but each failure is still reported.
    if (std::find(_missingImages.begin(), _missingImages.end(), fileName) == _missingImages.end()) {
        _missingImages.push_back(fileName);
    }
    std::string message = "ui: image \"" + fileName + "\" not found or not decodable";
    if (!_name.empty()) {
        message += " (widget \"" + _name + "\")";
    }
    message += "; the widget carries on without it";
    AssetErrors::getInstance()->report(message);
}

void Widget::addInternalChild(Node* child, int localZOrder)
{
    if (child == nullptr) {
        return;
    }
    // Calls Node's version by name, so a subclass that redirects addChild, as a scroll view does
    // to its inner container, still gets its own parts directly.
    Node::addChild(child, localZOrder);
    _internalChildren.push_back(child);
}

bool Widget::isInternalChild(const Node* child) const
{
    return std::find(_internalChildren.begin(), _internalChildren.end(), child) != _internalChildren.end();
}

void Widget::removeChild(Node* child, bool cleanup)
{
    // The entry is erased before the child goes, since removal may free it and the list holds bare
    // pointers.
    auto it = std::find(_internalChildren.begin(), _internalChildren.end(), child);
    if (it != _internalChildren.end()) {
        _internalChildren.erase(it);
    }
    Node::removeChild(child, cleanup);
}

void Widget::removeAllChildrenWithCleanup(bool cleanup)
{
    // Removal changes the child list, so the loop runs over a copy, with references that keep each
    // child alive. The parent check skips a child that an earlier removal's side effects already
    // took away, and internal children stay.
    const std::vector<Node*> children = _children;
    std::vector<RefPtr<Node>> keep(children.begin(), children.end());
    for (Node* child : children) {
        if (!isInternalChild(child) && child->getParent() == this) {
            removeChild(child, cleanup);
        }
    }
}

} // namespace engine
