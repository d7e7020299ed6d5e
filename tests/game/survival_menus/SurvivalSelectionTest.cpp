// The Survival selection page on a real scene stepped frame by frame: its three lists as the settings
// give them, the panel's tabs, paging and taps, and its ways out.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/LabelTTF.h"
#include "game/pages/HomePage.h"
#include "game/pages/MenuPage.h"
#include "game/store/StorePage.h"
#include "game/survival/SurvivalMode.h"
#include "game/survival_menus/SurvivalHelp.h"
#include "game/survival_menus/SurvivalMission.h"
#include "game/survival_menus/SurvivalSelection.h"
#include "tests/game/survival_menus/SurvivalMenusFixture.h"

using namespace engine;

namespace {

using Page = SurvivalSelection;

// Rows and tabs are tapped through their nodes' current positions, not through fixed coordinates.
// A test that taps a row after paging should therefore let the bounce end first.
class SurvivalSelectionTest : public survivalmenustest::SurvivalMenusTest {
protected:
    Page* build() { return buildAtRest<Page>(); }
    // The bar is the target because it is there even on a row without an item, so an empty row can
    // be tapped too.
    void tapRow(Page* page, int row) { tap(inWindow(page, page->getRowBar(row)->getPosition())); }
    void tapTab(Page* page, int tag) { tapNode(page->getTab(tag)); }
    // The names on the three rows.
    static std::vector<std::string> names(Page* page) {
        // The result has three entries whatever the page shows. A row without an item gives an
        // empty string, which lets a short last page be compared in one go.
        std::vector<std::string> shown;
        for (int r = 0; r < 3; ++r)
            shown.push_back(page->getRow(r).name->getString());
        return shown;
    }
};

TEST_F(SurvivalSelectionTest, TheListsFollowTheUnlockedAndSelectedKeys) {
    // The vectors of expected values are indexed like the page's lists: five backgrounds, three
    // tracks, five foods.
    struct Case {
        const char* what;
        std::vector<const char*> trueKeys;  // besides the first-run choices
        // Written after the true keys, so a key named in both vectors ends up false, as
        // OLDCLOTHUNLOCKED does in the last case.
        std::vector<const char*> falseKeys;
        std::vector<bool> backgroundsUnlocked, musicUnlocked, foodsUnlocked;
        std::vector<bool> foodsSelected;
    };
    // In the second case MISSION12 is achieved, yet nothing but the pizza opens: the lists follow
    // the UNLOCKED keys, not the missions. In the last case the first background and the burger
    // stay unlocked against a stored false, and the cake counts as selected although it is locked.
    const std::vector<Case> cases = {
        {"a fresh install",
         {},
         {},
         {true, false, false, false, false},
         {true, false, false},
         {true, false, false, false, false},
         {true, false, false, false, false}},
        {"one UNLOCKED key unlocks its item alone",
         {"PIZZAUNLOCKED", "MISSION12"},
         {},
         {true, false, false, false, false},
         {true, false, false},
         {true, false, true, false, false},
         {true, false, false, false, false}},
        {"the first items are unlocked whatever is stored; no chosen food repairs nothing",
         {"OLDCLOTHUNLOCKED", "MUSIC3UNLOCKED", "CAKESELECTED"},
         {"BURGERSELECTED", "BURGERUNLOCKED", "OLDCLOTHUNLOCKED"},
         {true, false, false, false, false},
         {true, false, true},
         {true, false, false, false, false},
         {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& settings = SettingsStore::shared();
        // The settings store is shared, so the keys of one case would leak into the next without
        // this.
        settings.clearForTesting();
        // One chosen item per list, as after a first run. The case's own keys come later and may
        // override these, as the last case does with the burger.
        for (const char* key : {"OLDCLOTHSELECTED", "MUSIC1SELECTED", "BURGERSELECTED"})
            settings.setBool(key, true);
        for (const char* key : c.trueKeys)
            settings.setBool(key, true);
        for (const char* key : c.falseKeys)
            settings.setBool(key, false);
        // Leaves nothing pending, so that the final check of the case can blame any pending change
        // on building the page.
        settings.flush();
        // The page is put into no scene here: its lists must be complete as soon as it has been
        // created.
        Page* page = Page::create();
        ASSERT_NE(page, nullptr);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(page->getBackgroundItems()[i].isUnlocked, c.backgroundsUnlocked[i])
                << "background " << i;
            EXPECT_EQ(page->getFoodItems()[i].isUnlocked, c.foodsUnlocked[i]) << "food " << i;
            EXPECT_EQ(page->getFoodItems()[i].isSelected, c.foodsSelected[i]) << "food " << i;
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page->getMusicItems()[i].isUnlocked, c.musicUnlocked[i]) << "music " << i;
        EXPECT_TRUE(page->getBackgroundItems()[0].isSelected);
        // Names and unlock texts do not depend on the stored keys, so the same ones are expected
        // in each case.
        EXPECT_EQ(page->getFoodItems()[2].name, "Pizza\nGives you 9 lives");
        EXPECT_EQ(page->getFoodItems()[2].lockedText, "Unlock this food by\ncompleting Mission 21");
        EXPECT_EQ(page->getMusicItems()[1].lockedText, "Unlock this music by\ncompleting Mission 04");
        EXPECT_EQ(page->getBackgroundItems()[4].name, "Banquet");
        EXPECT_TRUE(page->getIsBackgroundTabActive());
        EXPECT_FALSE(page->getIsMusicTabActive() || page->getIsFoodTabActive());
        // One sum stands for three checks: each list has to start at its first item.
        EXPECT_EQ(page->getBackgroundFirstIndex() + page->getMusicFirstIndex() + page->getFoodFirstIndex(),
                  0);
        EXPECT_FALSE(settings.hasPendingChanges()) << "building the lists writes nothing";
    }
}

TEST_F(SurvivalSelectionTest, ATapChoosesAnUnlockedItemOfTheShownListOrTellsHowToUnlockIt) {
    struct Case {
        const char* what;
        int tab;
        int row;
        std::vector<const char*> keysTrueAfter;  // of the tapped list
        // True only if the tap changed the choice. It is false for a locked item and also for the
        // one already chosen.
        bool chose;
        const char* popUpText;  // null: no pop-up
        // A locked item sounds the cue too, along with its pop-up. Only a tap on the item already
        // chosen stays silent.
        size_t selectedCues;
    };
    // With the keys set below, row 0 of each list is chosen, row 1 is unlocked and row 2 is
    // locked, so the row alone picks the kind of outcome.
    const std::vector<Case> cases = {
        {"an unlocked background", Page::kBackgroundTabTag, 1, {"DIRTSELECTED"}, true, nullptr, 1},
        {"the chosen background", Page::kBackgroundTabTag, 0, {"OLDCLOTHSELECTED"}, false, nullptr, 0},
        {"a locked background",
         Page::kBackgroundTabTag,
         2,
         {"OLDCLOTHSELECTED"},
         false,
         "Unlock this background by\ncompleting Mission 24",
         1},
        {"an unlocked track", Page::kMusicTabTag, 1, {"MUSIC2SELECTED"}, true, nullptr, 1},
        {"a locked track",
         Page::kMusicTabTag,
         2,
         {"MUSIC1SELECTED"},
         false,
         "Unlock this music by\ncompleting Mission 31",
         1},
        {"an unlocked food", Page::kFoodTabTag, 1, {"FRENCHFRIESSELECTED"}, true, nullptr, 1},
        {"the chosen food", Page::kFoodTabTag, 0, {"BURGERSELECTED"}, false, nullptr, 0},
        {"a locked food",
         Page::kFoodTabTag,
         2,
         {"BURGERSELECTED"},
         false,
         "Unlock this food by\ncompleting Mission 21",
         1},
    };
    // The SELECTED keys of the three lists together, 5 + 3 + 5, so that a tap which changes a
    // choice in another list is noticed as well.
    const std::vector<const char*> allKeys = {
        "OLDCLOTHSELECTED",    "DIRTSELECTED",        "PICNICCLOTHSELECTED", "BIRTHDAYPARTYSELECTED",
        "DININGTABLESELECTED", "MUSIC1SELECTED",      "MUSIC2SELECTED",      "MUSIC3SELECTED",
        "BURGERSELECTED",      "FRENCHFRIESSELECTED", "PIZZASELECTED",       "GIANTCOOKIESELECTED",
        "CAKESELECTED"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& settings = SettingsStore::shared();
        // Earlier cases leave their choices in the shared store, so each one starts with nothing
        // selected.
        for (const char* key : allKeys)
            settings.setBool(key, false);
        for (const char* key : {"OLDCLOTHSELECTED", "MUSIC1SELECTED", "BURGERSELECTED", "DIRTUNLOCKED",
                                "MUSIC2UNLOCKED", "FRENCHFRIESUNLOCKED"})
            settings.setBool(key, true);
        settings.flush();
        Page* page = build();
        ASSERT_NE(page, nullptr);
        // A new page opens on the backgrounds, so only the other two lists need a tap on their
        // tab.
        if (c.tab != Page::kBackgroundTabTag) tapTab(page, c.tab);
        // Cleared only now, so that whatever the tab sounded is not counted as the row's cue.
        AudioEngine::shared().clearRecord();
        settings.setInt("UNFLUSHED-PROBE", 1);  // stays pending unless the tap flushes
        tapRow(page, c.row);
        EXPECT_EQ(timesPlayed("Item-Selected.mp3"), c.selectedCues);
        // The other lists keep their first-run choices.
        std::vector<const char*> expectedTrue = c.keysTrueAfter;
        // The tapped list's key stays in front and the untouched lists add their first item. For
        // the second track that gives MUSIC2SELECTED, OLDCLOTHSELECTED, BURGERSELECTED. The last
        // check of the loop needs this order.
        for (const auto& [tab, first] : {std::pair{Page::kBackgroundTabTag, "OLDCLOTHSELECTED"},
                                         std::pair{Page::kMusicTabTag, "MUSIC1SELECTED"},
                                         std::pair{Page::kFoodTabTag, "BURGERSELECTED"}})
            if (tab != c.tab) expectedTrue.push_back(first);
        // Each key is compared both ways: the new choice must be true and the old one false, so a
        // list never ends up with two items selected.
        for (const char* key : allKeys) {
            bool expected = false;
            for (const char* t : expectedTrue)
                expected = expected || std::string(t) == key;
            EXPECT_EQ(settings.getBool(key, false), expected) << key;
        }
        // The probe is still pending unless the tap flushed the store. A choice must be written
        // out at once, while a refused or repeated one writes nothing.
        EXPECT_EQ(settings.hasPendingChanges(), !c.chose);
        // The mark shows on the tapped row whether it was chosen just now or before. A locked row
        // gets none.
        EXPECT_TRUE(page->getRowSelectMark(c.row)->isVisible() == (c.popUpText == nullptr));
        Node* popUp = page->getChildByTag(Page::kLockPopUpTag);
        ASSERT_EQ(popUp != nullptr, c.popUpText != nullptr);
        // Only the three locked cases go on to the pop-up part.
        if (!popUp) continue;
        bool told = false;
        for (const auto& child : popUp->getChildren())
            if (auto* text = dynamic_cast<LabelTTF*>(child.get())) told = text->getString() == c.popUpText;
        EXPECT_TRUE(told);
        step(framesFor(0.3));
        // Until OK, rows, tabs, arrows and stones are inert.
        tapRow(page, 1);
        // Two different tabs are tried, so at least one of them is not the open one and would
        // visibly switch the list.
        tapTab(page, Page::kBackgroundTabTag);
        tapTab(page, Page::kFoodTabTag);
        tapNode(page->getNextArrow());
        tapNode(page->getStoneButton(SelectionPage::kPlayTag));
        EXPECT_FALSE(page->isLeaving());
        // Row 1 is unlocked in each list, so had the tap on it got through, one of these first
        // choices would be gone.
        for (const char* first : {"OLDCLOTHSELECTED", "MUSIC1SELECTED", "BURGERSELECTED"})
            EXPECT_TRUE(settings.getBool(first, false)) << first;
        // The next arrow was tapped on a list that may have a second page. The music index is left
        // out because that list has a single page.
        EXPECT_EQ(page->getBackgroundFirstIndex() + page->getFoodFirstIndex(), 0);
        const Size ps = popUp->getContentSize();
        AudioEngine::shared().clearRecord();
        // The button is hit by its place in the pop-up, halfway across and a fifth of the way up,
        // converted to world coordinates because the tap helper works in those.
        tap(popUp->convertToWorldSpace({0.5f * ps.width, 0.2f * ps.height}));
        EXPECT_EQ(timesPlayed("Common-Button-Tap.mp3"), 1u);
        EXPECT_EQ(page->getChildByTag(Page::kLockPopUpTag), nullptr);
        tapRow(page, 1);
        // Row 1 replaces the first choice of the list shown. This also proves that the tabs tapped
        // under the pop-up changed nothing: on another tab the tap would have altered a different
        // list and left this key true.
        EXPECT_FALSE(settings.getBool(expectedTrue[0], false)) << "the rows react again";
    }
}

TEST_F(SurvivalSelectionTest, TabsKeepEachListsPageAndTheMusicListNeverPages) {
    Page* page = build();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(names(page), (std::vector<std::string>{"Torn Tablecloth", "Park Grounds", "Picnic Spot"}));
    EXPECT_TRUE(offScreen(page, page->getPreviousArrow()));
    EXPECT_FALSE(offScreen(page, page->getNextArrow()));

    // The backgrounds' second page: two items, an empty third row, only the previous arrow.
    tapNode(page->getNextArrow());
    // Three rows to a page, so the second page starts at index 3 and holds items 3 and 4.
    EXPECT_EQ(page->getBackgroundFirstIndex(), 3);
    EXPECT_EQ(names(page), (std::vector<std::string>{"Birthday Party", "Banquet", ""}));
    // Row 2 would be item 5, past the end of the list. Its box, picture, lock and mark must be
    // hidden, or they would still show the item from the first page.
    const auto& empty = page->getRow(2);
    EXPECT_FALSE(empty.iconBox->isVisible() || empty.picture->isVisible() || empty.lock->isVisible() ||
                 page->getRowSelectMark(2)->isVisible());
    const Size bs = page->getSelectionBox()->getContentSize();
    // The arrow must be in its exact place in the box, not merely somewhere on the screen.
    EXPECT_FLOAT_EQ(page->getPreviousArrow()->getPositionX(), 0.06f * bs.width);
    EXPECT_FLOAT_EQ(page->getPreviousArrow()->getPositionY(), 0.416f * bs.height);
    EXPECT_TRUE(offScreen(page, page->getNextArrow()));
    // Rows are tapped where their bars are at the moment, so the bounce has to end first.
    step(framesFor(0.3));
    tapRow(page, 2);
    EXPECT_TRUE(SettingsStore::shared().getBool("OLDCLOTHSELECTED", false)) << "the empty row does nothing";

    // Foods open on their own first page; backgrounds come back on their second.
    tapTab(page, Page::kFoodTabTag);
    EXPECT_TRUE(page->getIsFoodTabActive());
    // Index 0 is the tab's lit look and 1 its unlit one. Opening one tab must put the others out.
    EXPECT_EQ(page->getTab(Page::kFoodTabTag)->getSelectedIndex(), 0u);
    EXPECT_EQ(page->getTab(Page::kBackgroundTabTag)->getSelectedIndex(), 1u);
    EXPECT_EQ(names(page)[0], "Burger\nGives you 5 lives");
    tapTab(page, Page::kBackgroundTabTag);
    EXPECT_EQ(names(page)[0], "Birthday Party");
    EXPECT_EQ(page->getTab(Page::kBackgroundTabTag)->getSelectedIndex(), 0u)
        << "tapping it again keeps it on";
    // A toggle changes its look at each tap, so the page has to set it back. Two taps in a row
    // make sure that it does not merely alternate.
    tapTab(page, Page::kBackgroundTabTag);
    EXPECT_EQ(page->getTab(Page::kBackgroundTabTag)->getSelectedIndex(), 0u);

    // Music: three tracks on one page, no arrow in sight; a swipe still sounds and bounces.
    tapTab(page, Page::kMusicTabTag);
    EXPECT_EQ(names(page), (std::vector<std::string>{"Fun Time Arcade", "Timeless Techno", "Old School"}));
    EXPECT_TRUE(offScreen(page, page->getPreviousArrow()) && offScreen(page, page->getNextArrow()));
    AudioEngine::shared().clearRecord();
    // Kept from before the swipe as the resting place, to show that the bar leaves it and then
    // returns to it.
    const Vec2 row = page->getRowBar(1)->getPosition();
    touchDown(inWindow(page, row));
    touchUp(inWindow(page, {row.x - 100, row.y}));
    EXPECT_EQ(timesPlayed("Swipe.mp3"), 1u);
    // Three tracks fill exactly one page, so there is no next index to go to and the swipe has
    // feedback only.
    EXPECT_EQ(page->getMusicFirstIndex(), 0);
    step(3);
    EXPECT_NE(page->getRowBar(1)->getPositionX(), row.x) << "the bars bounce";
    step(framesFor(0.3));
    EXPECT_FLOAT_EQ(page->getRowBar(1)->getPositionX(), row.x);
}

TEST_F(SurvivalSelectionTest, EachStoneLeadsOnOnceAndTheStoreFlagIsSetOnlyAtTheSceneChange) {
    using Check = std::function<bool()>;
    struct Case {
        const char* what;
        int stone;
        bool secondPress;  // another stone, back and the back key while the stones sink
        Check landed;
    };
    // In the last two cases other ways out are tried after the first press, and the first one must
    // win. Landing on the battle, the home page or through a second fade would show that a later
    // press got through.
    const std::vector<Case> cases = {
        {"play", SelectionPage::kPlayTag, false,
         [] {
             Scene* s = Director::shared().getRunningScene();
             return s && dynamic_cast<SurvivalMode*>(s->getChildByTag(10001)) != nullptr;
         }},
        {"store", SelectionPage::kStoreTag, false, [this] { return runningPage<StorePage>() != nullptr; }},
        {"missions", SelectionPage::kObjectivesTag, false,
         [this] { return runningPage<SurvivalMission>() != nullptr; }},
        {"store, then the others", SelectionPage::kStoreTag, true,
         [this] { return runningPage<StorePage>() != nullptr; }},
        {"missions, then the others", SelectionPage::kObjectivesTag, true,
         [this] { return runningPage<SurvivalMission>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page* page = build();
        ASSERT_NE(page, nullptr);
        // Remembered so that the frames spent on the old page while the stones sink are not
        // recorded as a scene change.
        Scene* start = Director::shared().getRunningScene();
        // The counter runs on through the cases, so only its growth since this press is
        // meaningful.
        const int hides = PlatformCalls::requests.bannerHides;
        tapNode(page->getStoneButton(c.stone));
        EXPECT_EQ(PlatformCalls::requests.bannerHides - hides, c.stone == SelectionPage::kPlayTag ? 1 : 0)
            << "only play hides the banner, at the press";
        // Ten frames on, the page is already leaving but its scene is still running, which is the
        // moment when a second press could do harm.
        step(10);
        if (c.secondPress) {
            tapNode(page->getStoneButton(SelectionPage::kPlayTag));
            tap(MenuPage::at(0.1f, 0.045f));
            backKey();
        }
        EXPECT_FALSE(isComeFromSurvivalSelection) << "not before the scene changes";
        std::vector<Scene*> seen;
        std::vector<bool> fades;
        for (int i = 0; i < framesFor(2.0); ++i) {
            step();
            Scene* running = Director::shared().getRunningScene();
            // Records a scene only when it differs from the one before, so the list holds one
            // entry per scene change and not one per frame.
            if (running == start || (!seen.empty() && seen.back() == running)) continue;
            seen.push_back(running);
            // During a fade the running scene is the transition itself. A single accepted press
            // therefore gives true, then false, and a second one would add entries.
            fades.push_back(dynamic_cast<TransitionScene*>(running) != nullptr);
        }
        EXPECT_EQ(fades, (std::vector<bool>{true, false})) << "one fade, then one page";
        EXPECT_TRUE(c.landed());
        // The flag marks a visit to the store that began here, so play and missions must leave it
        // alone.
        EXPECT_EQ(isComeFromSurvivalSelection, c.stone == SelectionPage::kStoreTag);
        EXPECT_FALSE(isTappedBackButtonFromSelectionScene);
        // The flag is global and nothing else here resets it. The next case expects it to be false
        // before its scene changes.
        isComeFromSurvivalSelection = false;
    }
}

TEST_F(SurvivalSelectionTest, BackAndTheBackKeyGoHomeOnItsModeStonesButNotDuringTheEntryFade) {
    // Both start as true, so the checks below can tell that entering the page cleared them.
    isComeFromSurvivalSelection = isTappedBackButtonFromSelectionScene = true;
    ASSERT_NE(build(), nullptr);
    EXPECT_FALSE(isComeFromSurvivalSelection);
    EXPECT_FALSE(isTappedBackButtonFromSelectionScene);

    tap(MenuPage::at(0.5f, 0.045f));
    EXPECT_NE(stepUntilShown<SurvivalHelp>(1), nullptr) << "help";

    ASSERT_NE(build(), nullptr);
    tap(MenuPage::at(0.1f, 0.045f));
    HomePage* home = stepUntilShown<HomePage>(1);
    ASSERT_NE(home, nullptr) << "back";
    // Home must open on its mode stones, from where the player came, and not in its main state.
    EXPECT_FALSE(home->isMainState());

    // Faded in from the home page: the key is dead until the fade has finished.
    MenuPage::replaceSceneWithFade(Page::scene());
    // Five frames is well inside the fade, so the key arrives while the page is still coming in.
    step(5);
    backKey();
    ASSERT_NE(stepUntilShown<Page>(1), nullptr);
    // The page has only just become the running scene. Two more frames would reveal a departure
    // that the early key had merely delayed.
    step(2);
    EXPECT_NE(runningPage<Page>(), nullptr) << "the key during the fade did nothing";
    // The same key now works, which shows that it was the fade that blocked it and not a missing
    // handler.
    backKey();
    home = stepUntilShown<HomePage>(1);
    ASSERT_NE(home, nullptr) << "the back key";
    EXPECT_FALSE(home->isMainState());
}

}  // namespace
