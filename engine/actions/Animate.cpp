/*
 * Plays an animation on a sprite by turning the fraction t into a frame index, with an equal share
 * of the duration for each frame.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        log("Animate: no animation");
        return nullptr;
    }
    auto* a = new Animate(animation);
    a->autorelease();
    return a;
}

void Animate::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // Matches no index, so the first update after a start sets the frame.
    shown = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target);
    const auto& frames = animation->getFrames();
    if (!sprite || frames.empty()) return;
    const int n = static_cast<int>(frames.size());
    // Frame i from i/n of the duration on, reached with the slack of the composites' boundaries.
    const double total = getDuration(), span = total / n;
    // With 4 frames over 2 s, span is 0.5; t = 0.6 gives 1.2 / 0.5 = 2.4, so frame 2.
    const double reached = std::floor((t * total + boundarySlack(total, span)) / span);
    // t = 1 gives n, which is held at the last frame.
    const int index = static_cast<int>(std::clamp(reached, 0.0, static_cast<double>(n - 1)));
    if (index != shown) {
        shown = index;
        sprite->setDisplayFrame(frames[index].get());
    }
}

}  // namespace engine
