#pragma once

// The War creatures' test ground: the battle fixture's scene with a War battle layer that records every
// War operation the creatures call, and the generated sprite sheets of the creatures, so boxes, reach
// and tap radii are those of the real art.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/core/Touch.h"
#include "game/war/WarMode.h"

namespace wartest {

// A War battle layer that records the creatures' calls. A fireball slot answers true and holds a plain
// node tagged 444332 + n; a pool return takes the creature out of the creatures in play.
class WarBattle : public WarMode {
public:
    static WarBattle* create();
    bool init() override;
    void startGamePlay() override;

    bool createFireBall(engine::Vec2 point, int n) override;
    bool throwFireBall(int n, float angle) override;
    void removeFireBall(int n) override;
    void executeSpreadAntAttack(Leaf* leaf, engine::Rect box, int count, int patternType) override;
    void executeSpreadAntAttack(Queen* queen, engine::Rect box, int count, int spreadType) override;
    void throwShockWave(engine::Vec2 point) override;
    void gameOver(GameOverType type) override;
    void weaponTerminationMessage(WeaPonsType type, bool touched) override;
    void weaponTerminationMessage(WeaPonsType type, const std::vector<std::string>& kills,
                                  engine::Vec2 where) override;

    using WarMode::reloadObjects;
    void reloadObjects(WarriorsAnt* creature) override;
    void reloadObjects(SpikyAnt* creature) override;
    void reloadObjects(SprinterAnt* creature) override;
    void reloadObjects(BruteAnt* creature) override;
    void reloadObjects(CoinBettle* creature) override;
    void reloadObjects(LeprechaunBettle* creature) override;
    void reloadObjects(LadyBugThree* creature) override;
    void reloadObjects(Leaf* leaf) override;

    struct Call {
        std::string what;  // "create", "throw", "remove", "spread-leaf", "spread-queen", "wave", "over"
        int n = 0;         // slot, count or game-over type
        float value = 0;   // angle, pattern or spread type
        engine::Vec2 point;
        engine::Rect box;
        double at = 0;  // seconds of battle time when it was called
    };
    std::vector<Call> calls;
    std::vector<Call> callsOf(const std::string& what) const;
    struct Return {
        std::string kind;
        BaseAnts* creature;
        int state;  // the creature's state when it handed itself back
        double at;
        int tapped = 0;  // a leprechaun's taps of the run
    };
    std::vector<Return> returns;
    std::vector<battletest::TestBattle::Report> reports;
    double clock = 0;  // advanced by the fixture's steps

private:
    void returned(BaseAnts* creature, const char* kind);
    void record(Call call);
};

// Whether the sprite shows the named frame, or one of the frames `pattern` 1 to count.
bool shows(const engine::Sprite* sprite, const char* frame);
bool showsOneOf(const engine::Sprite* sprite, const char* pattern, int count);

class WarTest : public battletest::BattleTest {
protected:
    void SetUp() override;

    // The War scene: the test backdrop, the recording War layer and the test HUD, running.
    void buildWar();
    void warStep(int frames = 1);
    template <class Condition>
    int warStepUntil(Condition done, int limit = 1000) {
        int frames = 0;
        while (!done() && frames < limit) {
            warStep();
            ++frames;
        }
        return frames;
    }

    // A touch at a point (not dispatched: handed to the creatures directly).
    engine::Touch* touchAt(engine::Vec2 p);
    // Puts a creature on the battlefield: a child of the War layer at z 1, in play, at a point, at the
    // creature scale, in a state.
    void place(BaseAnts* creature, engine::Vec2 at, int state = kCreatureWalking);
    // The floating texts on the War layer (labels), as text.
    std::vector<std::string> floatingTexts() const;
    // The texts and colours of the floating labels.
    struct Floating {
        std::string text;
        engine::Color3B colour;
    };
    std::vector<Floating> floatingLabels() const;
    bool effectPlayed(const std::string& file) const;

    WarBattle* war = nullptr;
    std::vector<engine::RefPtr<engine::Touch>> touches;
};

}  // namespace wartest
