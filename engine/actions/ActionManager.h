#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node once a frame. A target and its actions are retained while
// they run, so a `Call` may remove its own node or stop its own action. Actions added during a
// step begin on the next step.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct TargetActions {
        Node* target = nullptr;
        std::vector<Action*> actions; // null slots: removed while stepping
        bool paused = false;
        bool removed = false;
    };

    TargetActions* find(const Node* target) const;
    void removeAt(TargetActions& entry, std::size_t index);
    // Stops the first action with the tag, or every one when `every` is set.
    void removeByTag(int tag, Node* target, bool every);
    // Stops every action of the entry; the caller guards the walk (see removeAllActions).
    void removeEvery(TargetActions& entry);
    void finishOperation();
    void compact();
    void releaseGraveyard();

    std::unordered_map<const Node*, TargetActions*> _byTarget;
    std::vector<TargetActions*> _order;   // targets in the order their first action came
    std::vector<Action*> _graveyard;      // stopped while stepping, released afterwards
    std::vector<Node*> _targetGraveyard;  // targets released afterwards
    bool _stepping = false;
    bool _needsCompact = false;
};

} // namespace engine
