#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

// Advances the running actions once a frame: targets in the order they first got an action, each
// target's actions in the order they were added, so that of two overlapping actions the later one has
// the last word. An action that finishes is stopped and removed in the frame it finishes. Actions
// added during the pass are first stepped in the next frame. The manager retains each target and
// action it holds, and keeps both alive through a step, so a step may stop actions or remove its node.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    size_t numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(double dt);

private:
    struct Entry {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;  // null slots are removed actions, dropped by compact()
        bool paused = false;
        bool removed = false;
    };

    Entry* find(Node* target) const;
    void removeAt(Entry* entry, size_t index);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<Node*, Entry*> index;
    bool updating = false;
    bool needsCompact = false;
};

}  // namespace engine
