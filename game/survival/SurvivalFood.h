#pragma once

#include "game/battle/BaseAnts.h"
#include "game/survival/SurvivalCreature.h"

// The food the player defends in a Survival battle, on its plate in the middle of the screen: the one
// chosen on the Survival selection page. It is the battle's only target (the first entry of the battle
// layer's targets), never among the creatures in play, so taps and weapons never reach it. Attacking
// creatures ask it for contact every frame; within reach it takes their bite, unless the food shield is
// up, and shows one picture more for every point of health lost. When its health is gone it shows the
// empty plate and ends the battle. The Survival controller builds it once per battle and adds it to the
// battle layer at z 0; the snail's gift reaches it through the controller's handleGivenHealth.
class SurvivalFood : public BaseAnts {
public:
    // The food of the first food setting that is true ("BURGERSELECTED", "FRENCHFRIESSELECTED",
    // "PIZZASELECTED", "GIANTCOOKIESELECTED", "CAKESELECTED"; the burger when none is). Null (logged)
    // when its first picture is missing from the sprite-frame cache.
    static SurvivalFood* create();

    // The food does nothing by itself.
    void antsUpdate() override {}
    // The bite of an attacking creature: within reach (strictly closer than 85 times the creature
    // scale) the creature's damage is taken while the shield is down, the picture follows, the battle
    // ends at health 0, and the creature's state becomes 4. Nothing after game over. Always -1: contact
    // shows only in the creature's state.
    int handleCollisionEvent(BaseAnts* creature) override;
    using BaseAnts::handleCollisionEvent;

    // Shows the picture of the current health (1 at full health, one more per point lost); a missing
    // picture keeps the current one.
    void updateCakeHealth();
    // Shows the empty plate and asks the battle layer to end the battle.
    void cakeFinished();

    // The distance within which a creature is in contact.
    float biteReach() const;

    int foodKind = 1;  // 1 burger, 2 french fries, 3 pizza, 4 giant cookie, 5 cake

    // The food's lives, set when it is built; its health as of its construction and of its last contact
    // with a biter (a gift does not write it). The food-untouched missions compare the two.
    static int foodLife;
    static int foodHealth;

private:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    SurvivalFood() = default;
    bool initCreature();
};
