#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen. It spans the window; its position places its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
