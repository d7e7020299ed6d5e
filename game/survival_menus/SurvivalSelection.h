#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The Survival selection page: background, music and food, then a Survival battle; opened from
// the home page.
// For now an empty page: its scene shows nothing and takes no input; the page itself comes next.
class SurvivalSelection : public engine::Layer {
public:
    static engine::Scene* scene();
    static SurvivalSelection* create();
    bool init() override;
};
