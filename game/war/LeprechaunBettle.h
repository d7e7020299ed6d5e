#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/war/CreatureSupport.h"

// The leprechaun beetle of War's leprechaun bonus waves: it cannot be killed, and every tap on it while it
// walks pays 1 coin (2 with "DOUBLEIT", read when it is built) with a flying coin; a tap within 0.05 s of
// a paid one is refused. Below 2.5 rows it takes no more taps; at the end of its path it runs off through
// the nearest corner of the screen. Every tap answers -1; the weapons pass over it. It is a child of the
// War battle layer (z 1), pooled, and hands itself back through `reloadObjects(LeprechaunBettle*)`, which
// reads the run's `noOfTimesTapped` before the beetle sets it back to 0.
class LeprechaunBettle : public BaseAnts {
public:
    // Null (logged) when its first frame is missing.
    static LeprechaunBettle* create(CreatureArray* targets);

    // Runs off to the nearest corner, then back to the pool.
    void attack() override;
    void antsUpdate() override;
    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    int handleCollisionEvent(engine::Touch* touch) override;
    using BaseAnts::handleCollisionEvent;
    void AntKilledByWeapons(WeaponsTypeUsedForKill weapon) override;
    // A paid tap: the coins, the flying coin, and 0.05 s without taps.
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;
    void coinGivingAnimation() override;

    void bettleTappedBonus();
    void LeprechaunBettleWalkAnimation();
    void LeprechaunBettleCoinGivingAnimation();

    // 0 the walk, 1 the coin.
    std::vector<engine::RefPtr<engine::Animation>> animations;
    int noOfTimesTapped = 0;  // taps paid in the current run

    // Per War battle: the taps paid by all leprechaun runs that have ended; War's variable initialisation
    // sets it to 0 and its return of a leprechaun adds the run's count.
    static int totalNoOftimesLeprechaunTapped;

protected:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit LeprechaunBettle(CreatureArray* targets) : BaseAnts(targets) {}
    bool initCreature();
};
