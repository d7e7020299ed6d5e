#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Animation.h"

namespace engine {

// Shows an animation's frames on a sprite: frame i from i/n of the duration on. It plays once and leaves
// the last frame shown; under RepeatForever it loops. On a node that is not a sprite it does nothing.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    Animate* clone() const override { return create(animation.get()); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animation* getAnimation() const { return animation.get(); }

private:
    explicit Animate(Animation* a) : ActionInterval(a->getDuration()), animation(a) {}
    RefPtr<Animation> animation;
    int shown = -1;
};

}  // namespace engine
