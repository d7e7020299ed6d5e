/*
 * Builds a hole sprite with an opening and a closing animation made from numbered frames of one
 * sheet. initHole loads the sheet before any frame is looked up and leaves the sprite outside the
 * window. appearHole then places and opens it, and dissappearHole plays the closing and takes it
 * off its parent.
 */
#include "game/battle/Hole.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"

using namespace engine;

namespace {

// Both bounds are included and the count runs down when first is larger: (6, 1) gives hole6 to
// hole1, six frames of 0.1 s. The end test follows the push, so equal bounds still give one frame.
Animation* holeAnimation(int first, int last) {
    std::vector<SpriteFrame*> frames;
    const int step = first <= last ? 1 : -1;
    for (int i = first;; i += step) {
        char name[32];
        std::snprintf(name, sizeof name, "hole%d.png", i);
        frames.push_back(SpriteFrameCache::shared().spriteFrameByName(name));
        if (i == last) break;
    }
    return Animation::create(frames, 0.1f);
}

}  // namespace

Hole* Hole::create() {
    auto* hole = new Hole();
    if (!hole->initHole()) {
        delete hole;
        return nullptr;
    }
    hole->autorelease();
    return hole;
}

bool Hole::initHole() {
    SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-char-hole.plist");
    if (!initWithSpriteFrameName("hole6.png")) return false;
    // The opening must be built first, because the animations are later picked by index.
    activateHoleAnimationInit();
    deactivateHoleAnimationInit();
    const Size win = Director::shared().getWinSize();
    setPosition(win.width + 0.1f * win.width, win.height + 0.5f * win.height);
    setScale(creatureScale());
    return true;
}

void Hole::activateHoleAnimationInit() {
    animations.emplace_back(holeAnimation(1, 6));
}

void Hole::deactivateHoleAnimationInit() {
    animations.emplace_back(holeAnimation(6, 1));
}

void Hole::appearHole(Vec2 point) {
    setPosition(point);
    activateHoleAnimation();
}

void Hole::activateHoleAnimation() {
    if (!animations.empty()) runAction(Animate::create(animations[0]));
}

void Hole::dissappearHole() {
    if (!getParent() || animations.size() < 2) return;
    runAction(
        Sequence::create({Animate::create(animations[1]), CallFunc::create(this, &Hole::goBackToIdle)}));
}

void Hole::deactivateHoleAnimation() {
    if (animations.size() >= 2) runAction(Animate::create(animations[1]));
}

void Hole::goBackToIdle() {
    // Leaving the parent may drop the last reference to the hole, so this one keeps it alive until
    // the method returns.
    RefPtr<Hole> keep = this;
    stopAllActions();
    removeFromParent();
}
