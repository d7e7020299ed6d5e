#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"

namespace engine {

// Changes its node's colour to a target colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo* clone() const override { return create(duration, to.r, to.g, to.b); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float d, Color3B to) : ActionInterval(d), to(to) {}
    Color3B to;
    Color3B from;
};

// Adds to its node's colour components (the result is clamped to 0-255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    TintBy* clone() const override { return create(duration, dr, dg, db); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintBy(float d, int16_t dr, int16_t dg, int16_t db) : ActionInterval(d), dr(dr), dg(dg), db(db) {}
    int16_t dr, dg, db;
    Color3B from;
};

}  // namespace engine
