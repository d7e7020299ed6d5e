#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function when it is stepped (or when its sequence reaches it), never inside runAction.
// It keeps its target object and its data object alive for as long as it exists.
class CallFunc : public ActionInstant {
public:
    // A member function of the target: void T::f().
    template <class T>
    static CallFunc* create(T* target, void (T::*method)()) {
        return make(target, nullptr, [target, method](Node*) { (target->*method)(); });
    }
    // A member function that receives the node the action runs on: void T::f(Node*).
    template <class T>
    static CallFunc* create(T* target, void (T::*method)(Node*)) {
        return make(target, nullptr, [target, method](Node* node) { (target->*method)(node); });
    }
    // A member function that receives the node and a data object: void T::f(Node*, Ref*).
    template <class T>
    static CallFunc* create(T* target, void (T::*method)(Node*, Ref*), Ref* data) {
        return make(target, data, [target, method, data](Node* node) { (target->*method)(node, data); });
    }
    // A plain function; it should capture what it needs by strong reference.
    static CallFunc* create(std::function<void()> fn) {
        return make(nullptr, nullptr, [fn = std::move(fn)](Node*) { fn(); });
    }

    CallFunc* clone() const override { return make(keepTarget.get(), keepData.get(), call); }
    void update(float t) override;

private:
    static CallFunc* make(Ref* target, Ref* data, std::function<void(Node*)> call);

    RefPtr<Ref> keepTarget;
    RefPtr<Ref> keepData;
    std::function<void(Node*)> call;
};

// The forms with the node and with a data object, under the names the game uses.
using CallFuncN = CallFunc;
using CallFuncND = CallFunc;

}  // namespace engine
