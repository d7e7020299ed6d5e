// Walking the menu pages as a player does, frame by frame with taps and the back key: from the loading
// page through the home page to the War selection page and back; and the pages without their art.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/ui/Menu.h"
#include "game/app/LoadingPage.h"
#include "game/pages/HomePage.h"
#include "game/pages/MenuPage.h"
#include "game/war_menus/WarModeSelection.h"
#include "tests/game/pages/PageFixture.h"

using namespace engine;

namespace {

class NavigationTest : public pagetest::PageTest {};

// A bare page whose back key leaves for the page `target` builds, as the help, medal and store pages
// leave for a selection page.
class LeavingPage : public MenuPage {
public:
    static LeavingPage* create() { return createWithInit<LeavingPage>(); }
    bool init() override { return initPage(); }
    SceneFactory target = nullptr;

protected:
    void backKeyAction() override { leavePageFor(target); }
};

// The list-panel pieces of the menu pages, opened for a test.
class PanelRowPage : public MenuPage {
public:
    using MenuPage::addPanelRow;
    using MenuPage::PanelRow;
    using MenuPage::showPanelRow;
};

TEST_F(NavigationTest, LoadingHomeModeChoiceWarSelectionBackBack) {
    writeStandInArt();
    show(LoadingPage::scene());
    HomePage* home = stepUntilShown<HomePage>(4);
    ASSERT_NE(home, nullptr) << "the loading page leads to the home page";
    EXPECT_TRUE(home->isMainState());
    step(framesFor(1.0));

    tapNode(home->itemWithTag(HomePage::kModeTag));
    step(framesFor(1.05));
    EXPECT_FALSE(home->isMainState());
    tapNode(home->itemWithTag(HomePage::kWarTag));
    WarModeSelection* war = stepUntilShown<WarModeSelection>(2);
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(war->getTag(), WarModeSelection::kLayerTag);

    backKey();
    HomePage* back = stepUntilShown<HomePage>(1);
    ASSERT_NE(back, nullptr) << "the back key leads home";
    EXPECT_FALSE(back->isMainState()) << "on the mode buttons";
    EXPECT_TRUE(isTappedBackButtonFromSelectionScene);

    backKey();
    EXPECT_TRUE(back->isMainState()) << "the back key in the mode-choice state is the back item";
    EXPECT_FALSE(isTappedBackButtonFromSelectionScene);
    step(framesFor(1.05));
    EXPECT_FALSE(Director::shared().hasEnded());
    backKey();
    EXPECT_TRUE(Director::shared().hasEnded()) << "the back key in the main state ends the application";
}

TEST_F(NavigationTest, ThePagesBuildWithoutTheirArtAndStillLeadOn) {
    show(WarModeSelection::scene());
    auto* war = runningPage<WarModeSelection>();
    ASSERT_NE(war, nullptr);
    EXPECT_TRUE(logged("zenqo-v2-0-ui-selection-box.png"));
    EXPECT_EQ(war->getSelectionBox(), nullptr);
    step(framesFor(1.5));
    tap(MenuPage::at(0.5f, 0.6f));
    backKey();
    HomePage* home = stepUntilShown<HomePage>(1);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(logged("zenqo-v2-0-ui-mode-btn.png"));
    EXPECT_EQ(home->itemWithTag(HomePage::kModeTag), nullptr);
    EXPECT_FALSE(home->isMainState()) << "told by the swaps when the more-apps item is missing";
    backKey();
    EXPECT_TRUE(home->isMainState());
}

TEST_F(NavigationTest, ALeavingPageSoundsItsCueBeforeTheNextPageIsBuiltAndStaysWhenItCannotBe) {
    writeStandInArt();
    LeavingPage* page = LeavingPage::create();
    ASSERT_NE(page, nullptr);
    Scene* scene = Scene::create();
    scene->addChild(page);
    show(scene);
    auto effectsPlayed = [] {
        std::vector<std::string> files;
        for (const auto& e : AudioEngine::shared().record().effects)
            files.push_back(e.file);
        return files;
    };

    // One menu on, one turned off as a pop-up turns the page's menus off.
    Menu* live = Menu::create();
    Menu* heldByPopUp = Menu::create();
    heldByPopUp->setEnabled(false);
    page->addChild(live);
    page->addChild(heldByPopUp);

    page->target = [] { return static_cast<Scene*>(nullptr); };
    backKey();
    EXPECT_FALSE(Director::shared().isSceneChangePending()) << "the running scene stays";
    EXPECT_TRUE(logged("no page to go to"));
    EXPECT_FALSE(page->isLeaving());
    EXPECT_TRUE(page->isKeypadEnabled() && page->isTouchEnabled()) << "the page takes input again";
    EXPECT_TRUE(live->isEnabled());
    EXPECT_FALSE(heldByPopUp->isEnabled()) << "as the pop-up left it";

    // The War selection page sounds its stones' cue as it is built: after this page's button cue.
    AudioEngine::shared().clearRecord();
    page->target = &WarModeSelection::scene;
    backKey();
    EXPECT_EQ(effectsPlayed(),
              (std::vector<std::string>{"Common-Button-Tap.mp3", "Main-Button-Appear-Sound.mp3"}));
    EXPECT_NE(stepUntilShown<WarModeSelection>(1), nullptr);
}

TEST_F(NavigationTest, IdleDecorationPausesSpanTheirRanges) {
    // Remainders of a signed number keep its sign: -9 tenths at the low end.
    const uint32_t minusNine = static_cast<uint32_t>(-9);
    EXPECT_FLOAT_EQ(MenuPage::coinIdleDelay(minusNine), 1.1f);
    EXPECT_FLOAT_EQ(MenuPage::coinIdleDelay(9), 2.9f);
    EXPECT_FLOAT_EQ(MenuPage::coinIdleDelay(0x80000000u), 2.0f - 0.8f);
    EXPECT_FLOAT_EQ(MenuPage::captionHopDelay(minusNine, 20), 4.1f);
    EXPECT_FLOAT_EQ(MenuPage::captionHopDelay(9, 19), 24.9f);
    EXPECT_FLOAT_EQ(MenuPage::captionHopDelay(0, 0xFFFFFFFFu), 5.0f + 15.0f);
}

// A row's name stays inside the dark name area that its bar's art draws: 0.22 to 0.78 of the common bar,
// 0.255 to 0.745 of the store bar (the medal page's rows), whose price area lies right of it.
TEST_F(NavigationTest, APanelRowsNameFitsTheNameAreaOfItsBar) {
    writeStandInArt();
    writeImage("zenqo-v2-0-ui-store-bar.png", 470, 100);
    struct Case {
        const char* bar;
        float left, right;
    };
    for (const Case& c : {Case{"zenqo-v2-0-ui-common-bar.png", 0.22f, 0.78f},
                          Case{"zenqo-v2-0-ui-store-bar.png", 0.255f, 0.745f}}) {
        SCOPED_TRACE(c.bar);
        Node* box = Node::create();
        const PanelRowPage::PanelRow row =
            PanelRowPage::addPanelRow(box, {c.bar, "zenqo-v2-0-ui-store-icon-box.png", "", 0.5f}, {0, 0});
        ASSERT_NE(row.name, nullptr);
        const std::string frame = "none";
        for (const char* name : {"Tis' but a Scratch", "Desert Decimation", "Ok"}) {
            PanelRowPage::showPanelRow(row, &frame, false, name);
            const float w = row.bar->getContentSize().width;
            EXPECT_GE(row.name->boundingBox().minX(), c.left * w) << name;
            EXPECT_LE(row.name->boundingBox().maxX(), c.right * w) << name;
        }
        EXPECT_FLOAT_EQ(row.name->getScale(), 1.0f) << "a short name keeps its size";
    }
}

}  // namespace
