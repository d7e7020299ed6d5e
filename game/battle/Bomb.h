#pragma once

#include "game/battle/BaseWeapons.h"

// The bomb, dragged out of the bottom-right bomb button. While the finger holds it above the button
// strip it is armed; released there it blasts every creature in its circle (damage 3), plays the
// explosion and pulses the scene, and one bomb leaves the stock. Released in the strip, cancelled, held
// for 5 s or caught by a pause, it goes back unspent. The battle layer keeps it as child 2000.
class Bomb : public BaseWeapons {
public:
    // Null (logged) when the blast-area image cannot be loaded.
    static Bomb* create(engine::Touch* touch, CreatureArray* creaturesInPlay);

    // Bombs blasted in the current battle (each blast adds 1; the modes reset it).
    static int totalNoOfBombUsed;
    // Blasts that killed nothing (counted by the modes' scoring).
    static int totalNoOfBombWasted;

    void weaponTouchBegan(engine::Touch* touch) override;
    bool weaponTouchMoved(engine::Touch* touch) override;
    void weaponTouchEnded(engine::Touch* touch) override;
    // Armed while above the strip.
    void weaponsUpdate() override;
    void weaponsReturn() override;
    // The blast.
    void successfulTerminationOfWeapon() override;

protected:
    Bomb() = default;
    bool initWeapon(engine::Touch* touch, CreatureArray* creatures);
};
