#pragma once

// The War controller's test ground: a War battle scene (the War backdrop, a War battle layer, the War
// HUD) whose battle layer builds stand-in creatures that only note when and how they were started, so
// the schedule, the scoring and the end of a battle can be followed frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WarFixture.h"
#include "game/war/WarMode.h"
#include "game/war/WarModeMenuLayer.h"

namespace wartest {

// A creature that notes its starts and otherwise stands still; taps pass over it.
class StubCreature : public BaseAnts {
public:
    static StubCreature* create(CreatureArray* targets, int kind);
    void startActivityAtGrid(const std::string& path) override;
    void startActivityAtPosition(engine::Vec2 start, engine::Vec2 reference) override;
    int handleCollisionEvent(engine::Touch*) override { return -1; }
    using BaseAnts::handleCollisionEvent;

    struct Start {
        double at;
        std::string path;
        engine::Vec2 point;
    };
    std::vector<Start> starts;
    int kind = 0;

private:
    explicit StubCreature(CreatureArray* targets) : BaseAnts(targets) {}
};

// The War battle layer with stand-in creatures (the leaves are real); it notes the waves as they begin.
class StubWar : public WarMode {
public:
    static StubWar* create();

    struct Wave {
        int number;               // the counter when the wave began
        int type;                 // the pattern type whose list it took from (0: none)
        int normalType;           // currentNormalPatternType after it began
        std::string musicBefore;  // the track playing when it began
        double at;
    };
    std::vector<Wave> waves;
    void gameController() override;

    struct Call {
        std::string what;  // "leaf", "queen", "fireball", "shockwave"
        BaseAnts* creature;
        float value;
        int extra;
    };
    std::vector<Call> calls;

    // Every pattern list replaced by `count` copies of the pattern.
    void setPatterns(const WavePattern& pattern, int count = 14);

protected:
    BaseAnts* buildCreature(int kind) override;
    BaseAnts* buildBlueAnt(int number) override;
    BaseAnts* buildLeaf() override;
    void prepareLeaf(BaseAnts* leaf, int patternType, int antsPerLeaf) override;
    void startQueen(BaseAnts* queen, int spreadType) override;
    bool requestFireBall(BaseAnts* blueAnt, float angle) override;
    void startShockWave(engine::Vec2 point) override;
};

// The clock of the War controller tests, in seconds since the fixture began.
extern double warClock;

class WarControllerTest : public WarTest {
protected:
    void SetUp() override;
    // The War scene with the stub battle layer, running; the opening countdown starts.
    void buildStubWar();
    void tick(int frames = 1);
    void seconds(double s) { tick(static_cast<int>(s * 60 + 0.5)); }
    template <class Condition>
    int tickUntil(Condition done, int limit = 20000) {
        int frames = 0;
        while (!done() && frames < limit) {
            tick();
            ++frames;
        }
        return frames;
    }
    // A touch dispatched to the running scene.
    void down(int id, engine::Vec2 p) { touchDown(id, p); }
    void up(int id, engine::Vec2 p) { touchUp(id, p); }

    StubWar* stub = nullptr;
    WarModeMenuLayer* warHud = nullptr;
};

}  // namespace wartest
