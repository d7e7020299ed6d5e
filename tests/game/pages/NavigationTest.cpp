// Walking the menu pages as a player does, frame by frame with taps and the back key: from the loading
// page through the home page to the War selection page and back; and the pages without their art.
#include "engine/core/Director.h"
#include "game/app/LoadingPage.h"
#include "game/pages/HomePage.h"
#include "game/pages/MenuPage.h"
#include "game/war_menus/WarModeSelection.h"
#include "tests/game/pages/PageFixture.h"

using namespace engine;

namespace {

class NavigationTest : public pagetest::PageTest {};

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

}  // namespace
