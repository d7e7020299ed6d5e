#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The store, where coins buy upgrades, skins and stocks and the host sells coin packs; opened
// from the home page and the selection pages.
// For now an empty page: its scene shows nothing and takes no input; the page itself comes next.
class StorePage : public engine::Layer {
public:
    static engine::Scene* scene();
    static StorePage* create();
    bool init() override;
};
