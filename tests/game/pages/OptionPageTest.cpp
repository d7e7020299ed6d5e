// The options page: its two switches (pictures, settings written at once, volumes, the free-gift sound
// flag), its dropping box, where its buttons and the back key lead, and its end.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/scene/Texture2D.h"
#include "game/pages/AntoPedia.h"
#include "game/pages/CreditPage.h"
#include "game/pages/HomePage.h"
#include "game/pages/OptionPage.h"
#include "tests/game/pages/PageFixture.h"

using namespace engine;

namespace {

// Each test opens the page through its scene and finds the switches and buttons inside the
// dropping box. A press is then judged by what it leaves behind: settings, volumes, pictures,
// requests to the host or the next page.
class OptionPageTest : public pagetest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        writeStandInArt();
    }
    OptionPage* open() {
        show(OptionPage::scene());
        return runningPage<OptionPage>();
    }
    // The box's button with `tag`.
    static MenuItemSprite* boxItem(OptionPage* page, int tag) {
        // The buttons sit two levels down, in menus that are children of the box. A child that is
        // no menu, or a tagged item of another type, is passed over, and null means no match.
        for (const auto& child : page->getBox()->getChildren())
            if (auto* menu = dynamic_cast<Menu*>(child.get()))
                if (auto* item = dynamic_cast<MenuItemSprite*>(menu->getChildByTag(tag))) return item;
        return nullptr;
    }
    // Whether the named page is shown within a second.
    bool landsOn(const std::string& page) {
        // A name other than the first two is taken as the home page. The call itself steps the
        // game for up to a second, so it moves time on as well as checking.
        if (page == "encyclopedia") return stepUntilShown<AntoPedia>(1) != nullptr;
        if (page == "credits") return stepUntilShown<CreditPage>(1) != nullptr;
        return stepUntilShown<HomePage>(1) != nullptr;
    }
    // An empty name stands for a missing sprite or texture; searching it for a picture name then
    // fails the test without touching a null pointer.
    static std::string picture(Node* image) {
        auto* sprite = dynamic_cast<Sprite*>(image);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : "";
    }
};

// The stored keys say "off", so true means silent. Starting from isMusicBgOff = false, the page
// shows music-btn-on, and a press writes true, shows music-btn-off and sets the music volume to 0.
TEST_F(OptionPageTest, EachSwitchShowsWritesAndSetsWhatItsNewValueSays) {
    struct Case {
        int tag;
        const char* key;
        bool startOff;
        const char* builtPicture;
        const char* pressedPicture;
        bool music;  // which volume it sets
    };
    const std::vector<Case> cases = {
        {OptionPage::kMusicTag, "isMusicBgOff", false, "music-btn-on", "music-btn-off", true},
        {OptionPage::kMusicTag, "isMusicBgOff", true, "music-btn-off", "music-btn-on", true},
        {OptionPage::kSoundTag, "isFXBgOff", false, "sound-btn-on", "sound-btn-off", false},
        {OptionPage::kSoundTag, "isFXBgOff", true, "sound-btn-off", "sound-btn-on", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.startOff ? " starting true" : " starting false"));
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        auto& settings = SettingsStore::shared();
        settings.setBool("isMusicBgOff", c.startOff && c.music);
        // Both keys are written in each case, so the switch not under test starts on; the check
        // that the other volume stays at 1 relies on this.
        settings.setBool("isFXBgOff", c.startOff && !c.music);
        settings.flush();
        // The flag is given the opposite of what the build should leave, so the check below cannot
        // pass on a leftover value.
        isSoundOnForFreeGift = c.music ? false : c.startOff;  // the build sets it from the sound switch
        OptionPage* page = open();
        ASSERT_NE(page, nullptr);
        const bool soundOffAtBuild = !c.music && c.startOff;
        EXPECT_EQ(isSoundOnForFreeGift, !soundOffAtBuild);
        MenuItemSprite* item = boxItem(page, c.tag);
        ASSERT_NE(item, nullptr);
        EXPECT_NE(picture(item->getNormalImage()).find(c.builtPicture), std::string::npos);
        EXPECT_EQ(item->getSelectedImage()->getOpacity(), 160);

        step(framesFor(1.2));  // the box is at rest
        // Cleared so that only the sounds of the tap are counted.
        AudioEngine::shared().clearRecord();
        tapNode(item);
        EXPECT_EQ(timesPlayed("Common-Button-Tap.mp3"), 1u);
        EXPECT_EQ(settings.getBool(c.key, !c.startOff), !c.startOff);
        EXPECT_FALSE(settings.hasPendingChanges()) << "written at once";
        const AudioEngine::Record r = AudioEngine::shared().record();
        EXPECT_FLOAT_EQ(c.music ? r.musicVolume : r.effectsVolume, c.startOff ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(c.music ? r.effectsVolume : r.musicVolume, 1.0f) << "the other volume stays";
        if (!c.music) EXPECT_EQ(isSoundOnForFreeGift, c.startOff);
        EXPECT_NE(picture(item->getNormalImage()).find(c.pressedPicture), std::string::npos);
        EXPECT_NE(picture(item->getSelectedImage()).find(c.pressedPicture), std::string::npos);
        EXPECT_EQ(item->getSelectedImage()->getOpacity(), 255) << "no dimmed pressed look after a press";
        reopenSettings();
        // The store is fetched again after reopening, and the default is the old value, so a
        // setting that never reached the disk fails here.
        EXPECT_EQ(SettingsStore::shared().getBool(c.key, c.startOff), !c.startOff) << "on disk";
    }
}

// The box starts above the window, falls to the middle, bounces up once and settles. Heights are
// fractions of 960: 1.4 is 1344, the resting 0.5 is 480 and the top of the bounce at 0.6 is 576.
TEST_F(OptionPageTest, TheBoxDropsWithItsBounceAfterThePopUpCue) {
    OptionPage* page = open();
    ASSERT_NE(page, nullptr);
    Sprite* box = page->getBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getZOrder(), 1);
    // Stopping one frame short pins the cue to its exact frame: silent here, played after the next
    // step.
    step(framesFor(0.2) - 1);
    EXPECT_EQ(timesPlayed("Pop-Up.mp3"), 0u);
    step();
    EXPECT_EQ(timesPlayed("Pop-Up.mp3"), 1u) << "0.2 s after the build";
    // The frames stepped since the build so far; each row below steps only the difference up to
    // its own time.
    int stepped = framesFor(0.2);
    for (auto [seconds, y] : {std::pair{0.4, 1.4f}, {0.7, 0.5f}, {0.81, 0.6f}, {1.12, 0.5f}, {2.0, 0.5f}}) {
        step(framesFor(seconds) - stepped);
        stepped = framesFor(seconds);
        EXPECT_NEAR(box->getPositionY() / 960, y, 2e-3) << seconds << " s";
        EXPECT_FLOAT_EQ(box->getPositionX(), 320);
    }
    EXPECT_EQ(PlatformCalls::requests.bannerShows, 1);
}

TEST_F(OptionPageTest, ButtonsAndTheBackKeyLeadToTheirPages) {
    struct Case {
        const char* what;
        int tag;  // 0: the back key
        const char* page;
    };
    const std::vector<Case> cases = {
        {"encyclopedia", OptionPage::kEncyclopediaTag, "encyclopedia"},
        {"credits", OptionPage::kCreditsTag, "credits"},
        {"back", OptionPage::kBackTag, "home"},
        {"back key", 0, "home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        OptionPage* page = open();
        ASSERT_NE(page, nullptr);
        // The box is still bouncing until about 1.12 s, and its buttons move with it, so taps wait
        // until it rests.
        step(framesFor(1.2));
        if (c.tag == OptionPage::kBackTag) {
            // boxItem searches only the box's menus, so the back button is pressed by its place in
            // the window.
            tap(MenuPage::at(0.1f, 0.045f));
        } else if (c.tag) {
            tapNode(boxItem(page, c.tag));
        } else {
            backKey();
        }
        EXPECT_TRUE(landsOn(c.page));
    }
    // User support asks the host and stays.
    Director::shared().reset();
    Director::shared().setDrawingEnabled(false);
    OptionPage* page = open();
    step(framesFor(1.2));
    tapNode(boxItem(page, OptionPage::kUserSupportTag));
    // None of the cases above asks for support, so this tap accounts for the single request.
    EXPECT_EQ(PlatformCalls::requests.userSupports, 1);
    EXPECT_FALSE(Director::shared().isSceneChangePending());
}

// The log line is the sign that the page was destroyed. It must be absent right after the back
// key, when the scene change has only begun, and present once the home page is shown and two more
// frames have passed; a page kept alive by a stray reference would fail here.
TEST_F(OptionPageTest, ThePageSaysSoWhenItIsGone) {
    open();
    step(framesFor(1.2));
    backKey();
    EXPECT_FALSE(logged("OptionPage Dealloc"));
    ASSERT_NE(stepUntilShown<HomePage>(1), nullptr);
    step(2);
    EXPECT_TRUE(logged("OptionPage Dealloc"));
}

}  // namespace
