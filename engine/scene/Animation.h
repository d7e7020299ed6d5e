#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// Frames shown one after another, each for the same delay.
class Animation : public Ref {
public:
    // Null frames are left out.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames; }
    float getDelayPerUnit() const { return delay; }
    float getDuration() const { return delay * static_cast<float>(frames.size()); }

private:
    std::vector<RefPtr<SpriteFrame>> frames;
    float delay = 0;
};

}  // namespace engine
