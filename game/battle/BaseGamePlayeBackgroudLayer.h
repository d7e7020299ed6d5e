#pragma once

#include "engine/scene/Layer.h"

// The base of a battle's backdrop, the bottom layer of the battle scene (tag 10002). Each mode draws its
// battlefield in setBackGroundImage.
class BaseGamePlayeBackgroudLayer : public engine::Layer {
public:
    // The engine layer and tag 10002.
    bool init() override;
    virtual void setBackGroundImage() {}
};
