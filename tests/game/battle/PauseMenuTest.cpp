// The pause menu: its sound toggles, resume, restart, the objectives overlay and the way home.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameGlobals.h"
#include "game/battle/PauseMenu.h"

using namespace engine;
using namespace battletest;

namespace {

// The values are the child tags under pauseMenuButtons, 1 to 6 in this order, so inserting or
// moving an entry makes button() find another button.
enum { kMusic = 1, kSound, kResume, kRestart, kObjectives, kMainMenu };

// An objectives page as the modes' pages behave over the pause menu: the back key clears the launched
// flag, removes the page and reports the return.
class TestObjectivesPage : public Layer {
public:
    static TestObjectivesPage* create() { return createWithInit<TestObjectivesPage>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setKeypadEnabled(true);
        return true;
    }
    void keyBackClicked() override {
        // Removal from the parent may drop the last reference, so keep holds the page until the
        // handler returns.
        RefPtr<TestObjectivesPage> keep = this;
        isMedalPageLaunchedFromPauseMenu = false;
        removeFromParentAndCleanup(true);
        isReturnedFromMedalPage = true;
    }
};

// Each test drives the battle's HUD into its pause menu, taps buttons by tag and reads the effect
// in the battle state, the stored settings or the page flags. The menu is looked up afresh on each
// use, because a step may have removed it.
class PauseMenuTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        PauseMenu::clearModeHooks();
        // Hooks are registered for game type 1 only: a restart scene builder, an objectives page
        // builder and the flag the menu raises while the page is open. Other types find none,
        // which RestartAndMainMenuReplaceThePausedScene relies on.
        PauseMenu::setModeHooks(1, {[this] {
                                        ++restartScenes;
                                        return Scene::create();
                                    },
                                    [this]() -> Node* {
                                        // With noPage set, the builder reports failure by
                                        // returning null.
                                        if (noPage) return nullptr;
                                        return TestObjectivesPage::create();
                                    },
                                    &isMedalPageLaunchedFromPauseMenu});
        buildBattle();
        // The flag lives on the HUD, which exists only once the battle is built. A rebuilt battle
        // needs it set again.
        hud->realPauseMenu = true;
    }
    void TearDown() override {
        // The hooks capture this fixture, so they have to be gone before it is destroyed.
        PauseMenu::clearModeHooks();
        BattleTest::TearDown();
    }

    PauseMenu* pauseMenu() const { return dynamic_cast<PauseMenu*>(hud->getChildByTag(kPauseMenuTag)); }
    // Needs an open pause menu, since pauseMenu() is dereferenced unchecked. An unknown tag gives
    // null.
    MenuItemSprite* button(int tag) const {
        return dynamic_cast<MenuItemSprite*>(pauseMenu()->pauseMenuButtons->getChildByTag(tag));
    }
    // Taps a button where it shows, once the box has settled.
    void press(int tag) {
        // A failed ASSERT in this helper ends only the helper, and the test that called it runs
        // on.
        MenuItemSprite* item = button(tag);
        ASSERT_NE(item, nullptr);
        // The item's position is relative to its parent, which sits in the moving box, so it is
        // converted to world space at the moment of the tap. No frame passes between down and up.
        const Vec2 at = item->getParent()->convertToWorldSpace(item->getPosition());
        touchDown(1, at);
        touchUp(1, at);
    }
    void pauseAndSettle() {
        hud->pauseButtonPressed();
        ASSERT_NE(pauseMenu(), nullptr);
        // 30 frames are 0.5 s, enough for the box's 0.4 s fall. A tap before that would aim at a
        // moving button.
        step(30);
    }
    std::string pictureOf(int tag) const {
        return dynamic_cast<Sprite*>(button(tag)->getNormalImage())->getTexture()->getName();
    }

    int restartScenes = 0;
    bool noPage = false;
};

}  // namespace

TEST_F(PauseMenuTest, BuildsOverThePausedBattle) {
    // Stored before the menu is built, so the sound button has to come up in its off picture while
    // music stays on.
    SettingsStore::shared().setBool("isFXBgOff", true);
    isReturnedFromMedalPage = true;  // left over from an earlier page: a new pause menu clears it
    hud->pauseButtonPressed();
    PauseMenu* menu = pauseMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getZOrder(), 100);
    EXPECT_FALSE(isReturnedFromMedalPage);
    EXPECT_EQ(battle->gameState, kBattlePausedWhileRunning);
    // The box falls, bounces and settles in the middle in 0.4 s; its buttons show the stored switches.
    step(30);
    Node* box = pauseMenu()->pauseMenuButtons->getParent();
    // 480 is half of the 960 high window.
    EXPECT_NEAR(box->getPositionY(), 480, 1e-3);
    EXPECT_EQ(pauseMenu()->pauseMenuButtons->getChildrenCount(), 6u);
    EXPECT_EQ(pictureOf(kMusic), "zenqo-v2-0-ui-music-btn-on.png");
    EXPECT_EQ(pictureOf(kSound), "zenqo-v2-0-ui-sound-btn-off.png");
}

TEST_F(PauseMenuTest, TogglesAreStoredAtOnceAndSetTheVolumes) {
    pauseAndSettle();
    press(kMusic);
    // The default passed is the opposite of the expected value, so a key that was never written
    // fails the check.
    EXPECT_TRUE(SettingsStore::shared().getBool("isMusicBgOff", false));
    EXPECT_FALSE(SettingsStore::shared().hasPendingChanges());
    EXPECT_EQ(AudioEngine::shared().getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(pictureOf(kMusic), "zenqo-v2-0-ui-music-btn-off.png");
    EXPECT_EQ(button(kMusic)->getSelectedImage()->getOpacity(), 255);
    press(kMusic);
    EXPECT_FALSE(SettingsStore::shared().getBool("isMusicBgOff", true));
    EXPECT_EQ(AudioEngine::shared().getBackgroundMusicVolume(), 1.0f);

    // Raised first so that the sound button's clearing of it can be seen.
    isSoundOnForFreeGift = true;
    press(kSound);
    EXPECT_FALSE(isSoundOnForFreeGift);
    EXPECT_EQ(AudioEngine::shared().getEffectsVolume(), 0.0f);
    EXPECT_EQ(pictureOf(kSound), "zenqo-v2-0-ui-sound-btn-off.png");
    reopenSettings();
    EXPECT_TRUE(SettingsStore::shared().getBool("isFXBgOff", false));
    EXPECT_FALSE(SettingsStore::shared().getBool("isMusicBgOff", true));
    EXPECT_EQ(battle->gameState, kBattlePausedWhileRunning);  // the toggles leave the battle paused
}

TEST_F(PauseMenuTest, ResumeLeavesOneStepLaterAndPlayFollowsTheCountdown) {
    pauseAndSettle();
    press(kResume);
    EXPECT_NE(pauseMenu(), nullptr);  // not inside the touch
    step();
    EXPECT_EQ(pauseMenu(), nullptr);
    EXPECT_EQ(battle->resumeCalls, 0);
    const int frames = stepUntil([&] { return battle->resumeCalls == 1; });
    // The countdown takes 3 s, or 180 frames at 60 a second. The menu is gone after the first
    // frame, but play waits for the countdown's end.
    EXPECT_NEAR(frames, 3 * 60, 2);
    EXPECT_EQ(battle->gameState, kBattleRunning);
}

TEST_F(PauseMenuTest, ObjectivesPageCoversTheButtonsUntilItCloses) {
    pauseAndSettle();
    press(kObjectives);
    Node* page = pauseMenu()->getChildByTag(kObjectivesOverlayTag);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getZOrder(), 101);
    EXPECT_TRUE(isMedalPageLaunchedFromPauseMenu);
    EXPECT_FALSE(pauseMenu()->pauseMenuButtons->isEnabled());

    // The back key closes the page only; the buttons come back in the next frame, the battle stays
    // paused throughout.
    Director::shared().getKeypadDispatcher().dispatchBackKey();
    EXPECT_EQ(pauseMenu()->getChildByTag(kObjectivesOverlayTag), nullptr);
    EXPECT_FALSE(isMedalPageLaunchedFromPauseMenu);
    // The page has only raised isReturnedFromMedalPage. The menu notices it in its next frame,
    // turns the buttons on and clears the flag, so the buttons are still off here.
    EXPECT_FALSE(pauseMenu()->pauseMenuButtons->isEnabled());
    step();
    EXPECT_TRUE(pauseMenu()->pauseMenuButtons->isEnabled());
    EXPECT_FALSE(isReturnedFromMedalPage);
    EXPECT_EQ(battle->gameState, kBattlePausedWhileRunning);

    // A page that cannot be built leaves the buttons on and the launched flag clear.
    noPage = true;
    press(kObjectives);
    EXPECT_EQ(pauseMenu()->getChildByTag(kObjectivesOverlayTag), nullptr);
    EXPECT_FALSE(isMedalPageLaunchedFromPauseMenu);
    EXPECT_TRUE(pauseMenu()->pauseMenuButtons->isEnabled());
}

TEST_F(PauseMenuTest, RestartAndMainMenuReplaceThePausedScene) {
    struct Case {
        int button;
        int gameType;
        bool replaces;
    };
    // Type 3 has no hooks, so restart and objectives change nothing there, while the main menu
    // needs no hook and leaves the scene for any type used here.
    for (const Case c : {Case{kRestart, 1, true}, Case{kRestart, 3, false}, Case{kObjectives, 3, false},
                         Case{kMainMenu, 3, true}}) {
        // The trace number joins button and type: restart (4) with type 1 reads 41, main menu (6)
        // with type 3 reads 63.
        SCOPED_TRACE(c.button * 10 + c.gameType);
        rebuildBattle();
        hud->realPauseMenu = true;
        BaseGamePlay::typeOfGamePlayClass = c.gameType;
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        restartScenes = 0;
        pauseAndSettle();
        press(c.button);
        EXPECT_EQ(battle->gameState, kBattlePausedWhileRunning);
        // The builder runs inside the touch, before any frame has passed, and only for the first
        // case.
        EXPECT_EQ(restartScenes, c.button == kRestart && c.replaces ? 1 : 0);
        step(40);
        EXPECT_EQ(Director::shared().getRunningScene() != scene, c.replaces);
        if (!c.replaces) {
            // A button that led nowhere must leave the menu open and usable, or the player would
            // be stuck in it.
            EXPECT_TRUE(pauseMenu()->pauseMenuButtons->isEnabled());
        }
    }
}
