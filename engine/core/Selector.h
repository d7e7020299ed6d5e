#pragma once

#include <array>
#include <cstring>
#include <functional>

namespace engine {

class Node;

// A member function `void T::f(float dt)` of a node class, comparable so that a target can hold one
// registration per selector. Built implicitly from the member pointer: schedule(&Foo::tick, 1.0f).
class Selector {
public:
    template <class T>
    Selector(void (T::*method)(float)) {
        static_assert(sizeof(method) <= sizeof(Key), "member pointer too large");
        std::memcpy(key.data(), &method, sizeof(method));
        call = [method](Node* target, float dt) { (static_cast<T*>(target)->*method)(dt); };
    }

    void operator()(Node* target, float dt) const { call(target, dt); }
    bool operator==(const Selector& other) const { return key == other.key; }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    Key key{};
    std::function<void(Node*, float)> call;
};

}  // namespace engine
