// The store page's frame, tabs and paging on a real scene stepped frame by frame: what the rows show on
// each tab and page, the highlight and the swipe-or-tap rule, selecting an owned skin, and the ways out.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/media/AudioEngine.h"
#include "game/app/GameGlobals.h"
#include "game/pages/HomePage.h"
#include "game/pages/MenuPanel.h"
#include "game/survival_menus/SurvivalSelection.h"
#include "game/war_menus/WarModeSelection.h"
#include "tests/game/store/StoreFixture.h"

using namespace engine;
using storetest::StoreTest;

namespace {

// In the order of the first four Common items, so k is both the index here and the skin's index in
// that tab. The last key does not follow the pattern of the others, so the names cannot be derived
// from one another.
constexpr const char* kSelectedKeys[4] = {"NORMALBOMBANDSAWSELECTED", "SMILEYFACEBOMBANDSAWSELECTED",
                                          "CANDYBOMBANDSAWSELECTED", "CHAINSAWANDSPIKYBOMBSELECTED"};

// Where an arrow stands, in fractions of the box.
Vec2 arrowPlace(StorePage* page, const Node* arrow) {
    // A fraction above 1 lies outside the box: in a box 640 high, 0.438 is about 280, while 10.0
    // is 6400. The page takes an arrow out of use by moving it that far up.
    const Size bs = page->getSelectionBox()->getContentSize();
    return {arrow->getPositionX() / bs.width, arrow->getPositionY() / bs.height};
}

TEST_F(StoreTest, TheFrameIsBuiltInItsPlacesAndTheBoxDropsToTheMiddle) {
    // Does not go through build(), because that steps straight to the resting state and this test
    // looks at two moments on the way.
    show(StorePage::scene());
    StorePage* page = runningPage<StorePage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTag(), StorePage::kLayerTag);
    EXPECT_EQ(timesPlayed("Pop-Up.mp3"), 0u);
    step(framesFor(0.2));
    EXPECT_EQ(timesPlayed("Pop-Up.mp3"), 1u) << "0.2 s after the build";
    // The window is 960 high, so the box waits at 1344, above the top edge, and ends at 480, the
    // middle.
    EXPECT_FLOAT_EQ(page->getSelectionBox()->getPositionY(), 1.4f * 960) << "before the box moves at 0.4 s";
    // Steps the frames still left of 1.15 s as a difference of two counts. The total is then
    // exactly what build() steps, whatever the rounding of the single times.
    step(framesFor(1.15) - framesFor(0.2));
    EXPECT_FLOAT_EQ(page->getSelectionBox()->getPositionY(), 0.5f * 960);
    EXPECT_EQ(page->getChildByTag(StorePage::kCoinLabelTag), page->getCoinLabel());
    // firstRun() was not called, so no coins are stored.
    EXPECT_EQ(page->getCoinLabel()->getString(), "0");
    // Four rows to a page: 5 War items need 2 pages, the second holding a single item.
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 1/2");
    // Index 0 is the look of the active tab and 1 that of the others.
    EXPECT_EQ(page->getTabToggle(StoreTab::War)->getSelectedIndex(), 0u);
    for (StoreTab tab : {StoreTab::Survival, StoreTab::Common, StoreTab::Coins})
        EXPECT_EQ(page->getTabToggle(tab)->getSelectedIndex(), 1u);
    EXPECT_FLOAT_EQ(arrowPlace(page, page->getNextArrow()).y, 0.438f);
    // A new page puts the unused arrow at 10.9. After a turn or a change of tab an unused arrow
    // stands at 10.0, as the next test shows.
    EXPECT_FLOAT_EQ(arrowPlace(page, page->getPreviousArrow()).y, 10.9f);
    EXPECT_EQ(page->getRowNameLabel(0)->getString(), "Hot Stuff!");
    EXPECT_EQ(page->getRowPriceLabel(3)->getString(), "5000");
    EXPECT_TRUE(page->getRowCoin(3)->isVisible());
    EXPECT_TRUE(NotificationCenter::shared().hasObserver(page, "BuyCoinsNotification"));
}

TEST_F(StoreTest, WarPageTwoTheCoinTabAndTheCommonTabShowTheirRows) {
    firstRun();
    // Set before the build, so that the first page shown already has an owned item in row 1.
    SettingsStore::shared().setBool("HOTTERSTUFF", true);
    StorePage* page = build();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getRowCoin(1)->isVisible()) << "an owned upgrade shows no price";
    EXPECT_FALSE(page->getRowPriceLabel(1)->isVisible());
    EXPECT_TRUE(page->getRowImage(1)->isVisible());
    EXPECT_EQ(page->getRowNameLabel(1)->getString(), "Hotter Stuff!");

    tapNext(page);
    EXPECT_EQ(timesPlayed("Swipe.mp3"), 1u);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 2/2");
    EXPECT_EQ(page->getRowNameLabel(0)->getString(), "Blazing Skulls");
    // The page begins at item 4, the last one, so rows 1 to 3 have no item. Their bars stay while
    // the rest is hidden or emptied; a text left from the page before would show up here.
    for (int r = 1; r < 4; ++r) {
        EXPECT_TRUE(page->getRowBar(r)->isVisible());
        EXPECT_FALSE(page->getRowIconBox(r)->isVisible());
        EXPECT_FALSE(page->getRowImage(r)->isVisible());
        EXPECT_FALSE(page->getRowCoin(r)->isVisible());
        EXPECT_EQ(page->getRowNameLabel(r)->getString(), "");
        EXPECT_EQ(page->getRowPriceLabel(r)->getString(), "");
    }
    EXPECT_FLOAT_EQ(arrowPlace(page, page->getPreviousArrow()).x, 0.06f);
    EXPECT_FLOAT_EQ(arrowPlace(page, page->getPreviousArrow()).y, 0.438f);
    EXPECT_FLOAT_EQ(arrowPlace(page, page->getNextArrow()).y, 10.0f) << "moved away, not hidden";
    EXPECT_TRUE(page->getNextArrow()->isVisible());

    // Four packs fill exactly one page, so both arrows must be out of the way, also the previous
    // one that was in use a moment ago.
    tapTab(page, StoreTab::Coins);
    EXPECT_EQ(page->activeTab(), StoreTab::Coins);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 1/1");
    EXPECT_FLOAT_EQ(arrowPlace(page, page->getPreviousArrow()).y, 10.0f);
    EXPECT_FLOAT_EQ(arrowPlace(page, page->getNextArrow()).y, 10.0f);
    const char* const prices[4] = {"$0.99", "$1.99", "$2.99", "$4.99"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(page->getRowPriceLabel(r)->getString(), prices[r]);
        EXPECT_TRUE(page->getRowPriceLabel(r)->isVisible());
        EXPECT_FALSE(page->getRowCoin(r)->isVisible()) << "a money price has no coin";
        EXPECT_FALSE(page->getRowSelectMark(r)->isVisible());
    }

    tapTab(page, StoreTab::Common);
    // 11 items make 3 pages, the last with 3 items.
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 1/3");
    EXPECT_TRUE(page->getRowSelectMark(0)->isVisible()) << "the default skin is in use";
    EXPECT_FALSE(page->getRowPriceLabel(0)->isVisible());
    EXPECT_FALSE(page->getRowSelectMark(1)->isVisible());
    EXPECT_EQ(page->getRowPriceLabel(1)->getString(), "1950");
    EXPECT_EQ(timesPlayed("Common-Button-Tap.mp3"), 2u) << "each tab plays the tap cue";
    EXPECT_EQ(timesPlayed("Swipe.mp3"), 1u) << "only the paging swipes";
}

// Every name and price of every tab and page stays inside its dark text area of the bar (the name's
// 0.255 to 0.745 of the bar's width, the price's 0.76 to 0.91, left of the coin), the long ones scaled
// down: at 640 x 960 the widest names ran into the prices at full size.
TEST_F(StoreTest, EveryNameAndPriceFitsInsideItsBarsTextAreas) {
    StorePage* page = build();
    ASSERT_NE(page, nullptr);
    // Gathers the names that were drawn smaller than full size, for the check at the end.
    std::vector<std::string> scaled;
    // The item counts divided by four and rounded up: 5, 9, 11 and 4 items give 2, 3, 3 and 1
    // pages.
    const int pages[4] = {2, 3, 3, 1};
    const StoreTab tabs[4] = {StoreTab::War, StoreTab::Survival, StoreTab::Common, StoreTab::Coins};
    for (int t = 0; t < 4; ++t) {
        tapTab(page, tabs[t]);
        for (int p = 0; p < pages[t]; ++p) {
            for (int r = 0; r < 4; ++r) {
                // The labels' bounding boxes are measured in the bar's own space, from its left
                // edge. For a bar 470 wide the name must stay between about 120 and 350, and the
                // price between about 357 and 428.
                const float w = page->getRowBar(r)->getContentSize().width;
                const LabelTTF* name = page->getRowNameLabel(r);
                const LabelTTF* price = page->getRowPriceLabel(r);
                SCOPED_TRACE(name->getString() + " / " + price->getString());
                // Rows past a tab's last item have empty labels and are passed over, as is the
                // empty price of the default skin.
                if (!name->getString().empty()) {
                    EXPECT_GE(name->boundingBox().minX(), 0.255f * w);
                    EXPECT_LE(name->boundingBox().maxX(), 0.745f * w);
                    if (name->getScale() < 1) scaled.push_back(name->getString());
                }
                if (!price->getString().empty()) {
                    EXPECT_GE(price->boundingBox().minX(), 0.76f * w);
                    EXPECT_LE(price->boundingBox().maxX(), 0.91f * w);
                    EXPECT_LT(price->boundingBox().maxX(), page->getRowCoin(r)->boundingBox().minX());
                }
            }
            // Also runs after a tab's last page, where there is nothing further to turn to; the
            // next round chooses its own tab first.
            tapNext(page);
        }
    }
    // Without this the test could pass with labels so narrow that nothing ever needed scaling. The
    // names must match exactly, with the line break and the space at the end.
    for (const char* name : {"Smiley Skin Pack ", "Small Stockpile of\nBombs and Saws", "Stockpile of Coins"})
        EXPECT_NE(std::find(scaled.begin(), scaled.end(), name), scaled.end()) << name << " is scaled down";
}

TEST_F(StoreTest, ATabKeepsItsPageAndPagingStopsAtBothEndsWithSoundAndSlide) {
    StorePage* page = build();
    ASSERT_NE(page, nullptr);
    // Leaves the War tab on its second page, which must still be there after the visit to
    // Survival.
    tapNext(page);
    tapTab(page, StoreTab::Survival);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 1/3");
    // Calls the turn directly instead of tapping, because at the last page the arrow is out of
    // reach and the third call could not be made by touch.
    page->changeSlidesWhenNextButtonIsTapped();
    page->changeSlidesWhenNextButtonIsTapped();
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 3/3");
    EXPECT_EQ(page->getRowNameLabel(0)->getString(), "Quick Defender+");
    // The pages of the 9 items begin at 0, 4 and 8. A further turn would begin at 12, past the
    // end, so the index stays at 8.
    page->changeSlidesWhenNextButtonIsTapped();
    EXPECT_EQ(page->firstIndex(StoreTab::Survival), 8) << "no page past the last";
    tapTab(page, StoreTab::War);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 2/2") << "the War tab shows the page it was left on";
    EXPECT_EQ(page->getRowNameLabel(0)->getString(), "Blazing Skulls");
    EXPECT_EQ(page->getTabToggle(StoreTab::War)->getSelectedIndex(), 0u);
    EXPECT_EQ(page->getTabToggle(StoreTab::Survival)->getSelectedIndex(), 1u);

    // The first call goes from item 4 to 0 and the second has nowhere to go.
    page->changeSlidesWhenPreviousButtonIsTapped();
    page->changeSlidesWhenPreviousButtonIsTapped();
    EXPECT_EQ(page->firstIndex(StoreTab::War), 0);
    // One tap on the arrow, three calls forward and two back make 6. The two taps on tabs add
    // none.
    EXPECT_EQ(timesPlayed("Swipe.mp3"), 6u) << "every turn plays, also at an end";
    const float w = page->getSelectionBox()->getContentSize().width;
    // Two frames are enough to see the bars away from their place, and the 0.24 s that follow are
    // enough for them to settle.
    step(2);
    EXPECT_NE(page->getRowBar(2)->getPositionX(), 0.5f * w) << "the bars slide also when the page stays";
    step(framesFor(0.24));
    for (int r = 0; r < 4; ++r)
        EXPECT_FLOAT_EQ(page->getRowBar(r)->getPositionX(), 0.5f * w) << "they settle at rest";
}

TEST_F(StoreTest, ATouchHighlightsOnlyARowWhoseItemIsNotOwnedUntilItMoves) {
    firstRun();
    SettingsStore::shared().setBool("HOTSTUFF", true);
    StorePage* page = build();
    ASSERT_NE(page, nullptr);
    touchDown(rowCentre(page, 0));
    EXPECT_EQ(page->getRowBar(0)->getOpacity(), 255) << "an owned upgrade";
    // Ends the touch 40 to the right, which makes it a swipe and not a tap. The store is already
    // on its first page, so nothing turns and no pop-up gets in the way of the next touch.
    touchUp(rowCentre(page, 0) + Vec2(40, 0));
    touchDown(rowCentre(page, 1));
    EXPECT_EQ(page->getRowBar(1)->getOpacity(), 155);
    // A move of 3 still counts as a tap when the finger lifts, yet it already ends the highlight:
    // the two rules have different limits.
    Director::shared().getTouchDispatcher().touchMoved(nextTouch, rowCentre(page, 1) + Vec2(3, 0));
    EXPECT_EQ(page->getRowBar(1)->getOpacity(), 255);
    touchUp(rowCentre(page, 1) + Vec2(40, 0));
    EXPECT_EQ(popUp(page), nullptr) << "a long move is a swipe";
    EXPECT_EQ(page->firstIndex(StoreTab::War), 0) << "to the right: the previous page";

    tapTab(page, StoreTab::Common);
    touchDown(rowCentre(page, 0));
    EXPECT_EQ(page->getRowBar(0)->getOpacity(), 255) << "the owned default skin";
    touchUp(rowCentre(page, 0) + Vec2(-40, 0));
    EXPECT_EQ(page->firstIndex(StoreTab::Common), 4) << "to the left: the next page";
    // On the page that begins at item 4, row 3 is item 4 + 3 = 7, the small stash of bombs. It can
    // be bought again and again, so it is never owned.
    touchDown(rowCentre(page, 3));
    EXPECT_EQ(page->getRowBar(3)->getOpacity(), 155) << "a stock is always highlighted";
    touchUp(rowCentre(page, 3) + Vec2(-40, 0));
    EXPECT_EQ(page->getRowBar(3)->getOpacity(), 255);

    tapTab(page, StoreTab::Coins);
    touchDown(rowCentre(page, 2));
    EXPECT_EQ(page->getRowBar(2)->getOpacity(), 155) << "so is a coin pack";
}

TEST_F(StoreTest, OnlyATouchBeginningInsideTheBandAndARowsMiddleCountsAndShortMovesTap) {
    firstRun(100000);
    StorePage* page = build();
    ASSERT_NE(page, nullptr);
    Node* box = page->getSelectionBox();
    const Size bs = box->getContentSize();
    // The place is read once, with the bars at rest. The turns in the loop set them sliding, and
    // the starting points must not follow.
    const Sprite* bar = page->getRowBar(0);
    const Size rs = bar->getContentSize();
    const Vec2 c = bar->getPosition();
    // A touch given by its start in the box and its sideways move, with what must follow: a pop-up
    // or not, and the first item of the War page afterwards.
    struct Case {
        const char* what;
        Vec2 start;  // box space
        float dx;
        bool popUp;
        int firstAfter;
    };
    // With a bar 470 wide, its middle 90 % reaches 211.5 to each side; 0.47 of the width is 220.9,
    // still on the bar but outside that part. In a box 640 high the band for swipes ends between
    // 534.4 (0.835), which counts, and 537.6 (0.84), which does not. It limits only the height, so
    // a start 40 to the left of the box still swipes.
    const std::vector<Case> cases = {
        {"a tap on the middle of a row", c, 0, true, 0},
        {"a tap on the rim of a bar, outside its middle 90 %", {c.x + 0.47f * rs.width, c.y}, 0, false, 0},
        {"a move of 15 points is a tap", c, -15, true, 0},
        {"a move of 16 points is a swipe", c, -16, false, 4},
        {"a swipe beginning at 0.84 of the box counts for nothing", {c.x, 0.84f * bs.height}, -100, false, 0},
        {"nor at 0.03", {c.x, 0.03f * bs.height}, -100, false, 0},
        {"just inside the band", {c.x, 0.835f * bs.height}, -100, false, 4},
        {"beside the box, within the band", {-40, c.y}, -100, false, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Brings back the first page after a case that swiped to item 4, and changes no index when
        // the page is already there.
        page->changeSlidesWhenPreviousButtonIsTapped();
        touchDown(inWindow(page, k.start));
        touchUp(inWindow(page, k.start + Vec2(k.dx, 0)));
        EXPECT_EQ(popUp(page) != nullptr, k.popUp);
        EXPECT_EQ(page->firstIndex(StoreTab::War), k.firstAfter);
        // An open pop-up switches the page's touches off, so it must be closed before the next
        // case. Button 0 closes it without buying.
        if (popUp(page)) pressPopUp(page, 0);
        EXPECT_TRUE(page->isTouchEnabled());
    }
}

TEST_F(StoreTest, ATapOnAnOwnedSkinSelectsItAloneWithTheCueOnlyWhenItWasNotSelected) {
    firstRun();
    // Owned but not selected, so the tap on row 2 has something to change. The default skin is
    // both, by firstRun().
    SettingsStore::shared().setBool("CANDYBOMBANDSAW", true);
    StorePage* page = build();
    ASSERT_NE(page, nullptr);
    tapTab(page, StoreTab::Common);
    tapRow(page, 0);
    EXPECT_EQ(timesPlayed("Item-Selected.mp3"), 0u) << "the default skin stays selected, silently";
    EXPECT_TRUE(SettingsStore::shared().getBool("NORMALBOMBANDSAWSELECTED"));
    EXPECT_EQ(popUp(page), nullptr);

    tapRow(page, 2);
    EXPECT_EQ(timesPlayed("Item-Selected.mp3"), 1u);
    EXPECT_EQ(popUp(page), nullptr) << "an owned skin opens nothing";
    EXPECT_TRUE(page->isTouchEnabled());
    // Goes through all four keys, because selecting one skin must also clear the one that was in
    // use.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(SettingsStore::shared().getBool(kSelectedKeys[k]), k == 2) << kSelectedKeys[k];
    // The choice has been written out by the tap itself and does not wait for the page to be left.
    EXPECT_FALSE(SettingsStore::shared().hasPendingChanges());
    EXPECT_TRUE(page->getRowSelectMark(2)->isVisible());
    EXPECT_FALSE(page->getRowSelectMark(0)->isVisible());
    EXPECT_TRUE(logged("Slide 1"));
}

// --- ways out ---------------------------------------------------------------------------------------

TEST_F(StoreTest, BackReturnsToThePageThatOpenedTheStoreAndClearsItsFlag) {
    // The first case sets both flags to show that Survival goes before War.
    struct Case {
        const char* what;
        bool fromSurvival;
        bool fromWar;
        bool backKey;
    };
    for (const Case& c :
         std::vector<Case>{{"the Survival selection page, with the back button", true, true, false},
                           {"the War selection page, with the back key", false, true, true},
                           {"the home page", false, false, false}}) {
        SCOPED_TRACE(c.what);
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        // These are globals that outlive a page, so each case sets all three. The first case
        // leaves the War flag true, which would otherwise lead the third case to the War page.
        isComeFromSurvivalSelection = c.fromSurvival;
        isComeFromWarSelection = c.fromWar;
        isTappedBackButtonFromSelectionScene = true;
        StorePage* page = build();
        ASSERT_NE(page, nullptr);
        // The count is compared with its value just before leaving, so cues from the cases before
        // do not matter.
        const size_t cues = timesPlayed("Common-Button-Tap.mp3");
        if (c.backKey) {
            backKey();
        } else {
            tap(MenuPage::at(0.1f, 0.045f));
        }
        EXPECT_EQ(timesPlayed("Common-Button-Tap.mp3"), cues + 1);
        // Both inputs are off as soon as the page begins to leave, so a second press during the
        // change of scene cannot start another one.
        EXPECT_FALSE(page->isTouchEnabled());
        EXPECT_FALSE(page->isKeypadEnabled());
        step(framesFor(0.6));
        Scene* running = Director::shared().getRunningScene();
        // front() on an empty list is undefined, so this must stop the test first.
        ASSERT_FALSE(running->getChildren().empty());
        Node* shown = running->getChildren().front().get();
        if (c.fromSurvival) {
            EXPECT_NE(dynamic_cast<SurvivalSelection*>(shown), nullptr);
            EXPECT_FALSE(isComeFromSurvivalSelection);
            EXPECT_TRUE(isComeFromWarSelection) << "only the flag it followed is cleared";
        } else if (c.fromWar) {
            EXPECT_NE(dynamic_cast<WarModeSelection*>(shown), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<HomePage*>(shown), nullptr);
            EXPECT_TRUE(isTappedBackButtonFromSelectionScene) << "left alone";
        }
    }
}

TEST_F(StoreTest, TheBackKeyLeavesAlsoWhileAPopUpIsOpen) {
    firstRun();
    StorePage* page = build();
    ASSERT_NE(page, nullptr);
    // The item costs 500 and firstRun() gives 100 coins; a pop-up opens all the same.
    tapRow(page, 0);
    ASSERT_NE(popUp(page), nullptr);
    // The pop-up takes both the page's touches and the bottom menu, but not the key, which is
    // therefore the way out tested here.
    EXPECT_FALSE(page->isTouchEnabled());
    EXPECT_FALSE(page->getBottomMenu()->isEnabled());
    backKey();
    EXPECT_NE(stepUntilShown<HomePage>(1), nullptr);
}

TEST_F(StoreTest, WithoutItsBoxThePageStillOpensAndLeaves) {
    // SetUp has already written the image, so it is taken away again here, before the page is
    // built and looks for it.
    std::filesystem::remove(assets() / "zenqo-v2-0-ui-selection-box-store.png");
    StorePage* page = build();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(logged("no selection box"));
    // With no box there are no rows to hit or slide. The tap and the turn have no result to
    // compare; the test is that the page gets through both and still answers the back key.
    tap(MenuPage::at(0.5f, 0.5f));
    page->changeSlidesWhenNextButtonIsTapped();
    backKey();
    EXPECT_NE(stepUntilShown<HomePage>(1), nullptr);
}

}  // namespace
