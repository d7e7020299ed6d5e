#pragma once

#include "game/survival/SurvivalLadyBug.h"

// The orange ladybug (kind 1022).
class LadyBugOne : public SurvivalLadyBug {
public:
    // Null (logged) when its first frame is missing.
    static LadyBugOne* create(CreatureArray* targets);
    void LadyBugOneWalkAnimation() { buildWalkAnimation(); }

protected:
    void handBack() override;

private:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit LadyBugOne(CreatureArray* targets);
    bool initCreature() { return setUpLadyBug(); }
};
