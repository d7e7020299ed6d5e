#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

// The first scene of every launch: loads the thirteen sprite sheets the rest of the game takes its frames
// from, shows the menu background, the bottom bar and a loading picture while an ant walks across the
// bottom of the screen for 2.7 s, then fades to the home page. It ignores touches and the back key.
class LoadingPage : public engine::Layer {
public:
    static engine::Scene* scene();
    static LoadingPage* create();
    bool init() override;

    // The sheets, in the order they are loaded.
    static const std::vector<const char*>& spriteSheets();

    void walkingAntAnimationInit();
    void loadingBackgroundCall();
    void walkingAntAnimationAction(engine::Sprite* ant);
    void homeSceneTransistion();

private:
    std::vector<engine::RefPtr<engine::Animation>> animations;
};
