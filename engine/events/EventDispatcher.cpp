/*
 * Registers listeners in groups by listener id and calls them in order when an event arrives. A
 * dispatch takes a retained snapshot of its group, sorted by orderedListeners, and asks isActive
 * just before each call, so handlers can add or remove listeners while it runs. Touches go first
 * to the listeners that can claim them one by one, and those not swallowed go on in one batch. A
 * listener tied to a node is also listed in _nodeListeners; addListener and detach keep that index
 * and the groups in step.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/base/Assert.h"
#include "engine/base/RefPtr.h"
#include "engine/events/CustomEventListener.h"
#include "engine/events/EventListener.h"
#include "engine/events/KeyboardListener.h"
#include "engine/events/PhysicsContactListener.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchAllAtOnceListener.h"
#include "engine/events/TouchOneByOneListener.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {

// Holds references for the length of a dispatch.
class RetainedList {
public:
    explicit RetainedList(std::vector<EventListener*> listeners) : _listeners(std::move(listeners))
    {
        for (EventListener* l : _listeners) {
            l->retain();
        }
    }
    ~RetainedList()
    {
        for (EventListener* l : _listeners) {
            l->release();
        }
    }
    // A copy would release each listener twice for one retain.
    RetainedList(const RetainedList&) = delete;
    RetainedList& operator=(const RetainedList&) = delete;

    const std::vector<EventListener*>& get() const { return _listeners; }

private:
    std::vector<EventListener*> _listeners;
};

// Appends the nodes of the set in draw order (children with negative z, the node, the rest).
void collectInDrawOrder(Node* node, const std::unordered_set<const Node*>& wanted, bool visibleOnly,
                        std::vector<Node*>& out)
{
    // A hidden node hides its whole subtree, so the walk stops here.
    if (visibleOnly && !node->isVisible()) {
        return;
    }
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Relies on the children being sorted by z: with -2, -1, 0, 3 the loop stops at index 2, the
    // node itself goes in, and the loop below resumes at 2.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectInDrawOrder(children[i], wanted, visibleOnly, out);
    }
    if (wanted.count(node) != 0) {
        out.push_back(node);
    }
    for (; i < children.size(); ++i) {
        collectInDrawOrder(children[i], wanted, visibleOnly, out);
    }
}

// Keeps a listener's node and every ancestor alive while its callback runs: a handler may take
// down the whole subtree it belongs to (a popup closed from its own button, whose listener sits
// on the button, two or more levels below the popup).
class KeepBranch {
public:
    explicit KeepBranch(Node* node)
    {
        for (Node* n = node; n != nullptr; n = n->getParent()) {
            _nodes.emplace_back(n);
        }
    }

private:
    std::vector<RefPtr<Node>> _nodes;
};

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addListener(EventListener* listener)
{
    // This reference belongs to the registration and is given up at the end of detach.
    listener->retain();
    listener->_registered = true;
    // Grows with each registration, so equal priorities keep the order in which they were added.
    listener->_sequence = ++_sequence;
    Group& group = _groups[listener->getListenerId()];
    if (listener->_node != nullptr) {
        group.sceneGraph.push_back(listener);
        _nodeListeners[listener->_node].push_back(listener);
    } else {
        // Keeps the fixed list sorted, as orderedListeners needs. The new sequence is the highest
        // so far, so adding priority 1 to -1, 1, 2 puts the listener after the existing 1, at
        // index 2.
        auto position = std::upper_bound(group.fixed.begin(), group.fixed.end(), listener,
                                         [](const EventListener* a, const EventListener* b) {
                                             if (a->_fixedPriority != b->_fixedPriority) {
                                                 return a->_fixedPriority < b->_fixedPriority;
                                             }
                                             return a->_sequence < b->_sequence;
                                         });
        group.fixed.insert(position, listener);
    }
    group.dirty = true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (listener == nullptr || node == nullptr) {
        return;
    }
    ENGINE_ASSERT(!listener->_registered, "the listener is already registered");
    if (listener->_registered) {
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (listener == nullptr) {
        return;
    }
    ENGINE_ASSERT(!listener->_registered, "the listener is already registered");
    if (listener->_registered) {
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    addListener(listener);
}

CustomEventListener* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(CustomEvent*)>& callback)
{
    CustomEventListener* listener = CustomEventListener::create(eventName, callback);
    // Priority 1 places it after the scene graph listeners of the same event, which
    // orderedListeners puts before priorities of 0 and up.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Undoes addListener: takes the listener out of its group and its node's list, drops its touch
// claims and releases the registration's reference. A listener that is not registered is left
// alone, so the reference is released once per registration.
void EventDispatcher::detach(EventListener* listener)
{
    if (!listener->_registered) {
        return;
    }
    listener->_registered = false;
    auto groupIt = _groups.find(listener->getListenerId());
    if (groupIt != _groups.end()) {
        Group& group = groupIt->second;
        // The node must still be set here, as it tells which list holds the listener; it is
        // cleared further down.
        auto& list = listener->_node != nullptr ? group.sceneGraph : group.fixed;
        list.erase(std::remove(list.begin(), list.end(), listener), list.end());
        group.dirty = true;
        // The cached order holds plain pointers and must not keep one to a listener that may be
        // destroyed below.
        group.ordered.clear();
    }
    if (listener->_node != nullptr) {
        auto nodeIt = _nodeListeners.find(listener->_node);
        if (nodeIt != _nodeListeners.end()) {
            auto& list = nodeIt->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty()) {
                _nodeListeners.erase(nodeIt);
            }
        }
    }
    if (listener->getType() == EventListener::Type::TouchOneByOne) {
        // With its claims gone, a removed listener gets no cancellation from endClaims.
        static_cast<TouchOneByOneListener*>(listener)->unclaimAll();
    }
    listener->_node = nullptr;
    // Dispatches in progress hold their own reference.
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener != nullptr) {
        detach(listener);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    if (node == nullptr) {
        return;
    }
    auto it = _nodeListeners.find(node);
    if (it != _nodeListeners.end()) {
        // A copy, because detach erases from this list and drops the map entry with the last
        // listener.
        const std::vector<EventListener*> listeners = it->second;
        for (EventListener* listener : listeners) {
            detach(listener);
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    auto it = _groups.find(CustomEventListener::listenerIdFor(eventName));
    if (it == _groups.end()) {
        return;
    }
    std::vector<EventListener*> all = it->second.fixed;
    all.insert(all.end(), it->second.sceneGraph.begin(), it->second.sceneGraph.end());
    for (EventListener* listener : all) {
        detach(listener);
    }
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener*> all;
    for (auto& entry : _groups) {
        all.insert(all.end(), entry.second.fixed.begin(), entry.second.fixed.end());
        all.insert(all.end(), entry.second.sceneGraph.begin(), entry.second.sceneGraph.end());
    }
    for (EventListener* listener : all) {
        detach(listener);
    }
    // The loop above leaves emptied groups in place; this drops them.
    _groups.clear();
    _nodeListeners.clear();
}

// Decides just before a call whether the listener may hear the event, since an earlier handler may
// have removed, disabled, paused or hidden it after the snapshot. Fixed priority listeners need
// only be registered and enabled. Visibility counts for touches alone: a key event still reaches a
// listener on a hidden node that is running and not paused.
bool EventDispatcher::isActive(const EventListener* listener, bool touch)
{
    if (!listener->_registered || !listener->isEnabled()) {
        return false;
    }
    const Node* node = listener->_node;
    if (node == nullptr) {
        return true;
    }
    if (!node->isRunning() || node->isPaused()) {
        return false;
    }
    return !touch || node->isVisibleInTree();
}

// Returns the group's call order, rebuilt only when needed: negative fixed priorities, then scene
// graph listeners from front to back, then fixed priorities from 0 up. With fixed -1, 0, 5 and
// node A drawn before B, the result is -1, B, A, 0, 5. The cache does not record touchOrder, so a
// group must be asked with the same value each time; the dispatch methods pass true for touch ids
// and false for the others.
const std::vector<EventListener*>& EventDispatcher::orderedListeners(Group& group, bool touchOrder)
{
    const std::uint64_t revision = Node::getGraphRevision();
    // Fixed listeners do not depend on the tree, so a group without scene graph listeners stays
    // valid when the graph revision moves on.
    if (!group.dirty && (group.sceneGraph.empty() || group.graphRevision == revision)) {
        return group.ordered;
    }
    group.ordered.clear();
    auto fixedSplit = std::find_if(group.fixed.begin(), group.fixed.end(),
                                   [](const EventListener* l) { return l->_fixedPriority >= 0; });
    group.ordered.insert(group.ordered.end(), group.fixed.begin(), fixedSplit);

    if (!group.sceneGraph.empty()) {
        // Draw order of the listeners' nodes: walk each running tree once.
        std::unordered_set<const Node*> wanted;
        std::vector<Node*> roots;
        for (EventListener* listener : group.sceneGraph) {
            Node* node = listener->_node;
            if (!node->isRunning()) {
                continue;
            }
            wanted.insert(node);
            Node* root = node;
            while (root->getParent() != nullptr) {
                root = root->getParent();
            }
            // Each root is entered once, or its nodes would appear twice in the draw order. Trees
            // are ranked in the order found, so a later root counts as in front of an earlier one.
            if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
                roots.push_back(root);
            }
        }
        std::vector<Node*> drawOrder;
        for (Node* root : roots) {
            collectInDrawOrder(root, wanted, touchOrder, drawOrder);
        }
        std::unordered_map<const Node*, std::size_t> rank;
        for (std::size_t i = 0; i < drawOrder.size(); ++i) {
            rank[drawOrder[i]] = i;
        }
        std::vector<EventListener*> graphListeners;
        for (EventListener* listener : group.sceneGraph) {
            // Nodes without a rank are not running or, for touch order, sit in a hidden branch;
            // their listeners are left out.
            if (rank.count(listener->_node) != 0) {
                graphListeners.push_back(listener);
            }
        }
        // Front-most first; several listeners on one node in order of registration.
        std::stable_sort(graphListeners.begin(), graphListeners.end(),
                         [&rank](const EventListener* a, const EventListener* b) {
                             return rank[a->_node] > rank[b->_node];
                         });
        group.ordered.insert(group.ordered.end(), graphListeners.begin(), graphListeners.end());
    }

    group.ordered.insert(group.ordered.end(), fixedSplit, group.fixed.end());
    group.dirty = false;
    group.graphRevision = revision;
    return group.ordered;
}

// Hands out a copy, so a handler that adds or removes listeners cannot change the list being
// walked; a listener added during a dispatch waits for the next one.
std::vector<EventListener*> EventDispatcher::snapshot(const std::string& listenerId, bool touchOrder)
{
    auto it = _groups.find(listenerId);
    if (it == _groups.end()) {
        return {};
    }
    return orderedListeners(it->second, touchOrder);
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (event == nullptr || !_enabled) {
        return;
    }
    switch (event->getType()) {
    case Event::Type::Touch:
        dispatchTouchEvent(static_cast<TouchEvent*>(event));
        break;
    case Event::Type::Custom: {
        auto* custom = static_cast<CustomEvent*>(event);
        RetainedList listeners(snapshot(CustomEventListener::listenerIdFor(custom->getEventName()), false));
        for (EventListener* listener : listeners.get()) {
            if (!isActive(listener, false)) {
                continue;
            }
            auto* customListener = static_cast<CustomEventListener*>(listener);
            if (customListener->onEvent) {
                KeepBranch keep(listener->_node);
                event->setCurrentTarget(listener->_node);
                customListener->onEvent(custom);
            }
            if (event->isStopped()) {
                break;
            }
        }
        break;
    }
    case Event::Type::Keyboard: {
        auto* key = static_cast<KeyboardEvent*>(event);
        RetainedList listeners(snapshot(KeyboardListener::LISTENER_ID, false));
        for (EventListener* listener : listeners.get()) {
            if (!isActive(listener, false)) {
                continue;
            }
            auto* keyboard = static_cast<KeyboardListener*>(listener);
            const auto& handler = key->isPressed() ? keyboard->onKeyPressed : keyboard->onKeyReleased;
            if (handler) {
                KeepBranch keep(listener->_node);
                event->setCurrentTarget(listener->_node);
                handler(key->getKeyCode(), event);
            }
            if (event->isStopped()) {
                break;
            }
        }
        break;
    }
    }
    // The branch kept for the last handler has been let go, so its node may be gone by now.
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    // Can live on the stack because dispatchEvent makes its calls before it returns; userData need
    // only stay valid until then.
    CustomEvent event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchKeyEvent(KeyCode key, bool pressed)
{
    KeyboardEvent event(key, pressed);
    dispatchEvent(&event);
}

// Combines the answers so that one false decides: true, false, true gives false. With no active
// handler, or while dispatching is disabled, the answer stays true. No Event is involved, so a
// listener cannot stop the others.
bool EventDispatcher::dispatchPhysicsContactBegin(PhysicsContact& contact)
{
    bool collide = true;
    if (!_enabled) {
        return collide;
    }
    RetainedList listeners(snapshot(PhysicsContactListener::LISTENER_ID, false));
    for (EventListener* listener : listeners.get()) {
        if (!isActive(listener, false)) {
            continue;
        }
        auto* contactListener = static_cast<PhysicsContactListener*>(listener);
        if (contactListener->onContactBegin) {
            KeepBranch keep(listener->_node);
            // Every listener runs, whatever the earlier ones answered.
            const bool result = contactListener->onContactBegin(contact);
            collide = collide && result;
        }
    }
    return collide;
}

void EventDispatcher::dispatchPhysicsContactSeparate(PhysicsContact& contact)
{
    if (!_enabled) {
        return;
    }
    RetainedList listeners(snapshot(PhysicsContactListener::LISTENER_ID, false));
    for (EventListener* listener : listeners.get()) {
        if (!isActive(listener, false)) {
            continue;
        }
        auto* contactListener = static_cast<PhysicsContactListener*>(listener);
        if (contactListener->onContactSeparate) {
            KeepBranch keep(listener->_node);
            contactListener->onContactSeparate(contact);
        }
    }
}

// Runs in two passes. Each touch goes to the one-by-one listeners in order until one swallows it
// or stops the event; Began may create a claim, and later codes reach only claimers. Touches not
// swallowed then go together to the all-at-once listeners. If A is swallowed and B is claimed
// without swallowing, the second pass gets B alone. When the touches end or are cancelled,
// endClaims clears the claims still open.
void EventDispatcher::dispatchTouchEvent(TouchEvent* event)
{
    const TouchEvent::Code code = event->getEventCode();
    const bool began = code == TouchEvent::Code::Began;
    const bool finishing = code == TouchEvent::Code::Ended || code == TouchEvent::Code::Cancelled;

    // Both snapshots are taken before any handler runs, so an all-at-once listener registered by a
    // one-by-one handler does not get this same event in the second pass.
    RetainedList oneByOne(snapshot(TouchOneByOneListener::LISTENER_ID, true));
    RetainedList allAtOnce(snapshot(TouchAllAtOnceListener::LISTENER_ID, true));

    std::vector<Touch*> remaining;
    for (Touch* touch : event->getTouches()) {
        RefPtr<Touch> keepTouch(touch);
        bool swallowed = false;
        for (EventListener* base : oneByOne.get()) {
            auto* listener = static_cast<TouchOneByOneListener*>(base);
            if (!isActive(listener, true)) {
                // A hidden, paused or removed claimer hears of the end only as a cancellation
                // (see `endClaims`), but a touch it swallowed stays its own.
                if (finishing && listener->hasClaimed(touch) && listener->isSwallowTouches()) {
                    // The continue below passes over the break at the end of the loop, so a
                    // further active claimer can still get its handler called, while the second
                    // pass does not get the touch.
                    swallowed = true;
                }
                continue;
            }
            KeepBranch keep(listener->_node);
            event->setCurrentTarget(listener->_node);
            if (began) {
                // Without this handler the listener never claims, so it hears nothing of the touch
                // later either.
                if (!listener->onTouchBegan) {
                    continue;
                }
                const bool claimed = listener->onTouchBegan(touch, event);
                // The handler may have removed its own listener; a claim made now would come after
                // detach had cleared them and would stay.
                if (claimed && listener->_registered) {
                    listener->claim(touch);
                }
                // Tests the answer, not the claim, so a listener that removed itself still
                // swallows the touch it accepted.
                if (claimed && listener->isSwallowTouches()) {
                    swallowed = true;
                }
            } else {
                if (!listener->hasClaimed(touch)) {
                    continue;
                }
                const auto& handler = code == TouchEvent::Code::Moved   ? listener->onTouchMoved
                                      : code == TouchEvent::Code::Ended ? listener->onTouchEnded
                                                                        : listener->onTouchCancelled;
                if (handler) {
                    handler(touch, event);
                }
                if (finishing) {
                    listener->unclaim(touch);
                }
                if (listener->isSwallowTouches()) {
                    swallowed = true;
                }
            }
            if (swallowed || event->isStopped()) {
                break;
            }
        }
        if (!swallowed) {
            remaining.push_back(touch);
        }
        if (event->isStopped()) {
            break;
        }
    }

    // A stopped event skips the second pass, but claims must still be closed, because touches
    // after the stopping one were never looked at.
    if (event->isStopped() || remaining.empty()) {
        event->setCurrentTarget(nullptr);
        if (finishing) {
            endClaims(event->getTouches());
        }
        return;
    }
    for (EventListener* base : allAtOnce.get()) {
        auto* listener = static_cast<TouchAllAtOnceListener*>(base);
        if (!isActive(listener, true)) {
            continue;
        }
        const auto& handler = code == TouchEvent::Code::Began   ? listener->onTouchesBegan
                              : code == TouchEvent::Code::Moved ? listener->onTouchesMoved
                              : code == TouchEvent::Code::Ended ? listener->onTouchesEnded
                                                                : listener->onTouchesCancelled;
        if (handler) {
            KeepBranch keep(listener->_node);
            event->setCurrentTarget(listener->_node);
            handler(remaining, event);
        }
        if (event->isStopped()) {
            break;
        }
    }
    event->setCurrentTarget(nullptr);
    if (finishing) {
        endClaims(event->getTouches());
    }
}

// Sends a cancellation to each listener that still holds a claim on these touches, then clears the
// claim. Such claims remain when the claimer was hidden or paused, or when the event was stopped
// or the touch swallowed before its turn. Activity is not checked, so hidden and paused claimers
// are told too.
void EventDispatcher::endClaims(const std::vector<Touch*>& touches)
{
    auto group = _groups.find(TouchOneByOneListener::LISTENER_ID);
    if (group == _groups.end()) {
        return;
    }
    for (Touch* touch : touches) {
        RefPtr<Touch> keepTouch(touch);
        std::vector<EventListener*> claimers;
        for (const auto* list : {&group->second.fixed, &group->second.sceneGraph}) {
            for (EventListener* listener : *list) {
                if (static_cast<TouchOneByOneListener*>(listener)->hasClaimed(touch)) {
                    claimers.push_back(listener);
                }
            }
        }
        RetainedList keep(std::move(claimers));
        for (EventListener* base : keep.get()) {
            auto* listener = static_cast<TouchOneByOneListener*>(base);
            if (!listener->hasClaimed(touch)) {
                continue; // removed by an earlier handler
            }
            if (listener->onTouchCancelled) {
                KeepBranch keepNode(listener->_node);
                // A separate event with this touch alone, so stopping it does not affect the other
                // claimers.
                TouchEvent cancelled(TouchEvent::Code::Cancelled, {touch});
                cancelled.setCurrentTarget(listener->_node);
                listener->onTouchCancelled(touch, &cancelled);
            }
            listener->unclaim(touch);
        }
        // `group` may have been invalidated by a handler adding a new kind of listener.
        group = _groups.find(TouchOneByOneListener::LISTENER_ID);
        // A handler may have called removeAllEventListeners, which drops the groups; detach has
        // then cleared the claims too.
        if (group == _groups.end()) {
            return;
        }
    }
}

// Each listener sits in exactly one of the two lists, so the sum counts none twice; disabled
// listeners count as well.
std::size_t EventDispatcher::getListenerCount() const
{
    std::size_t count = 0;
    for (const auto& entry : _groups) {
        count += entry.second.fixed.size() + entry.second.sceneGraph.size();
    }
    return count;
}

std::size_t EventDispatcher::getListenerCount(const std::string& listenerId) const
{
    auto it = _groups.find(listenerId);
    return it == _groups.end() ? 0 : it->second.fixed.size() + it->second.sceneGraph.size();
}

// Points into the map, so the result holds only until listeners of that node are added or removed;
// a node without listeners gives null.
const std::vector<EventListener*>* EventDispatcher::getListenersForTarget(const Node* node) const
{
    auto it = _nodeListeners.find(node);
    return it == _nodeListeners.end() ? nullptr : &it->second;
}

} // namespace engine
