// The free-gift protocol on a small page of its own: opening the offer wall, collecting the waiting points
// when "test" arrives, the DONATION sub-medal and its banner, the Miser group, the music, the collection
// when a page is built, and pages that are gone before their gift arrives.
#include <climits>
#include <string>

#include "AppFixture.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelTTF.h"
#include "game/app/FreeGiftLayer.h"
#include "game/app/NativeCallbacks.h"
#include "game/app/PlatformCalls.h"

using namespace engine;

namespace {

// Plays both sides of the free-gift protocol: a page opens the offer wall and observes "test", the
// host's callbacks report points and completion, and the tests read back the coins, the DONATION
// count, the medals, the label and the music volume. Director frames are stepped only where time
// or a scene change matters, since the collection itself happens as the main-thread queue runs.
// Settings outlive a page, so the loops set, clear or zero the keys that one case would otherwise
// hand to the next.
constexpr int kCoinLabelTag = 6769;

// A page with a free-gift button and, optionally, a coin label under its tag.
class GiftPage : public FreeGiftLayer {
public:
    // The tag is set only together with the label, so a page built without one keeps the layer's
    // own default. The text starts as "?", a value no collection writes, so a test can tell an
    // untouched label from one that was rewritten.
    bool init(bool withLabel, float bannerLeaves) {
        if (!Layer::init()) return false;
        if (withLabel) {
            freeGiftCoinLabelTag = kCoinLabelTag;
            addChild(LabelTTF::create("?", "Arial Rounded MT Bold", 20), 1, kCoinLabelTag);
        }
        // Seconds the banner takes to go back up. It has to be set before a gift arrives, because
        // the banner is built during the collection.
        freeGiftBannerStyle.leaveSeconds = bannerLeaves;
        return true;
    }
    // Answers a marker text when no label exists, so a wrong expectation fails as a readable
    // string comparison and not as a null access.
    std::string label() const {
        auto* l = dynamic_cast<LabelTTF*>(getChildByTag(kCoinLabelTag));
        return l ? l->getString() : "<no label>";
    }
    // The medal banner box (the page's child at z 100), or null.
    Sprite* banner() const {
        // The result is a plain pointer into the page's child list and keeps nothing alive. Once
        // the box has been removed, compare an old pointer with a new call's result but do not
        // read through it.
        for (const auto& child : getChildren())
            if (child->getZOrder() == 100) return dynamic_cast<Sprite*>(child.get());
        return nullptr;
    }
};

// What the host's two callbacks do for one free gift, once the game thread runs what they queued.
void hostPaysGift(int points) {
    // The points go first because the completion makes an observing page collect what is stored by
    // then. They add up with points already waiting. Running the queue here means that the
    // collection is over when this helper returns.
    nativeFreeGiftPointsUpdated(points);
    nativeFreeGiftCompleted();
    MainThreadQueue::shared().runPending();
}

// A key that was never written reads as 0, so an expected 0 does not tell a stored zero from a
// missing entry.
int setting(const char* key) {
    return SettingsStore::shared().getInt(key, 0);
}

class FreeGiftTest : public apptest::AppTest {
protected:
    // The picture sizes are part of the expectations: the banner test places the icon and the
    // texts at fractions of a 200 by 60 box.
    void SetUp() override {
        AppTest::SetUp();
        writeImage("zenqo-v2-0-ui-achieve-box.png", 200, 60);
        writeImage("zenqo-v2-0-ui-medal-icon.png", 20, 20);
        writeSound("track.wav");
    }

    // A running scene holding a new page.
    GiftPage* showPage(bool withLabel = true, float bannerLeaves = 0.2f) {
        // The reset comes before the new page so that the frame count starts again, which the
        // banner test needs for its absolute frame numbers. The scene holds the page; callers get
        // a pointer that is good while the scene lasts.
        Director::shared().reset();
        GiftPage* page = createWithInit<GiftPage>(withLabel, bannerLeaves);
        Scene* scene = Scene::create();
        scene->addChild(page);
        Director::shared().runWithScene(scene);
        return page;
    }

    // Leaves KBZ-SDK-POINTS and the medal keys as they are, so a test that leaves points waiting
    // has to zero them itself. The flush matters for the later check on pending changes: whatever
    // is unflushed then comes from the gift and not from this preparation.
    void setSettings(int coins, int freeGiftCoins, bool donation) {
        SettingsStore& s = SettingsStore::shared();
        s.setInt("NUMBEROFCOINS", coins);
        s.setInt("FREEGIFTCOINS", freeGiftCoins);
        s.setBool("DONATION", donation);
        s.flush();
    }
};

TEST_F(FreeGiftTest, ACompletedGiftCreditsTheWaitingPointsAndCountsThemTowardsDonation) {
    struct Case {
        const char* what;
        bool label;
        int waiting, freeGiftCoins;
        bool donation;
        int coins;
        // FREEGIFTCOINS after the gift. It moves only while DONATION is not yet held, so the row
        // that starts with the medal keeps its 50 although 60 coins are credited.
        int coinsAfter, freeGiftCoinsAfter;
        bool donationAfter;  // and its banner shows
    };
    // The rows close in on the threshold of 100 counted coins: 50 + 49 = 99 leaves DONATION unset,
    // 99 + 1 = 100 sets it. In the last row INT_MAX - 5 + 10 would overflow an int, and the
    // balance is expected to stop at INT_MAX.
    const Case cases[] = {
        {"60 points with 50 counted", true, 60, 50, false, 100, 160, 110, true},
        {"a page without a coin label", false, 60, 50, false, 100, 160, 110, true},
        {"one short of 100", true, 49, 50, false, 100, 149, 99, false},
        {"the 100th coin", true, 1, 99, false, 100, 101, 100, true},
        {"DONATION already held", true, 60, 50, true, 100, 160, 50, true},
        {"no waiting points", true, 0, 20, false, 100, 100, 20, false},
        {"a balance at the top of the range", true, 10, 0, true, INT_MAX - 5, INT_MAX, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setSettings(c.coins, c.freeGiftCoins, c.donation);
        GiftPage* page = showPage(c.label);
        EXPECT_FALSE(page->closeOfferWallWithBackKey()) << "no offer wall shows without a host";
        page->callFreeGiftPage();
        EXPECT_TRUE(page->isObservingFreeGift());
        // Opening the wall may have left entries in the record; clearing it here ties the later
        // check for silence to the collection and its banner.
        AudioEngine::shared().clearRecord();

        hostPaysGift(c.waiting);
        EXPECT_EQ(setting("KBZ-SDK-POINTS"), 0) << "every waiting point is taken";
        EXPECT_EQ(setting("NUMBEROFCOINS"), c.coinsAfter);
        EXPECT_EQ(setting("FREEGIFTCOINS"), c.freeGiftCoinsAfter);
        EXPECT_EQ(SettingsStore::shared().getBool("DONATION"), c.donationAfter);
        EXPECT_FALSE(SettingsStore::shared().hasPendingChanges()) << "everything is flushed";
        if (c.label) {
            EXPECT_EQ(page->label(), std::to_string(c.coinsAfter));
        }
        // The banner marks the change from not held to held, so a page whose player already has
        // DONATION shows none even though the key reads true afterwards.
        EXPECT_EQ(page->banner() != nullptr, c.donationAfter && !c.donation);
        EXPECT_TRUE(AudioEngine::shared().record().effects.empty()) << "the banner plays no sound";
        EXPECT_FALSE(page->isObservingFreeGift());

        // Points that come after the collection wait for the next one: nobody observes "test" now.
        hostPaysGift(40);
        EXPECT_EQ(setting("KBZ-SDK-POINTS"), 40);
        EXPECT_EQ(setting("NUMBEROFCOINS"), c.coinsAfter);
        // The next case would otherwise collect these 40 points along with its own, as setSettings
        // does not touch this key.
        SettingsStore::shared().setInt("KBZ-SDK-POINTS", 0);
    }
}

TEST_F(FreeGiftTest, TheBannerSlidesDownStaysAndIsRemovedWhenItHasGoneBackUp) {
    struct Case {
        float leaves;
        // Counted from the director's reset in showPage, so it includes the first frame, which
        // advances no action.
        uint64_t removedBy;  // the frame in which the box is gone
    };
    // 0.3 s down, 2 s still, 0.2 s (0.3 s on the home page) back up: 150 or 156 steps after the first
    // frame, which counts no time.
    const Case cases[] = {{0.2f, 151}, {0.3f, 157}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaves);
        // 99 coins are counted already, so the single point paid below reaches 100 and brings the
        // banner up.
        setSettings(100, 99, false);
        GiftPage* page = showPage(true, c.leaves);
        page->callFreeGiftPage();
        hostPaysGift(1);
        Sprite* box = page->banner();
        ASSERT_NE(box, nullptr);
        // 1.2 times the height of 960 is 1152, above the top edge, so the box starts out of sight.
        // It comes to rest at 0.8 times 960, which is 768.
        EXPECT_EQ(box->getPosition(), Vec2(320, 1.2f * 960));
        EXPECT_EQ(box->getScaleX(), 1.0f);
        EXPECT_EQ(box->getScaleY(), 1.0f);
        ASSERT_EQ(box->getChildrenCount(), 3u);
        EXPECT_EQ(box->getChildren()[0]->getPosition(), Vec2(0.15f * 200, 30)) << "the medal icon";
        auto* title = dynamic_cast<LabelTTF*>(box->getChildren()[1].get());
        auto* name = dynamic_cast<LabelTTF*>(box->getChildren()[2].get());
        ASSERT_TRUE(title && name);
        EXPECT_EQ(title->getString(), "Medal Unlocked !!!");
        EXPECT_EQ(title->getFontSize(), 27);
        EXPECT_EQ(title->getPosition(), Vec2(0.57f * 200, 0.62f * 60));
        EXPECT_EQ(name->getString(), "DONATION");
        EXPECT_EQ(name->getFontSize(), 24);
        EXPECT_EQ(name->getPosition(), Vec2(0.57f * 200, 0.38f * 60));

        // One frame that counts no time and 18 frames of 1/60 s make up the 0.3 s slide down.
        step(1 + 18);
        EXPECT_NEAR(box->getPositionY(), 0.8f * 960, 0.01f);
        step(120);
        EXPECT_NEAR(box->getPositionY(), 0.8f * 960, 0.01f) << "still after 2.3 s";
        // Stops one frame short of the removal. 1 + 18 + 120 = 139 frames have run, so this steps
        // 151 - 1 - 139 = 11 frames in the first case and 157 - 1 - 139 = 17 in the second.
        step(c.removedBy - 1 - Director::shared().getFrameCount());
        ASSERT_EQ(page->banner(), box);
        EXPECT_GT(box->getPositionY(), 0.8f * 960) << "on its way up";
        step(1);
        // From here on the box may be destroyed, so the page is asked again and the old pointer is
        // left alone.
        EXPECT_EQ(page->banner(), nullptr);
    }
}

TEST_F(FreeGiftTest, TheMusicIsMutedWhileTheWallShowsUnlessItIsSwitchedOff) {
    AudioEngine& audio = AudioEngine::shared();
    audio.playBackgroundMusic("track.wav", true);

    GiftPage* page = showPage();
    page->callFreeGiftPage();
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "muted, not stopped";
    hostPaysGift(5);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);

    // Switched off: the protocol leaves the volume alone both ways.
    SettingsStore::shared().setBool("isMusicBgOff", true);
    // 0.25 is neither the muted 0 nor the restored 1, so a write in either direction would show.
    audio.setBackgroundMusicVolume(0.25f);
    page = showPage();
    page->callFreeGiftPage();
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.25f);
    hostPaysGift(5);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.25f);
    // Two gifts of 5 on a balance that started at 0: the music switch has no influence on the
    // coins.
    EXPECT_EQ(setting("NUMBEROFCOINS"), 10);
}

// The wall closed without a gift (the back key) and the page left: the mute ends with the waiting, unless
// the music is switched off.
TEST_F(FreeGiftTest, APageThatStopsWaitingWithoutItsGiftRestoresTheMusic) {
    AudioEngine& audio = AudioEngine::shared();
    audio.playBackgroundMusic("track.wav", true);
    for (bool musicOff : {false, true}) {
        SCOPED_TRACE(musicOff);
        SettingsStore::shared().setBool("isMusicBgOff", musicOff);
        audio.setBackgroundMusicVolume(musicOff ? 0.25f : 1.0f);
        GiftPage* page = showPage();
        page->callFreeGiftPage();
        // Half a second of frames shows that the mute lasts as long as the page waits and does not
        // run out by itself.
        step(30);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), musicOff ? 0.25f : 0.0f) << "muted while the page shows";
        // Leaving the scene is what ends the waiting here; no completion is sent. The step that
        // follows lets the director carry out the replacement before the volume is read.
        Director::shared().replaceScene(Scene::create());
        step();
        EXPECT_EQ(audio.getBackgroundMusicVolume(), musicOff ? 0.25f : 1.0f);
        EXPECT_EQ(setting("NUMBEROFCOINS"), 0) << "nothing was collected";
    }
}

TEST_F(FreeGiftTest, CompletingTheMiserGroupPays25CoinsOnceBeforeTheGiftIsAdded) {
    struct Case {
        const char* what;
        bool greedy;   // the last other sub-medal of the group
        bool onBuild;  // collected when the page is built instead of on "test"
        int coinsAfter;
        bool medal;
    };
    // 90 + 20 = 110 counted coins bring DONATION, the fourth sub-medal of the group. With the
    // other three held the medal adds its 25, so 100 becomes 145; without GREEDY it ends at 120.
    const Case cases[] = {
        {"the group completes on \"test\"", true, false, 100 + 25 + 20, true},
        {"the group completes on build", true, true, 100 + 25 + 20, true},
        {"the group lacks GREEDY", false, false, 100 + 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the medal that an earlier row earned, since a held MEDALOFTHEMISER would not pay
        // again.
        SettingsStore::shared().clearForTesting();
        SettingsStore::shared().setBool("GOLDDIGGER", true);
        SettingsStore::shared().setBool("CHEAPSKATE", true);
        SettingsStore::shared().setBool("GREEDY", c.greedy);
        setSettings(100, 90, false);

        GiftPage* page = showPage();
        if (c.onBuild) {
            // Only the points are reported here. No completion follows, so the credit has to come
            // from the page's own collection on build.
            nativeFreeGiftPointsUpdated(20);
            page->collectWaitingPointsOnBuild();
        } else {
            page->callFreeGiftPage();
            hostPaysGift(20);
        }
        EXPECT_TRUE(SettingsStore::shared().getBool("DONATION"));
        EXPECT_EQ(SettingsStore::shared().getBool("MEDALOFTHEMISER"), c.medal);
        EXPECT_EQ(setting("NUMBEROFCOINS"), c.coinsAfter);
        EXPECT_EQ(page->label(), std::to_string(c.coinsAfter)) << "the label shows both";

        // A later gift pays its own coins only.
        page->callFreeGiftPage();
        // DONATION is held by now, so the free-gift count stays at 110 while the balance still
        // grows by 10.
        hostPaysGift(10);
        EXPECT_EQ(setting("NUMBEROFCOINS"), c.coinsAfter + 10);
        EXPECT_EQ(setting("FREEGIFTCOINS"), 110);
    }
}

TEST_F(FreeGiftTest, AmountsFromTheHostStopAtTheLimitsOfTheIntRange) {
    // Reported points add up in what waits.
    const struct {
        int waiting, reported, waitingAfter;
    } reports[] = {{INT_MAX - 5, 10, INT_MAX}, {INT_MIN + 5, -10, INT_MIN}};
    for (const auto& r : reports) {
        SCOPED_TRACE(r.reported);
        SettingsStore::shared().setInt("KBZ-SDK-POINTS", r.waiting);
        // The queue is not run before the check, so the callback has to store the sum by itself.
        // Both sums would leave the int range, by 5 in each direction, and are held at the nearest
        // limit.
        nativeFreeGiftPointsUpdated(r.reported);
        EXPECT_EQ(setting("KBZ-SDK-POINTS"), r.waitingAfter);
    }

    // A collected gift, counted towards DONATION, and the Miser's coins paid on top of a full balance.
    struct Case {
        const char* what;
        int freeGiftCoins, coins;
        bool miserReady;  // the other three sub-medals of the group are held
        int gift;
        int freeGiftCoinsAfter, coinsAfter;
    };
    // In the second row INT_MAX - 10 has room for 10 of the Miser's 25 coins, so the balance is
    // full before the gift's 20 arrive. The medals must still be set although no further coin
    // fits.
    const Case cases[] = {
        {"free-gift coins at the top", INT_MAX - 5, 100, false, 10, INT_MAX, 110},
        {"the Miser's coins on a full balance", 90, INT_MAX - 10, true, 20, 110, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsStore::shared().clearForTesting();
        for (const char* key : {"GOLDDIGGER", "CHEAPSKATE", "GREEDY"})
            SettingsStore::shared().setBool(key, c.miserReady);
        setSettings(c.coins, c.freeGiftCoins, false);
        GiftPage* page = showPage();
        page->callFreeGiftPage();
        hostPaysGift(c.gift);
        EXPECT_EQ(setting("FREEGIFTCOINS"), c.freeGiftCoinsAfter);
        EXPECT_EQ(setting("NUMBEROFCOINS"), c.coinsAfter);
        EXPECT_TRUE(SettingsStore::shared().getBool("DONATION"));
        EXPECT_EQ(SettingsStore::shared().getBool("MEDALOFTHEMISER"), c.miserReady);
    }
}

TEST_F(FreeGiftTest, TheCollectionOnBuildCreditsOnlyWhenPointsWait) {
    struct Case {
        int waiting;
        int coinsAfter, freeGiftCoinsAfter;
        const char* label;  // "?" when the label is left as it was built
    };
    const Case cases[] = {{0, 100, 0, "?"}, {25, 125, 25, "125"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waiting);
        setSettings(100, 0, false);
        // Reported before the page exists, so no observer is there to take the points and they
        // wait in the settings for the build.
        nativeFreeGiftPointsUpdated(c.waiting);
        GiftPage* page = showPage();
        page->collectWaitingPointsOnBuild();
        EXPECT_EQ(setting("NUMBEROFCOINS"), c.coinsAfter);
        EXPECT_EQ(setting("FREEGIFTCOINS"), c.freeGiftCoinsAfter);
        EXPECT_EQ(setting("KBZ-SDK-POINTS"), 0);
        EXPECT_EQ(page->label(), c.label);
        EXPECT_FALSE(page->isObservingFreeGift()) << "nothing to wait for";
    }
}

TEST_F(FreeGiftTest, APageThatIsGoneBeforeItsGiftArrivesHearsNothing) {
    // Compared as a difference, because other parts of the program may hold observers of their
    // own.
    const size_t observersBefore = NotificationCenter::shared().observerCount();
    enum class Gone { RemovedFromTheScene, SceneReplaced, DestroyedOutsideAScene };
    for (Gone gone : {Gone::RemovedFromTheScene, Gone::SceneReplaced, Gone::DestroyedOutsideAScene}) {
        SCOPED_TRACE(static_cast<int>(gone));
        setSettings(100, 0, false);
        WeakPtr<GiftPage> weak;
        if (gone == Gone::DestroyedOutsideAScene) {
            // This page never enters a scene, so leaving one cannot end its observation; its
            // destruction has to do that.
            RefPtr<GiftPage> page(createWithInit<GiftPage>(true, 0.2f));
            weak = page.get();
            page->callFreeGiftPage();
            EXPECT_TRUE(page->isObservingFreeGift());
        } else {
            GiftPage* page = showPage();
            weak = page;
            page->callFreeGiftPage();
            if (gone == Gone::RemovedFromTheScene) {
                // Keeps the page alive past its removal, so the next check can still ask it and
                // shows that the observation ends on leaving the scene, ahead of destruction.
                RefPtr<GiftPage> keep(page);
                page->removeFromParent();
                EXPECT_FALSE(page->isObservingFreeGift());
            } else {
                Director::shared().replaceScene(Scene::create());
            }
        }
        // A frame has to pass before the old scene is replaced and its page let go; the weak
        // pointer is read only after that.
        step();
        EXPECT_EQ(weak.get(), nullptr);
        EXPECT_EQ(NotificationCenter::shared().observerCount(), observersBefore);

        hostPaysGift(30);
        EXPECT_EQ(setting("KBZ-SDK-POINTS"), 30) << "the points wait for the next collection";
        EXPECT_EQ(setting("NUMBEROFCOINS"), 100);
        SettingsStore::shared().setInt("KBZ-SDK-POINTS", 0);
    }
}

}  // namespace
