/*
 * Drives a node's position, scale, opacity, colour, rotation or visibility over time. Where the
 * start value matters, startWithTarget reads it from the node, and update(t) then works out the
 * value for progress t from that start rather than from the previous step. So startWithTarget must
 * run before update, and running it again begins afresh from the node's present state. The update
 * methods that write to a node do nothing while target is null.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Blink.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Move.h"
#include "engine/actions/Rotate.h"
#include "engine/actions/Scale.h"
#include "engine/actions/Tint.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Hands the new object's count to the autorelease pool, so a caller that wants the action past the
// pool's next drain must hold its own reference.
template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

// The end points are ints so that a caller may pass one outside 0-255; only the rounded result is
// clamped. From 200 to 300, t = 0.5 gives 250 and t = 0.75 gives 275, stored as 255.
uint8_t lerpByte(int from, int to, float t) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255));
}
}  // namespace

// --- move ---------------------------------------------------------------------------------------------

MoveBy* MoveBy::create(float d, const Vec2& delta) {
    return autoreleased(new MoveBy(d, delta));
}

void MoveBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    start = t->getPosition();
}

// Writes an absolute position, so rounding does not build up over the steps, but a position set by
// other code meanwhile is overwritten.
void MoveBy::update(float t) {
    if (target) target->setPosition(start + delta * t);
}

MoveTo* MoveTo::create(float d, const Vec2& end) {
    return autoreleased(new MoveTo(d, end));
}

void MoveTo::startWithTarget(Node* t) {
    MoveBy::startWithTarget(t);
    // Needs the start that MoveBy has just read. From (10, 0) to an end of (30, 0) delta becomes
    // (20, 0); the inherited update does the rest.
    delta = end - start;
}

// --- scale --------------------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float d, float sx, float sy) {
    return autoreleased(new ScaleTo(d, sx, sy));
}

void ScaleTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startX = t->getScaleX();
    startY = t->getScaleY();
    deltaX = endX - startX;
    deltaY = endY - startY;
}

void ScaleTo::update(float t) {
    if (target) target->setScale(startX + deltaX * t, startY + deltaY * t);
}

ScaleBy* ScaleBy::create(float d, float fx, float fy) {
    return autoreleased(new ScaleBy(d, fx, fy));
}

// Here endX and endY hold factors, not final scales, so the deltas ScaleTo has just computed are
// replaced. With a start of 2 and a factor of 3, delta is 2 * 3 - 2 = 4 and the scale ends at 6.
void ScaleBy::startWithTarget(Node* t) {
    ScaleTo::startWithTarget(t);
    deltaX = startX * endX - startX;
    deltaY = startY * endY - startY;
}

// --- fade ---------------------------------------------------------------------------------------------

FadeTo* FadeTo::create(float d, uint8_t to) {
    return autoreleased(new FadeTo(d, to));
}

void FadeTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    from = t->getOpacity();
}

void FadeTo::update(float t) {
    if (target) target->setOpacity(lerpByte(from, to, t));
}

FadeIn* FadeIn::create(float d) {
    return autoreleased(new FadeIn(d));
}
// Ignores the node's present opacity: at t = 0 a half-transparent node jumps to 0.
void FadeIn::update(float t) {
    if (target) target->setOpacity(lerpByte(0, 255, t));
}

FadeOut* FadeOut::create(float d) {
    return autoreleased(new FadeOut(d));
}
void FadeOut::update(float t) {
    if (target) target->setOpacity(lerpByte(255, 0, t));
}

// --- tint ---------------------------------------------------------------------------------------------

TintTo* TintTo::create(float d, uint8_t r, uint8_t g, uint8_t b) {
    return autoreleased(new TintTo(d, Color3B{r, g, b}));
}

void TintTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    from = t->getColor();
}

void TintTo::update(float t) {
    if (target)
        target->setColor({lerpByte(from.r, to.r, t), lerpByte(from.g, to.g, t), lerpByte(from.b, to.b, t)});
}

TintBy* TintBy::create(float d, int16_t dr, int16_t dg, int16_t db) {
    return autoreleased(new TintBy(d, dr, dg, db));
}

void TintBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    from = t->getColor();
}

// The sums are made in int, so they can pass 255 or drop below 0 without wrapping; lerpByte clamps
// afterwards.
void TintBy::update(float t) {
    if (target)
        target->setColor({lerpByte(from.r, from.r + dr, t), lerpByte(from.g, from.g + dg, t),
                          lerpByte(from.b, from.b + db, t)});
}

// --- rotate -------------------------------------------------------------------------------------------

RotateTo* RotateTo::create(float d, float angle) {
    return autoreleased(new RotateTo(d, angle));
}

void RotateTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // The short way round from the node's angle to the target, however many turns apart they are; the turn
    // starts from the angle equal to the node's that lies within half a turn of the target, and ends on it.
    diff = std::fmod(to - t->getRotation(), 360.0f);
    // From 350 to 10 the remainder is -340, which becomes 20; from is then -10, and the turn runs
    // from -10 up to 10.
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    from = to - diff;
}

void RotateTo::update(float t) {
    if (target) target->setRotation(from + diff * t);
}

RotateBy* RotateBy::create(float d, float angle) {
    return autoreleased(new RotateBy(d, angle));
}

void RotateBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    from = t->getRotation();
}

void RotateBy::update(float t) {
    if (target) target->setRotation(from + angle * t);
}

// --- blink and delay ----------------------------------------------------------------------------------

Blink* Blink::create(float d, unsigned times) {
    return autoreleased(new Blink(d, times));
}

void Blink::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    originalVisible = t->isVisible();
}

// Each blink takes an equal slice of the progress, hidden in its first half and visible in its
// second. With times = 2 a slice is 0.5: hidden up to t = 0.25, then visible until t = 0.5. Zero
// blinks leave the visibility alone and avoid dividing by zero.
void Blink::update(float t) {
    if (!target || times == 0) return;
    const float slice = 1.0f / static_cast<float>(times);
    const float m = std::fmod(t, slice);
    target->setVisible(m > slice / 2);
}

void Blink::stop() {
    // Restored before the base class's stop, so it does not depend on target outlasting that call.
    if (target) target->setVisible(originalVisible);
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float d) {
    return autoreleased(new DelayTime(d));
}

}  // namespace engine
