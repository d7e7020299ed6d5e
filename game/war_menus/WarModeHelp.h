#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The War help page: nine illustrated pages about War mode; opened from the War selection page.
// For now an empty page: its scene shows nothing and takes no input; the page itself comes next.
class WarModeHelp : public engine::Layer {
public:
    static engine::Scene* scene();
    static WarModeHelp* create();
    bool init() override;
};
