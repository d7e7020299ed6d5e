// The home page's stone menu (its two states, the swaps between them and the overlap of moves they rely
// on), its cues and its free-gift intake, on a real page stepped frame by frame.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "game/pages/HomePage.h"
#include "tests/game/pages/PageFixture.h"

using namespace engine;

namespace {

constexpr const char* kAppearCue = "Main-Button-Appear-Sound.mp3";
constexpr const char* kDisappearCue = "Main-Button-Disappear.mp3";

class HomePageTest : public pagetest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        writeStandInArt();
    }

    // The page picks its starting state from this global while it is being built, so the flag has
    // to be set before showPage. It is set for both states, so the value an earlier case or swap
    // left behind does not matter.
    HomePage* build(bool modeChoice) {
        isTappedBackButtonFromSelectionScene = modeChoice;
        return showPage<HomePage>();
    }

    // Where a node stands, in fractions of the window.
    static Vec2 place(const Node* node) {
        const Size win = Director::shared().getWinSize();
        return {node->getPositionX() / win.width, node->getPositionY() / win.height};
    }
};

struct Expected {
    const char* node;
    float x, y;
};

// The three stones come from getters and the buttons from their tags. An unknown name gives null,
// which the caller's ASSERT_NE reports with that name, so a misspelt table entry fails instead of
// being passed over.
Node* nodeNamed(HomePage* page, const std::string& name) {
    if (name == "middle stone") return page->getMiddleStone();
    if (name == "left stone") return page->getLeftStone();
    if (name == "right stone") return page->getRightStone();
    const std::vector<std::pair<std::string, int>> tags = {
        {"mode", HomePage::kModeTag},         {"store", HomePage::kStoreTag},
        {"options", HomePage::kOptionsTag},   {"War", HomePage::kWarTag},
        {"Survival", HomePage::kSurvivalTag}, {"classic", HomePage::kClassicTag},
        {"more", HomePage::kMoreAppsTag},     {"back", HomePage::kBackTag}};
    for (const auto& [n, tag] : tags)
        if (n == name) return page->itemWithTag(tag);
    return nullptr;
}

TEST_F(HomePageTest, StonesSettleWhereEachStateAndSwapPutsThem) {
    struct Case {
        const char* what;
        bool builtInModeChoice;
        std::vector<int> presses;  // item tags, pressed one after another once the last swap has ended
        bool mainState;
        std::vector<Expected> places;
    };
    // A state reached by a swap does not rest exactly like the same state freshly built: Survival
    // stands at x 0.13 when built in the mode-choice state but at 0.14 after a press on mode, and
    // the parked store waits at 0.89 or 0.87. The cases therefore cannot share one table per
    // state.
    const std::vector<Case> cases = {
        {"built in the main state",
         false,
         {},
         true,
         {{"middle stone", 0.5f, 0.19f},
          {"mode", 0.5f, 0.19f},
          {"right stone", 0.87f, 0.15f},
          {"store", 0.89f, 0.18f},
          {"classic", 0.89f, -0.1f},
          {"left stone", 0.15f, 0.15f},
          {"options", 0.13f, 0.18f},
          {"War", 0.5f, -0.1f},
          {"Survival", 0.14f, -0.1f},
          {"more", 0.1f, 0.0425f},
          {"back", -0.1f, 0.0425f}}},
        {"built in the mode-choice state",
         true,
         {},
         false,
         {{"middle stone", 0.5f, 0.19f},
          {"War", 0.5f, 0.19f},
          {"left stone", 0.15f, 0.15f},
          {"Survival", 0.13f, 0.18f},
          {"right stone", 0.87f, 0.15f},
          {"classic", 0.89f, 0.18f},
          {"mode", 0.5f, -0.1f},
          {"options", 0.14f, -0.1f},
          {"store", 0.89f, -0.1f},
          {"more", -0.1f, 0.0425f},
          {"back", 0.1f, 0.0425f}}},
        {"after mode",
         false,
         {HomePage::kModeTag},
         false,
         {{"middle stone", 0.5f, 0.19f},
          {"mode", 0.5f, -0.1f},
          {"store", 0.87f, -0.1f},
          {"right stone", 0.87f, 0.15f},
          {"options", 0.15f, -0.1f},
          {"left stone", 0.15f, 0.15f},
          {"War", 0.5f, 0.19f},
          {"classic", 0.89f, 0.18f},
          {"Survival", 0.14f, 0.18f},
          {"more", -0.1f, 0.0425f},
          {"back", 0.1f, 0.0425f}}},
        {"after mode, then back",
         false,
         {HomePage::kModeTag, HomePage::kBackTag},
         true,
         {{"right stone", 0.87f, 0.15f},
          {"classic", 0.87f, -0.1f},
          {"War", 0.5f, -0.1f},
          {"middle stone", 0.5f, 0.19f},
          {"Survival", 0.15f, -0.1f},
          {"left stone", 0.15f, 0.15f},
          {"mode", 0.5f, 0.19f},
          {"store", 0.89f, 0.18f},
          {"options", 0.14f, 0.18f},
          {"more", 0.1f, 0.0425f},
          {"back", -0.1f, 0.0425f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All the cases run in one test body, so each starts from a reset Director, with drawing
        // switched off once the reset is done.
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        HomePage* page = build(c.builtInModeChoice);
        step(framesFor(1.0));  // the build's moves and the press lock are over
        for (int tag : c.presses) {
            tapNode(page->itemWithTag(tag));
            // This has to outlast the one-second press lock. With a shorter wait the back press of
            // the last case would be ignored and the page would stay in the mode-choice state.
            step(framesFor(1.05));
        }
        EXPECT_EQ(page->isMainState(), c.mainState);
        for (const Expected& e : c.places) {
            Node* node = nodeNamed(page, e.node);
            // ASSERT leaves the test at once, because place() would dereference the null pointer
            // on the next line.
            ASSERT_NE(node, nullptr) << e.node;
            EXPECT_NEAR(place(node).x, e.x, 1e-4) << e.node;
            EXPECT_NEAR(place(node).y, e.y, 1e-4) << e.node;
        }
    }
}

// Two moves overlap on the middle stone after a back press: one down, and one up that begins
// before the first has ended. The heights at 0.4, 0.55 and 0.7 s show the stone sinking, then
// already rising, then at rest at 0.19.
TEST_F(HomePageTest, BackTurnsTheMiddleStoneUpFromWhereItIsWhenTheUpwardMoveBegins) {
    HomePage* page = build(true);
    step(framesFor(1.0));
    tapNode(page->itemWithTag(HomePage::kBackTag));
    Node* stone = page->getMiddleStone();
    step(framesFor(0.4));
    const float at040 = place(stone).y;
    EXPECT_LT(at040, 0.19f) << "on its way down";
    EXPECT_GT(at040, -0.1f);
    // Subtracting two totals measured from the press lands on the frame for 0.55 s itself; adding
    // up separately rounded pieces could drift by a frame.
    step(framesFor(0.55) - framesFor(0.4));
    const float at055 = place(stone).y;
    // The downward move ends here; the upward move, added after it, sets the position.
    EXPECT_GT(at055, at040);
    EXPECT_LT(at055, 0.19f);
    step(framesFor(0.7) - framesFor(0.55));
    EXPECT_NEAR(place(stone).y, 0.19f, 1e-4);
    EXPECT_NEAR(place(stone).x, 0.5f, 1e-4);
}

TEST_F(HomePageTest, StoneCuesPlayAtThePressAndAfterTheBuildAndTheSwap) {
    // Frames until the appear cue has played once more than before.
    auto framesUntilAppear = [this]() {
        // The count is taken afresh on each call, so cues played earlier in the test are left out.
        const size_t before = timesPlayed(kAppearCue);
        for (int frames = 1; frames <= 120; ++frames) {
            step();
            if (timesPlayed(kAppearCue) > before) return frames;
        }
        // No expected frame count is negative, so a cue that stays silent for 120 frames fails the
        // comparison instead of looping on.
        return -1;
    };
    HomePage* page = build(false);
    EXPECT_EQ(framesUntilAppear(), framesFor(0.1)) << "0.1 s after the build";
    step(framesFor(1.0));
    EXPECT_EQ(timesPlayed(kDisappearCue), 0u);
    tapNode(page->itemWithTag(HomePage::kModeTag));
    // No step stands between the tap and this check, so the cue has to come from the press itself
    // and not from a scheduled action.
    EXPECT_EQ(timesPlayed(kDisappearCue), 1u) << "at the press";
    EXPECT_EQ(framesUntilAppear(), framesFor(0.4)) << "0.4 s after the swap";
    step(framesFor(1.0));
    tapNode(page->itemWithTag(HomePage::kBackTag));
    EXPECT_EQ(timesPlayed(kDisappearCue), 2u);
    EXPECT_EQ(framesUntilAppear(), framesFor(0.4));
}

TEST_F(HomePageTest, PressesWithinASecondOfAnAcceptedOneAreIgnored) {
    HomePage* page = build(false);
    step(framesFor(1.0));
    tapNode(page->itemWithTag(HomePage::kModeTag));
    step(30);
    // The back item stands in the slot now, but the lock holds.
    tapNode(page->itemWithTag(HomePage::kBackTag));
    backKey();
    step(framesFor(1.0));
    EXPECT_FALSE(page->isMainState());
    // Still one: the two ignored presses did not sound the cue either.
    EXPECT_EQ(timesPlayed(kDisappearCue), 1u);
    EXPECT_FALSE(Director::shared().hasEnded());
    // In the mode-choice state the back key is the back item; in the main state it ends the application.
    backKey();
    // The accepted back key starts a lock of its own, which must run out before the next key can
    // end the application.
    step(framesFor(1.05));
    EXPECT_TRUE(page->isMainState());
    EXPECT_FALSE(Director::shared().hasEnded());
    backKey();
    EXPECT_TRUE(Director::shared().hasEnded());
}

// A second back key within the second after the one that swapped back to the main state is ignored; once
// the press lock has ended the back key ends the game.
TEST_F(HomePageTest, AQuickSecondBackKeyAfterTheSwapBackDoesNotEndTheGame) {
    HomePage* page = build(true);
    step(framesFor(1.0));
    backKey();
    // The state changes at the press, while the stones are still moving.
    EXPECT_TRUE(page->isMainState());
    step(framesFor(0.5));
    backKey();
    EXPECT_FALSE(Director::shared().hasEnded());
    // This makes 1.05 s since the accepted key but only 0.55 s since the ignored one, so the last
    // key works only if an ignored key does not renew the lock.
    step(framesFor(0.55));
    backKey();
    EXPECT_TRUE(Director::shared().hasEnded());
}

// Ten frames after a stone is tapped the page is on its way out but still shown. A back key then
// ends the game from the main state; in the mode-choice state it does nothing, and the stone's own
// scene change goes ahead.
TEST_F(HomePageTest, WhileAStoneLeavesTheBackKeyEndsTheGameOnlyFromTheMainState) {
    struct Case {
        const char* what;
        bool modeChoice;
        int stone;
        bool ends;
    };
    for (const Case& c :
         {Case{"store", false, HomePage::kStoreTag, true},
          Case{"options", false, HomePage::kOptionsTag, true}, Case{"War", true, HomePage::kWarTag, false},
          Case{"Survival", true, HomePage::kSurvivalTag, false}}) {
        SCOPED_TRACE(c.what);
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        HomePage* page = build(c.modeChoice);
        step(framesFor(1.0));
        tapNode(page->itemWithTag(c.stone));
        step(10);
        backKey();
        EXPECT_EQ(Director::shared().hasEnded(), c.ends);
        EXPECT_EQ(page->isMainState(), !c.modeChoice) << "the back key did not swap the stones";
        // Once the game has ended there is no next page to wait for.
        if (c.ends) continue;
        step(framesFor(0.7));
        // The frame checked may fall before the change is carried out or during its transition, so
        // either one counts.
        EXPECT_TRUE(Director::shared().isSceneChangePending() ||
                    dynamic_cast<TransitionScene*>(Director::shared().getRunningScene()))
            << "the stone still leads on";
    }
}

// The points are collected while the page is built, so the settings are seeded first and no step
// is needed. With 25 waiting, 100 coins become 125 and the free-gift count goes from 10 to 35;
// with DONATION held the coins still become 125 but the free-gift count stays 10.
TEST_F(HomePageTest, EveryBuildCollectsTheOfferWallsWaitingPoints) {
    struct Case {
        int waiting;
        bool donationHeld;
        int coins, freeGiftCoins;
    };
    for (const Case& c : {Case{0, false, 100, 10}, Case{25, false, 125, 35}, Case{25, true, 125, 10}}) {
        SCOPED_TRACE("waiting " + std::to_string(c.waiting) + (c.donationHeld ? ", DONATION held" : ""));
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        auto& settings = SettingsStore::shared();
        settings.setInt("KBZ-SDK-POINTS", c.waiting);
        settings.setInt("NUMBEROFCOINS", 100);
        settings.setInt("FREEGIFTCOINS", 10);
        settings.setBool("DONATION", c.donationHeld);
        // Flushing the seeds means that a pending change found after the build can only be the
        // page's own.
        settings.flush();
        HomePage* page = build(false);
        // The points must be zeroed, or the next build would pay them out again. The default of -1
        // makes a missing key fail instead of reading as 0.
        EXPECT_EQ(settings.getInt("KBZ-SDK-POINTS", -1), 0);
        EXPECT_EQ(settings.getInt("NUMBEROFCOINS", 0), c.coins);
        EXPECT_EQ(settings.getInt("FREEGIFTCOINS", 0), c.freeGiftCoins);
        EXPECT_FALSE(settings.hasPendingChanges());
        // The label has to show the total after the intake, not the one the page started from.
        auto* label = dynamic_cast<LabelBMFont*>(page->getChildByTag(HomePage::kCoinLabelTag));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), std::to_string(c.coins));
    }
}

}  // namespace
