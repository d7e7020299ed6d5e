#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The options page (music and sound switches, user support, encyclopedia, credits), opened from
// the home page.
// For now an empty page: its scene shows nothing and takes no input; the page itself comes next.
class OptionPage : public engine::Layer {
public:
    static engine::Scene* scene();
    static OptionPage* create();
    bool init() override;
};
