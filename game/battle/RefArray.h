#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"

// An ordered list of engine objects that several owners share by reference: the battle layer's pools,
// its targets and its creatures in play. The list retains what it holds. Those who only look into a
// list someone else keeps (creatures into their targets, weapons into the creatures in play) hold it
// by weak reference, so the lists and the creatures in them never keep each other alive.
template <class T>
class RefArray : public engine::Ref {
public:
    static RefArray* create() { return engine::makeAutoreleased<RefArray>(); }

    size_t count() const { return items.size(); }
    bool empty() const { return items.empty(); }
    T* at(size_t index) const { return index < items.size() ? items[index].get() : nullptr; }
    T* front() const { return at(0); }
    const std::vector<engine::RefPtr<T>>& all() const { return items; }
    // A copy to walk while the list may change (creatures leave it while a tap or a blast asks them).
    std::vector<engine::RefPtr<T>> snapshot() const { return items; }

    void add(T* object) {
        if (object) items.emplace_back(object);
    }
    bool contains(const T* object) const {
        return std::any_of(items.begin(), items.end(), [&](const auto& p) { return p.get() == object; });
    }
    // Removes the first occurrence; answers whether there was one.
    bool remove(const T* object) {
        auto it = std::find_if(items.begin(), items.end(), [&](const auto& p) { return p.get() == object; });
        if (it == items.end()) return false;
        engine::RefPtr<T> keep = *it;  // released after the list is consistent again
        items.erase(it);
        return true;
    }
    void removeFront() {
        if (!items.empty()) remove(items.front().get());
    }
    void clear() {
        std::vector<engine::RefPtr<T>> dropped;
        dropped.swap(items);
    }

private:
    std::vector<engine::RefPtr<T>> items;
};

class BaseAnts;
class Hole;
using CreatureArray = RefArray<BaseAnts>;
using HoleArray = RefArray<Hole>;
