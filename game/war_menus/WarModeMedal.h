#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The War medal page: the seven medals and their sub-medals; opened from the War selection page and
// over the pause menu of a War battle (which creates it directly).
// For now an empty page: its scene shows nothing and takes no input; the page itself comes next. Opened
// over the pause menu it already closes with the back key, so the battle is never left covered.
class WarModeMedal : public engine::Layer {
public:
    static engine::Scene* scene();
    static WarModeMedal* create();
    bool init() override;

    // Over the pause menu: clears isMedalPageLaunchedFromPauseMenu, removes the page and sets
    // isReturnedFromMedalPage, so the pause menu takes its buttons back.
    void keyBackClicked() override;
};
