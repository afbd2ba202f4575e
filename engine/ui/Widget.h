#pragma once

#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "engine/ui/LinearLayoutParams.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Event;
class Touch;
class TouchOneByOneListener;

// The base of every UI widget: a node with a box (its content size, anchor (0.5, 0.5)) that
// can take touches.
//
// Touch rules. A widget takes a touch only while it is touch enabled, enabled, visible with
// every ancestor, and the touch begins inside its box (tested in the widget's own space, so
// scale and rotation count). It then swallows the touch and reports to its listener, with
// itself as the sender: began, moved (also outside the box), and at the end ended when the
// finger is lifted inside the box, cancelled when it is lifted outside or the system cancels
// the touch. The widget is highlighted while the finger is inside. The widget is kept alive
// while its listener runs, so a handler may remove it.
//
// Touches are also passed on to the nearest widget ancestor (unless switched off), which is
// how a scroll or page view notices a drag that starts on one of its items: it may then take
// the touch over, and the item gets cancelled.
class Widget : public Node {
public:
    enum class TouchEventType { Began, Moved, Ended, Cancelled };
    using TouchEventListener = std::function<void(Widget* sender, TouchEventType type)>;

    Widget();
    ~Widget() override;
    static Widget* create();
    bool init() override;

    // --- Touches -----------------------------------------------------------------------
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // A disabled widget takes no touches and shows its disabled look where it has one.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Touches the widget takes are kept from everything behind it (on by default).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // Touches are passed on to the nearest widget ancestor (on by default).
    void setPropagateTouches(bool propagate) { _propagateTouches = propagate; }
    bool isPropagateTouches() const { return _propagateTouches; }

    // One listener; a new one replaces the old, an empty one removes it.
    void setTouchEventListener(TouchEventListener listener) { _touchEventListener = std::move(listener); }
    bool hasTouchEventListener() const { return static_cast<bool>(_touchEventListener); }

    // Whether a point in world space lies in the widget's box (and inside every ancestor
    // layout that clips).
    virtual bool hitTest(const Vec2& worldPoint) const;
    bool isHighlighted() const { return _highlighted; }
    // Whether the widget holds a touch now.
    bool isTouchActive() const { return static_cast<bool>(_activeTouch); }
    // Whether an ancestor took the current touch over (see cancelActiveTouch).
    bool isTouchTakenOver() const { return _activeTouch && _touchTakenOver; }

    // World positions of the current or last touch.
    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // Called with the touches of a descendant widget (the sender) that passes them on.
    // Widgets pass them further up; scroll and page views watch them for drags.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Ends the touch this widget holds as cancelled: the widget's listener hears a
    // cancellation now and nothing more of that touch, which still goes to the ancestors.
    void cancelActiveTouch();

    // --- Box layouts ---------------------------------------------------------------------
    // How a horizontal or vertical box places this widget; the box lays out again.
    void setLinearLayoutParams(const LinearLayoutParams& params);
    const LinearLayoutParams& getLinearLayoutParams() const { return _linearLayoutParams; }
    void setMargin(const Margin& margin);
    const Margin& getMargin() const { return _linearLayoutParams.margin; }
    void setLinearGravity(LinearGravity gravity);

    // The box; a parent box lays out again.
    void setContentSize(const Size& size) override;

    // Image files the widget was asked to show and could not find or decode.
    const std::vector<std::string>& getMissingImages() const { return _missingImages; }

    // Hiding a widget ends the touches it and the widgets under it hold, as cancelled.
    void setVisible(bool visible) override;

    // Removing all children keeps the widget's own parts (images, title).
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void removeChild(Node* child, bool cleanup = true) override;

    void onEnter() override;
    void onExit() override;

    // The nearest ancestor of a node that is a widget, or null.
    static Widget* findWidgetAncestor(const Node* node);

protected:
    // Look changes: highlight, enabled. Subclasses swap their images here.
    virtual void onPressStateChanged() {}
    // What a subclass does with its own touches, before its listener hears of them.
    // `onTouchBegan` may refuse the touch (false) even after the hit test passed.
    virtual bool onWidgetTouchBegan(Touch* touch);
    virtual void onWidgetTouchMoved(Touch* touch);
    // `inside`: the finger was lifted inside the box (ended), else cancelled.
    virtual void onWidgetTouchEnded(Touch* touch, bool inside);
    virtual void onWidgetTouchCancelled(Touch* touch);

    // Calls the listener with this widget as the sender, keeping the widget alive meanwhile.
    void notifyTouchEvent(TouchEventType type);
    // Hands the event to the nearest widget ancestor.
    virtual void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    void setHighlighted(bool highlighted);

    // Records a missing image, names it in the engine's asset errors, and carries on.
    void noteMissingImage(const std::string& fileName);

    // A child that is part of the widget itself (images, titles): kept by
    // removeAllChildren, which removes only what the widget's users added.
    void addInternalChild(Node* child, int localZOrder);
    bool isInternalChild(const Node* child) const;

    // A child widget's box or box-layout parameters changed.
    virtual void onChildLayoutChanged(Widget* child) { (void)child; }

    // Whether a world point falls inside the boxes of every clipping ancestor.
    bool isInsideClippingAncestors(const Vec2& worldPoint) const;
    // Whether touches on descendants must also fall inside this widget's box.
    virtual bool clipsDescendantTouches() const { return false; }

    // The box of a child used for box layouts: its content size times its scale.
    static Size layoutSizeOf(const Node* child);

private:
    bool handleTouchBegan(Touch* touch, Event* event);
    void handleTouchMoved(Touch* touch, Event* event);
    void handleTouchEnded(Touch* touch, Event* event);
    void handleTouchCancelled(Touch* touch, Event* event);
    void registerTouchListener();
    void unregisterTouchListener();
    void finishTouch();
    void endTouchAsHidden();
    static void endTouchesUnder(Node* node);
    void notifyParentLayout();

    bool _touchEnabled = false;
    bool _enabled = true;
    bool _swallowTouches = true;
    bool _propagateTouches = true;
    bool _highlighted = false;
    TouchEventListener _touchEventListener;
    TouchOneByOneListener* _touchListener = nullptr; // retained while touch is enabled

    RefPtr<Touch> _activeTouch;
    bool _touchTakenOver = false;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;

    LinearLayoutParams _linearLayoutParams;
    std::vector<std::string> _missingImages;
    std::vector<Node*> _internalChildren; // not retained: they are children
};

} // namespace engine
