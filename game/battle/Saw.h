#pragma once

#include "engine/ui/ProgressTimer.h"
#include "game/battle/BaseWeapons.h"

// The saw, dragged out of the bottom-left saw button. The moment it is dragged above the button strip it
// starts a 5-second run on its own: its blade spins, a time bar at the top empties, and every frame it
// cuts every creature in its circle (damage 1). During the run the finger may let go (the saw keeps
// cutting where it lies) and a new touch inside the saw's box picks it up again. At the end of the run it
// reports its kills and one saw leaves the stock; a saw let go before its run goes back unspent. The
// battle layer keeps it as child 2001 and, during the run, the time bar (tag 25000) and its timer.
class Saw : public BaseWeapons {
public:
    // Null (logged) when the saw's image cannot be loaded.
    static Saw* create(engine::Touch* touch, CreatureArray* creaturesInPlay);

    // Saw runs finished in the current battle (each run's end adds 1; the modes reset it).
    static int totalNoOfSawUsed;

    // Takes the touch as the saw's owner.
    void weaponTouchBegan(engine::Touch* touch) override;
    bool weaponTouchMoved(engine::Touch* touch) override;
    // The owner's release sends a saw that is not running back; a running saw stays where it is.
    void weaponTouchEnded(engine::Touch* touch) override;
    // Spins the blade, starts the run above the strip, cuts while running.
    void weaponsUpdate() override;
    // Only before the run.
    void weaponsReturn() override;
    // The end of the run.
    void successfulTerminationOfWeapon() override;
    void activateSaw();

    // The run's time bar and its timer while the run goes on, else null.
    engine::Sprite* getTimelineBar() const { return timelineBar.get(); }
    engine::ProgressTimer* getTimelineTimer() const { return timelineTimer.get(); }

protected:
    Saw() = default;
    bool initWeapon(engine::Touch* touch, CreatureArray* creatures);

private:
    engine::RefPtr<engine::Sprite> timelineBar;
    engine::RefPtr<engine::ProgressTimer> timelineTimer;
};
