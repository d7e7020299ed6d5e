#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() {
    if (alive) *alive = false;
}

void Ref::release() {
    assert(count > 0);
    if (--count == 0) {
        // Weak pointers read null from here on, so that nothing reaches the object while its destructors
        // run (a post by a dying observer would otherwise call it back and retain it again).
        if (alive) *alive = false;
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

std::shared_ptr<bool> Ref::aliveFlag() {
    if (!alive) alive = std::make_shared<bool>(true);
    return alive;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

AutoreleasePool::~AutoreleasePool() {
    drain();
}

void AutoreleasePool::drain() {
    while (!objects.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects);
        for (Ref* r : batch)
            r->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace engine
