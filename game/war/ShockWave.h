#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/war/CreatureSupport.h"

// The Queen's shock wave: a large animated sprite in the middle of the screen (2.5 x the creature scale)
// that deals 2 damage, once, to every blue ant it covers, and removes itself 0.7 s after it was thrown.
// `WarMode::throwShockWave` builds a new one for each throw, activates it and adds it to the battle layer
// at z 0. It is never in play, so taps and weapons never reach it.
class ShockWave : public BaseAnts {
public:
    // Null (logged) when its first frame is missing.
    static ShockWave* create(CreatureArray* targets);

    // State 3 and the animation; removed 0.7 s later.
    void activateShockWave();
    // While in state 3, every blue ant in the array is asked for contact; a contact sets state 4, so only
    // the first frame that touches blue ants hurts them.
    void antsUpdate() override;
    void successfulTerminationOfWeapon();
    // The frames "wave1.png" to "wave<N>.png", N counted from the "frames" of the wave sheet; none
    // without them.
    void shockWaveAnimationLoad();
    void shockWaveAnimationActivate();

    std::vector<engine::RefPtr<engine::Animation>> animations;

protected:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit ShockWave(CreatureArray* targets) : BaseAnts(targets) {}
    bool initCreature();
};
