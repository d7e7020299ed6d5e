#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The results page of a Survival battle, which the battle fades to 3 s after its "GAME OVER!".
// For now an empty page: its scene shows nothing and takes no input; the page itself comes next.
class SurvivalGameOver : public engine::Layer {
public:
    static engine::Scene* scene();
    static SurvivalGameOver* create();
    bool init() override;
};
