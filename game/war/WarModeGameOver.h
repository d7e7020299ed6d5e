#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The results page a War battle fades to 5 s after its end. For now an empty page: its scene shows
// nothing and takes no input; the results themselves come next.
class WarModeGameOver : public engine::Layer {
public:
    static engine::Scene* scene();
    static WarModeGameOver* create();
    bool init() override;
};
