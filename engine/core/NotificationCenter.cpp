/*
 * Keeps a flat list of registrations and calls the matching ones before postNotification()
 * returns. The list and the snapshot of a running post share the registration objects, so the
 * removed flag set by a removal reaches a post already under way. Targets are held weakly, and the
 * raw pointer serves for comparison.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserverFunction(Ref* target, std::function<void(Ref*)> callback,
                                             const std::string& name, Ref* object) {
    if (!target || hasObserver(target, name)) return;
    observers.push_back(std::make_shared<Observer>(
        Observer{target, WeakPtr<Ref>(target), std::move(callback), name, object}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    std::erase_if(observers, [&](const std::shared_ptr<Observer>& o) {
        if (o->target != target || o->name != name) return false;
        o->removed = true;
        return true;
    });
}

void NotificationCenter::removeAllObservers(Ref* target) {
    std::erase_if(observers, [&](const std::shared_ptr<Observer>& o) {
        if (o->target != target) return false;
        o->removed = true;
        return true;
    });
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
    return std::any_of(observers.begin(), observers.end(), [&](const auto& o) {
        // An expired registration does not count, so a new object at a dead target's address can
        // register under the same name.
        return o->target == target && o->name == name && !o->weakTarget.expired();
    });
}

size_t NotificationCenter::observerCount() const {
    return std::count_if(observers.begin(), observers.end(),
                         [](const auto& o) { return !o->weakTarget.expired(); });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Forget observers whose targets are gone, so a new object at the same address is not mistaken.
    std::erase_if(observers, [](const auto& o) { return o->weakTarget.expired(); });
    std::vector<std::shared_ptr<Observer>> snapshot = observers;
    // Retains the object through the whole post, since a call-back may drop the last other
    // reference to it.
    RefPtr<Ref> keepObject = object;
    for (auto& o : snapshot) {
        if (o->removed || o->name != name) continue;
        if (o->object && object && o->object != object) continue;
        // A target destroyed by an earlier call-back of this post yields null here; a live one is
        // retained until its call returns.
        RefPtr<Ref> keep = o->weakTarget.get();
        if (!keep) continue;
        o->callback(object);
    }
}

}  // namespace engine
