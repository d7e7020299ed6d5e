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
    friend T* createCreature(const char*, Args&&...);
    explicit LadyBugOne(CreatureArray* targets);
    bool setUp() { return setUpLadyBug(); }
};
