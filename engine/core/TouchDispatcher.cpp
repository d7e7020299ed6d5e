/*
 * Tracks the touches that are down and routes them to handlers sorted by priority. touchBegan()
 * creates a Touch and notes it in the handlers that claim it; moves, ends and cancellations go
 * through dispatchFollowUp(), which looks up the id and serves the noted claimers. While
 * dispatchDepth is above zero, additions wait in toAdd and removals are marks, so the handler list
 * keeps its length and order. applyPending() settles both when the outermost dispatch ends.
 */
#include "engine/core/TouchDispatcher.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::insertHandler(const Handler& h) {
    auto pos = std::upper_bound(handlers.begin(), handlers.end(), h.priority,
                                [](int p, const std::unique_ptr<Handler>& x) { return p < x->priority; });
    handlers.insert(pos, std::make_unique<Handler>(h));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, Ref* owner, int priority, bool swallows) {
    if (!delegate) return;
    // A handler marked removed does not block the addition, so a delegate can be removed and added
    // again within one dispatch; the new handler starts without claims.
    for (auto& h : handlers)
        if (h->delegate == delegate && !h->removed) return;
    for (auto& h : toAdd)
        if (h.delegate == delegate) return;
    Handler h{delegate, owner, priority, swallows, {}};
    if (dispatchDepth > 0) {
        toAdd.push_back(h);
    } else {
        insertHandler(h);
    }
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    // Covers a delegate added and removed within the same dispatch, which would otherwise be
    // inserted when it ends.
    std::erase_if(toAdd, [&](const Handler& h) { return h.delegate == delegate; });
    for (auto& h : handlers)
        if (h->delegate == delegate) h->removed = true;
    if (dispatchDepth == 0) applyPending();
}

void TouchDispatcher::removeAllDelegates() {
    toAdd.clear();
    for (auto& h : handlers)
        h->removed = true;
    if (dispatchDepth == 0) applyPending();
}

bool TouchDispatcher::hasDelegate(TouchDelegate* delegate) const {
    for (auto& h : handlers)
        if (h->delegate == delegate && !h->removed) return true;
    for (auto& h : toAdd)
        if (h.delegate == delegate) return true;
    return false;
}

void TouchDispatcher::applyPending() {
    // Releasing an owner may destroy it and re-enter the dispatcher, so the dead handlers leave the list
    // before they are destroyed.
    std::vector<std::unique_ptr<Handler>> dead;
    for (auto& h : handlers)
        if (h->removed) dead.push_back(std::move(h));
    std::erase_if(handlers, [](const auto& h) { return !h; });
    std::vector<Handler> adding;
    adding.swap(toAdd);
    for (auto& h : adding)
        insertHandler(h);
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    // A touch that begins while dispatching is off is not recorded, so its later moves and end
    // find no id and are dropped, even if dispatching is on again by then.
    if (!dispatchEvents) return;
    if (activeTouches.count(id)) touchCancelled(id, location);  // a lost "up": end the old touch first
    RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch(id));
    touch->setStart(location);
    activeTouches[id] = touch;

    ++dispatchDepth;
    const size_t count = handlers.size();
    for (size_t i = 0; i < count; ++i) {
        Handler* h = handlers[i].get();
        if (h->removed) continue;
        RefPtr<Ref> keep = h->owner;
        if (h->delegate->touchBegan(touch.get())) {
            if (!h->removed) h->claimed.insert(touch.get());
            if (h->swallows) break;
        }
    }
    --dispatchDepth;
    if (dispatchDepth == 0) applyPending();
}

void TouchDispatcher::dispatchFollowUp(int id, Vec2 location, Phase phase) {
    auto it = activeTouches.find(id);
    if (it == activeTouches.end()) return;
    RefPtr<Touch> touch = it->second;
    // An ending touch loses its id before the call-backs run, so a nested cancelAllTouches()
    // cannot end it twice.
    if (phase != Phase::Moved) activeTouches.erase(it);
    // Claims are plain pointers, so one left behind could match a later Touch created at the same
    // address.
    if (!dispatchEvents) {
        // The touch ends unseen (a transition runs): forget who claimed it.
        if (phase != Phase::Moved)
            for (auto& h : handlers)
                h->claimed.erase(touch.get());
        return;
    }
    touch->setTouchInfo(location);

    ++dispatchDepth;
    const size_t count = handlers.size();
    for (size_t i = 0; i < count; ++i) {
        Handler* h = handlers[i].get();
        // Claims are read anew at each handler: if a touchMoved() call cancels the touch, the
        // handlers after it have lost their claim and get no move.
        if (h->removed || !h->claimed.count(touch.get())) continue;
        if (phase != Phase::Moved) h->claimed.erase(touch.get());
        RefPtr<Ref> keep = h->owner;
        switch (phase) {
            case Phase::Moved:
                h->delegate->touchMoved(touch.get());
                break;
            case Phase::Ended:
                h->delegate->touchEnded(touch.get());
                break;
            case Phase::Cancelled:
                h->delegate->touchCancelled(touch.get());
                break;
        }
        // Handlers behind a swallowing claimer did not see the touch begin, so none of them can
        // hold a claim.
        if (h->swallows) break;
    }
    --dispatchDepth;
    if (dispatchDepth == 0) applyPending();
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    dispatchFollowUp(id, location, Phase::Moved);
}
void TouchDispatcher::touchEnded(int id, Vec2 location) {
    dispatchFollowUp(id, location, Phase::Ended);
}
void TouchDispatcher::touchCancelled(int id, Vec2 location) {
    dispatchFollowUp(id, location, Phase::Cancelled);
}

void TouchDispatcher::cancelAllTouches() {
    // Copied first, as touchCancelled() erases from activeTouches; an id that a call-back has
    // already ended is simply not found.
    std::vector<std::pair<int, Vec2>> down;
    for (auto& [id, touch] : activeTouches)
        down.emplace_back(id, touch->getLocation());
    for (auto& [id, at] : down)
        touchCancelled(id, at);
}

}  // namespace engine
