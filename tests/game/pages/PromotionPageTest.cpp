// The sibling game's promotion page, shown directly: its picture and tap by the host's identity, its
// back button into the home page's mode buttons, and its dead back key.
#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/Menu.h"
#include "game/app/PlatformCalls.h"
#include "game/pages/HomePage.h"
#include "game/pages/OXUclassicAd.h"
#include "tests/game/pages/PageFixture.h"

using namespace engine;

namespace {

// Each test builds the page through its own scene(), once SetUp has written the art it opens, then
// drives it with taps and the back key. Results are read from shared state: the Director's pending
// scene, the audio record, the PlatformCalls counters and the global back flag. The two helpers
// find the picture and the back button by walking the page's direct children.
class PromotionPageTest : public pagetest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        writeStandInArt();
    }
    // Takes the first direct child that is a sprite with a texture, so a textured sprite added
    // ahead of the picture would be reported instead.
    static std::string pictureOf(Node* page) {
        for (const auto& child : page->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(child.get()); s && s->getTexture())
                return s->getTexture()->getName();
        return "";
    }
    // Relies on order: the first item of the first non-empty menu counts as the back button, and
    // the result is null if that child is no MenuItem.
    static MenuItem* backButton(Node* page) {
        for (const auto& child : page->getChildren())
            if (auto* menu = dynamic_cast<Menu*>(child.get()); menu && !menu->getChildren().empty())
                return dynamic_cast<MenuItem*>(menu->getChildren().front().get());
        return nullptr;
    }
};

TEST_F(PromotionPageTest, TheIdentityChoosesThePictureAndWhatATapDoes) {
    struct Case {
        int identity;
        const char* picture;
        int opens;  // asks to open the sibling game, per tap
    };
    for (const Case& c : {Case{1, "oxuclassicad1.jpg", 0}, Case{2, "oxuclassicad2.jpg", 1}}) {
        SCOPED_TRACE(c.identity);
        // Both cases share one test body, so the counts start afresh here; otherwise the two tap
        // cues of the first case would make the second case's first tap read 3.
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        AudioEngine::shared().clearRecord();
        PlatformCalls::requests = {};
        PlatformCalls::answers.oxuClassicIdentity = c.identity;
        // Raised beforehand so that finding it false below proves that building the page lowered
        // it.
        isTappedBackButtonFromSelectionScene = true;
        show(OXUclassicAd::scene());
        auto* page = runningPage<OXUclassicAd>();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(isTappedBackButtonFromSelectionScene) << "cleared as it is built";
        EXPECT_EQ(page->getSiblingIdentity(), c.identity);
        EXPECT_NE(pictureOf(page).find(c.picture), std::string::npos);
        EXPECT_EQ(PlatformCalls::requests.bannerHides, 1);
        for (int taps = 1; taps <= 2; ++taps) {
            tap(MenuPage::at(0.5f, 0.5f));
            EXPECT_EQ(timesPlayed("Common-Button-Tap.mp3"), static_cast<size_t>(taps));
            // Identity 1 stays at 0 through both taps, while identity 2 reaches 1 and then 2.
            EXPECT_EQ(PlatformCalls::requests.siblingOpens, taps * c.opens);
        }
        EXPECT_FALSE(Director::shared().isSceneChangePending()) << "the page stays";
    }
}

TEST_F(PromotionPageTest, BackLeadsToTheHomePagesModeButtonsAndTheBackKeyDoesNothing) {
    show(OXUclassicAd::scene());
    auto* page = runningPage<OXUclassicAd>();
    ASSERT_NE(page, nullptr);
    step(framesFor(1.0));
    backKey();
    EXPECT_FALSE(page->isKeypadEnabled());
    EXPECT_FALSE(Director::shared().isSceneChangePending());
    EXPECT_FALSE(Director::shared().hasEnded());

    MenuItem* back = backButton(page);
    ASSERT_NE(back, nullptr);
    // Its scaled lower left corner 5 pixels from the window's left edge, on its bottom edge.
    const Rect box = back->boundingBox();
    EXPECT_NEAR(box.origin.x, 5, 1e-3);
    EXPECT_NEAR(box.origin.y, 0, 1e-3);
    tapNode(back);
    EXPECT_TRUE(isTappedBackButtonFromSelectionScene);
    EXPECT_EQ(timesPlayed("Common-Button-Tap.mp3"), 1u) << "the button's cue only, no tap on the picture";
    // Steps at most 60 frames, since no page is reported while a transition scene is running.
    HomePage* home = stepUntilShown<HomePage>(1);
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->isMainState()) << "on its mode buttons";
}

}  // namespace
