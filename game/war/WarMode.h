#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The War battle: its scene (tag 10000) holds the backdrop, the battle layer (tag 10001, this class)
// and the HUD. For now the scene holds an empty battle layer that takes no input; the battle itself
// comes next.
class WarMode : public engine::Layer {
public:
    static engine::Scene* scene();
    static WarMode* create();
    bool init() override;
};
