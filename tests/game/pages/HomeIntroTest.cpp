// The home page's intro of characters and title (the first build of a run against a later one), its
// share fan with its own press lock, and the push holder that only a host with its ad shows.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ParticleSystem.h"
#include "game/pages/HomePage.h"
#include "game/pages/OXUclassicAd.h"
#include "tests/game/pages/PageFixture.h"

using namespace engine;

namespace {

constexpr const char* kShareCue = "Share-Button.mp3";

// The tests build a home page, step it to exact frames and read its sprites, items, cues and
// platform calls. The global playAntAnimation decides whether a build plays the intro, so a test
// either leaves it clear to watch the intro or sets it first to start from the still picture.
class HomeIntroTest : public pagetest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Written before any page is built, because spriteOf recognises sprites by the names of
        // their textures.
        writeStandInArt();
    }
    HomePage* build() { return showPage<HomePage>(); }
    // The page's sprite showing the image whose name holds `fragment`.
    static Sprite* spriteOf(Node* page, const std::string& fragment) {
        // Only direct children are searched and the first match wins. The result is null when no
        // sprite shows the image.
        for (const auto& child : page->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(child.get()))
                if (s->getTexture() && s->getTexture()->getName().find(fragment) != std::string::npos)
                    return s;
        return nullptr;
    }
    // The smoke is recognised by its z-order of 4 as well as its type, so moving it to another
    // layer makes this return null.
    static ParticleSystem* smokeOf(Node* page) {
        for (const auto& child : page->getChildren())
            if (auto* p = dynamic_cast<ParticleSystem*>(child.get()); p && child->getZOrder() == 4) return p;
        return nullptr;
    }
};

TEST_F(HomeIntroTest, TheFirstHomePageOfARunPlaysTheIntroAndLaterOnesStandStill) {
    HomePage* page = build();
    // The build that plays the intro sets this flag itself, which is what makes the next build in
    // the same run stand still.
    EXPECT_TRUE(playAntAnimation);
    EXPECT_EQ(timesPlayed("Main-Menu-Character.mp3"), 1u) << "at once";
    EXPECT_EQ(PlatformCalls::requests.bannerShows, 2) << "the intro's and the build's";
    Sprite* title = spriteOf(page, "main-menu-title");
    ASSERT_NE(title, nullptr);
    const float m = creatureScale();
    // The title starts four times its resting size and fully transparent, and has shrunk to m and
    // turned opaque by 1.3 s.
    EXPECT_FLOAT_EQ(title->getScaleX(), 4 * m);
    EXPECT_EQ(title->getOpacity(), 0);

    // Stopping one frame short and then stepping once pins the cue to a single frame, so a cue
    // that comes early fails as well as a late one.
    step(framesFor(1.0) - 1);
    EXPECT_EQ(timesPlayed("Main-Menu-Title.mp3"), 0u);
    step();
    EXPECT_EQ(timesPlayed("Main-Menu-Title.mp3"), 1u) << "at 1.0 s";
    // framesFor(1.0) frames have already run, so the difference less one stops just before the 1.3
    // s frame.
    step(framesFor(1.3) - framesFor(1.0) - 1);
    EXPECT_EQ(smokeOf(page), nullptr);
    step();
    ParticleSystem* smoke = smokeOf(page);
    ASSERT_NE(smoke, nullptr) << "at 1.3 s";
    EXPECT_TRUE(smoke->isAutoRemoveOnFinish());
    EXPECT_FLOAT_EQ(title->getScaleX(), m);
    EXPECT_EQ(title->getOpacity(), 255);
    // The smoke needs 1.5 s in all, which leaves 0.1 s to spare. It removes itself, so the smoke
    // pointer must not be used after this step.
    step(framesFor(1.6));  // its emission of 1 s and its last puffs' 0.5 s
    EXPECT_EQ(smokeOf(page), nullptr) << "gone once its emission has ended";
    for (const char* c : {"character-1", "character-2", "character-3"})
        EXPECT_EQ(spriteOf(page, c)->numberOfRunningActions(), 0u) << c;

    // A later home page: the still picture, no cue, no smoke, one banner call.
    Director::shared().reset();
    Director::shared().setDrawingEnabled(false);
    AudioEngine::shared().clearRecord();
    PlatformCalls::requests = {};
    HomePage* later = build();
    EXPECT_EQ(PlatformCalls::requests.bannerShows, 1);
    EXPECT_EQ(timesPlayed("Main-Menu-Character.mp3"), 0u);
    Sprite* still = spriteOf(later, "main-menu-title");
    ASSERT_NE(still, nullptr);
    EXPECT_FLOAT_EQ(still->getScaleX(), m);
    EXPECT_EQ(still->getOpacity(), 255);
    EXPECT_EQ(still->numberOfRunningActions(), 0u);
    // 3 s lies well past the 1.0 s and 1.3 s marks, so a cue or smoke that was merely delayed
    // would have come by now.
    step(framesFor(3.0));
    EXPECT_EQ(timesPlayed("Main-Menu-Title.mp3"), 0u);
    EXPECT_EQ(smokeOf(later), nullptr);
}

TEST_F(HomeIntroTest, TheCharactersHeightsFollowTheWindowsWidth) {
    // Set before the build. At 640 wide, character-1 would rest at 480 + 0.05 * 640 = 512 instead
    // of 510, which the tolerance of 0.01 tells apart.
    Director::shared().setWinSize({600, 960});
    HomePage* page = build();
    struct Expected {
        const char* image;
        int z;
        Vec2 start, rest;
    };
    // 0.5 H + fractions of W: 480 + 0.1 * 600 at the start, 480 + 0.05 * 600 and 480 + 0.175 * 600 at rest.
    const std::vector<Expected> figures = {
        {"character-1", 1, {-414, 540}, {150, 510}},
        {"character-3", 2, {1014, 540}, {432, 480}},
        {"character-2", 0, {300, 1485}, {300, 585}},
    };
    // Checked before the test steps any frame. Characters 1 and 3 start 714 to either side of the
    // middle at 300, and character-2 comes straight down from 1485 to 585.
    for (const Expected& e : figures) {
        Sprite* s = spriteOf(page, e.image);
        ASSERT_NE(s, nullptr) << e.image;
        EXPECT_EQ(s->getZOrder(), e.z) << e.image;
        EXPECT_NEAR(s->getPositionX(), e.start.x, 1e-2) << e.image;
        EXPECT_NEAR(s->getPositionY(), e.start.y, 1e-2) << e.image;
    }
    step(framesFor(0.9));
    for (const Expected& e : figures) {
        Sprite* s = spriteOf(page, e.image);
        EXPECT_NEAR(s->getPositionX(), e.rest.x, 1e-2) << e.image;
        EXPECT_NEAR(s->getPositionY(), e.rest.y, 1e-2) << e.image;
    }
}

TEST_F(HomeIntroTest, TheShareFanOpensAndClosesUnderItsOwnHalfSecondLock) {
    // Set before the build, so the page starts without the intro.
    playAntAnimation = true;
    HomePage* page = build();
    step(framesFor(1.0));
    MenuItemSprite* share = page->getShareItem();
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->isVisible());
    // The order matters: heights below is indexed in step with it.
    const std::vector<int> fanTags = {HomePage::kFacebookTag, HomePage::kTwitterTag, HomePage::kMailTag};
    for (int tag : fanTags)
        EXPECT_FALSE(page->itemWithTag(tag)->isVisible());

    tapNode(share);
    EXPECT_TRUE(page->isShareFanOpen());
    EXPECT_EQ(timesPlayed(kShareCue), 1u);
    step(framesFor(0.2));
    // Ignored by the lock: the fan stays open and the cue count does not rise.
    tapNode(share);  // within the lock
    EXPECT_TRUE(page->isShareFanOpen());
    EXPECT_EQ(timesPlayed(kShareCue), 1u);
    // Each item stands 0.085 of the height below the one before, starting from the share button at
    // 0.85: 0.85 - 0.085 = 0.765.
    const float heights[3] = {0.765f, 0.68f, 0.595f};
    for (int i = 0; i < 3; ++i) {
        MenuItemSprite* item = page->itemWithTag(fanTags[i]);
        EXPECT_TRUE(item->isVisible());
        EXPECT_NEAR(item->getPositionX() / 640, 0.9f, 1e-4);
        EXPECT_NEAR(item->getPositionY() / 960, heights[i], 1e-4);
    }

    // Brings the time since the opening tap to 0.5 s. The ignored tap at 0.2 s must not have
    // restarted the lock, which would then last until 0.7 s.
    step(framesFor(0.5) - framesFor(0.2));
    tapNode(share);  // the lock is over: it closes
    // The fan counts as closed from the tap on, although its items stay visible while they glide
    // back for 0.2 s.
    EXPECT_FALSE(page->isShareFanOpen());
    EXPECT_EQ(timesPlayed(kShareCue), 2u);
    step(framesFor(0.2) - 1);
    for (int tag : fanTags)
        EXPECT_TRUE(page->itemWithTag(tag)->isVisible()) << "still on its way back";
    step(2);
    for (int tag : fanTags) {
        EXPECT_FALSE(page->itemWithTag(tag)->isVisible()) << "hidden once back under the share button";
        EXPECT_NEAR(page->itemWithTag(tag)->getPositionY() / 960, 0.85f, 1e-4);
    }

    // A tap where the hidden items stand reaches the share button, which opens the fan again.
    step(framesFor(0.5));
    // Taps the bare point instead of the share node, so a hidden item that still caught touches
    // there would show up as a fan that stays shut.
    tap(MenuPage::at(0.9f, 0.85f));
    EXPECT_TRUE(page->isShareFanOpen());
    EXPECT_EQ(timesPlayed(kShareCue), 3u);
}

TEST_F(HomeIntroTest, WithoutAFacebookButtonTheMailButtonStandsInTheSharesPlace) {
    // The platform's answer is set before the build, which lays out the share buttons by it.
    PlatformCalls::answers.fbButtonShow = false;
    playAntAnimation = true;
    HomePage* page = build();
    step(framesFor(1.0));
    EXPECT_FALSE(page->getShareItem()->isVisible());
    MenuItemSprite* mail = page->itemWithTag(HomePage::kMailTag);
    EXPECT_TRUE(mail->isVisible());
    EXPECT_FALSE(page->itemWithTag(HomePage::kFacebookTag)->isVisible());
    EXPECT_NEAR(mail->getPositionX() / 640, 0.9f, 1e-4);
    EXPECT_NEAR(mail->getPositionY() / 960, 0.85f, 1e-4);
    tapNode(mail);  // a plain mail share: the cue, the fan stays shut, the 1.0 s lock
    EXPECT_EQ(timesPlayed(kShareCue), 1u);
    EXPECT_FALSE(page->isShareFanOpen());
    // 0.6 s is past the fan's half-second lock but inside the mail share's 1.0 s one, so the
    // second tap must play no cue.
    step(framesFor(0.6));
    tapNode(mail);
    EXPECT_EQ(timesPlayed(kShareCue), 1u);
}

TEST_F(HomeIntroTest, ThePushHolderCyclesOnlyWhenTheHostHasItsAd) {
    playAntAnimation = true;
    // The frames have to be in the cache before frame() looks them up by name.
    SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-ui-push-holder.plist");
    HomePage* absent = build();
    EXPECT_EQ(absent->itemWithTag(HomePage::kPushHolderTag), nullptr);
    EXPECT_EQ(absent->getPushHolderImage(), nullptr);

    Director::shared().reset();
    Director::shared().setDrawingEnabled(false);
    // Only this answer differs from the first build, which made neither the item nor its image.
    PlatformCalls::answers.pushHolderAdAvailable = true;
    HomePage* page = build();
    MenuItemSprite* item = page->itemWithTag(HomePage::kPushHolderTag);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->getParent(), nullptr);
    EXPECT_EQ(item->getParent()->getZOrder(), 1);
    EXPECT_FLOAT_EQ(item->getScaleX(), creatureScale());
    auto frame = [](int n) {
        return SpriteFrameCache::shared().spriteFrameByName("zenqo-v2-0-ui-push-holder-ani-" +
                                                            std::to_string(n) + ".png");
    };
    Sprite* image = page->getPushHolderImage();
    // y is a fraction of the 960 high window, so values above 1 lie past the top edge. frame is
    // the number in the name of the picture shown at that moment.
    struct Moment {
        double seconds;
        float y;
        int frame;
    };
    // The second cycle comes down still showing frame 7.
    const std::vector<Moment> moments = {{0, 1.1f, 1},     {2.0, 0.88f, 1},  {2.6, 0.88f, 6},
                                         {8.1, 0.88f, 7},  {10.1, 1.15f, 7}, {15.1, 1.15f, 7},
                                         {17.1, 0.88f, 7}, {17.7, 0.88f, 6}};
    // stepped counts the frames run so far, and each pass runs only the difference to its own
    // mark. Moments therefore have to stand in rising order, and rounding does not add up over the
    // 17.7 s. A cycle lasts 15.1 s: the holder is down at 2.0 s and again at 17.1 s.
    int stepped = 1;
    step();
    for (const Moment& m : moments) {
        step(framesFor(m.seconds) - stepped);
        stepped = framesFor(m.seconds);
        EXPECT_NEAR(item->getPositionY() / 960, m.y, 1e-3) << m.seconds << " s";
        EXPECT_NEAR(item->getPositionX() / 640, 0.3f, 1e-4) << m.seconds << " s";
        EXPECT_TRUE(image->isFrameDisplayed(frame(m.frame))) << m.seconds << " s";
    }
}

TEST_F(HomeIntroTest, TheClassicItemsSceneChangeLeadsToThePromotionPage) {
    isTappedBackButtonFromSelectionScene = true;
    HomePage* page = build();
    step(framesFor(1.0));
    // The handler is called directly with its item, so no touch is involved and only the scene
    // change is tested.
    page->sceneTransition(page->itemWithTag(HomePage::kClassicTag));
    EXPECT_NE(stepUntilShown<OXUclassicAd>(1), nullptr);
}

}  // namespace
