#pragma once

#include "engine/base/Ref.h"

namespace engine {

// A reference-counted int, for notification objects and other places that carry a number as a Ref.
class Integer : public Ref {
public:
    explicit Integer(int v) : value(v) {}
    static Integer* create(int v) { return makeAutoreleased<Integer>(v); }
    int getValue() const { return value; }

private:
    int value;
};

}  // namespace engine
