#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/app/FreeGiftLayer.h"

// The home page, the main menu. For now a blank page that collects waiting free-gift points when it is
// built; its menus come next.
class HomePage : public FreeGiftLayer {
public:
    static engine::Scene* scene();
    static HomePage* create();
    bool init() override;
};
