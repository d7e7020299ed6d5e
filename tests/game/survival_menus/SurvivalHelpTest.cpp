// The Survival help page on a real scene stepped frame by frame: its four pages wrapping both ways by
// buttons and swipes, each change rebuilding the layer, and its way back.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "game/pages/MenuPage.h"
#include "game/survival_menus/SurvivalHelp.h"
#include "game/survival_menus/SurvivalSelection.h"
#include "tests/game/survival_menus/SurvivalMenusFixture.h"

using namespace engine;

namespace {

using Page = SurvivalHelp;

// Each test builds a page with build() and drives it through button() or swipe(), which send input
// as a player would instead of calling the page's own methods.
class SurvivalHelpTest : public survivalmenustest::SurvivalMenusTest {
protected:
    // The frames go into the cache before the scene is made, because the page draws on them
    // without loading them itself.
    Page* build() {
        loadHelpFrames();
        freshDirector();
        show(Page::scene());
        step();
        return runningPage<Page>();
    }
    // Looks only in the menus directly under the page and answers null when none holds the tag. A
    // turn rebuilds the layer, so look a button up again for each tap and never keep the pointer.
    Node* button(Page* page, int tag) {
        for (const auto& child : page->getChildren())
            if (dynamic_cast<Menu*>(child.get()))
                if (Node* found = child->getChildByTag(tag)) return found;
        return nullptr;
    }
    // No move is sent between down and up, so the page has to judge a swipe from its two end
    // points. A negative dx goes to the left.
    void swipe(Vec2 start, float dx) {
        touchDown(start);
        touchUp({start.x + dx, start.y});
    }
};

TEST_F(SurvivalHelpTest, PagesWrapBothWaysWithTheirOwnSounds) {
    Page* page = build();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 1/4");
    const float t = 40;  // 640 W / (2 320)
    const Vec2 middle = MenuPage::at(0.5f, 0.5f);
    struct Turn {
        const char* what;
        std::function<void()> input;
        int pageAfter;
        const char* sound;
    };
    // The rows run in order on one page, each starting where the last ended: 1, 4, 1, 2, 1, 4, 1,
    // 2, 3. The lambdas find their button when they run, after the rebuild of the turn before.
    // Turning back plays the swipe sound and turning on plays the tap sound, whether by button or
    // by swipe.
    const std::vector<Turn> turns = {
        {"previous from 1", [&] { tapNode(button(page, Page::kPreviousTag)); }, 4, "Swipe.mp3"},
        {"next from 4", [&] { tapNode(button(page, Page::kNextTag)); }, 1, "Common-Button-Tap.mp3"},
        {"a swipe to the left", [&] { swipe(middle, -(t + 1)); }, 2, "Common-Button-Tap.mp3"},
        {"a swipe to the right", [&] { swipe(middle, t + 1); }, 1, "Swipe.mp3"},
        {"a swipe to the right from 1", [&] { swipe(middle, t + 30); }, 4, "Swipe.mp3"},
        {"next", [&] { tapNode(button(page, Page::kNextTag)); }, 1, "Common-Button-Tap.mp3"},
        {"next", [&] { tapNode(button(page, Page::kNextTag)); }, 2, "Common-Button-Tap.mp3"},
        {"next", [&] { tapNode(button(page, Page::kNextTag)); }, 3, "Common-Button-Tap.mp3"},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.what);
        AudioEngine::shared().clearRecord();
        turn.input();
        EXPECT_EQ(page->getHelpPageNumber(), turn.pageAfter);
        EXPECT_EQ(page->getPageLabel()->getString(), "Page " + std::to_string(turn.pageAfter) + "/4");
        // Exactly one effect may play, so a button must not add a tap sound of its own to the
        // sound of the turn.
        EXPECT_EQ(AudioEngine::shared().record().effects.size(), 1u);
        EXPECT_EQ(timesPlayed(turn.sound), 1u);
    }
    // Page 3: the ladybugs' "-100" in red among yellow numbers, and nothing of earlier pages.
    size_t labels = 0, menus = 0, counters = 0;
    // Stays false when no "-100" is found, so a missing label fails the test just like a wrong
    // colour.
    bool red = false;
    for (const auto& child : page->getChildren()) {
        menus += dynamic_cast<Menu*>(child.get()) != nullptr;
        counters += dynamic_cast<LabelBMFont*>(child.get()) != nullptr;
        if (auto* text = dynamic_cast<LabelTTF*>(child.get())) {
            ++labels;
            if (text->getString() == "-100") red = text->getColor() == Color3B{255, 0, 0};
        }
    }
    EXPECT_TRUE(red);
    EXPECT_EQ(menus, 1u);
    EXPECT_EQ(counters, 1u);
    EXPECT_EQ(labels, 6u) << "page 3's three sentences and three numbers";
    // Eight turns have gone before, so anything a rebuild left behind would push the total above
    // 17.
    EXPECT_EQ(page->getChildren().size(), 4u + 13u) << "backdrop, bar, counter, menu and page 3's 13";
}

// The distance is cut to a whole number and must then exceed 40: 40.9 becomes 40 and does nothing,
// while 41 turns the page. The start must lie above 0 and below 900, so 899 still counts.
TEST_F(SurvivalHelpTest, OnlyLongEnoughSwipesBegunBelowTheTopBarTurn) {
    const float t = 40;
    const float top = 900;  // 960 900 / (2 480)
    struct Case {
        const char* what;
        float startY;
        float dx;
        int pageAfter;
    };
    const std::vector<Case> cases = {
        {"T + 0.9 rightwards is truncated to T", 480, t + 0.9f, 1},
        {"T + 1 rightwards turns back", 480, t + 1, 4},
        {"T + 0.9 leftwards", 480, -(t + 0.9f), 1},
        {"T + 1 leftwards turns on", 480, -(t + 1), 2},
        {"begun at height 0", 0, -(t + 100), 1},
        {"begun at the top bar's line", top, -(t + 100), 1},
        {"begun just below it", top - 1, -(t + 100), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new page starts at 1, so an expected 1 means that the swipe was ignored.
        Page* page = build();
        ASSERT_NE(page, nullptr);
        swipe({320, c.startY}, c.dx);
        EXPECT_EQ(page->getHelpPageNumber(), c.pageAfter);
    }
}

// Both ways out must behave alike, with one tap sound and then the selection page.
TEST_F(SurvivalHelpTest, CloseAndTheBackKeyReturnToTheSelectionPage) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "the back key" : "close");
        Page* page = build();
        ASSERT_NE(page, nullptr);
        step(framesFor(0.1));
        AudioEngine::shared().clearRecord();
        if (key) {
            backKey();
        } else {
            tapNode(button(page, Page::kCloseTag));
        }
        EXPECT_EQ(timesPlayed("Common-Button-Tap.mp3"), 1u);
        EXPECT_NE(stepUntilShown<SurvivalSelection>(1), nullptr);
        // build() resets the director at the start of a pass, but none follows the last pass, so
        // the reset is also done here.
        Director::shared().reset();
    }
}

}  // namespace
