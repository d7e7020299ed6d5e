// The War medal page on a real scene stepped frame by frame: progress of each medal, browsing and
// paging, the swipe-or-tap rule, the pop-ups and their modal state, the Ka-Ching sale and the two ways
// the page is left (its own scene, and the overlay over a pause menu).
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "game/app/GameGlobals.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/PauseMenu.h"
#include "game/pages/MenuPanel.h"
#include "game/war/WarMode.h"
#include "game/war_menus/WarModeMedal.h"
#include "game/war_menus/WarModeSelection.h"
#include "tests/game/war_menus/WarMenusFixture.h"

using namespace engine;

namespace {

// Tapping a sub-medal row sounds this cue, even an empty row; browsing medals and paging the box
// sound kSwipeCue.
constexpr const char* kButtonCue = "Common-Button-Tap.mp3";
constexpr const char* kSwipeCue = "Swipe.mp3";

class WarModeMedalTest : public warmenustest::WarMenusTest {
protected:
    // A fresh page in its own scene in a window of this width (2:3), its medal at rest.
    WarModeMedal* build(float width = 640) {
        // The height follows from the width, so positions given as fractions of the window keep
        // their meaning at 640 and at 480.
        freshWindow(width, 1.5f * width);
        show(WarModeMedal::scene());
        step(framesFor(0.5));
        return runningPage<WarModeMedal>();
    }

    // Marks entries as achieved. The tests call it before build(), so the page is created with
    // these keys in place.
    static void setKeys(const std::vector<std::string>& keys) {
        for (const auto& key : keys)
            SettingsStore::shared().setBool(key, true);
        SettingsStore::shared().flush();
    }
    // A key that was not written reads as false, the same as one not achieved.
    static bool key(const char* name) { return SettingsStore::shared().getBool(name, false); }

    // Null when no pop-up is open, so the tests use it both to reach the box and to check that it
    // has gone.
    static Sprite* popUp(WarModeMedal* page) {
        return dynamic_cast<Sprite*>(page->getChildByTag(WarModeMedal::kPopUpTag));
    }
    // The texts of the pop-up that show.
    static std::vector<std::string> shownTexts(Node* box) {
        // A label that exists but is hidden is left out, so for the tests a hidden text and an
        // absent one are the same.
        std::vector<std::string> texts;
        for (const auto& child : box->getChildren())
            if (auto* label = dynamic_cast<LabelTTF*>(child.get()); label && label->isVisible())
                texts.push_back(label->getString());
        return texts;
    }
    // The pop-up's buttons, in the order they were added.
    static std::vector<MenuItem*> buttons(Node* box) {
        // Items of several menus would run together in one list. The order matters to callers:
        // index 0 is OK or Cancel, and index 1 is Buy where there are two.
        std::vector<MenuItem*> items;
        for (const auto& child : box->getChildren())
            if (auto* menu = dynamic_cast<Menu*>(child.get()))
                for (const auto& item : menu->getChildren())
                    items.push_back(dynamic_cast<MenuItem*>(item.get()));
        return items;
    }
    // Compares the whole string, line breaks included; a part of a text does not match.
    static bool hasText(Node* box, const std::string& text) {
        for (const auto& t : shownTexts(box))
            if (t == text) return true;
        return false;
    }

    // Takes fractions of the box's own size and turns them into a world point, so that touches
    // land right at any scale or place of the box.
    static Vec2 inBox(WarModeMedal* page, float fx, float fy) {
        const Size bs = page->getSubMedalBox()->getContentSize();
        return page->getSubMedalBox()->convertToWorldSpace({fx * bs.width, fy * bs.height});
    }
    // The bar's position is in the box's space and has to be converted before it can be touched.
    static Vec2 rowCentre(WarModeMedal* page, int r) {
        return page->getSubMedalBox()->convertToWorldSpace(page->getRow(r).bar->getPosition());
    }
    // The medal's position is used as a world point without conversion, unlike the rows, which lie
    // inside the box.
    static Vec2 medalCentre(WarModeMedal* page) { return page->getMainMedal()->getPosition(); }

    // Opens the pop-up of the row and waits for it to grow.
    void tapRow(WarModeMedal* page, int r) {
        tap(rowCentre(page, r));
        step(framesFor(0.25));
    }
    void tapButton(Node* item) {
        tapNode(item);
        step();
    }
    // Browses to medal m with the next arrow's function.
    void browseTo(WarModeMedal* page, int m) {
        // Browses forward only and relies on the wrap after medal 7: from 5 to 1 it goes over 6
        // and 7. If the medal is already shown it only waits. The wait at the end lets the medal
        // come to rest.
        while (page->getCurrentMedal() != m)
            page->functionOfNextButton();
        step(framesFor(0.3));
    }
    static std::string completion(WarModeMedal* page) { return page->getCompletionLabel()->getString(); }
};

TEST_F(WarModeMedalTest, OverlayAndCompletionFollowTheSubMedalsHeldNotTheMedalsOwnKey) {
    struct Case {
        int medal;
        std::vector<std::string> held;
        // The overlay covers the share still missing, cut to a whole percent, and the label shows
        // 100 less that. With 1 of 3 held, 66.67 is cut to 66 and the label says 34%; with 1 of 6,
        // 83.33 becomes 83 and the label says 17%.
        float remaining;
        const char* completion;
    };
    const std::vector<Case> cases = {
        {1, {}, 100, "0% Complete"},
        {1, {"BRAVEHEART"}, 66, "34% Complete"},
        {1, {"BRAVEHEART", "TISBUTASCRATCH"}, 33, "67% Complete"},
        {1, {"BRAVEHEART", "TISBUTASCRATCH", "FORGREATJUSTICE"}, 0, "100% Complete"},
        {5, {"SHOPAHOLIC"}, 75, "25% Complete"},
        {5, {"SHOPAHOLIC", "BIGSPENDER"}, 50, "50% Complete"},
        {5, {"SHOPAHOLIC", "BIGSPENDER", "SKINDEEP"}, 25, "75% Complete"},
        {5, {"SHOPAHOLIC", "BIGSPENDER", "SKINDEEP", "KACHING"}, 0, "100% Complete"},
        {7, {"SAYWHAT"}, 83, "17% Complete"},
        {7, {"SAYWHAT", "TBOMBING"}, 66, "34% Complete"},
        {7, {"SAYWHAT", "TBOMBING", "ISAWWHATUDT"}, 50, "50% Complete"},
        {7, {"SAYWHAT", "TBOMBING", "ISAWWHATUDT", "IDTAPTHAT"}, 33, "67% Complete"},
        {7, {"SAYWHAT", "TBOMBING", "ISAWWHATUDT", "IDTAPTHAT", "ONEDOESNS"}, 16, "84% Complete"},
        {7,
         {"SAYWHAT", "TBOMBING", "ISAWWHATUDT", "IDTAPTHAT", "ONEDOESNS", "CLOSEENOUGH"},
         0,
         "100% Complete"},
        // The medal's own key plays no part.
        {1, {"MEDALOFBRAVERY", "BRAVEHEART"}, 66, "34% Complete"},
        {7, {"MEDALOFTHEJESTER"}, 100, "0% Complete"},
    };
    for (const Case& c : cases) {
        // The store outlives a page, so keys from the last case must go before this case's keys
        // are set and its page is built.
        SettingsStore::shared().clearForTesting();
        setKeys(c.held);
        WarModeMedal* page = build();
        ASSERT_NE(page, nullptr);
        browseTo(page, c.medal);
        SCOPED_TRACE(std::to_string(c.medal) + " with " + std::to_string(c.held.size()));
        EXPECT_FLOAT_EQ(page->getLockedOverlay()->getPercentage(), c.remaining);
        // The overlay hangs on the medal itself and so moves with it.
        EXPECT_EQ(page->getLockedOverlay()->getParent(), page->getMainMedal());
        EXPECT_EQ(completion(page), c.completion);
    }
}

TEST_F(WarModeMedalTest, BrowsingWrapsBothWaysAndTheTitleFollowsTheMedal) {
    WarModeMedal* page = build();
    ASSERT_NE(page, nullptr);
    auto frame = [](const std::string& name) { return SpriteFrameCache::shared().spriteFrameByName(name); };
    const size_t swipes = timesPlayed(kSwipeCue);
    // Previous on medal 1 wraps to medal 7.
    page->functionOfPreviousButton();
    EXPECT_EQ(page->getCurrentMedal(), 7);
    EXPECT_EQ(timesPlayed(kSwipeCue), swipes + 1);
    EXPECT_TRUE(page->getMainMedal()->isFrameDisplayed(frame("zenqo-v2-0-ui-main-medal-7.png")));
    EXPECT_TRUE(page->getMedalTitle()->isFrameDisplayed(frame("zenqo-v2-0-ui-medal-title-7.png")));
    // Groups count from 0 and medals from 1, so medal 7 shows group 6.
    EXPECT_EQ(page->getSelectedGroup(), 6);
    EXPECT_EQ(page->getMainMedal()->getChildren().size(), 1u) << "the old overlay went";
    // Mid-swing the title stands under the medal.
    step(3);
    // Three frames in, the swing still holds the medal away from the centre at 320. The title
    // shares its x while its own height stays fixed.
    EXPECT_NE(page->getMainMedal()->getPositionX(), 320);
    EXPECT_FLOAT_EQ(page->getMedalTitle()->getPositionX(), page->getMainMedal()->getPositionX());
    EXPECT_FLOAT_EQ(page->getMedalTitle()->getPositionY(), 0.61f * 960);
    // Browsing again before the swing has ended is accepted: 7 wraps to 1, and the next call goes
    // on to 2 with no frame in between.
    page->functionOfNextButton();
    EXPECT_EQ(page->getCurrentMedal(), 1);
    page->functionOfNextButton();
    EXPECT_EQ(page->getCurrentMedal(), 2);
    // After the swing the medal must stand exactly at its place, with no offset left from the
    // interrupted ones.
    step(framesFor(0.3));
    EXPECT_EQ(page->getMainMedal()->getPosition(), Vec2(320, 0.8f * 960));
}

TEST_F(WarModeMedalTest, PagingStopsAtEachGroupsEndsParksItsArrowsAndKeepsEachGroupsPage) {
    struct Case {
        int medal;
        // The expected pageStart after each next. It is the index of the first sub-medal shown and
        // moves by 2, one for each row. Medal 7 has six entries: 0, 2, 4, then 4 again because
        // there is no further page.
        std::vector<int> afterNext;
        const char* lastPage;
    };
    const std::vector<Case> cases = {{1, {2, 2}, "Page 2/2"},
                                     {5, {2, 2}, "Page 2/2"},
                                     {6, {2, 2}, "Page 2/2"},
                                     {7, {2, 4, 4}, "Page 3/3"}};
    WarModeMedal* page = build();
    ASSERT_NE(page, nullptr);
    const float bh = page->getSubMedalBox()->getContentSize().height;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medal);
        browseTo(page, c.medal);
        const int g = c.medal - 1;
        EXPECT_EQ(page->getGroup(g).pageStart, 0);
        // An arrow with nowhere to lead is moved to ten times the box's height, out of reach,
        // rather than removed. On the first page that is the previous arrow.
        EXPECT_FLOAT_EQ(page->getBoxArrow(WarModeMedal::kPreviousTag)->getPositionY(), 10 * bh) << "parked";
        EXPECT_FLOAT_EQ(page->getBoxArrow(WarModeMedal::kNextTag)->getPositionY(), 0.145f * bh);
        for (int expected : c.afterNext) {
            const size_t swipes = timesPlayed(kSwipeCue);
            page->changeSlidesWhenNextButtonIsTapped();
            EXPECT_EQ(page->getGroup(g).pageStart, expected);
            EXPECT_EQ(timesPlayed(kSwipeCue), swipes + 1) << "sounds even when the page stays";
            // Two frames in, the bounce has moved the bar off the box's centre; the longer wait
            // below lets it settle before the next tap.
            step(2);
            EXPECT_NE(page->getRow(0).bar->getPositionX(),
                      0.5f * page->getSubMedalBox()->getContentSize().width)
                << "bounces even when the page stays";
            step(framesFor(0.25));
        }
        EXPECT_EQ(page->getPageLabel()->getString(), c.lastPage);
        // On the last page the arrows have changed roles: next is parked and previous is back in
        // its place.
        EXPECT_FLOAT_EQ(page->getBoxArrow(WarModeMedal::kNextTag)->getPositionY(), 10 * bh) << "parked";
        EXPECT_FLOAT_EQ(page->getBoxArrow(WarModeMedal::kPreviousTag)->getPositionY(), 0.145f * bh);
    }
    // Each group kept its page: back to Bravery's second page, whose second bar is empty.
    browseTo(page, 1);
    // Bravery has three sub-medals, so from index 2 only the first row is filled. The second row
    // lies past the end and must show no name, lock or picture.
    EXPECT_EQ(page->getGroup(0).pageStart, 2);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 2/2");
    EXPECT_EQ(page->getRow(0).name->getString(), "Great Justice");
    EXPECT_EQ(page->getRow(1).name->getString(), "");
    EXPECT_FALSE(page->getRow(1).lock->isVisible());
    EXPECT_FALSE(page->getRow(1).picture->isVisible());
    // Previous from medal 1 wraps to medal 7, whose group still stands at the page where it was
    // left.
    page->functionOfPreviousButton();
    step(framesFor(0.3));
    EXPECT_EQ(page->getGroup(6).pageStart, 4);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 3/3");
    // Two steps lead from 4 to 0; the third must stay at 0 and not go below it.
    page->changeSlidesWhenPreviousButtonIsTapped();
    page->changeSlidesWhenPreviousButtonIsTapped();
    page->changeSlidesWhenPreviousButtonIsTapped();
    EXPECT_EQ(page->getGroup(6).pageStart, 0);
}

TEST_F(WarModeMedalTest, AMoveOfTheSwipeDistanceIsATapAndOneMoreIsASwipeAtBothWidths) {
    for (float width : {640.0f, 480.0f}) {
        SCOPED_TRACE(width);
        // The swipe distance grows with the window: 15 px at a width of 640 and 11.25 px at 480.
        const float d = width * 15 / 640;
        // A tap of |dx| = D on the first row opens its pop-up.
        WarModeMedal* page = build(width);
        ASSERT_NE(page, nullptr);
        // A travel of exactly the distance still counts as a tap; a swipe needs more.
        drag(rowCentre(page, 0), rowCentre(page, 0) + Vec2(d, 0));
        EXPECT_NE(popUp(page), nullptr);
        // D + 1 to the left over the box pages forward; to the right over the medal browses back.
        page = build(width);
        drag(inBox(page, 0.5f, 0.5f), inBox(page, 0.5f, 0.5f) - Vec2(d + 1, 0));
        EXPECT_EQ(popUp(page), nullptr);
        EXPECT_EQ(page->getGroup(0).pageStart, 2);
        // The same page is used again: the band over the medal browses, and the box's page start
        // plays no part in it. Rightward is back, so 1 wraps to 7.
        drag(medalCentre(page), medalCentre(page) + Vec2(d + 1, 0));
        EXPECT_EQ(page->getCurrentMedal(), 7);
        // A swipe that starts in neither band does nothing.
        page = build(width);
        // The first drag starts between the two bands and the second low in the box, below the
        // band that pages. Both travel three times the swipe distance, so only their starting
        // points can keep them from acting.
        const Vec2 between = MenuPage::at(0.5f, 0.63f);
        drag(between, between - Vec2(3 * d, 0));
        drag(inBox(page, 0.5f, 0.1f), inBox(page, 0.5f, 0.1f) - Vec2(3 * d, 0));
        EXPECT_EQ(page->getCurrentMedal(), 1);
        EXPECT_EQ(page->getGroup(0).pageStart, 0);
        EXPECT_EQ(popUp(page), nullptr);
    }
}

TEST_F(WarModeMedalTest, PressingDimsOnlyUnachievedRowsAndAnEmptyRowOnlySounds) {
    setKeys({"BRAVEHEART"});
    WarModeMedal* page = build();
    ASSERT_NE(page, nullptr);
    touchDown(rowCentre(page, 0));
    EXPECT_EQ(page->getRow(0).bar->getOpacity(), 255) << "achieved";
    // Released 100 px away, far over the 15 px of a tap, so no pop-up opens. As a rightward swipe
    // it leaves the group on its first page.
    touchUp(rowCentre(page, 0) + Vec2(100, 0));
    touchDown(rowCentre(page, 1));
    EXPECT_EQ(page->getRow(1).bar->getOpacity(), 155);
    // The finger goes straight up off the row. With no sideways travel the release is no swipe,
    // yet it must not open the row it began on.
    touchMove(rowCentre(page, 1) + Vec2(0, 300));
    EXPECT_EQ(page->getRow(1).bar->getOpacity(), 255) << "dragging off restores";
    touchUp(rowCentre(page, 1) + Vec2(0, 300));
    EXPECT_EQ(popUp(page), nullptr);

    // Bravery's second page has only one entry, so its second row is an empty bar to tap.
    page->changeSlidesWhenNextButtonIsTapped();
    step(framesFor(0.3));
    const size_t taps = timesPlayed(kButtonCue);
    tap(rowCentre(page, 1));
    EXPECT_EQ(timesPlayed(kButtonCue), taps + 1);
    EXPECT_EQ(popUp(page), nullptr);
}

TEST_F(WarModeMedalTest, PopUpsTellTheConditionOrTheMedalAndHoldThePageUntilOk) {
    // One sub-medal of Bravery and the own key of Survival: the two halves of the test need a held
    // entry and a held medal that do not belong together.
    setKeys({"BRAVEHEART", "MEDALOFSURVIVAL"});
    WarModeMedal* page = build();
    ASSERT_NE(page, nullptr);
    tapRow(page, 0);
    Sprite* box = popUp(page);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getZOrder(), 30);
    EXPECT_TRUE(hasText(box, "Achieved"));
    EXPECT_TRUE(hasText(box, "Finish 1 whole game\nwithout bombs"));
    ASSERT_EQ(buttons(box).size(), 1u) << "OK alone";
    // While it is up nothing else of the page answers.
    for (Menu* menu : {page->getMedalMenu(), page->getBoxMenu(), page->getBottomMenu()})
        EXPECT_FALSE(menu->isEnabled());
    // Both drags go 100 px over the bands that would browse and page, and the taps fall elsewhere
    // on the page. Medal, page start and running page must all stay as they were.
    drag(medalCentre(page), medalCentre(page) + Vec2(100, 0));
    drag(inBox(page, 0.5f, 0.5f), inBox(page, 0.5f, 0.5f) - Vec2(100, 0));
    tap(MenuPage::at(0.8f, 0.8f));
    tap(MenuPage::at(0.1f, 0.045f));
    EXPECT_EQ(page->getCurrentMedal(), 1);
    EXPECT_EQ(page->getGroup(0).pageStart, 0);
    EXPECT_EQ(runningPage<WarModeMedal>(), page);
    tapButton(buttons(box)[0]);
    EXPECT_EQ(popUp(page), nullptr);
    for (Menu* menu : {page->getMedalMenu(), page->getBoxMenu(), page->getBottomMenu()})
        EXPECT_TRUE(menu->isEnabled());
    // The page's own touch handling must come back along with its three menus.
    EXPECT_TRUE(page->isTouchEnabled());

    // An unachieved entry: no "Achieved".
    tapRow(page, 1);
    ASSERT_NE(popUp(page), nullptr);
    EXPECT_FALSE(hasText(popUp(page), "Achieved"));
    tapButton(buttons(popUp(page))[0]);

    // The medal pop-up follows the medal's own key, whatever its sub-medals.
    page->functionOfNextButton();
    step(framesFor(0.3));
    tap(medalCentre(page));
    step(framesFor(0.25));
    box = popUp(page);
    ASSERT_NE(box, nullptr);
    // The pop-up of a medal stands at three quarters of the window's height.
    EXPECT_FLOAT_EQ(box->getPositionY(), 0.75f * 960);
    EXPECT_TRUE(hasText(box, "Achieved"));
    EXPECT_TRUE(
        hasText(box,
                "Unlock all the sub-medals\nto achieve the Medal of Survival\nRewards:\n50 Coins\nMarshy "
                "Massacre Background"));
    tapButton(buttons(box)[0]);
    // Back on Bravery the case is reversed: a sub-medal is held but the medal's own key is not.
    page->functionOfPreviousButton();
    step(framesFor(0.3));
    tap(medalCentre(page));
    EXPECT_FALSE(hasText(popUp(page), "Achieved")) << "Bravery's sub-medal alone";
}

// The longest medal texts are wider than the box at their font size: they are narrowed to its inside.
TEST_F(WarModeMedalTest, EveryPopUpTextStaysInsideItsBox) {
    WarModeMedal* page = build();
    ASSERT_NE(page, nullptr);
    // An ASSERT in this lambda leaves the lambda only, so the loop below goes on to its next
    // statement even after a failure.
    auto expectInside = [](Sprite* box) {
        ASSERT_NE(box, nullptr);
        // Label width and box width are both in the box's own units, so the box's scale on the
        // screen does not enter.
        const float room = 0.9f * box->getContentSize().width;
        for (const auto& child : box->getChildren())
            if (auto* label = dynamic_cast<LabelTTF*>(child.get())) {
                SCOPED_TRACE(label->getString());
                // A label that measured nothing would pass the width check without proving
                // anything.
                EXPECT_GT(label->getContentSize().width, 0);
                EXPECT_LE(label->getContentSize().width * label->getScaleX(), room);
                // Long texts are made to fit by their scale; the font size stays at 30 for every
                // label.
                EXPECT_FLOAT_EQ(label->getFontSize(), 30);
            }
    };
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(m);
        browseTo(page, m);
        tap(medalCentre(page));
        step(framesFor(0.25));
        expectInside(popUp(page));
        tapButton(buttons(popUp(page))[0]);
    }
    // The not-enough pop-up of the Ka-Ching sale.
    page->changeSlidesWhenNextButtonIsTapped();
    browseTo(page, 5);
    // Wealth's four entries fill two pages, and Ka-Ching is the fourth: second page, second row.
    page->changeSlidesWhenNextButtonIsTapped();
    step(framesFor(0.3));
    tapRow(page, 1);
    ASSERT_NE(popUp(page), nullptr);
    // Index 1 is Buy. The test sets no coins, so the purchase is refused and another pop-up takes
    // the place of the first.
    tapButton(buttons(popUp(page))[1]);
    step(framesFor(0.25));
    expectInside(popUp(page));
}

TEST_F(WarModeMedalTest, EveryRowNameStaysInsideItsBarsNameArea) {
    WarModeMedal* page = build();
    ASSERT_NE(page, nullptr);
    for (int m = 1; m <= 7; ++m) {
        browseTo(page, m);
        // Three pages are enough for the largest group of six. Shorter groups stay on their last
        // page, and its rows are then measured again.
        for (int p = 0; p < 3; ++p) {
            for (int r = 0; r < 2; ++r) {
                const auto& row = page->getRow(r);
                SCOPED_TRACE(row.name->getString());
                const Size bar = row.bar->getContentSize();
                const Size name = row.name->getContentSize();
                // The name may fill the bar from 0.255 to 0.745 of its width, which is 0.49 of it,
                // and at most 0.62 of its height. An empty name passes as well.
                EXPECT_LE(name.width * row.name->getScaleX(), (0.745f - 0.255f) * bar.width);
                EXPECT_LE(name.height * row.name->getScaleY(), 0.62f * bar.height);
            }
            page->changeSlidesWhenNextButtonIsTapped();
        }
    }
}

TEST_F(WarModeMedalTest, KaChingSellsForMoreThan2499CoinsAndCompletesWealthWithoutPaying) {
    struct Case {
        int coins;
        std::vector<std::string> held;
        // Coins after the tap on Buy. Both sold cases end 2450 lower, 2500 to 50 and 2600 to 150,
        // so completing Wealth in the last one adds no coins of its own.
        int left;
        bool sold;
        bool wealth;
        const char* completion;
    };
    const std::vector<Case> cases = {
        {2499, {}, 2499, false, false, "0% Complete"},
        {2500, {}, 50, true, false, "25% Complete"},
        {2600, {"SHOPAHOLIC", "BIGSPENDER", "SKINDEEP"}, 150, true, true, "100% Complete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // Order matters: clear what the last case left, then set the coins and keys, and only then
        // build the page.
        SettingsStore::shared().clearForTesting();
        SettingsStore::shared().setInt("NUMBEROFCOINS", c.coins);
        setKeys(c.held);
        WarModeMedal* page = build();
        ASSERT_NE(page, nullptr);
        browseTo(page, 5);
        // Ka-Ching is the fourth of Wealth's entries, so it is the second row of the second page.
        page->changeSlidesWhenNextButtonIsTapped();
        step(framesFor(0.3));
        tapRow(page, 1);
        ASSERT_NE(popUp(page), nullptr);
        // These are plain pointers into the open pop-up. They are not used after the tap on Buy,
        // and later buttons are looked up afresh.
        std::vector<MenuItem*> items = buttons(popUp(page));
        ASSERT_EQ(items.size(), 2u) << "Cancel and Buy";
        EXPECT_EQ(items[0]->getParent(), items[1]->getParent()) << "in one menu";
        EXPECT_TRUE(hasText(popUp(page), "Buy this medal!\nPrice 2500 Coins"));
        tapButton(items[1]);
        EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS", 0), c.left);
        EXPECT_EQ(key("KACHING"), c.sold);
        EXPECT_EQ(key("MEDALOFWEALTH"), c.wealth);
        EXPECT_EQ(completion(page), c.completion);
        // A refusal changes neither coins nor keys. It shows a message in a new pop-up that holds
        // the page until its OK; the checks of a sale are then skipped.
        if (!c.sold) {
            ASSERT_NE(popUp(page), nullptr);
            EXPECT_TRUE(hasText(popUp(page), "YOU DONT HAVE ENOUGH\nCOINS TO BUY THIS ITEM"));
            EXPECT_FALSE(page->getBottomMenu()->isEnabled()) << "still modal";
            tapButton(buttons(popUp(page))[0]);
            EXPECT_TRUE(page->getBottomMenu()->isEnabled());
            continue;
        }
        EXPECT_EQ(popUp(page), nullptr);
        EXPECT_TRUE(page->getBottomMenu()->isEnabled());
        // The row is brought up to date in place, without paging or browsing: the lock goes and
        // the picture is fully opaque.
        EXPECT_FALSE(page->getRow(1).lock->isVisible());
        EXPECT_EQ(page->getRow(1).picture->getOpacity(), 255);
        // What the settings store keeps on disk.
        reopenSettings();
        // Read after the store was opened again, so the purchase must have been written out and
        // not just kept in memory.
        EXPECT_TRUE(key("KACHING"));
        tapRow(page, 1);
        ASSERT_NE(popUp(page), nullptr);
        EXPECT_TRUE(hasText(popUp(page), "Achieved"));
        EXPECT_EQ(buttons(popUp(page)).size(), 1u) << "OK alone once sold";
        // The banner came and goes back up.
        step(framesFor(2.7));
        EXPECT_TRUE(logged("Medal Page"));
    }
}

TEST_F(WarModeMedalTest, BackLeavesForTheWarSelectionPageAndAStaleOverlayFlagIsCleared) {
    // A flag left over from an earlier overlay. A page in its own scene has to clear it, or back
    // would take the way of the overlay instead of changing the scene.
    isMedalPageLaunchedFromPauseMenu = true;
    WarModeMedal* page = build();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(isMedalPageLaunchedFromPauseMenu);
    EXPECT_EQ(page->getTag(), WarModeMedal::kLayerTag);
    // In its own scene the bottom menu has two items; over a pause menu it has back alone.
    EXPECT_EQ(page->getBottomMenu()->getChildren().size(), 2u) << "back and free gift";
    backKey();
    EXPECT_NE(stepUntilShown<WarModeSelection>(), nullptr);
}

// The pause menu's place is taken by a plain node in a running scene.
TEST_F(WarModeMedalTest, OverAPauseMenuThePageHasBackAloneAndGoesAtOnce) {
    // Leaves once by the key and once by the button; both ways must have the same effect.
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey);
        freshWindow(640, 960);
        Scene* scene = Scene::create();
        Node* pauseMenu = Node::create();
        scene->addChild(pauseMenu);
        show(scene);
        step();
        // The flag must be set before create(), since the page takes its overlay form from it.
        // Setting it inside the loop matters because closing the page clears it.
        isMedalPageLaunchedFromPauseMenu = true;
        WarModeMedal* page = WarModeMedal::create();
        ASSERT_NE(page, nullptr);
        pauseMenu->addChild(page, 101, 7532);
        step(framesFor(0.5));
        // An ASSERT and not an EXPECT, because front() on an empty list is undefined.
        ASSERT_EQ(page->getBottomMenu()->getChildren().size(), 1u);
        EXPECT_EQ(page->getBottomMenu()->getChildren().front()->getTag(), WarModeMedal::kBackTag);
        if (byKey) {
            backKey();
        } else {
            tapNode(page->getBottomMenu()->getChildren().front().get());
        }
        // No step comes between the key or tap and this check, so the page has to go at once,
        // without a closing animation.
        EXPECT_EQ(pauseMenu->getChildByTag(7532), nullptr);
        EXPECT_FALSE(isMedalPageLaunchedFromPauseMenu);
        EXPECT_TRUE(isReturnedFromMedalPage);
        // Enough frames for a scene change to show itself if one had been started.
        step(framesFor(0.6));
        EXPECT_EQ(Director::shared().getRunningScene(), scene) << "no scene change";
        // This global outlives the round; without the reset the second round would find it true
        // before the page had set it.
        isReturnedFromMedalPage = false;
    }
}

// A War battle with its real HUD and pause menu, whose objectives button opens the page.
TEST_F(WarModeMedalTest, OverTheRealPauseMenuOneBackKeyClosesThePageAndASecondResumes) {
    writeImage("zenqo-v2-0-ui-objectives-btn-text.png", 200, 60);
    freshWindow(640, 960);
    show(WarMode::scene());
    step(framesFor(1));
    Scene* battle = Director::shared().getRunningScene();
    ASSERT_NE(battle, nullptr);
    // Held by RefPtr, like the pause menu below, so that the pointers stay valid after the nodes
    // have been taken off their parents.
    RefPtr<BaseGamePlayMenuLayer> hud = dynamic_cast<BaseGamePlayMenuLayer*>(battle->getChildByTag(10003));
    ASSERT_NE(hud, nullptr);
    hud->pauseButtonPressed();
    RefPtr<PauseMenu> pause = dynamic_cast<PauseMenu*>(hud->getChildByTag(kPauseMenuTag));
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->pauseMenuButtons, nullptr);
    step(framesFor(1.5));  // the box has dropped in
    constexpr int kObjectivesButton = 5;
    // The page is opened by the real button and is looked up straight after the tap under the
    // overlay's tag.
    tapNode(pause->pauseMenuButtons->getChildByTag(kObjectivesButton));
    auto* page = dynamic_cast<WarModeMedal*>(pause->getChildByTag(kObjectivesOverlayTag));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getZOrder(), 101);
    EXPECT_EQ(page->getBottomMenu()->getChildren().size(), 1u) << "back alone";
    // While the page lies over it the pause menu's own buttons are off, so touches meant for the
    // page cannot press them.
    EXPECT_FALSE(pause->pauseMenuButtons->isEnabled());

    // The page and the pause menu both answer the back key, so one press must close only the upper
    // of the two.
    backKey();
    EXPECT_EQ(pause->getChildByTag(kObjectivesOverlayTag), nullptr);
    EXPECT_EQ(hud->getChildByTag(kPauseMenuTag), pause.get()) << "the pause menu stays";
    // The buttons are checked after a frame has run, not straight after the key; the pause menu
    // needs that frame to take over again.
    step();
    EXPECT_TRUE(pause->pauseMenuButtons->isEnabled());
    // With the page gone, the same key now reaches the pause menu and removes it from the HUD.
    backKey();
    EXPECT_EQ(hud->getChildByTag(kPauseMenuTag), nullptr) << "the battle resumes";
}

}  // namespace
