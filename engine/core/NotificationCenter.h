#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Delivers named notifications in process, synchronously. An observer is a (target, call-back, name,
// object) registration; a target holds at most one registration per name. The centre does not keep
// targets alive: a destroyed target is skipped and forgotten. A post runs the matching observers in
// registration order over a snapshot of the list: observers added during a post first hear the next
// one, observers removed during a post hear nothing more, and each target stays alive through its call.
// An observer with an object only hears posts of that object (or of none).
class NotificationCenter {
public:
    static NotificationCenter& shared();

    template <class T>
    void addObserver(T* target, void (T::*callback)(Ref*), const std::string& name, Ref* object = nullptr) {
        addObserverFunction(
            target, [target, callback](Ref* obj) { (target->*callback)(obj); }, name, object);
    }
    void addObserverFunction(Ref* target, std::function<void(Ref*)> callback, const std::string& name,
                             Ref* object);
    void removeObserver(Ref* target, const std::string& name);
    void removeAllObservers(Ref* target);
    bool hasObserver(Ref* target, const std::string& name) const;
    size_t observerCount() const;

    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        Ref* target;
        WeakPtr<Ref> weakTarget;
        std::function<void(Ref*)> callback;
        std::string name;
        Ref* object;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Observer>> observers;
};

}  // namespace engine
