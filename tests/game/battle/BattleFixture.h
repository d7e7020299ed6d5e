#pragma once

// A battle scene for the battle-core tests, on the common game-test ground: small generated pictures
// and fonts under the names the battle opens, and test versions of the three battle layers and of a
// creature.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Touch.h"
#include "engine/scene/Scene.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/battle/BaseGamePlayeBackgroudLayer.h"
#include "tests/game/GameTest.h"

namespace battletest {

using gametest::kFrame;

// A creature that answers taps and weapons by the collision protocol: a tap within its displayed width
// costs 1 health, the bomb and the saw their damage within their circle, fireballs by box (a fireball's
// damage spent on it). A hit that leaves it alive answers `hurtAnswer` (0: touched); a kill answers its
// kind tag, and it then hands itself back at once (out of the creatures in play), as creatures do when
// they die. Its per-frame update is scheduled, as concrete creatures do.
class TestAnt : public BaseAnts {
public:
    static TestAnt* create(CreatureArray* targets, int kind, float lives, float speed);

    int handleCollisionEvent(engine::Touch* touch) override;
    int handleCollisionEvent(Bomb* bomb) override;
    int handleCollisionEvent(Saw* saw) override;
    int handleCollisionEvent(Fireballs* fireball) override;
    int handleCollisionEvent(SuperFireballs* superFireball) override;
    using BaseAnts::handleCollisionEvent;
    void AntKilledByWeapons(WeaponsTypeUsedForKill weapon) override;
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;
    void attack() override;
    void goBackToIdle() override { ++idleCalls; }
    // Notes the sample the base update is about to take, then runs it.
    void antsUpdate() override;

    int hurtAnswer = 0;
    std::vector<int> killedBy;
    std::vector<int> hurtBy;
    int attackCalls = 0;
    int idleCalls = 0;
    std::vector<engine::Vec2> samplesTaken;

private:
    TestAnt(CreatureArray* targets) : BaseAnts(targets) {}
    int hit(float damage, WeaponsTypeUsedForKill weapon);
};

// A battle layer that records what the base reports and plays the mode's part of pause and resume.
class TestBattle : public BaseGamePlay {
public:
    static TestBattle* create();
    bool init() override;

    struct Report {
        int type;
        bool touched;
        bool withKills;
        std::vector<std::string> kills;
        engine::Vec2 where;
    };
    void weaponTerminationMessage(WeaPonsType type, bool touched) override;
    void weaponTerminationMessage(WeaPonsType type, const std::vector<std::string>& kills,
                                  engine::Vec2 where) override;
    void startCountDown(const std::vector<std::string>& texts) override;
    bool gameResumeRequest() override;
    void startGamePlay() override;
    void handOver(BaseAnts* creature) { creaturesInPlay->remove(creature); }

    std::vector<Report> reports;
    // The reports of one weapon type, in order.
    std::vector<Report> reportsOf(int type) const {
        std::vector<Report> found;
        for (const Report& r : reports)
            if (r.type == type) found.push_back(r);
        return found;
    }
    std::vector<std::vector<std::string>> countDowns;
    int resumeCalls = 0;
    int startCalls = 0;
};

// A HUD built the way the mode HUDs build theirs, with a clock label and a banner box.
class TestHud : public BaseGamePlayMenuLayer {
public:
    static TestHud* create();
    bool init() override;
    void pickInfoImage() override;
    void stopCounting() override { ++stopCountingCalls; }
    void showMedalUnlockedMessage() override;
    // Counts the pause menus asked for; builds the real one when `realPauseMenu` is set.
    void openPauseMenu() override {
        ++pauseMenusOpened;
        if (realPauseMenu) BaseGamePlayMenuLayer::openPauseMenu();
    }
    engine::Node* box() const { return achieveBox.get(); }
    size_t queued() const { return medalMessageQueue.size(); }
    bool showing() const { return isMedalMessageShowing; }

    int stopCountingCalls = 0;
    int pauseMenusOpened = 0;
    bool realPauseMenu = false;
    std::vector<int> bannersShown;
};

class TestBackdrop : public BaseGamePlayeBackgroudLayer {
public:
    static TestBackdrop* create();
};

class BattleTest : public gametest::GameTest {
protected:
    void SetUp() override;

    // Builds the battle scene (backdrop, battle layer, HUD) and runs it.
    void buildBattle();
    // Drops the running battle and builds a fresh one with the stocks at 5 and the counters at 0 (for
    // tables of scenarios).
    void rebuildBattle();
    // Steps until the condition holds (at most `limit` frames); answers the frames stepped.
    template <class Condition>
    int stepUntil(Condition done, int limit = 1000) {
        int frames = 0;
        while (!done() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }

    // Touches in window coordinates, by finger id.
    void touchDown(int id, engine::Vec2 p);
    void touchMove(int id, engine::Vec2 p);
    void touchUp(int id, engine::Vec2 p);
    void touchCancel(int id, engine::Vec2 p);

    // A creature in play (a child of the battle layer at z 1) standing at a point.
    TestAnt* addAnt(engine::Vec2 at, int kind = kWarriorKind, float lives = 1);
    // The effects asked for since the test began.
    std::vector<std::string> effectsPlayed() const;

    float W() const { return 640; }
    float H() const { return 960; }

    engine::Scene* scene = nullptr;
    TestBattle* battle = nullptr;
    TestHud* hud = nullptr;
};

}  // namespace battletest
