#pragma once

#include <string>

#include "engine/scene/Node.h"

// The medal banner: the "Medal Unlocked !!!" box with a medal icon, a title and a sub-medal's name.
// It is built above the screen at (W/2, 1.2 H), slides down to (W/2, 0.8 H) in `arriveSeconds`, stays
// 2 s, goes back up in `leaveSeconds` and is then removed from its parent.
struct MedalBannerStyle {
    float iconX = 0.15f;  // the icon's place in the box, in fractions of the box's size
    float iconY = 0.5f;
    float arriveSeconds = 0.3f;
    float leaveSeconds = 0.2f;
    std::string title = "Medal Unlocked !!!";
};

// The box with its icon and texts, not yet placed; null (logged) when the box image is missing.
engine::Node* createMedalBannerBox(const std::string& name, const MedalBannerStyle& style);
// Builds the box and runs its slide on `parent` at z; answers the box (null when it could not be built).
engine::Node* showMedalBanner(engine::Node* parent, const std::string& name, const MedalBannerStyle& style,
                              int z = 100);
