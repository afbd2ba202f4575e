/*
 * Keeps a list of running actions for each node and steps them once a frame. _order fixes the
 * sequence of nodes and _byTarget finds a node's entry; both point to the same TargetActions,
 * which the manager owns. A removal happens in two stages: the slot is set to null and the action
 * moves to _graveyard, then finishOperation closes the gaps, drops empty entries and releases what
 * was collected. While _stepping is set the second stage waits, so game code called from a step or
 * a stop can add and remove actions without upsetting the walk.
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Assert.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetActions* ActionManager::find(const Node* target) const
{
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (action == nullptr || target == nullptr) {
        return;
    }
    TargetActions* entry = find(target);
    if (entry == nullptr || entry->removed) {
        if (entry != nullptr) {
            // Marked for removal during this step: give it a fresh life.
            entry->removed = false;
        } else {
            entry = new TargetActions();
            entry->target = target;
            // Balanced in releaseGraveyard, after compact has dropped the entry.
            target->retain();
            _byTarget[target] = entry;
            _order.push_back(entry);
        }
        // Applies only when the node gets its entry here; a node that already has actions keeps
        // its own paused state and the argument is ignored.
        entry->paused = paused;
    }
    ENGINE_ASSERT(std::find(entry->actions.begin(), entry->actions.end(), action) == entry->actions.end(),
                  "the action is already running on this node");
    action->retain();
    // Listed before it starts, so code run by startWithTarget already finds it on the node. The
    // push can move the vector's storage, which is why the walks use indexes.
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

// Empties the slot instead of erasing it, so the indexes of a walk further up the call chain stay
// valid. The manager's reference passes to _graveyard.
void ActionManager::removeAt(TargetActions& entry, std::size_t index)
{
    Action* action = entry.actions[index];
    if (action == nullptr) {
        return;
    }
    // Released only after the current operation: releasing can destroy nodes whose clean-up
    // comes back into the manager.
    entry.actions[index] = nullptr;
    _graveyard.push_back(action);
    _needsCompact = true;
}

void ActionManager::finishOperation()
{
    // Inside a step or a guarded walk nothing is done; the outermost operation cleans up for all.
    if (!_stepping) {
        compact();
        releaseGraveyard();
    }
}

void ActionManager::removeAction(Action* action)
{
    if (action == nullptr) {
        return;
    }
    // This must be the node the action was added to, since only that node's list is searched.
    TargetActions* entry = find(action->getOriginalTarget());
    if (entry == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] == action) {
            action->stop();
            removeAt(*entry, i);
            break;
        }
    }
    finishOperation();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    removeByTag(tag, target, false);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    removeByTag(tag, target, true);
}

void ActionManager::removeByTag(int tag, Node* target, bool every)
{
    TargetActions* entry = find(target);
    // INVALID_TAG is the default of every action, so searching for it would match the untagged
    // ones.
    if (entry == nullptr || tag == Action::INVALID_TAG) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        Action* action = entry->actions[i];
        if (action != nullptr && action->getTag() == tag) {
            action->stop();
            removeAt(*entry, i);
            if (!every) {
                break;
            }
        }
    }
    finishOperation();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    TargetActions* entry = find(target);
    if (entry == nullptr) {
        return;
    }
    // stop() may run game code that stops other actions of this node: guard the walk.
    const bool wasStepping = _stepping;
    _stepping = true;
    removeEvery(*entry);
    // Restores the earlier value rather than false: when called from an action's step, the guard
    // of update() must stay on.
    _stepping = wasStepping;
    finishOperation();
}

void ActionManager::removeAllActions()
{
    const bool wasStepping = _stepping;
    _stepping = true;
    // The size is read again each round, so a node that first gets actions from a stop() is
    // reached too.
    for (std::size_t i = 0; i < _order.size(); ++i) {
        removeEvery(*_order[i]);
    }
    _stepping = wasStepping;
    finishOperation();
}

void ActionManager::removeEvery(TargetActions& entry)
{
    for (std::size_t i = 0; i < entry.actions.size(); ++i) {
        if (Action* action = entry.actions[i]) {
            // Emptied before stop(), so a stop() that comes back into the manager does not find
            // the action and stop it twice. The reference in _graveyard keeps it alive meanwhile.
            removeAt(entry, i);
            action->stop();
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const TargetActions* entry = find(target);
    if (entry == nullptr) {
        return nullptr;
    }
    for (Action* action : entry->actions) {
        if (action != nullptr && action->getTag() == tag) {
            return action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const TargetActions* entry = find(target);
    if (entry == nullptr) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](Action* a) { return a != nullptr; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const
{
    std::size_t count = 0;
    for (const TargetActions* entry : _order) {
        count += getNumberOfRunningActionsInTarget(entry->target);
    }
    return count;
}

void ActionManager::pauseTarget(Node* target)
{
    if (TargetActions* entry = find(target)) {
        // A node without actions has no entry, so pausing it is not remembered; a later addAction
        // goes by its own argument.
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    if (TargetActions* entry = find(target)) {
        entry->paused = false;
    }
}

void ActionManager::update(float dt)
{
    _stepping = true;
    // Both counts are taken up front: if the first of two actions adds a third, slots 0 and 1 run
    // now and slot 2 waits for the next update.
    const std::size_t targetCount = _order.size();
    for (std::size_t i = 0; i < targetCount; ++i) {
        TargetActions* entry = _order[i];
        if (entry->removed || entry->paused) {
            continue;
        }
        const std::size_t actionCount = entry->actions.size();
        for (std::size_t j = 0; j < actionCount; ++j) {
            Action* action = entry->actions[j];
            if (action == nullptr) {
                continue;
            }
            // Even if the step removes this action, _graveyard still holds it, so the pointer can
            // be compared afterwards. The slot is read again through the entry because an added
            // action may have moved the vector's storage.
            action->step(dt);
            // The step may have stopped this action (slot emptied) or paused the target.
            if (entry->actions[j] == action && action->isDone()) {
                action->stop();
                removeAt(*entry, j);
            }
            // A pause made by one action takes effect at once: the node's later actions are not
            // stepped this frame.
            if (entry->removed || entry->paused) {
                break;
            }
        }
    }
    // Must come before finishOperation, which does nothing while the flag is set.
    _stepping = false;
    finishOperation();
}

void ActionManager::compact()
{
    if (_stepping) {
        return;
    }
    for (TargetActions* entry : _order) {
        auto& list = entry->actions;
        // Closes the gaps and keeps the order: A, null, B becomes A, B.
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        if (list.empty()) {
            entry->removed = true;
        }
    }
    // Keeps the remaining nodes in order and leaves the dropped entries intact at the end, where
    // the loop below still needs them; std::remove_if would not promise that.
    auto keep = std::stable_partition(_order.begin(), _order.end(), [](TargetActions* e) { return !e->removed; });
    for (auto it = keep; it != _order.end(); ++it) {
        _byTarget.erase((*it)->target);
        // Only noted here: a release could destroy the node, and its destructor could change
        // _order during this loop.
        _targetGraveyard.push_back((*it)->target);
        delete *it;
    }
    _order.erase(keep, _order.end());
    _needsCompact = false;
}

void ActionManager::releaseGraveyard()
{
    // Releasing may destroy nodes whose destructors come back here: work on local copies.
    while (!_graveyard.empty() || !_targetGraveyard.empty()) {
        std::vector<Action*> actions;
        // The swap leaves the member empty for whatever a destructor adds, and the outer loop
        // repeats until both lists stay empty.
        actions.swap(_graveyard);
        for (Action* action : actions) {
            action->release();
        }
        std::vector<Node*> targets;
        targets.swap(_targetGraveyard);
        for (Node* target : targets) {
            target->release();
        }
    }
}

} // namespace engine
