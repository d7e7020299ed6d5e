#pragma once

// The ground of the Survival creature tests: the Survival test ground (the generated art, so every frame
// has the art's size and a tap reaches one frame width) with a running battle scene whose battle layer is
// a Survival layer that builds only what the creatures need (the base, the food as its only target, the
// creatures in play) and records what they hand it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SurvivalFixture.h"
#include "engine/core/Touch.h"
#include "engine/scene/Scene.h"
#include "game/survival/SurvivalFood.h"
#include "game/survival/SurvivalMode.h"

namespace survivaltest {

// A Survival battle layer without the controller: the food and the arrays, and records of the rewards,
// the health given, the returns (with the creature's state and position as it hands itself back) and
// the game overs.
class CreatureBattle : public SurvivalMode {
public:
    static CreatureBattle* create();
    bool init() override;

    void startGamePlay() override;
    void handleGivenReward(int coins, int points) override;
    void handleGivenHealth(int amount) override;
    void gameOver(GameOverType type) override;
    void weaponTerminationMessage(WeaPonsType type, bool touched) override;
    void weaponTerminationMessage(WeaPonsType type, const std::vector<std::string>& kills,
                                  engine::Vec2 where) override;
    void reloadObjects(BruteAntSurvival* creature) override;
    void reloadObjects(LadyBugOne* creature) override;
    void reloadObjects(LadyBugTwo* creature) override;
    void reloadObjects(BonusFlyOne* creature) override;
    void reloadObjects(BonusFlyTwo* creature) override;
    void reloadObjects(Snail* creature) override;
    void reloadObjects(SurvivalWarriorsAnt* creature) override;
    void reloadObjects(SurvivalSprinterAnt* creature) override;
    using SurvivalMode::reloadObjects;

    struct Reward {
        int coins;
        int points;
    };
    struct Return {
        std::string kind;
        BaseAnts* creature;
        int state;
        engine::Vec2 position;
    };
    std::vector<Reward> rewards;
    std::vector<int> gifts;
    std::vector<Return> returns;
    struct Report {
        int type;
        bool touched;
        bool withKills;
        std::vector<std::string> kills;
    };
    std::vector<Report> reports;
    int gameOvers = 0;
    // Run inside every return, after it is recorded: the controller's part.
    std::function<void(BaseAnts*)> onReturn;

    // The returns of one class.
    std::vector<Return> returnsOf(const std::string& kind) const;

private:
    void returned(BaseAnts* creature, const char* kind);
};

class SurvivalCreatureTest : public SurvivalTest {
protected:
    void SetUp() override;

    // The scene (test backdrop, Survival layer, test HUD), running, with the food of the current settings
    // on its plate.
    void buildSurvival();
    // Takes the food off and puts a new one on (after a change of settings or window).
    void replaceFood();

    // A touch at a point (not dispatched: handed to the creatures or to the tap dispatch directly).
    engine::Touch* touchAt(engine::Vec2 p);
    // Puts a creature on the battlefield: a child of the layer at z 1, in play, at a point, at the
    // creature scale, in a state.
    void place(BaseAnts* creature, engine::Vec2 at, int state = kCreatureWalking);

    // The floating texts on the layer.
    struct Floating {
        std::string text;
        std::string font;
        bool red;
    };
    std::vector<Floating> floatingLabels() const;
    std::vector<std::string> floatingTexts() const;
    bool effectPlayed(const std::string& file) const;
    // The effects asked for since the test began (or since the record was last cleared).
    std::vector<std::string> effectsPlayed() const;
    template <class Condition>
    int stepUntil(Condition done, int limit = 2000) {
        int frames = 0;
        while (!done() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }
    // Whether a sprite shows the named frame of the cache.
    static bool shows(const engine::Sprite* sprite, const std::string& frame);

    engine::Scene* scene = nullptr;
    CreatureBattle* survival = nullptr;
    SurvivalFood* food = nullptr;
    std::vector<engine::RefPtr<engine::Touch>> touches;
};

}  // namespace survivaltest
