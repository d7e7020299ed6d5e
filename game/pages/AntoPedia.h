#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/pages/MenuPage.h"

// The creature encyclopedia, opened from the options page: one tall image of the creature entries seen
// through the window of a frame. A finger drags it up and down by whole pixels; let go, it glides on
// and slows by a pixel per frame, stopping dead at either limit of its centre (-0.26 H and 1.24 H).
// It has the coin display and the bottom bar; back leads to the options page.
class AntoPedia : public MenuPage {
public:
    static engine::Scene* scene();
    static AntoPedia* create();
    bool init() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void buttonEffectFunction(engine::Ref* sender) override;

    // Scheduled every frame for the page's life; the step ignores the frame's duration.
    void glide(float dt);

    engine::Sprite* getContentImage() const { return contentImage; }
    int32_t getScrollVelocity() const { return scrollVelocity; }
    bool getIsDragging() const { return isDragging; }

    // The limits of the content's centre, from the window height at each use.
    static float bottomLimit();
    static float topLimit();

    static constexpr int kCoinLabelTag = 6770;
    static constexpr int kBackTag = 70;
    static constexpr int kFreeGiftTag = 71;

protected:
    void backKeyAction() override;

private:
    void activateAntoPediaMenuCoinAnimation();
    void loadingBackgroundCall();
    void AntoPediaBottomCall();
    // Moves the content by `dy` pixels and keeps its centre within the limits; answers whether it was
    // stopped at one.
    bool moveContent(float dy);

    engine::Sprite* contentImage = nullptr;
    engine::Vec2 lastTouch;
    int32_t scrollVelocity = 0;
    bool isDragging = false;
};

// The empty layer above the encyclopedia in its scene.
class AntoPediaPageScene : public engine::Layer {
public:
    static AntoPediaPageScene* create() { return engine::createWithInit<AntoPediaPageScene>(); }
};
