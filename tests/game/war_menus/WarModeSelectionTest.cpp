// The War selection page on a real scene stepped frame by frame: its ways out (once, to the right page,
// whatever else is pressed while the stones sink), and the battlefield carousel's swipes and taps.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/LabelTTF.h"
#include "game/pages/HomePage.h"
#include "game/pages/MenuPage.h"
#include "game/pages/MenuPanel.h"
#include "game/store/StorePage.h"
#include "game/war/WarMode.h"
#include "game/war_menus/WarModeHelp.h"
#include "game/war_menus/WarModeMedal.h"
#include "game/war_menus/WarModeSelection.h"
#include "tests/game/pages/PageFixture.h"

using namespace engine;

namespace {

// The index is the battlefield's place in the carousel, so kSelectedKeys[k], keysAfter[k] and
// getBackgroundItems()[k] all speak of the same battlefield. Reordering this list alone would make
// the tap test compare the wrong ones.
constexpr const char* kSelectedKeys[4] = {"PARKSCENESELECTED", "BARRENLANDSELECTED", "MARSHYAREASELECTED",
                                          "INFERNOSELECTED"};

class WarModeSelectionTest : public pagetest::PageTest {
protected:
    // The first battlefield is stored as the chosen one before any page is built, and flushed so
    // that this write is not left pending.
    void SetUp() override {
        PageTest::SetUp();
        writeStandInArt();
        SettingsStore::shared().setBool("PARKSCENESELECTED", true);
        SettingsStore::shared().flush();
    }

    // A fresh page in a window of this width (2:3), shown with its stones up and its box at rest.
    WarModeSelection* build(float width = 640) {
        // Starting over here lets a test call build several times, as the loops below do. A page
        // pointer from an earlier call must not be used afterwards.
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        // The height follows from the width: 640 gives 960, 1280 gives 1920 and 480 gives 720.
        Director::shared().setWinSize({width, 1.5f * width});
        gametest::forgetLoadedAssets();
        show(WarModeSelection::scene());
        // The tests aim touches at positions read from the nodes, so the entrance has to be over
        // before a page is handed out.
        step(framesFor(1.15));
        // Null when the running page is of another type, which is why the callers assert on the
        // result before using it.
        return runningPage<WarModeSelection>();
    }

    // A point of the box's space in the window.
    static Vec2 inWindow(WarModeSelection* page, Vec2 boxPoint) {
        return page->getSelectionBox()->convertToWorldSpace(boxPoint);
    }
    // The bar's position is in its parent's space, while callers hand it to inWindow as a box
    // point. This holds only as long as the bars' parent shares the box's space.
    static Vec2 rowCentre(WarModeSelection* page, int row) {
        const Node* bar = page->getRowBar(row);
        return bar->getPosition();
    }
    // Only the two end points are sent, with no move between them: the gesture is judged from
    // where the finger went down and where it came up.
    void swipe(WarModeSelection* page, Vec2 startInBox, Vec2 endInBox) {
        touchDown(inWindow(page, startInBox));
        touchUp(inWindow(page, endInBox));
    }
};

TEST_F(WarModeSelectionTest, ASecondPressWhileTheStonesSinkChangesNothing) {
    using Check = std::function<bool()>;
    // One pair of presses: the tag of the stone pressed first, the press that follows while the
    // stones sink, the check for the page that must be running at the end, and the value
    // isComeFromWarSelection must then have.
    struct Case {
        const char* what;
        int firstStone;
        std::function<void(WarModeSelection*)> second;
        Check landedRight;
        bool comeFromWar;
    };
    // The table is filled before any page exists, so this returns a function that takes the page
    // later. The tag is captured by value because the parameter is gone by the time the function
    // runs.
    auto tapStone = [this](int tag) {
        return [this, tag](WarModeSelection* page) { tapNode(page->getStoneButton(tag)); };
    };
    auto backButton = [this](WarModeSelection*) { tap(MenuPage::at(0.1f, 0.045f)); };
    auto helpButton = [this](WarModeSelection*) { tap(MenuPage::at(0.5f, 0.045f)); };
    auto backKeyPress = [this](WarModeSelection*) { backKey(); };
    const Check onStore = [this] { return runningPage<StorePage>() != nullptr; };
    // During the fade the running scene is the transition, which has no such child; the cast of a
    // null child is null, so this is true only once the battle's own scene runs.
    const Check onBattle = [] {
        Scene* running = Director::shared().getRunningScene();
        return running && dynamic_cast<WarMode*>(running->getChildByTag(10001)) != nullptr;
    };
    const Check onMedals = [this] { return runningPage<WarModeMedal>() != nullptr; };
    // Each case expects the first stone's page, whatever the second press asks for. Only the store
    // exits expect isComeFromWarSelection to be set.
    const std::vector<Case> cases = {
        {"store, then the back key", SelectionPage::kStoreTag, backKeyPress, onStore, true},
        {"store, then play", SelectionPage::kStoreTag, tapStone(SelectionPage::kPlayTag), onStore, true},
        {"play, then store", SelectionPage::kPlayTag, tapStone(SelectionPage::kStoreTag), onBattle, false},
        {"play, then help", SelectionPage::kPlayTag, helpButton, onBattle, false},
        {"medals, then the back key", SelectionPage::kObjectivesTag, backKeyPress, onMedals, false},
        {"medals, then back", SelectionPage::kObjectivesTag, backButton, onMedals, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WarModeSelection* page = build();
        ASSERT_NE(page, nullptr);
        // Remembered before the first press, so the loop below can pass over the frames in which
        // the selection scene is still running.
        Scene* start = Director::shared().getRunningScene();
        tapNode(page->getStoneButton(c.firstStone));
        // Ten frames later the exit has begun but the scene has not changed yet, which is when a
        // second press could still interfere.
        step(10);
        c.second(page);
        // Count the fades and the scenes that come to run.
        std::vector<Scene*> seen;
        std::vector<bool> fades;
        for (int i = 0; i < framesFor(2.0); ++i) {
            step();
            Scene* running = Director::shared().getRunningScene();
            // A scene is written down once, when it first comes to run, not once a frame.
            // Comparing with the last entry is enough, because only a change of scene matters.
            if (running == start || (!seen.empty() && seen.back() == running)) continue;
            seen.push_back(running);
            // The type is noted while the scene is running. The pointers in seen serve only for
            // comparison and may outlive their scenes.
            fades.push_back(dynamic_cast<TransitionScene*>(running) != nullptr);
        }
        // A second exit that got through would lengthen the list, for example to {true, false,
        // true, false}.
        EXPECT_EQ(fades, (std::vector<bool>{true, false})) << "one fade, then one page";
        EXPECT_TRUE(c.landedRight());
        EXPECT_FALSE(Director::shared().isSceneChangePending());
        EXPECT_EQ(isComeFromWarSelection, c.comeFromWar);
        // Checked in the cases that press back as well: the ignored press must not leave its mark
        // for the next page.
        EXPECT_FALSE(isTappedBackButtonFromSelectionScene);
    }
}

TEST_F(WarModeSelectionTest, BuildingClearsTheWaysBackAndThePlainExitsLeadOn) {
    // Both flags start out true, so finding them false after build shows that building the page
    // cleared them.
    isComeFromWarSelection = isTappedBackButtonFromSelectionScene = true;
    ASSERT_NE(build(), nullptr);
    EXPECT_FALSE(isComeFromWarSelection);
    EXPECT_FALSE(isTappedBackButtonFromSelectionScene);
    tap(MenuPage::at(0.5f, 0.045f));
    EXPECT_NE(stepUntilShown<WarModeHelp>(1), nullptr) << "help";
    // The help page has replaced the selection page by now, so the back button needs a newly built
    // one.
    ASSERT_NE(build(), nullptr);
    tap(MenuPage::at(0.1f, 0.045f));
    HomePage* home = stepUntilShown<HomePage>(1);
    ASSERT_NE(home, nullptr) << "back";
    EXPECT_FALSE(home->isMainState());
}

TEST_F(WarModeSelectionTest, SwipesPageAndShortMovesTapAtBothWindowWidths) {
    for (float width : {640.0f, 1280.0f}) {
        SCOPED_TRACE("window " + std::to_string(int(width)) + " wide");
        WarModeSelection* page = build(width);
        ASSERT_NE(page, nullptr);
        // The threshold follows the window's width, 15 at 640 and 30 at 1280, so it is read after
        // build has set the window.
        const float t = MenuPanel::swipeThreshold();
        EXPECT_FLOAT_EQ(t, 15 * width / 640) << "in box units";
        const Vec2 row1 = rowCentre(page, 0);
        const Size box = page->getSelectionBox()->getContentSize();

        struct Move {
            const char* what;
            Vec2 start;
            float dx;
            int firstIndexAfter;
            const char* logs;  // the line the move writes, or null for none of the three
        };
        // The moves run one after another on the same page, so their order matters: the third goes
        // on to first index 3 and the fourth comes back to 0. With a threshold of 15, a move of
        // 15.9 still counts as 15 and taps, while 16.2 counts as 16 and swipes.
        const std::vector<Move> moves = {
            {"a leftward move within the threshold taps", row1, -(t + 0.9f), 0, "Slide 1"},
            {"a rightward move within the threshold taps", row1, t + 0.9f, 0, "Slide 1"},
            {"past the threshold leftwards: the next page", row1, -(t + 1.2f), 3, " Baam dike"},
            {"past the threshold rightwards: the previous page", row1, t + 1.2f, 0, " Daan dike"},
            {"begun above the rows band: nothing", {row1.x, 0.8f * box.height}, -(t + 50), 0, nullptr},
            {"begun below the rows band: nothing", {row1.x, 0.02f * box.height}, -(t + 50), 0, nullptr},
        };
        for (const Move& m : moves) {
            SCOPED_TRACE(m.what);
            touchDown(inWindow(page, m.start));
            // Cleared between the press and the release, so that only lines written by the release
            // are counted.
            logLines.clear();
            touchUp(inWindow(page, {m.start.x + m.dx, m.start.y}));
            EXPECT_EQ(page->getBackgroundFirstIndex(), m.firstIndexAfter);
            // Each of the three lines must appear exactly when it begins the expected text: "Slide
            // 1" asks for "Slide" and forbids the other two, and a null forbids all three.
            for (const char* line : {"Slide", " Baam dike", " Daan dike"})
                EXPECT_EQ(logged(line), m.logs && std::string(m.logs).find(line) == 0) << line;
            step(framesFor(0.3));  // the rows' bounce
        }
    }
}

// Every battlefield's name sits inside its bar's dark text area (0.22 to 0.78 of the bar's width), the
// long ones scaled down, at both window sizes.
TEST_F(WarModeSelectionTest, EveryNameFitsInsideItsBarsTextArea) {
    for (float width : {640.0f, 480.0f}) {
        SCOPED_TRACE("window " + std::to_string(int(width)) + " wide");
        WarModeSelection* page = build(width);
        ASSERT_NE(page, nullptr);
        std::vector<std::string> seen;
        // Three rows a page make two pages for the four battlefields; the second page names only
        // one, and its empty labels are skipped below.
        for (int pageOfRows = 0; pageOfRows < 2; ++pageOfRows) {
            for (int row = 0; row < 3; ++row) {
                const Node* bar = page->getRowBar(row);
                ASSERT_NE(bar, nullptr);
                for (const auto& child : bar->getChildren()) {
                    auto* name = dynamic_cast<LabelTTF*>(child.get());
                    if (!name || name->getString().empty()) continue;
                    SCOPED_TRACE(name->getString());
                    seen.push_back(name->getString());
                    // The bounding box is in the bar's space with the label's scale applied, so it
                    // can be compared directly with fractions of the bar's width.
                    const Rect box = name->boundingBox();
                    const float w = bar->getContentSize().width;
                    EXPECT_GE(box.minX(), 0.22f * w);
                    EXPECT_LE(box.maxX(), 0.78f * w);
                    if (name->getString() == "Desert Decimation") {
                        EXPECT_LT(name->getScale(), 1.0f) << "too wide at its full size";
                    }
                }
            }
            const Vec2 row1 = rowCentre(page, 0);
            // A move of 100 to the left is well past the threshold at both widths, 15 and 11.25,
            // so it turns the page.
            swipe(page, row1, {row1.x - 100, row1.y});
            step(framesFor(0.3));
        }
        // Comparing the whole list also shows that no name is missing, repeated or out of order.
        EXPECT_EQ(seen, (std::vector<std::string>{"Picnic Pillage", "Desert Decimation", "Marshy Massacre",
                                                  "Blazing Battlefield"}));
    }
}

TEST_F(WarModeSelectionTest, TheClassifierTellsSwipesFromTapsAtItsEdges) {
    using G = MenuPanel::Gesture;
    struct Case {
        Vec2 start, end;
        float threshold;
        G expected;
    };
    // The band then runs from 14.4 to 364.8, so a start at y = 200 lies well inside it. Only the
    // start is held against the band: the last case ends at y = 800 and is still a tap.
    const float h = 480;  // the box height
    const std::vector<Case> cases = {
        {{100, 0.03f * h}, {100, 200}, 15, G::None},   // the band's lower edge is outside
        {{100, 0.76f * h}, {100, 200}, 15, G::None},   // and so is its upper edge
        {{100, 0.0301f * h}, {100, 200}, 15, G::Tap},  // just inside
        {{100, 0.7599f * h}, {100, 200}, 15, G::Tap},  //
        {{100, 200}, {115.99f, 200}, 15, G::Tap},      // a whole part of 15 is within 15
        {{100, 200}, {116, 200}, 15, G::Previous},     // 16 exceeds it: rightwards, previous
        {{100, 200}, {84, 200}, 15, G::Next},          // leftwards, next
        {{100, 200}, {130.99f, 200}, 30, G::Tap},      // the 1280-wide threshold
        {{100, 200}, {69, 200}, 30, G::Next},          //
        {{100, 200}, {100.5f, 800}, 15, G::Tap},       // vertical movement does not count
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuPanel::classify(c.start, c.end, h, 0.03f, 0.76f, c.threshold), c.expected)
            << c.start.x << "," << c.start.y << " -> " << c.end.x << "," << c.end.y;
}

TEST_F(WarModeSelectionTest, ATapChoosesAnUnlockedBattlefieldOrTellsHowToUnlockIt) {
    // The stored state before the tap and what the tap must leave behind: the four keys, whether
    // they were written and flushed, whether the lock pop-up shows and how often the selection
    // sound played.
    struct Case {
        const char* what;
        int row;
        bool barrenUnlocked;
        std::vector<bool> keysAfter;  // PARKSCENE, BARRENLAND, MARSHYAREA, INFERNO
        bool chose;                   // the keys were written and flushed
        bool popUp;
        size_t selectedCues;
    };
    // Tapping the battlefield already chosen writes nothing and makes no sound, while a locked one
    // still plays the sound before it explains itself.
    const std::vector<Case> cases = {
        {"unlocked and not chosen", 1, true, {false, true, false, false}, true, false, 1},
        {"the chosen one", 0, true, {true, false, false, false}, false, false, 0},
        {"locked", 2, true, {true, false, false, false}, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& settings = SettingsStore::shared();
        for (int k = 0; k < 4; ++k)
            settings.setBool(kSelectedKeys[k], k == 0);
        settings.setBool("BARRENLANDUNLOCKED", c.barrenUnlocked);
        settings.flush();
        WarModeSelection* page = build();
        ASSERT_NE(page, nullptr);
        // Cleared after the page is up, so that only sounds caused by the tap are counted.
        AudioEngine::shared().clearRecord();
        settings.setInt("UNFLUSHED-PROBE", 1);  // stays pending unless the tap flushes
        tap(inWindow(page, rowCentre(page, c.row)));
        EXPECT_EQ(timesPlayed("Item-Selected.mp3"), c.selectedCues);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(settings.getBool(kSelectedKeys[k], false), c.keysAfter[k]) << kSelectedKeys[k];
        EXPECT_EQ(settings.hasPendingChanges(), !c.chose);
        EXPECT_EQ(page->getBackgroundItems()[c.row].isSelected, c.keysAfter[c.row]);
        Node* popUp = page->getChildByTag(WarModeSelection::kLockPopUpTag);
        ASSERT_EQ(popUp != nullptr, c.popUp);
        if (!popUp) continue;
        bool told = false;
        for (const auto& child : popUp->getChildren())
            if (auto* text = dynamic_cast<LabelTTF*>(child.get()))
                told = text->getString() == "Unlock this background\nby completing\nMedal of Survival";
        EXPECT_TRUE(told);
        step(framesFor(0.3));
        // While it shows, neither the rows nor the stones react; its OK closes it.
        tap(inWindow(page, rowCentre(page, 1)));
        tapNode(page->getStoneButton(SelectionPage::kPlayTag));
        // Row 1 is unlocked in this case, so the tap would have moved the choice there had the
        // rows been listening.
        EXPECT_TRUE(settings.getBool("PARKSCENESELECTED", false));
        EXPECT_FALSE(page->isLeaving());
        const Size ps = popUp->getContentSize();
        tap(popUp->convertToWorldSpace({0.5f * ps.width, 0.2f * ps.height}));
        EXPECT_EQ(page->getChildByTag(WarModeSelection::kLockPopUpTag), nullptr);
        tap(inWindow(page, rowCentre(page, 1)));
        EXPECT_TRUE(settings.getBool("BARRENLANDSELECTED", false)) << "the rows react again";
    }
}

}  // namespace
