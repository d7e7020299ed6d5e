#pragma once

#include "game/survival/SurvivalLadyBug.h"

// The red ladybug (kind 1023).
class LadyBugTwo : public SurvivalLadyBug {
public:
    // Null (logged) when its first frame is missing.
    static LadyBugTwo* create(CreatureArray* targets);
    void LadyBugTwoWalkAnimation() { buildWalkAnimation(); }

protected:
    void handBack() override;

private:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit LadyBugTwo(CreatureArray* targets);
    bool initCreature() { return setUpLadyBug(); }
};
