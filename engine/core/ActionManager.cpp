/*
 * Keeps one entry per target, owned by a list that sets the stepping order and found through a map
 * keyed by node. Removal never shifts anything while a pass is running: it empties slots or marks
 * entries as removed, and compaction drops them once the pass is over. Outside a pass the
 * compaction follows each removal at once.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Entry* ActionManager::find(Node* target) const {
    auto it = index.find(target);
    return it == index.end() ? nullptr : it->second;
}

// The paused argument counts only when the target has no entry yet; otherwise the existing entry
// keeps its own state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        auto created = std::make_unique<Entry>();
        created->target = target;
        created->paused = paused;
        entry = created.get();
        // The raw pointer stays good when the list grows, because the list moves its owning
        // pointers and not the entries themselves.
        index[target] = entry;
        entries.push_back(std::move(created));
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(Entry* entry, size_t i) {
    // The reference is moved out first, so the action lives through stop() and a nested removal no
    // longer finds it in its slot.
    RefPtr<Action> action = std::move(entry->actions[i]);
    entry->actions[i] = nullptr;
    needsCompact = true;
    action->stop();
    // Compaction may destroy the entry, so callers must not touch it after this call.
    if (!updating) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].get() == action) {
            removeAt(entry, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    RefPtr<Node> keep = entry->target;
    // Unlinked before the actions are stopped: if a stop() adds an action to the same target, it
    // gets a fresh entry instead of joining the one being dropped.
    index.erase(target);
    entry->removed = true;
    needsCompact = true;
    std::vector<RefPtr<Action>> stopped;
    stopped.swap(entry->actions);
    for (auto& a : stopped)
        if (a) a->stop();
    if (!updating) compact();
}

void ActionManager::removeAllActions() {
    // Works from a copied list, since each removal may compact the entries and break a loop over
    // them.
    std::vector<Node*> targets;
    for (auto& e : entries)
        if (!e->removed) targets.push_back(e->target.get());
    for (Node* t : targets)
        removeAllActionsFromTarget(t);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (auto& a : entry->actions)
        if (a && a->getTag() == tag) return a.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    return std::count_if(entry->actions.begin(), entry->actions.end(),
                         [](const auto& a) { return a != nullptr; });
}

// Has no effect on a target without an entry, and the state is lost once the target's last action
// is compacted away.
void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(double dt) {
    updating = true;
    const float fdt = static_cast<float>(dt);
    // Both counts are taken up front, so whatever a step adds lies past the end and waits for the
    // next frame. Slots hold their places too: if the first of three actions removes the second,
    // the third is still at index 2 and is stepped.
    const size_t entryCount = entries.size();
    for (size_t i = 0; i < entryCount; ++i) {
        Entry* e = entries[i].get();
        if (e->removed || e->paused) continue;
        RefPtr<Node> keepTarget = e->target;
        const size_t actionCount = e->actions.size();
        // Pausing or clearing the target from within a step also holds back its remaining actions
        // in this pass.
        for (size_t j = 0; j < actionCount && !e->removed && !e->paused; ++j) {
            RefPtr<Action> action = e->actions[j];
            if (!action) continue;
            action->step(fdt);
            // The step may have removed the action (or all of them); only a finished action that is
            // still in its slot is stopped here.
            if (!e->removed && j < e->actions.size() && e->actions[j] == action && action->isDone()) {
                // Emptied before stop(), so that a removal made from there cannot stop the action
                // twice.
                e->actions[j] = nullptr;
                needsCompact = true;
                action->stop();
            }
        }
    }
    updating = false;
    if (needsCompact) compact();
}

void ActionManager::compact() {
    needsCompact = false;
    // Dropped entries are held here until the function returns, so targets are released, and
    // possibly destroyed, only after the list and the map are consistent again.
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& e : entries) {
        if (!e->removed) {
            std::erase_if(e->actions, [](const auto& a) { return !a; });
            if (e->actions.empty()) {
                // Done only for entries not yet marked: a marked one has left the map already, and
                // its node may by now map to a newer entry.
                index.erase(e->target.get());
                e->removed = true;
            }
        }
        if (e->removed) dead.push_back(std::move(e));
    }
    std::erase_if(entries, [](const auto& e) { return !e; });
}

}  // namespace engine
