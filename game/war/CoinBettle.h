#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/war/CreatureSupport.h"

// The coin beetle of War's coin bonus waves (and of the normal waves' and leaves' mixes): one tap kills
// it and pays 1 coin (2 with "DOUBLEIT", read when it is built) and 50 points, with a coin that flies to
// the coin counter. Below 4.5 rows it runs off through the nearer bottom corner. Its killing tap answers
// 0 (a hit, not a kill that counts); the weapons pass over it. It is a child of the War battle layer
// (z 1), pooled, and hands itself back through `reloadObjects(CoinBettle*)`.
class CoinBettle : public BaseAnts {
public:
    // Null (logged) when its first frame is missing.
    static CoinBettle* create(CreatureArray* targets);

    // Follows the points with the path sampler; nothing at the path's end.
    void TraverseThePath(PointArray* points, bool flag) override;
    // Runs off to the nearer bottom corner, then back to the pool.
    void attack() override;
    void antsUpdate() override;
    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    int handleCollisionEvent(engine::Touch* touch) override;
    using BaseAnts::handleCollisionEvent;
    void AntKilledByWeapons(WeaponsTypeUsedForKill weapon) override;
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;
    void coinGivingAnimation() override {}

    // The flying coin.
    void bettleTappedBonus();
    void coinBettleWalkAnimation();
    void coinBettleCoinGivingAnimation();

    // 0 the walk, 1 the coin.
    std::vector<engine::RefPtr<engine::Animation>> animations;

    // Set by every coin beetle death; both modes' variable initialisation sets it to false.
    static bool isAnyCoinBeetleKilled;

protected:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit CoinBettle(CreatureArray* targets) : BaseAnts(targets) {}
    bool initCreature();
};
