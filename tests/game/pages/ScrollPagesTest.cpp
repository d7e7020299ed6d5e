// The encyclopedia's drag and glide and the credits' endless scroll under a finger, each on a real page
// stepped frame by frame, with where their backs lead and the music they own.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/ui/LabelBMFont.h"
#include "game/app/PlatformCalls.h"
#include "game/pages/AntoPedia.h"
#include "game/pages/CreditPage.h"
#include "game/pages/OptionPage.h"
#include "tests/game/pages/PageFixture.h"

using namespace engine;

namespace {

class ScrollPagesTest : public pagetest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        writeStandInArt();
    }
};

// A finger's path over the encyclopedia: heights of the touch (x stays 320); the first is where it
// goes down, the last where it lifts, the ones between where it moves. Frames are stepped after the
// release only, unless a second tap follows `framesBeforeTap` frames later.
struct Drag {
    const char* what;
    std::vector<float> heights;
    int framesBeforeTap;  // -1: no tap
    float finalY;         // the content's centre
    int velocity;
};

TEST_F(ScrollPagesTest, TheEncyclopediaFollowsTheFingerByWholePixelsAndGlides) {
    // The content starts at -0.27 H = -259.2; its centre stays within [-249.6, 1190.4].
    const std::vector<Drag> drags = {
        // Four moves of 50 px, then 29 frames of glide from 30: 29 + 28 + ... + 1 = 435 px.
        {"a flick", {300, 350, 400, 450, 500, 500}, -1, -259.2f + 200 + 435, 1},
        // Up 100, then down 30: the glide of 29, 28, 27 hits the bottom limit and stops dead.
        {"a glide into a limit", {300, 350, 400, 370, 370}, -1, -249.6f, 0},
        // The same flick, tapped after 5 frames of glide: 29 + 28 + 27 + 26 + 25.
        {"a tap during a glide", {300, 350, 400, 450, 500, 500}, 5, -259.2f + 200 + 135, 0},
        // Up 100, then half-pixel moves: each measures from the last, so none moves it.
        {"sub-pixel moves", {300, 350, 400, 400.5f, 401, 401.5f, 402, 402.5f, 402.5f}, -1, -159.2f, 0},
        // Up 5 px leaves it below the limit: it is put there, then glides 4 + 3 + 2 + 1.
        {"a first upward move under 0.01 H", {300, 305, 305}, -1, -249.6f + 10, 1},
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.what);
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        show(AntoPedia::scene());
        auto* page = runningPage<AntoPedia>();
        ASSERT_NE(page, nullptr);
        Sprite* content = page->getContentImage();
        ASSERT_NE(content, nullptr);
        EXPECT_NEAR(content->getPositionY(), -259.2f, 1e-3);
        touchDown({320, d.heights.front()});
        for (size_t i = 1; i + 1 < d.heights.size(); ++i)
            touchMove({320, d.heights[i]});
        EXPECT_TRUE(page->getIsDragging() || d.heights.size() == 2);
        touchUp({320, d.heights.back()});
        EXPECT_FALSE(page->getIsDragging());
        if (d.framesBeforeTap >= 0) {
            step(d.framesBeforeTap);
            tap({320, 500});
        }
        if (d.framesBeforeTap < 0 && d.finalY > 0) {
            // The flick's glide takes exactly 29 frames.
            step(28);
            EXPECT_NEAR(content->getPositionY(), d.finalY - 1, 1e-3);
        }
        step(60);
        EXPECT_NEAR(content->getPositionY(), d.finalY, 1e-3);
        EXPECT_EQ(page->getScrollVelocity(), d.velocity);
        EXPECT_FLOAT_EQ(content->getPositionX(), 320);
    }
}

TEST_F(ScrollPagesTest, TheEncyclopediaLeadsBackToTheOptionsAndCountsAFreeGift) {
    auto& settings = SettingsStore::shared();
    settings.setInt("NUMBEROFCOINS", 40);
    settings.setBool("DONATION", true);
    show(AntoPedia::scene());
    auto* page = runningPage<AntoPedia>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Director::shared().getRunningScene()->getChildren().size(), 2u) << "the empty layer above";
    auto* label = dynamic_cast<LabelBMFont*>(page->getChildByTag(AntoPedia::kCoinLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "40");
    tap(MenuPage::at(0.9f, 0.05f));  // free gift
    EXPECT_TRUE(page->isObservingFreeGift());
    PlatformCalls::freeGiftUpdatePoint(25);
    PlatformCalls::freeGiftComplet();
    EXPECT_EQ(label->getString(), "65");
    EXPECT_EQ(settings.getInt("NUMBEROFCOINS", 0), 65);

    tap(MenuPage::at(0.1f, 0.045f));  // back
    EXPECT_NE(stepUntilShown<OptionPage>(1), nullptr);
    Director::shared().reset();
    Director::shared().setDrawingEnabled(false);
    show(AntoPedia::scene());
    step();
    backKey();
    EXPECT_NE(stepUntilShown<OptionPage>(1), nullptr);
}

TEST_F(ScrollPagesTest, TheCreditsWrapAtTheirUnscaledHalfHeightAboveNineTenthsOfTheWindow) {
    // The credits image is 1500 high: it wraps above 0.9 H + 750 whatever the window's height.
    for (float height : {960.0f, 480.0f}) {
        SCOPED_TRACE(height);
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        Director::shared().setWinSize({640, height});
        speedFactor = height / 480.5f;
        show(CreditPage::scene());
        auto* page = runningPage<CreditPage>();
        ASSERT_NE(page, nullptr);
        Sprite* content = page->getContentImage();
        ASSERT_NE(content, nullptr);
        EXPECT_NEAR(content->getPositionY(), -0.9f * height, 1e-3) << "the first pass";
        const float wrap = 0.9f * height + 750;
        EXPECT_FLOAT_EQ(page->wrapHeight(), wrap);
        const float perFrame = speedFactor * 1.5f;
        content->setPositionY(wrap - perFrame - 0.01f);
        step();
        EXPECT_NEAR(content->getPositionY(), wrap - 0.01f, 1e-3) << "not past it";
        step();
        EXPECT_NEAR(content->getPositionY(), -1.1f * height, 1e-3) << "every later pass";
        EXPECT_FLOAT_EQ(content->getPositionX(), 320);
    }
}

TEST_F(ScrollPagesTest, AFingerHoldsTheCreditsUntilItLiftsOrIsCancelled) {
    show(CreditPage::scene());
    auto* page = runningPage<CreditPage>();
    ASSERT_NE(page, nullptr);
    Sprite* content = page->getContentImage();
    step(10);
    EXPECT_TRUE(page->isScrolling());

    struct Hold {
        const char* what;
        float dragBy;  // how far the finger moves while down
        bool cancelled;
        float resumesFrom;  // where the next pass starts (NaN: from where it was left)
    };
    for (const Hold& h :
         {Hold{"a finger that does not move", 0, false, NAN}, Hold{"a drag down", -300.5f, false, NAN},
          Hold{"a drag above the wrap height", 3000, false, -1.1f * 960},
          Hold{"a cancelled touch", 40, true, NAN}}) {
        SCOPED_TRACE(h.what);
        const float before = content->getPositionY();
        touchDown({320, 400});
        step(20);
        EXPECT_FALSE(page->isScrolling());
        EXPECT_FLOAT_EQ(content->getPositionY(), before) << "held";
        touchMove({320, 400 + h.dragBy / 2});
        touchMove({320, 400 + h.dragBy});
        const float left = content->getPositionY();
        EXPECT_NEAR(left, before + h.dragBy, 1e-3);
        if (h.cancelled) {
            touchCancel({320, 400 + h.dragBy});
        } else {
            touchUp({320, 400 + h.dragBy});
        }
        EXPECT_TRUE(page->isScrolling());
        step();
        const float next = std::isnan(h.resumesFrom) ? left + speedFactor * 1.5f : h.resumesFrom;
        EXPECT_NEAR(content->getPositionY(), next, 1e-3);
    }
}

TEST_F(ScrollPagesTest, TheCreditsOwnTheirMusicAndBackRestoresTheMenuMusic) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "the back key" : "the back button");
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        PlatformCalls::requests = {};
        show(CreditPage::scene());
        auto* page = runningPage<CreditPage>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(PlatformCalls::requests.bannerHides, 1);
        AudioEngine::Record r = AudioEngine::shared().record();
        EXPECT_EQ(r.track, "Credits-Music.mp3");
        EXPECT_TRUE(r.loop);
        step();
        if (byKey) {
            backKey();
        } else {
            tap(MenuPage::at(0.1f, 0.045f));
        }
        r = AudioEngine::shared().record();
        EXPECT_EQ(r.track, "Main-Menu-Music.mp3");
        EXPECT_TRUE(r.loop);
        EXPECT_NE(stepUntilShown<OptionPage>(1), nullptr);
    }
}

}  // namespace
