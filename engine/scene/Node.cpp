/*
 * Implements the scene tree: nodes that own their children, place them, draw them and pass
 * lifecycle calls down. The child list is kept sorted in drawing order at every insertion, so
 * visit() simply walks it. Transforms are computed on demand and cached until a property changes,
 * while displayed colour and opacity are pushed down to children at once. Actions, schedules and
 * listeners live in the director's managers, keyed by the node, and run only while it is in the
 * running scene. Calls that may run user code hold references and work on copies of the child
 * list, because that code may change the tree.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Assert.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/physics/PhysicsNodeLink.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Shared by all nodes and never reset here, so a child added later has a higher number than any
// sibling added before it.
std::uint64_t g_arrivalCounter = 0;
// One counter for all nodes makes versions comparable across the tree: the latest change anywhere
// has the highest number, which getWorldTransformVersion() relies on.
std::uint64_t g_transformCounter = 0;
// Moves when a node is added, detached, reordered, shown, hidden, entered or exited, but not when
// a transform changes; those are tracked by g_transformCounter.
std::uint64_t g_graphRevision = 1;

// Equal z orders fall back to arrival, so siblings on the same level draw in the order they were
// added.
bool drawsBefore(const Node* a, const Node* b)
{
    if (a->getLocalZOrder() != b->getLocalZOrder()) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    }
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

std::uint8_t scaledOpacity(std::uint8_t own, std::uint8_t parent)
{
    // Rounds down: 128 under 128 gives 16384 / 255 = 64. A parent of 255 leaves the value
    // unchanged.
    return static_cast<std::uint8_t>(static_cast<unsigned>(own) * parent / 255u);
}

} // namespace

std::uint64_t Node::getGraphRevision() { return g_graphRevision; }

void Node::bumpGraphRevision() { ++g_graphRevision; }

Node::Node()
{
    // The managers are looked up once and kept as plain pointers; the destructor still calls them,
    // so they must outlive the node.
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
    _transformVersion = ++g_transformCounter;
}

Node* Node::create() { return createWithInit<Node>(); }

bool Node::init() { return true; }

Node::~Node()
{
    PhysicsNodeLink::onNodeDestroyed(_physicsBody);
    // Nothing may keep pointing at a node that is gone, even one freed without clean-up.
    _eventDispatcher->removeEventListenersForTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    _actionManager->removeAllActionsFromTarget(this);
    for (Node* child : _children) {
        // A child that someone else still retains outlives this node, so its parent pointer has to
        // be cleared before the release.
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    if (_userObject != nullptr) {
        _userObject->release();
    }
}

// --- Transform-affecting properties ----------------------------------------------------------

void Node::markTransformDirty()
{
    // Descendants are not touched: their transforms to their own parents still hold, and they
    // notice the move through getWorldTransformVersion(), which looks at the ancestors too.
    _transformDirty = true;
    _transformVersion = ++g_transformCounter;
}

void Node::setPosition(const Vec2& position)
{
    // Setting the same value again returns early, so the cached matrix stays valid and the version
    // does not move.
    if (_position == position) {
        return;
    }
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    if (_anchorPoint == anchor) {
        return;
    }
    _anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const
{
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (_ignoreAnchorPointForPosition == ignore) {
        return;
    }
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size)
{
    if (_contentSize == size) {
        return;
    }
    _contentSize = size;
    // The size counts as a transform change because the anchor is a fraction of it: growing from
    // 100 to 200 wide with anchor 0.5 moves the pivot from 50 to 100.
    markTransformDirty();
}

void Node::setScale(float scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX)
{
    if (_scaleX == scaleX) {
        return;
    }
    _scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY)
{
    if (_scaleY == scaleY) {
        return;
    }
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    if (_rotation == degrees) {
        return;
    }
    _rotation = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees)
{
    if (_skewX == degrees) {
        return;
    }
    _skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees)
{
    if (_skewY == degrees) {
        return;
    }
    _skewY = degrees;
    markTransformDirty();
}

// --- Visibility, colour, opacity --------------------------------------------------------------

void Node::setVisible(bool visible)
{
    if (_visible == visible) {
        return;
    }
    _visible = visible;
    bumpGraphRevision();
}

bool Node::isVisibleInTree() const
{
    // Tests the flags up to the root and nothing else; a node outside the running scene can still
    // count as visible.
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (!node->_visible) {
            return false;
        }
    }
    return true;
}

void Node::setOpacity(std::uint8_t opacity)
{
    _realOpacity = opacity;
    // The parent's displayed value counts only when it cascades; otherwise 255 leaves this node's
    // own opacity as it is.
    std::uint8_t parentOpacity = 255;
    if (_parent != nullptr && _parent->isCascadeOpacityEnabled()) {
        parentOpacity = _parent->getDisplayedOpacity();
    }
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    // The node's own opacity is kept apart from the displayed one, so repeated updates start from
    // the original value and rounding losses do not build up over time.
    _displayedOpacity = scaledOpacity(_realOpacity, parentOpacity);
    if (_cascadeOpacityEnabled) {
        for (Node* child : _children) {
            child->updateDisplayedOpacity(_displayedOpacity);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (_cascadeOpacityEnabled == enabled) {
        return;
    }
    _cascadeOpacityEnabled = enabled;
    // On switching off, 255 is passed down so the children return to their own opacity instead of
    // keeping the last scaled one.
    const std::uint8_t passed = enabled ? _displayedOpacity : 255;
    for (Node* child : _children) {
        child->updateDisplayedOpacity(passed);
    }
}

void Node::setColor(const Color3B& color)
{
    _realColor = color;
    Color3B parentColor = Color3B::WHITE;
    if (_parent != nullptr && _parent->isCascadeColorEnabled()) {
        parentColor = _parent->getDisplayedColor();
    }
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    // The products are computed as int, so 200 * 128 does not overflow; divided by 255 it gives
    // 100. White, at 255 in each channel, changes nothing.
    _displayedColor = Color3B(static_cast<std::uint8_t>(_realColor.r * parentColor.r / 255),
                              static_cast<std::uint8_t>(_realColor.g * parentColor.g / 255),
                              static_cast<std::uint8_t>(_realColor.b * parentColor.b / 255));
    if (_cascadeColorEnabled) {
        for (Node* child : _children) {
            child->updateDisplayedColor(_displayedColor);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (_cascadeColorEnabled == enabled) {
        return;
    }
    _cascadeColorEnabled = enabled;
    // Passing white when cascading ends takes the old tint off the children.
    const Color3B passed = enabled ? _displayedColor : Color3B::WHITE;
    for (Node* child : _children) {
        child->updateDisplayedColor(passed);
    }
}

void Node::setUserObject(Ref* object)
{
    // The new object is retained first, so passing the one already held cannot destroy it on the
    // release below.
    if (object != nullptr) {
        object->retain();
    }
    if (_userObject != nullptr) {
        _userObject->release();
    }
    _userObject = object;
}

// --- Tree -------------------------------------------------------------------------------------

void Node::insertChild(Node* child)
{
    // Relies on _children being sorted by drawsBefore already. The pointer is stored without a
    // retain, which is up to the caller: addChild() takes one, and setLocalZOrder() moves an entry
    // that has one.
    auto position = std::upper_bound(_children.begin(), _children.end(), child, drawsBefore);
    _children.insert(position, child);
}

// Without a z order given, the child keeps the one it already has.
void Node::addChild(Node* child) { addChild(child, child != nullptr ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder)
{
    if (child == nullptr) {
        return;
    }
    ENGINE_ASSERT(child->_parent == nullptr, "addChild: the node already has a parent");
    ENGINE_ASSERT(child != this, "addChild: a node cannot be its own child");
    // Repeats the asserted conditions as a plain return, so the tree stays intact even where the
    // assertion lets execution go on.
    if (child->_parent != nullptr || child == this) {
        return;
    }
    // Adding an ancestor would close a loop, and the walks that follow _parent up to the root
    // would not end.
    for (const Node* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        ENGINE_ASSERT(ancestor != child, "addChild: a node cannot be added below itself");
        if (ancestor == child) {
            return;
        }
    }
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    // Has to be set, like the z order, before insertChild() compares the child with its siblings.
    // Being the highest number so far, it puts the child after those with the same z order.
    child->_orderOfArrival = ++g_arrivalCounter;
    // The fresh version is higher than any given out before, so the world version of the child and
    // its descendants changes along with their new ancestors.
    child->markTransformDirty();
    insertChild(child);
    bumpGraphRevision();

    // Displayed values are brought up to date before onEnter(), so code run on entry sees the
    // final ones.
    child->updateDisplayedOpacity(_cascadeOpacityEnabled ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColorEnabled ? _displayedColor : Color3B::WHITE);

    // Under a parent that is not running the child just waits; the parent's own onEnter() will
    // enter it later.
    if (_running) {
        child->onEnter();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (child == nullptr) {
        return;
    }
    // Set before adding, so the child's onEnter() can already see its tag.
    child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child == nullptr) {
        return;
    }
    child->setName(name);
    addChild(child, localZOrder);
}

Node* Node::getChildByTag(int tag) const
{
    // Looks at direct children only and returns the first match in drawing order when several
    // share a tag.
    for (Node* child : _children) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : _children) {
        if (child->_name == name) {
            return child;
        }
    }
    return nullptr;
}

Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    // Null when the topmost ancestor is not a Scene, as in a branch that has not been added to
    // one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::detachChild(std::size_t index, bool cleanup)
{
    Node* child = _children[index];
    // onExit() or cleanup() may remove the child by another route and drop the tree's reference;
    // this one keeps it valid until the end of the function.
    RefPtr<Node> keep(child);
    if (child->_running) {
        // Runs while the child is still attached, so its onExit() can reach its parent and the
        // scene.
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit or cleanup may have changed the children: find the child again.
    auto it = std::find(_children.begin(), _children.end(), child);
    // If the child has already been taken out, its reference went with it, and releasing again
    // would be one too many.
    if (it != _children.end()) {
        _children.erase(it);
        child->_parent = nullptr;
        // Leaving the ancestors changes the world transform, so the version must move even though
        // the local transform is the same.
        child->markTransformDirty();
        bumpGraphRevision();
        child->release();
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child == nullptr || child->_parent != this) {
        return;
    }
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        detachChild(static_cast<std::size_t>(it - _children.begin()), cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Removal runs user code and shrinks _children, so the loop goes over a copy. The references
    // keep pointers in the copy valid, and removeChild() ignores a child that has already left.
    const std::vector<Node*> children = _children;
    std::vector<RefPtr<Node>> keep(children.begin(), children.end());
    for (Node* child : children) {
        removeChild(child, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent != nullptr) {
        // This may release the last reference to the node, so nothing here touches it afterwards,
        // and a caller that goes on using it needs a reference of its own.
        _parent->removeChild(this, cleanup);
    }
}

void Node::setLocalZOrder(int z)
{
    if (_localZOrder == z) {
        return;
    }
    _localZOrder = z;
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        auto it = std::find(siblings.begin(), siblings.end(), this);
        if (it != siblings.end()) {
            // Taken out before it is put back, because insertChild() searches a list that must be
            // in order. The arrival number is unchanged: the first of three siblings at z 0, moved
            // to z 1 and back, is first again.
            siblings.erase(it);
            _parent->insertChild(this);
        }
    }
    bumpGraphRevision();
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (child != nullptr && child->_parent == this) {
        child->setLocalZOrder(localZOrder);
    }
}

// --- Lifecycle --------------------------------------------------------------------------------

void Node::onEnter()
{
    // Set before resume(), which wakes schedules and actions only for a running node. That call
    // also clears a pause made by hand before entry.
    _running = true;
    bumpGraphRevision();
    resume();
    PhysicsNodeLink::onEnter(this, _physicsBody);
    // Entering a child can add or remove siblings, so the walk uses a held copy of the list.
    const std::vector<Node*> children = _children;
    std::vector<RefPtr<Node>> keep(children.begin(), children.end());
    for (Node* child : children) {
        // Skips a child that has left in the meantime or has already entered, which keeps
        // onEnter() from running twice.
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
    }
}

void Node::onExit()
{
    const std::vector<Node*> children = _children;
    std::vector<RefPtr<Node>> keep(children.begin(), children.end());
    // Children exit before this node does, the reverse of onEnter(), so their onExit() still finds
    // the parent running.
    for (Node* child : children) {
        if (child->_parent == this && child->_running) {
            child->onExit();
        }
    }
    // Pausing keeps actions and schedules registered, so the node can be added again and carry on;
    // cleanup() is what removes them.
    pause();
    PhysicsNodeLink::onExit(this, _physicsBody);
    _running = false;
    bumpGraphRevision();
}

// Drops the actions, schedules and listeners of the whole branch, whether or not it is running,
// but leaves the children attached.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    _eventDispatcher->removeEventListenersForTarget(this);
    PhysicsNodeLink::onCleanup(_physicsBody);
    const std::vector<Node*> children = _children;
    std::vector<RefPtr<Node>> keep(children.begin(), children.end());
    for (Node* child : children) {
        child->cleanup();
    }
}

void Node::update(float) {}

// --- Drawing ----------------------------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags)
{
    // Hides the whole branch, since the children are reached only through this call.
    if (!_visible) {
        return;
    }
    // Read before getNodeToParentTransform(), which clears the flag.
    const bool dirty = _transformDirty;
    const std::uint32_t flags = parentFlags | (dirty ? VisitFlags::TransformDirty : 0u);
    const AffineTransform world = parentTransform * getNodeToParentTransform();

    std::size_t i = 0;
    // Children below z 0 draw behind the node and the rest in front: with children at -1, 0 and 2
    // the order is -1, the node itself, 0, 2. One pass is enough because the list is sorted.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(renderer, world, flags);
    }
    draw(renderer, world, flags);
    for (; i < _children.size(); ++i) {
        _children[i]->visit(renderer, world, flags);
    }
}

void Node::visit()
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (renderer != nullptr) {
        // Starts a drawing pass at this node, with its parent space taken as the world; ancestors
        // are not applied.
        visit(renderer, AffineTransform::identity(), VisitFlags::TransformDirty);
    }
}

void Node::draw(Renderer*, const AffineTransform&, std::uint32_t) {}

// --- Transforms -------------------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const
{
    // The matrix is cached although the method is const, and every setter that affects it must
    // call markTransformDirty() or the old one is returned.
    if (!_transformDirty) {
        return _transform;
    }
    const Vec2 anchor = getAnchorPointInPoints();
    // With size 100 by 50, anchor (0.5, 0.5) and position (200, 100), the bottom-left corner lands
    // at (150, 75). When the anchor is ignored, the pivot becomes (250, 125) and that corner lands
    // on the position itself.
    const Vec2 pivotInParent = _ignoreAnchorPointForPosition ? _position + anchor : _position;

    // Scale, then skew, then rotate (clockwise), all about the anchor; then move the anchor
    // to its place in the parent.
    AffineTransform t = AffineTransform::translation(-anchor.x, -anchor.y);
    t = t.then(AffineTransform::scaling(_scaleX, _scaleY));
    if (_skewX != 0.0f || _skewY != 0.0f) {
        const AffineTransform skew(1.0f, std::tan(_skewY * kDegreesToRadians), std::tan(_skewX * kDegreesToRadians),
                                   1.0f, 0.0f, 0.0f);
        t = t.then(skew);
    }
    if (_rotation != 0.0f) {
        t = t.then(AffineTransform::rotationDegrees(_rotation));
    }
    t = t.then(AffineTransform::translation(pivotInParent.x, pivotInParent.y));
    _transform = t;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Applies the nearest parent first and the root last; with scaling or rotation in the chain
    // another order would give a different result.
    for (const Node* p = _parent; p != nullptr; p = p->_parent) {
        t = t.then(p->getNodeToParentTransform());
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

std::uint64_t Node::getWorldTransformVersion() const
{
    std::uint64_t version = 0;
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        // The highest version on the path to the root is enough to spot a change: with the node at
        // 5 and its parent at 7 the result is 7, and moving either one raises it above 7. Callers
        // can compare it with a remembered value instead of comparing matrices.
        version = std::max(version, node->_transformVersion);
    }
    return version;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // Measures from the anchor instead of the bottom-left corner: for a node of 100 by 50 anchored
    // at its centre, the corner reads as (-50, -25).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    // A null touch gives (0, 0), the same as a real touch on the node's origin.
    return touch != nullptr ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const
{
    return touch != nullptr ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

Rect Node::getBoundingBox() const
{
    // Covers the node's own content size only; children that reach beyond it are not included.
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height));
}

// --- Actions ----------------------------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (action == nullptr) {
        return nullptr;
    }
    // Off the running scene the action waits, paused, and starts counting on entry.
    _actionManager->addAction(action, this, _paused || !_running);
    return action;
}

void Node::stopAllActions() { _actionManager->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action)
{
    // The manager is shared by many nodes, so an action that belongs to another node is left
    // alone.
    if (action != nullptr && action->getOriginalTarget() == this) {
        _actionManager->removeAction(action);
    }
}

void Node::stopActionByTag(int tag) { _actionManager->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { _actionManager->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return _actionManager->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return _actionManager->getNumberOfRunningActionsInTarget(this); }

// --- Schedules --------------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority)
{
    // The lambda holds a bare pointer to the node; it cannot outlive it because the destructor
    // unschedules everything registered under this target.
    _scheduler->scheduleUpdate([this](float dt) { update(dt); }, this, priority, _paused || !_running);
}

void Node::unscheduleUpdate() { _scheduler->unscheduleUpdate(this); }

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    // As with actions, a callback scheduled off the running scene starts paused, and resume() in
    // onEnter() sets it going.
    _scheduler->schedule(callback, this, interval, _paused || !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    _scheduler->schedule(callback, this, interval, repeat, delay, _paused || !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    _scheduler->scheduleOnce(callback, this, delay, _paused || !_running, key);
}

void Node::unschedule(const std::string& key) { _scheduler->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { _scheduler->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const { return _scheduler->isScheduled(key, this); }

void Node::pause()
{
    // Remembered so that actions and schedules added later also start paused. Children are not
    // affected; on leaving the scene each one is paused by its own onExit().
    _paused = true;
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
}

void Node::resume()
{
    // Cleared even off the running scene, where it has no effect yet: new work still waits there
    // because _running is false.
    _paused = false;
    // Off the running scene everything stays paused until the node enters.
    if (_running) {
        _scheduler->resumeTarget(this);
        _actionManager->resumeTarget(this);
    }
}

// --- Physics ----------------------------------------------------------------------------------

void Node::setPhysicsBody(PhysicsBody* body) { PhysicsNodeLink::setBody(this, _physicsBody, body); }

} // namespace engine
