/*
 * Walks a list of registrations to deliver the back key while letting the call-backs change that
 * list. Removal marks an entry, and compact() frees the marked ones once dispatchDepth is back at
 * zero.
 */
#include "engine/core/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate, Ref* owner) {
    if (!delegate || hasDelegate(delegate)) return;
    entries.push_back(std::make_unique<Entry>(Entry{delegate, owner}));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (auto& e : entries)
        if (e->delegate == delegate) e->removed = true;
    if (dispatchDepth == 0) compact();
}

void KeypadDispatcher::removeAllDelegates() {
    for (auto& e : entries)
        e->removed = true;
    if (dispatchDepth == 0) compact();
}

bool KeypadDispatcher::hasDelegate(KeypadDelegate* delegate) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& e) { return e->delegate == delegate && !e->removed; });
}

void KeypadDispatcher::dispatchBackKey() {
    if (!dispatchEvents) return;
    ++dispatchDepth;
    // The count is taken up front, so entries appended by a call-back lie beyond it: with 3
    // registered and 1 added, i stops after 2.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries[i].get();
        if (e->removed) continue;
        RefPtr<Ref> keep = e->owner;
        e->delegate->keyBackClicked();
    }
    --dispatchDepth;
    if (dispatchDepth == 0) compact();
}

void KeypadDispatcher::compact() {
    // Dead entries leave the list before their owners are released, as an owner's destructor may
    // call back into removeDelegate().
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& e : entries)
        if (e->removed) dead.push_back(std::move(e));
    std::erase_if(entries, [](const auto& e) { return !e; });
}

}  // namespace engine
