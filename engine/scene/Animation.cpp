/*
 * Builds an autoreleased animation that keeps a reference to each frame and turns a delay that
 * isn't positive into zero.
 */
#include "engine/scene/Animation.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame) {
    auto* a = new Animation();
    for (SpriteFrame* f : frames)
        if (f) a->frames.emplace_back(f);
    a->delay = delayPerFrame > 0 ? delayPerFrame : 0;
    a->autorelease();
    return a;
}

}  // namespace engine
