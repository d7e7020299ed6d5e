#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/pages/MenuPage.h"

// The credits page, opened from the options page: a tall image of the credits scrolls upward without
// end behind a frame, under the credits music. A finger holds and drags it; letting go (or the system
// cancelling the touch) resumes the scroll from where it was left. Back brings the menu music back and
// leads to the options page.
class CreditPage : public MenuPage {
public:
    static engine::Scene* scene();
    static CreditPage* create();
    bool init() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void buttonEffectFunction(engine::Ref* sender) override;

    // The scroll, every frame while scheduled, by a fixed share of the window height whatever the
    // frame's duration; past 0.9 H plus half the image's own height it starts again from -1.1 H.
    void updatePos(float dt);
    bool isScrolling() const;
    // The height the content's centre wraps at.
    float wrapHeight() const;

    engine::Sprite* getContentImage() const { return contentImage; }

    static constexpr int kBackTag = 70;

protected:
    void backKeyAction() override;

private:
    void loadingBackgroundCall();
    void creditBottomCall();

    engine::Sprite* contentImage = nullptr;
    engine::Vec2 lastTouch;
};

// The empty layer above the credits page in its scene.
class CreditPageScene : public engine::Layer {
public:
    static CreditPageScene* create() { return engine::createWithInit<CreditPageScene>(); }
};
