// The Survival battle controller: the scene and its opening, weapons and shield from the stocks and
// upgrades, the countdown, pause and resume, the back key and the end of the battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SurvivalFixture.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/battle/PauseMenu.h"
#include "game/survival/SurvivalFood.h"
#include "game/survival/SurvivalSchedule.h"

using namespace engine;
using namespace survivaltest;

namespace {

using SurvivalModeTest = SurvivalBattleTest;
namespace fs = std::filesystem;

// Gathers the text of each label that carries the tag, in child order. Several children can share
// a tag, and getChildByTag would hand back a single node, so a duplicate or a node that is not a
// label would go unnoticed there.
std::vector<std::string> labelsWithTag(Node* parent, int tag) {
    std::vector<std::string> texts;
    for (Node* child : parent->getChildren())
        if (child->getTag() == tag)
            if (auto* label = dynamic_cast<LabelBMFont*>(child)) texts.push_back(label->getString());
    return texts;
}

TEST_F(SurvivalModeTest, TheSceneHoldsBackdropBattleAndHudWithFullPools) {
    buildBattle();
    EXPECT_EQ(scene->getTag(), kBattleSceneTag);
    ASSERT_EQ(scene->getChildrenCount(), 3u);
    EXPECT_EQ(scene->getChildren()[0]->getTag(), kBattleBackdropTag);
    EXPECT_EQ(scene->getChildren()[1], battle);
    EXPECT_EQ(scene->getChildren()[2], hud);
    EXPECT_EQ(BaseGamePlay::typeOfGamePlayClass, 2);

    ASSERT_EQ(battle->targets->count(), 1u);
    EXPECT_NE(dynamic_cast<SurvivalFood*>(battle->targets->front()), nullptr);
    EXPECT_EQ(battle->targets->front()->getParent(), battle);
    EXPECT_EQ(battle->targets->front()->getZOrder(), 0);
    struct Node_ {
        int tag, z;
    };
    // The three nodes exist from the start at opacity 0, so they are hidden, not absent. The last
    // two tags carry the shield texts checked next.
    for (Node_ n : {Node_{4000, 0}, Node_{111222, 200}, Node_{111223, 20}}) {
        Node* node = battle->getChildByTag(n.tag);
        ASSERT_NE(node, nullptr) << n.tag;
        EXPECT_EQ(node->getZOrder(), n.z) << n.tag;
        EXPECT_EQ(node->getOpacity(), 0) << n.tag;
    }
    EXPECT_EQ(labelsWithTag(battle, 111222), std::vector<std::string>{"FOOD SHIELD !"});
    // The seconds text starts at the shield length without upgrades, which is 10 as in the first
    // case of the next test.
    EXPECT_EQ(labelsWithTag(battle, 111223), std::vector<std::string>{"10"});

    const std::vector<size_t> sizes = {
        battle->warriorPool->count(),     battle->sprinterPool->count(),    battle->brutePool->count(),
        battle->ladyBugOnePool->count(),  battle->ladyBugTwoPool->count(),  battle->ladyBugThreePool->count(),
        battle->bonusFlyOnePool->count(), battle->bonusFlyTwoPool->count(), battle->snailPool->count()};
    EXPECT_EQ(sizes, (std::vector<size_t>{16, 21, 16, 10, 10, 10, 1, 1, 1}));
    // A pooled creature is already a child of the battle, yet it is not in play; being parented
    // says nothing about creaturesInPlay.
    EXPECT_TRUE(battle->creaturesInPlay->empty());
    for (const auto& pool : {battle->warriorPool, battle->ladyBugThreePool, battle->snailPool})
        for (const auto& creature : pool->all()) {
            EXPECT_EQ(creature->getParent(), battle);
            EXPECT_EQ(creature->getZOrder(), 1);
        }
    EXPECT_EQ(battle->pathTables.size(), 10u);
    for (const auto& table : battle->pathTables)
        EXPECT_FALSE(table.empty());
    EXPECT_EQ(numberOfMissionsAchievedAtOneGameplay, 0);
    EXPECT_EQ(AudioEngine::shared().record().track, "Survival-Music-1.mp3");
}

TEST_F(SurvivalModeTest, StocksAndUpgradesSetWeaponsAndShield) {
    struct Case {
        int bombs, saws;
        std::vector<const char*> upgrades;
        int bombState, sawState, threshold, length;
    };
    // A stock of 0 or less gives state 0 and any positive stock gives 1, so 3 and 1 act alike. The
    // first two upgrades each lower the threshold by 2500, from 10000 to 7500 and 5000; the other
    // two each add 5 to the length, from 10 to 15 and 20.
    const Case cases[] = {
        {0, 3, {}, 0, 1, 10000, 10},
        {-1, 1, {"SHEILDTIME"}, 0, 1, 7500, 10},
        {2, 0, {"SHEILDTIME", "SHEILDTIMEPLUS"}, 1, 0, 5000, 10},
        {1, 1, {"GRUBDEFENDER"}, 1, 1, 10000, 15},
        {1, -1, {"GRUBDEFENDER", "GRUBDEFENDERPLUS"}, 1, 0, 10000, 20},
    };
    for (const Case& c : cases) {
        Director::shared().reset();
        Director::shared().setWinSize({640, 960});
        Director::shared().setDrawingEnabled(false);
        SettingsStore& s = SettingsStore::shared();
        // Wipes the upgrades of the case before, which would otherwise add up. It also wipes the
        // food choice made in SetUp, so that is set again.
        s.clearForTesting();
        s.setBool("BURGERSELECTED", true);
        s.setInt("Bomb", c.bombs);
        s.setInt("Saw", c.saws);
        for (const char* key : c.upgrades)
            s.setBool(key, true);
        // The layer is put in no scene here, so the RefPtr is what keeps it alive. The fields are
        // read without a step, so create alone must have set them.
        RefPtr<SurvivalMode> layer = SurvivalMode::create();
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->bombState, c.bombState) << c.bombs;
        EXPECT_EQ(layer->sawState, c.sawState) << c.saws;
        EXPECT_EQ(layer->shieldThreshold, c.threshold);
        EXPECT_EQ(layer->shieldLength, c.length);
        EXPECT_EQ(layer->shieldSecondsLeft, c.length);
    }
}

TEST_F(SurvivalModeTest, TheCountdownShowsOneTextAtATimeAndPlayStartsAt2s) {
    buildBattle();
    int frames = 0;
    std::vector<std::string> shown;
    // The limit of 300 frames, 5 s, ends the loop if play never starts; the frame check below then
    // fails.
    while (battle->gameState != kBattleRunning && frames < 300) {
        step();
        ++frames;
        int visible = 0;
        for (Node* child : battle->getChildren())
            if (child->getTag() == kCountDownLabelTag && child->getOpacity() > 0) {
                ++visible;
                const std::string text = static_cast<LabelBMFont*>(child)->getString();
                // A text is noted only when it differs from the last one noted, so a label visible
                // for many frames gives one entry, while "Get Ready" coming back after "Tap!"
                // would give a third and fail.
                if (shown.empty() || shown.back() != text) shown.push_back(text);
            }
        EXPECT_LE(visible, 1) << "frame " << frames;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Get Ready", "Tap!"}));
    // 2 s at 60 frames a second is 120, with two frames allowed either way.
    EXPECT_NEAR(frames, 120, 2);
    EXPECT_TRUE(battle->playStarted);
    EXPECT_FALSE(battle->creaturesInPlay->empty()) << "the first wave goes out at once";
    EXPECT_EQ(battle->creaturesInPlay->count(), 12u);
}

TEST_F(SurvivalModeTest, APauseInTheCountdownStartsClockAndControllerOnceAfterTheResume) {
    buildBattle();
    // Half a second in is well inside the 2 s countdown, so the pause must record the countdown
    // state and not the running one.
    step(30);
    hud->pauseButtonPressed();
    EXPECT_EQ(battle->gameState, kBattlePausedInCountDown);
    ASSERT_NE(hud->getChildByTag(kPauseMenuTag), nullptr);
    // Five seconds is longer than the rest of the countdown; a start timer that ignored the pause
    // would have begun play by now.
    step(300);
    EXPECT_FALSE(battle->playStarted);
    EXPECT_EQ(gameTime, 0);
    hud->resumeButtonPressed();
    // The resume handler is called directly and not through the menu's button, so the test takes
    // the menu away itself.
    hud->removeChild(hud->getChildByTag(kPauseMenuTag), true);
    // The resume has its own 3 s wait before play; the two extra frames get just past its end,
    // where a single tick has run.
    step(3 * 60 + 2);
    EXPECT_EQ(battle->gameState, kBattleRunning);
    EXPECT_TRUE(battle->playStarted);
    EXPECT_EQ(battle->tickCount, 1) << "one first tick, not two";
    step(60);
    // The controller ticks as soon as play starts but the clock counts full seconds, so after one
    // more second the clock reads 1 and the tick count 2.
    EXPECT_EQ(gameTime, 1);
    EXPECT_EQ(battle->tickCount, 2);
}

TEST_F(SurvivalModeTest, TheBackKeyOpensAndClosesThePauseMenuButNotUnderAnOverlay) {
    startBattle();
    battle->keyBackClicked();
    Node* menu = hud->getChildByTag(kPauseMenuTag);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(battle->gameState, kBattlePausedWhileRunning);
    // An empty node under the overlay's tag is enough to hold the key back. Comparing the menu
    // pointer afterwards shows that the menu stayed, rather than being closed and opened anew.
    menu->addChild(Node::create(), 101, kObjectivesOverlayTag);
    battle->keyBackClicked();
    EXPECT_EQ(hud->getChildByTag(kPauseMenuTag), menu);
    menu->removeChildByTag(kObjectivesOverlayTag);
    battle->keyBackClicked();
    EXPECT_EQ(hud->getChildByTag(kPauseMenuTag), nullptr);
    step(3 * 60 + 2);
    EXPECT_EQ(battle->gameState, kBattleRunning);
}

TEST_F(SurvivalModeTest, ThePauseMenuRestartsASurvivalBattleAndAnUnregisteredObjectivesPageOpensNothing) {
    enum { kRestart = 4, kObjectives = 5 };  // the pause menu's button tags
    startBattle();
    hud->pauseButtonPressed();
    step(30);
    auto* menu = dynamic_cast<PauseMenu*>(hud->getChildByTag(kPauseMenuTag));
    ASSERT_NE(menu, nullptr);
    // Sends a real touch to the button's world position, so the menu has to be enabled and
    // reachable. An ASSERT in here leaves the lambda only, not the test.
    auto press = [&](int tag) {
        auto* item = dynamic_cast<MenuItemSprite*>(menu->pauseMenuButtons->getChildByTag(tag));
        ASSERT_NE(item, nullptr);
        const Vec2 at = item->getParent()->convertToWorldSpace(item->getPosition());
        touchDown(1, at);
        touchUp(1, at);
    };
    // Objectives comes first because the restart replaces the scene that holds this menu. The
    // buttons must stay enabled after it, or the restart press would do nothing.
    press(kObjectives);
    EXPECT_EQ(menu->getChildByTag(kObjectivesOverlayTag), nullptr);
    EXPECT_TRUE(menu->pauseMenuButtons->isEnabled());
    EXPECT_FALSE(isMissionPageLaunchedFromPauseMenu);
    press(kRestart);
    step(40);
    Scene* now = Director::shared().getRunningScene();
    // The old scene pointer is only compared, not followed, since the scene may be gone after the
    // restart.
    ASSERT_NE(now, scene);
    EXPECT_EQ(now->getTag(), kBattleSceneTag);
    EXPECT_NE(dynamic_cast<SurvivalMode*>(now->getChildByTag(kBattleLayerTag)), nullptr);
}

TEST_F(SurvivalModeTest, ABrokenPathFileIsLoggedAndSendsNothing) {
    const fs::path own = root / "own-assets";
    fs::create_directories(own);
    // Two tables are written: one whose single path has a malformed point, and one that is empty.
    // That gives the 2 of 10 in the log and an empty first table.
    std::ofstream(own / "SurvivalPath.plist")
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Root</key><array>"
           "<array><string>17-3,x-4</string></array><array/></array></dict></plist>";
    // The folder searched first supplies the broken path file, while the rest of the art is still
    // found in the second.
    FileUtils::shared().setSearchPaths({own.string(), OXU_ASSET_DIR});
    startBattle();
    EXPECT_TRUE(logged("does not parse")) << "17-3,x-4";
    EXPECT_TRUE(logged("holds 2 of the 10 path tables"));
    ASSERT_EQ(battle->pathTables.size(), 2u);
    EXPECT_TRUE(battle->pathTables[0].empty());
    EXPECT_TRUE(battle->creaturesInPlay->empty()) << "no wave without paths";
    // The events are called directly instead of waiting for the schedule. With no path to follow,
    // each must send no creature and leave no event marked as running.
    battle->specialHoleSchedule(0);
    battle->specialBruteSchedule(0);
    battle->bonusFlyOneEventOccure();
    EXPECT_EQ(battle->runningEvent, SurvivalSchedule::kNoEvent);
    EXPECT_TRUE(battle->creaturesInPlay->empty());
    step(5 * 60);
    EXPECT_GT(battle->tickCount, 4) << "the tick goes on";

    // Here no path file is found at all; create must still return a layer, with no tables.
    FileUtils::shared().setSearchPaths({own.string() + "/nowhere"});
    RefPtr<SurvivalMode> bare = SurvivalMode::create();
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->pathTables.empty());
    EXPECT_TRUE(logged("has no path tables"));
}

TEST_F(SurvivalModeTest, ABattleWithoutAPlayerEndsOnceAndBanksItsCoinsOnce) {
    SettingsStore::shared().setInt("NUMBEROFCOINS", 100);
    buildBattle();
    // startBattle is not used because it gives the food a million health, and this battle has to
    // be lost.
    stepUntil([&] { return battle->gameState == kBattleRunning; });
    battle->handleGivenReward(7, 0);
    // The limit of 36000 frames is ten minutes of play. stepUntil also returns when it runs out,
    // so the state is asserted next.
    stepUntil([&] { return battle->gameState == kBattleOver; }, 60 * 600);
    ASSERT_EQ(battle->gameState, kBattleOver) << "the food is eaten";
    // A second end, with another reason, must change nothing: one label, and a balance of 107
    // rather than 114.
    battle->gameOver(kLastDefenderFell);
    int overLabels = 0;
    for (Node* child : battle->getChildren())
        if (auto* label = dynamic_cast<LabelBMFont*>(child))
            if (label->getString() == "GAME OVER!") {
                ++overLabels;
                EXPECT_EQ(label->getColor(), (Color3B{250, 10, 10}));
            }
    EXPECT_EQ(overLabels, 1);
    EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS", 0), 107);
    EXPECT_FALSE(SettingsStore::shared().hasPendingChanges());
    EXPECT_FALSE(AudioEngine::shared().record().playing);
    const int clock = gameTime;
    EXPECT_FALSE(claims({320, 480}));
    EXPECT_FALSE(claims({0.05f * W, 0.05f * H}));
    // Coins that join after the bank (a mission of a saw's last kills) are banked at the change.
    battle->handleGivenReward(0, 0, 3);
    // Stops ten frames before the change of scene, due 3 s after the end, so the old scene must
    // still be running with its clock at rest.
    step(3 * 60 - 10);
    EXPECT_EQ(Director::shared().getRunningScene(), scene);
    EXPECT_EQ(gameTime, clock) << "the clock stopped";
    step(60);
    EXPECT_NE(Director::shared().getRunningScene(), scene);
    step(60);
    // 107 + 3 = 110: the late coins are added without paying the first 7 again.
    EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS", 0), 110);
}

}  // namespace
