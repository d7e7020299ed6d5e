#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

namespace engine {
class CallFunc;
class Touch;
}  // namespace engine
class BaseAnts;
class PointArray;

// What the War creatures (and the colourful ladybug of both modes) share beyond the creature base: how
// they are made, their frame animations, their place in the pool and their tap reach.

// Makes a creature in two steps: constructs it with the arguments, then runs its initialisation, which
// takes its first frame and sets it up. A creature whose initialisation fails (its first frame is missing)
// is never handed out: the failure is logged under the name and the answer is null.
template <class T, class... Args>
T* makeCreature(const char* name, Args&&... args) {
    T* creature = new T(std::forward<Args>(args)...);
    if (!creature->initCreature()) {
        engine::log("%s: its first frame is missing; the creature is not built", name);
        delete creature;
        return nullptr;
    }
    creature->autorelease();
    return creature;
}

// The frames `pattern` (a "%d" name) in the order given, `delay` seconds each; missing frames are logged
// and left out.
engine::Animation* frameAnimation(const char* pattern, std::initializer_list<int> frames, float delay);
// The frames `pattern` 1 to count.
engine::Animation* frameAnimation(const char* pattern, int count, float delay);

// The brute ant's loops in both modes, for its looks 0 (full), 1 (medium) and 2 (low health): the walk
// "brute-ant-fh-walk%d.png" (and "mh", "lh") frames 1, 2, 3, 2 at 0.1 s each, the attack
// "brute-ant-fh-attack%d.png" frames 1, 2, 3 at 0.13 s each.
engine::Animation* bruteWalkAnimation(int look);
engine::Animation* bruteAttackAnimation(int look);

// Shows a frame of the sprite-frame cache; a missing frame is logged and the sprite keeps its frame.
void showFrame(engine::Sprite* sprite, const std::string& frameName);

// Where pooled creatures wait: (1.1 W, 1.5 H), outside the window.
engine::Vec2 parkingPoint();

// Whether a touch lies closer to the creature's position than its whole displayed width times its tap
// factor.
bool tapReaches(const BaseAnts* creature, const engine::Touch* touch);

// The nearer bottom corner: (0, 0) when strictly nearer than (W, 0), otherwise (W, 0).
engine::Vec2 nearerBottomCorner(engine::Vec2 from);

// The call at the end of a hurt blink that gives the creature back the state it had: `resetToState` with
// the state written as a decimal text.
engine::CallFunc* restoreStateCall(BaseAnts* creature, int rememberedState);
// The call at the end of a blink that sets the creature walking again (`resetToState()`).
engine::CallFunc* resetToWalkingCall(BaseAnts* creature);

// Runs the path sampler (tag 800) over the points for their length at the creature's speed, with nothing
// scheduled for the path's end, and marks the creature ready to move.
void followPathWithoutEnd(BaseAnts* creature, PointArray* points);

// Seconds to cover a distance at a speed; a creature without speed arrives at once.
float travelSeconds(float distance, float speed);

// The flying coin of a paid beetle tap: the frame "coin1.png" at the beetle's position on its parent
// (z 30, page scale), playing the coin animation once while it flies to the coin counter at
// (0.05 W, 0.95 H) at 1000 points a second, then gone.
void flyCoinToCounter(BaseAnts* beetle, engine::Animation* coin);

// Starts a loop of the animation under the tag (the walk 70000, the attack 70001); nothing without one.
void runLoop(BaseAnts* creature, engine::Animation* animation, int tag);

// Stops the path sampler and runs straight to the point at the creature's speed, then `goBackToIdle`.
void runOffTo(BaseAnts* creature, engine::Vec2 corner);

// The pool return's common part: every action stopped, parked at (1.1 W, 1.5 H) at scale 0, opacity
// 255, health back to lives.
void parkInPool(BaseAnts* creature);
