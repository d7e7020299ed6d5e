#pragma once

// The ground of the Survival tests: the common game-test ground with the generated art as the only
// asset folder and the loading page's sprite sheets loaded, as a battle finds them after start-up; and
// a Survival battle scene built directly and run, with a seeded random source.

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "game/app/LoadingPage.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/battle/PauseMenu.h"
#include "game/survival/SurvivalMode.h"
#include "game/survival/SurvivalModeMenuLayer.h"
#include "tests/game/GameTest.h"

namespace survivaltest {

class SurvivalTest : public gametest::GameTest {
protected:
    void SetUp() override {
        gametest::GameTest::SetUp();
        engine::FileUtils::shared().setSearchPaths({OXU_ASSET_DIR});
        for (const char* sheet : LoadingPage::spriteSheets())
            engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    }

    // The file a sprite child shows ("" for other nodes).
    static std::string imageOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    }
};

class SurvivalBattleTest : public SurvivalTest {
protected:
    void SetUp() override {
        SurvivalTest::SetUp();
        engine::Random::shared().seed(7);
        engine::SettingsStore& s = engine::SettingsStore::shared();
        s.setInt("Bomb", 5);
        s.setInt("Saw", 5);
        s.setBool("BURGERSELECTED", true);
        s.setBool("OLDCLOTHSELECTED", true);
        s.setBool("MUSIC1SELECTED", true);
        engine::AudioEngine::shared().clearRecord();
    }
    void TearDown() override {
        PauseMenu::clearModeHooks();
        SurvivalTest::TearDown();
    }

    // Builds the battle scene and runs it (play starts 2 s later).
    void buildBattle() {
        scene = SurvivalMode::scene();
        ASSERT_NE(scene, nullptr);
        engine::Director::shared().runWithScene(scene);
        battle = dynamic_cast<SurvivalMode*>(scene->getChildByTag(kBattleLayerTag));
        hud = dynamic_cast<SurvivalModeMenuLayer*>(scene->getChildByTag(kBattleHudTag));
        ASSERT_NE(battle, nullptr);
        ASSERT_NE(hud, nullptr);
    }
    // Builds the battle and steps to the start of play; the food outlasts the test.
    void startBattle() {
        buildBattle();
        keepFoodAlive();
        stepUntil([&] { return battle->gameState == kBattleRunning; });
    }

    // Gives the food health enough for a long test.
    void keepFoodAlive() {
        battle->targets->front()->setLives(1e6f);
        battle->targets->front()->setHealth(1e6f);
    }

    template <class Condition>
    int stepUntil(Condition done, int limit = 100000) {
        int frames = 0;
        while (!done() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }

    void touchDown(int id, engine::Vec2 p) {
        engine::Director::shared().getTouchDispatcher().touchBegan(id, p);
    }
    // Offers a new touch to the battle layer itself; answers whether it claimed it.
    bool claims(engine::Vec2 p) {
        engine::RefPtr<engine::Touch> touch = engine::makeAutoreleased<engine::Touch>(99);
        touch->setStart(p);
        return battle->touchBegan(touch);
    }
    void touchMove(int id, engine::Vec2 p) {
        engine::Director::shared().getTouchDispatcher().touchMoved(id, p);
    }
    void touchUp(int id, engine::Vec2 p) {
        engine::Director::shared().getTouchDispatcher().touchEnded(id, p);
    }
    void touchCancel(int id, engine::Vec2 p) {
        engine::Director::shared().getTouchDispatcher().touchCancelled(id, p);
    }
    void tap(engine::Vec2 p) {
        touchDown(0, p);
        touchUp(0, p);
    }

    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> files;
        for (const auto& e : engine::AudioEngine::shared().record().effects)
            files.push_back(e.file);
        return files;
    }
    int played(const std::string& file) const {
        int n = 0;
        for (const auto& f : effectsPlayed())
            if (f == file) ++n;
        return n;
    }

    // Drops the running battle and builds a fresh one (for tables of scenarios).
    void rebuildBattle() {
        engine::Director::shared().reset();
        engine::Director::shared().setWinSize({640, 960});
        engine::Director::shared().setDrawingEnabled(false);
        engine::AudioEngine::shared().clearRecord();
        buildBattle();
    }
    // A creature of the test in play at a point: it counts the taps it is offered and answers -1.
    class TapCounter : public BaseAnts {
    public:
        TapCounter() { initWithSpriteFrameName("warant-walk1.png"); }
        int handleCollisionEvent(engine::Touch*) override { return ++taps, -1; }
        using BaseAnts::handleCollisionEvent;
        int taps = 0;
    };
    TapCounter* addTapCounter() {
        auto* counter = engine::makeAutoreleased<TapCounter>();
        battle->addChild(counter, 1);
        battle->creaturesInPlay->add(counter);
        return counter;
    }

    static constexpr float W = 640;
    static constexpr float H = 960;

    engine::Scene* scene = nullptr;
    SurvivalMode* battle = nullptr;
    SurvivalModeMenuLayer* hud = nullptr;
};

}  // namespace survivaltest
