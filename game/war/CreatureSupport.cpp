/*
 * Provides the stateless helpers that the War creatures share: building animations from named
 * frames, testing taps, and making the timed moves and callbacks that carry a creature from one
 * state to the next. They act through the frame cache, the window size and the creature's own
 * actions. Moves are sequences that end in a call, while loops carry a tag by which the caller
 * stops them later.
 */
#include "game/war/CreatureSupport.h"

#include <cstdio>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/TextObject.h"

using namespace engine;

namespace {

// The pattern must hold exactly one integer conversion: "coin%d.png" with 2 looks up "coin2.png".
// The name, with its end mark, must fit in 96 characters or it is cut short.
SpriteFrame* namedFrame(const char* pattern, int i) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, i);
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) log("Creature: no animation frame \"%s\"", name);
    return frame;
}

}  // namespace

// Frames play in the order listed and may repeat, which lets a short set swing back and forth.
Animation* frameAnimation(const char* pattern, std::initializer_list<int> frames, float delay) {
    std::vector<SpriteFrame*> list;
    for (int i : frames)
        list.push_back(namedFrame(pattern, i));
    return Animation::create(list, delay);
}

Animation* frameAnimation(const char* pattern, int count, float delay) {
    std::vector<SpriteFrame*> list;
    // Frame numbers start at 1, so a count of 3 loads frames 1, 2 and 3.
    for (int i = 1; i <= count; ++i)
        list.push_back(namedFrame(pattern, i));
    return Animation::create(list, delay);
}

namespace {

// The brute's frame names, by look (full, medium, low health).
constexpr const char* kBruteWalks[] = {"brute-ant-fh-walk%d.png", "brute-ant-mh-walk%d.png",
                                       "brute-ant-lh-walk%d.png"};
constexpr const char* kBruteAttacks[] = {"brute-ant-fh-attack%d.png", "brute-ant-mh-attack%d.png",
                                         "brute-ant-lh-attack%d.png"};

}  // namespace

// `look` indexes the array directly, so it must be 0, 1 or 2.
Animation* bruteWalkAnimation(int look) {
    return frameAnimation(kBruteWalks[look], {1, 2, 3, 2}, 0.1f);
}

// Three frames of 0.13 s make a round of 0.39 s.
Animation* bruteAttackAnimation(int look) {
    return frameAnimation(kBruteAttacks[look], {1, 2, 3}, 0.13f);
}

// When the frame is missing the sprite keeps its current picture.
void showFrame(Sprite* sprite, const std::string& frameName) {
    if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(frameName)) {
        sprite->setDisplayFrame(frame);
    } else {
        log("Creature: no frame \"%s\"", frameName.c_str());
    }
}

// The point is beyond the top right corner: a window of 1000 by 1500 gives (1100, 2250). That is
// still above the weapon strip, so hit tests must exclude parked ants by state and not by height.
Vec2 parkingPoint() {
    const Size win = Director::shared().getWinSize();
    return {win.width + 0.1f * win.width, win.height + 0.5f * win.height};
}

// The reach is a circle around the creature's position: width 100 at scale 0.5 with a factor of
// 0.8 gives 40. At scale 0 the reach is 0, and the strict comparison then refuses every tap.
bool tapReaches(const BaseAnts* creature, const Touch* touch) {
    const float reach = creature->getContentSize().width * creature->getScaleX() * creature->tapFactor;
    return touch->getLocation().distance(creature->getPosition()) < reach;
}

Vec2 nearerBottomCorner(Vec2 from) {
    const float W = Director::shared().getWinSize().width;
    const Vec2 left(0, 0), right(W, 0);
    // An equal distance goes to the right corner.
    return from.distance(left) < from.distance(right) ? left : right;
}

// The state travels as text because `resetToState` takes a text object. The lambda holds both the
// text and the creature, so they stay alive until the action is released.
CallFunc* restoreStateCall(BaseAnts* creature, int rememberedState) {
    RefPtr<TextObject> text = TextObject::create(std::to_string(rememberedState));
    RefPtr<BaseAnts> keep = creature;
    return CallFunc::create([keep, text] { keep->resetToState(text.get()); });
}

CallFunc* resetToWalkingCall(BaseAnts* creature) {
    return CallFunc::create<BaseAnts>(creature, &BaseAnts::resetToState);
}

float travelSeconds(float distance, float speed) {
    // A speed of 0 or less gives 0 s instead of a division by zero; 600 units at speed 120 give 5
    // s.
    return speed > 0 ? distance / speed : 0;
}

void followPathWithoutEnd(BaseAnts* creature, PointArray* points) {
    // A negative answer means that no path was started, so the delayed move isn't requested
    // either.
    if (creature->startPathAction(points) < 0) return;
    creature->AntMoveAfterDelay();
}

void flyCoinToCounter(BaseAnts* beetle, Animation* coin) {
    Node* parent = beetle->getParent();
    Sprite* flying = Sprite::createWithSpriteFrameName("coin1.png");
    if (!parent || !flying) return;
    const Size win = Director::shared().getWinSize();
    const Vec2 counter(0.05f * win.width, 0.95f * win.height);
    flying->setPosition(beetle->getPosition());
    flying->setScale(pageScaleX(), pageScaleY());
    // The coin belongs to the beetle's parent, not to the beetle, so the beetle's fade and parking
    // don't touch it.
    parent->addChild(flying, 30);
    if (coin) flying->runAction(Animate::create(coin));
    // The flight covers 1000 units per second, so 800 units take 0.8 s. It runs beside the coin's
    // animation and removes the coin on arrival.
    flying->runAction(
        Sequence::create({MoveTo::create(beetle->getPosition().distance(counter) / 1000, counter),
                          CallFunc::create<Node>(flying, &Node::removeFromParent)}));
}

// An earlier loop with the same tag isn't stopped here, so a caller that switches loops must stop
// the old one first.
void runLoop(BaseAnts* creature, Animation* animation, int tag) {
    if (!animation) return;
    RepeatForever* loop = RepeatForever::create(Animate::create(animation));
    loop->setTag(tag);
    creature->runAction(loop);
}

void runOffTo(BaseAnts* creature, Vec2 corner) {
    // The path action must end before the run starts, or both would be moving the creature.
    creature->stopActionByTag(kPathActionTag);
    const float seconds = travelSeconds(creature->getPosition().distance(corner), creature->getSpeed());
    creature->runAction(Sequence::create(
        {MoveTo::create(seconds, corner), CallFunc::create<BaseAnts>(creature, &BaseAnts::goBackToIdle)}));
}

void parkInPool(BaseAnts* creature) {
    // This also drops a sequence that is calling this function, so the caller must hold a
    // reference to the creature. Speed isn't reset here.
    creature->stopAllActions();
    creature->setPosition(parkingPoint());
    creature->setScale(0);
    creature->setOpacity(255);
    creature->setHealth(creature->getLives());
}
