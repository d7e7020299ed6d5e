// The mission page on a real scene stepped frame by frame: its pages of missions as the keys give them,
// its paging by arrows and swipes, and its two forms, a page of its own and an overlay of the pause menu
// (a stand-in one, and the real one of a Survival battle reached from the selection page).
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Menu.h"
#include "game/app/LoadingPage.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/PauseMenu.h"
#include "game/pages/MenuPanel.h"
#include "game/survival_menus/SurvivalMission.h"
#include "game/survival_menus/SurvivalSelection.h"
#include "tests/game/survival_menus/SurvivalMenusFixture.h"

using namespace engine;

namespace {

using Page = SurvivalMission;

// Each test builds its page at rest or puts one into a scene by hand, drives it through the shared
// fixture's input helpers, and reads the result back from the page's own nodes.
class SurvivalMissionTest : public survivalmenustest::SurvivalMenusTest {
protected:
    Page* build() { return buildAtRest<Page>(); }
    // The item of the page's menus with this tag, or null.
    static Node* item(Node* page, int tag) {
        // Menu items hang one level down, inside a Menu, so the search goes through the page's
        // menus and skips other children even if one carries the same tag.
        for (const auto& child : page->getChildren())
            if (dynamic_cast<Menu*>(child.get()))
                if (Node* found = child->getChildByTag(tag)) return found;
        // Null is a useful answer here: the tests rely on it to prove that the free gift is absent
        // from the overlay.
        return nullptr;
    }
};

TEST_F(SurvivalMissionTest, TheTenPagesShowTheMissionsAndTheirStateAndNextStopsAtTheLast) {
    // Stored before the page is built, so that the very first page already has to show it.
    // MISSION02 is the second mission, which is row 1 counted from 0.
    SettingsStore::shared().setBool("MISSION02", true);
    SettingsStore::shared().flush();
    Page* page = build();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 1/10");
    const std::vector<std::string> texts = {"Kill 50 ants\nwithout missing any",
                                            "Score 1,500 by\ntapping bonus fly",
                                            "Score 10,000 without\nlosing any food", "Score 20,000"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("row " + std::to_string(k + 1));
        EXPECT_EQ(page->getRowLabel(k)->getString(), texts[k]);
        // The not-achieved icon is expected on each of the four rows, the achieved one included:
        // the achieved icon is shown along with it, not in its place.
        EXPECT_TRUE(page->getNotAchievedIcon(k)->isVisible());
        EXPECT_EQ(page->getAchievedIcon(k)->isVisible(), k == 1) << "MISSION02 alone is achieved";
    }
    // An arrow with nowhere to lead is judged by its position, out of view, and not by its
    // visibility.
    EXPECT_TRUE(offScreen(page, page->getPreviousArrow()));
    EXPECT_FALSE(offScreen(page, page->getNextArrow()));

    // A mission achieved meanwhile shows at the next refresh: every paging re-reads the keys.
    SettingsStore::shared().setBool("MISSION39", true);
    AudioEngine::shared().clearRecord();
    // Nine taps lead from page 1 to page 10, with a quarter of a second of frames after each one.
    for (int i = 0; i < 9; ++i) {
        tapNode(page->getNextArrow());
        step(framesFor(0.25));
    }
    EXPECT_EQ(timesPlayed("Swipe.mp3"), 9u);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 10/10");
    // Four missions to a page: nine pages on, the first row holds index 9 x 4 = 36.
    EXPECT_EQ(page->getMissionFirstIndex(), 36);
    EXPECT_EQ(page->getRowLabel(0)->getString(), "Kill 10 Ladybugs\nin 1 game");
    EXPECT_EQ(page->getRowLabel(2)->getString(), "Score 100,000 in 1 game");
    // MISSION39 has index 38, so it lands on row 38 - 36 = 2. Its key was set after the page had
    // been built, so a state read only once would fail here.
    EXPECT_TRUE(page->getAchievedIcon(2)->isVisible());
    // Ten pages have 40 rows for 39 missions. The last row keeps its bar but loses both icons and
    // its text, so nothing of the mission shown there before may linger.
    EXPECT_TRUE(page->getRowBar(3)->isVisible());
    EXPECT_FALSE(page->getNotAchievedIcon(3)->isVisible() || page->getAchievedIcon(3)->isVisible());
    EXPECT_EQ(page->getRowLabel(3)->getString(), "");
    EXPECT_TRUE(offScreen(page, page->getNextArrow()));
    EXPECT_FALSE(offScreen(page, page->getPreviousArrow()));
}

TEST_F(SurvivalMissionTest, SwipesPageFromTheBandOnlyAndAtAnEndStillSoundAndBounce) {
    Page* page = build();
    ASSERT_NE(page, nullptr);
    // Taken from the panel itself, so the moves below stay just under or over the threshold if its
    // value changes.
    const float d = MenuPanel::swipeThreshold();
    const Size box = page->getSelectionBox()->getContentSize();
    // The middle of the box serves both as the start of each swipe and as the place where the bars
    // rest, which the bounce checks compare against.
    const float x = 0.5f * box.width;
    // The moves run on one page in sequence, so each starts from the index the move before it
    // left. Adding or reordering rows changes the expected values that follow.
    struct Move {
        const char* what;
        float startY;  // in fractions of the box height (one box unit is 0.0016 of it)
        float dx;
        int firstIndexAfter;
        const char* logs;  // null: no paging
    };
    // The index runs 0, 4, 4, 4, 4, 4, 8, 12. The starts at 0.1399 and 0.1401, and at 0.9499 and
    // 0.9501, close in on the band's edges at 0.14 and 0.95 of the box height. A move must exceed
    // d: d itself does nothing, half a unit more pages.
    const std::vector<Move> moves = {
        {"rightwards on the first page: the same page", 0.5f, d + 5, 0, "Previous Button Pressed"},
        {"leftwards by a little more than d, untruncated: the next page", 0.5f, -(d + 0.5f), 4,
         "Next Button Pressed"},
        {"by d exactly: nothing", 0.5f, -d, 4, nullptr},
        {"a tap on a row: nothing", 0.845f, 0, 4, nullptr},
        {"begun just below the band: nothing", 0.1399f, -(d + 50), 4, nullptr},
        {"begun just above it: nothing", 0.9501f, -(d + 50), 4, nullptr},
        {"begun just inside its lower edge", 0.1401f, -(d + 50), 8, "Next Button Pressed"},
        {"begun just inside its upper edge", 0.9499f, -(d + 50), 12, "Next Button Pressed"},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        // The sounds and log lines of the previous move would otherwise count for this one.
        AudioEngine::shared().clearRecord();
        logLines.clear();
        const Vec2 start{x, m.startY * box.height};
        touchDown(inWindow(page, start));
        // The release is at the height of the press, so dx alone decides. A negative dx is a
        // leftward swipe and asks for the next page.
        touchUp(inWindow(page, {start.x + m.dx, start.y}));
        EXPECT_EQ(page->getMissionFirstIndex(), m.firstIndexAfter);
        EXPECT_EQ(timesPlayed("Swipe.mp3"), m.logs ? 1u : 0u);
        if (m.logs) EXPECT_TRUE(logged(m.logs));
        step(3);
        // Three frames in, the bar must be away from its rest if the move counted as a swipe, and
        // still on it if not. After a further 0.3 s it must be back exactly.
        EXPECT_EQ(page->getRowBar(0)->getPositionX() != x, m.logs != nullptr) << "the bars bounce";
        step(framesFor(0.3));
        EXPECT_FLOAT_EQ(page->getRowBar(0)->getPositionX(), x);
    }
    // The last page: a leftward swipe sounds and bounces and stays.
    for (int i = 0; i < 9; ++i)
        page->changeSlidesWhenNextButtonIsTapped();
    // The moves ended at index 12, page 4, so six calls reach page 10 and the other three must
    // change nothing. The wait lets the bars settle before the swipe.
    step(framesFor(0.3));
    AudioEngine::shared().clearRecord();
    touchDown(inWindow(page, {x, 0.5f * box.height}));
    touchUp(inWindow(page, {x - d - 10, 0.5f * box.height}));
    EXPECT_EQ(timesPlayed("Swipe.mp3"), 1u);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 10/10");
}

TEST_F(SurvivalMissionTest, OverThePauseMenuBackAndTheBackKeyRemoveItAndHandTheButtonsBack) {
    // Both ways out go through the whole scenario on a new scene, since the first one removes the
    // overlay. The reset at the end of the loop clears the director for the next round.
    for (const char* how : {"back", "the back key"}) {
        SCOPED_TRACE(how);
        Scene* scene = Scene::create();
        Node* pauseMenu = Layer::create();
        scene->addChild(pauseMenu);
        Director::shared().runWithScene(scene);
        step();
        // Set before the page is created, to ask for the overlay form. The other flag starts as
        // false, so finding it true later proves that closing the page set it.
        isMissionPageLaunchedFromPauseMenu = true;
        isReturnedFromMedalPage = false;
        Page* page = Page::create();
        ASSERT_NE(page, nullptr);
        pauseMenu->addChild(page, 101, kObjectivesOverlayTag);
        EXPECT_NE(item(page, Page::kBackTag), nullptr);
        EXPECT_EQ(item(page, Page::kFreeGiftTag), nullptr) << "no free gift over a paused battle";
        step(framesFor(1.15));
        AudioEngine::shared().clearRecord();
        if (std::string(how) == "back") {
            tapNode(item(page, Page::kBackTag));
        } else {
            backKey();
        }
        EXPECT_EQ(pauseMenu->getChildByTag(kObjectivesOverlayTag), nullptr);
        EXPECT_FALSE(isMissionPageLaunchedFromPauseMenu);
        EXPECT_TRUE(isReturnedFromMedalPage);
        // One tap sound for the key as well as for the button: the two ways out are expected to
        // behave alike.
        EXPECT_EQ(timesPlayed("Common-Button-Tap.mp3"), 1u);
        Director::shared().reset();
    }
    // The page's own scene, even with the flag left over, is the page of its own.
    isMissionPageLaunchedFromPauseMenu = true;
    // Left on deliberately: a page in its own scene must clear the flag, offer the free gift and
    // lead back to the selection page instead of just removing itself.
    Page* own = build();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(isMissionPageLaunchedFromPauseMenu);
    EXPECT_NE(item(own, Page::kFreeGiftTag), nullptr);
    tapNode(item(own, Page::kBackTag));
    EXPECT_NE(stepUntilShown<SurvivalSelection>(1), nullptr);
}

TEST_F(SurvivalMissionTest, ThePauseMenuOfASurvivalBattleOpensThePageAndTakesItsButtonsBack) {
    // The battle on the generated art, found after the stand-ins, with the loading page's sheets.
    FileUtils::shared().setSearchPaths({assets().string(), OXU_ASSET_DIR});
    // This test goes straight to the selection page and never runs the loading page, so it has to
    // load that page's sheets itself before the battle needs them.
    for (const char* sheet : LoadingPage::spriteSheets())
        SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    show(SurvivalSelection::scene());
    step(framesFor(1.15));
    SurvivalSelection* selection = runningPage<SurvivalSelection>();
    ASSERT_NE(selection, nullptr);
    tapNode(selection->getStoneButton(SelectionPage::kPlayTag));
    // The running scene can be a transition for a while, or null, so the battle is recognised by
    // its scene tag before anything is looked up in it.
    ASSERT_TRUE(stepUntil([] {
        Scene* s = Director::shared().getRunningScene();
        return s && s->getTag() == kBattleSceneTag;
    }));
    step(framesFor(0.5));
    Node* hud = Director::shared().getRunningScene()->getChildByTag(kBattleHudTag);
    ASSERT_NE(hud, nullptr);
    backKey();
    auto* pauseMenu = dynamic_cast<PauseMenu*>(hud->getChildByTag(kPauseMenuTag));
    ASSERT_NE(pauseMenu, nullptr) << "the back key pauses the battle";
    step(framesFor(1.0));
    Node* objectives = pauseMenu->pauseMenuButtons->getChildByTag(5);
    ASSERT_NE(objectives, nullptr);
    tapNode(objectives);
    auto* page = dynamic_cast<Page*>(pauseMenu->getChildByTag(kObjectivesOverlayTag));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(isMissionPageLaunchedFromPauseMenu);
    EXPECT_EQ(item(page, Page::kFreeGiftTag), nullptr);
    // The page lies over the pause menu, whose buttons must be off meanwhile, or one tap could
    // work both.
    EXPECT_FALSE(pauseMenu->pauseMenuButtons->isEnabled());
    step(framesFor(1.15));

    // The same key that opened the pause menu must now close only the page above it. The battle
    // stays paused.
    backKey();
    EXPECT_EQ(pauseMenu->getChildByTag(kObjectivesOverlayTag), nullptr);
    EXPECT_EQ(hud->getChildByTag(kPauseMenuTag), pauseMenu) << "the pause menu stays open";
    EXPECT_FALSE(isMissionPageLaunchedFromPauseMenu);
    // The buttons do not come back at the key press itself, so the check needs one frame in
    // between.
    step();
    EXPECT_TRUE(pauseMenu->pauseMenuButtons->isEnabled()) << "its buttons work again from the next frame";
    EXPECT_FALSE(isReturnedFromMedalPage);
}

}  // namespace
