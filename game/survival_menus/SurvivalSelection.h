#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The Survival selection page: background, music and food, then a Survival battle; opened from
// the home page.
// For now a bare page: its scene shows nothing, and a tap anywhere starts a Survival battle with the
// selections stored; the page itself comes next.
class SurvivalSelection : public engine::Layer {
public:
    static engine::Scene* scene();
    static SurvivalSelection* create();
    bool init() override;

    bool touchBegan(engine::Touch* touch) override { return true; }
    // Starts the battle (once).
    void touchEnded(engine::Touch* touch) override;

private:
    bool leaving = false;
};
