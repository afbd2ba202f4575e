#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class PhysicsBody;
class Renderer;
class Scene;
class Scheduler;
class Touch;

// Flags passed down while visiting the scene graph for drawing.
namespace VisitFlags {
constexpr std::uint32_t TransformDirty = 1u << 0;
} // namespace VisitFlags

// The base of everything in the scene graph.
//
// Coordinates: points, origin bottom-left, y up; rotation in degrees, clockwise positive.
// The anchor point (a fraction of the content size) is the pivot of scale, rotation and skew.
// Unless the anchor is ignored for positioning, the position names where the anchor sits in
// the parent; when it is ignored, the position names the bottom-left corner of the content
// and the pivot stays at the anchor.
//
// Children are kept in draw order: by local z, then by order of addition. A node out of the
// running scene has its actions, schedules and scene-graph listeners paused; they resume
// when it enters again (explicitly paused nodes included).
class Node : public Ref {
public:
    Node();
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();

    ~Node() override;

    // --- Position, anchor, size --------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;

    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    // --- Scale, rotation, skew ---------------------------------------------------------
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (the uniform scale when both are equal).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

    // --- Visibility, colour, opacity ---------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    // This node and every ancestor are visible.
    bool isVisibleInTree() const;

    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _realOpacity; }
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }

    // --- Identity ----------------------------------------------------------------------
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    // Retained object and plain pointer for the owner's use.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    // --- Tree --------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In draw order.
    const std::vector<Node*>& getChildren() const { return _children; }
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    // Removing a node that is not a child, or has no parent, does nothing. With clean-up
    // the removed subtree's actions, schedules and listeners are stopped.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);

    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void reorderChild(Node* child, int localZOrder);
    std::uint64_t getOrderOfArrival() const { return _orderOfArrival; }

    // --- Lifecycle ---------------------------------------------------------------------
    // Overrides must call the base.
    virtual void onEnter();
    virtual void onExit();
    // Stops the actions, schedules and listeners of this node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // Per-frame update, called once a frame after `scheduleUpdate`.
    virtual void update(float dt);

    // --- Drawing -----------------------------------------------------------------------
    // Visits children with negative z, draws itself, then the others; invisible nodes and
    // their subtrees are skipped.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags);
    // Draws this subtree with the director's renderer as if it had no parent: how a node is
    // painted into a render texture between its begin() and end().
    void visit();
    // Nothing by default; drawing nodes override it.
    virtual void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags);

    // --- Transforms and spaces -----------------------------------------------------------
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // Increases whenever this node's own transform or its parent changes.
    std::uint64_t getLocalTransformVersion() const { return _transformVersion; }
    // Increases whenever this node's world transform may have changed (its own transform or
    // any ancestor's, or a move to another parent).
    std::uint64_t getWorldTransformVersion() const;

    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // The content rectangle mapped into the parent's space (after scale, rotation, skew).
    Rect getBoundingBox() const;

    // --- Actions -----------------------------------------------------------------------
    // A null action does nothing and returns null.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- Schedules ---------------------------------------------------------------------
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Keyed callback every `interval` seconds (0: every frame), given the real time since its
    // last call. Scheduling a key again updates its interval.
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Pauses this node's actions, schedules and scene-graph listeners (not its children's).
    // Resuming a node out of the running scene only clears the flag: its work starts when
    // the node enters.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return _paused; }

    // --- Services ----------------------------------------------------------------------
    // The director's, reached through the node so that game code registers listeners,
    // timers and actions where the node's own lifecycle pauses and stops them.
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }

    // --- Physics -----------------------------------------------------------------------
    virtual void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return _physicsBody; }

    // Counts structural changes anywhere (children, z, visibility, running state),
    // so that the event dispatcher can keep its scene-graph order until something changes.
    static std::uint64_t getGraphRevision();

protected:

    void markTransformDirty();
    // Inserts into `_children` at the draw-order place.
    void insertChild(Node* child);
    void detachChild(std::size_t index, bool cleanup);
    static void bumpGraphRevision();

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    bool _ignoreAnchorPointForPosition = false;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    float _skewX = 0.0f;
    float _skewY = 0.0f;

    bool _visible = true;
    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    bool _cascadeOpacityEnabled = false;
    Color3B _realColor;
    Color3B _displayedColor;
    bool _cascadeColorEnabled = false;

    int _tag = INVALID_TAG;
    std::string _name;
    Ref* _userObject = nullptr;
    void* _userData = nullptr;

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    int _localZOrder = 0;
    std::uint64_t _orderOfArrival = 0;

    bool _running = false;
    bool _paused = true;

    PhysicsBody* _physicsBody = nullptr;

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;

private:
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;
    std::uint64_t _transformVersion = 0;
};

} // namespace engine
