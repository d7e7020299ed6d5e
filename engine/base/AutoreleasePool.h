#pragma once

#include <vector>

namespace engine {

class Ref;

// Holds the counts of autoreleased objects until the end of the frame, when the director drains it.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object) { objects.push_back(object); }
    // Releases every object added so far, including those added while draining.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects.size(); }

private:
    AutoreleasePool() = default;
    ~AutoreleasePool();
    std::vector<Ref*> objects;
};

}  // namespace engine
