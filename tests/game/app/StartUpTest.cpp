// The application object: the launch hook's settings, grant, volumes, layout globals, frame interval and
// first scene; the background and foreground hooks with and without a battle.
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "AppFixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionScene.h"
#include "game/app/BattleHud.h"
#include "game/app/GameApplication.h"
#include "game/app/LoadingPage.h"

using namespace engine;

namespace {

using Setting = std::variant<bool, int, std::string>;
using Settings = std::map<std::string, Setting>;

// Each variant holds one type at a time, so a single setter runs for a key. Keys not listed keep
// what they had, so a test that needs a key to be missing must clear the store first.
void store(const Settings& settings) {
    SettingsStore& s = SettingsStore::shared();
    for (const auto& [key, value] : settings) {
        if (auto* b = std::get_if<bool>(&value)) s.setBool(key, *b);
        if (auto* i = std::get_if<int>(&value)) s.setInt(key, *i);
        if (auto* t = std::get_if<std::string>(&value)) s.setString(key, *t);
    }
    s.flush();
}

// Gives one line per key in the map's sorted order, so equal settings give equal text and a failed
// comparison shows which keys differ. Strings are quoted, so the text "5" reads differently from
// the number 5.
std::string describe(const Settings& settings) {
    std::string out;
    for (const auto& [key, value] : settings) {
        out += key + "=";
        if (auto* b = std::get_if<bool>(&value)) out += *b ? "true" : "false";
        if (auto* i = std::get_if<int>(&value)) out += std::to_string(*i);
        if (auto* t = std::get_if<std::string>(&value)) out += "\"" + *t + "\"";
        out += "\n";
    }
    return out;
}

// The store's values of the given keys, read with the types given; a key the store lacks reads "absent".
std::string stored(const Settings& keys) {
    const SettingsStore& s = SettingsStore::shared();
    Settings now;
    std::string absent;
    // The keys' values only choose the getter here; what they hold is not compared.
    for (const auto& [key, value] : keys) {
        if (!s.contains(key)) {
            // Checked before any getter, because a missing key could otherwise pass for a stored 0
            // or false, which several first-run defaults are. These lines go after the present
            // keys, so one absent key is enough to make the texts differ.
            absent += key + "=absent\n";
        } else if (std::holds_alternative<bool>(value)) {
            now[key] = s.getBool(key);
        } else if (std::holds_alternative<int>(value)) {
            now[key] = s.getInt(key);
        } else {
            now[key] = s.getString(key);
        }
    }
    return describe(now) + absent;
}

// Serves both as the expected result of a first run and as the seed of an installed game. The type
// written here decides how stored() reads the key, so it must match the type the game stores.
const Settings kFirstRun = {
    {"ISFIRSTTIME", true},
    {"Bomb", 5},
    {"Saw", 5},
    {"NUMBEROFCOINS", 100},
    {"SURVIVALHIGHESTPOINTS", 0},
    {"WARHIGHESTPOINTS", 0},
    {"NORMALBOMBANDSAW", true},
    {"NORMALBOMBANDSAWSELECTED", true},
    {"BURGERSELECTED", true},
    {"MUSIC1SELECTED", true},
    {"OLDCLOTHSELECTED", true},
    {"PARKSCENESELECTED", true},
    {"PLAYERNAME", std::string("NONAME")},
    {"isMusicBgOff", false},
    {"isFXBgOff", false},
    {"FREEGIFTCOINS", 0},
    {"ISFIRSTTIMEV2.2", true},
};

class StartUp : public apptest::AppTest {
protected:
    // Runs the launch hook the way a new process does: globals at their load values, then a fresh
    // director for whatever the test does next.
    void launch() {
        apptest::resetGameGlobals();
        GameApplication app;
        // A failed assertion in a helper leaves the helper only: the director is then not reset
        // and the calling test goes on.
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        Director::shared().reset();
    }
};

TEST_F(StartUp, AFirstRunWritesEveryDefaultAndGrantsNothingOnTop) {
    struct Case {
        const char* what;
        Settings before;
    };
    const Case cases[] = {
        {"a new installation", {}},
        // Keys found without the first-run marker are overwritten, not added to.
        {"stale keys without the marker",
         {{"NUMBEROFCOINS", 999}, {"Bomb", 1}, {"isMusicBgOff", true}, {"PLAYERNAME", std::string("Ann")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the second case would find the first-run marker written by the first case
        // and would not count as a first run.
        SettingsStore::shared().clearForTesting();
        store(c.before);
        launch();
        // launch() puts the globals back before the hook runs, so a true here comes from this
        // launch and not from the case before.
        EXPECT_TRUE(isSoundOnForFreeGift);
        reopenSettings();
        // 100 coins, 5 bombs and 5 saws: the grant does not come on top of the first run.
        EXPECT_EQ(stored(kFirstRun), describe(kFirstRun));
    }
}

TEST_F(StartUp, ALaterLaunchLeavesEveryKeyAsItWas) {
    // Starts from the full first-run set, so both markers are present and neither the defaults nor
    // the grant is due. The changed values tell the two apart: 7 coins would become 100 by a first
    // run and 107 by the grant.
    Settings installed = kFirstRun;
    installed["NUMBEROFCOINS"] = 7;
    // A stored 0 must stay 0: a stock that is used up is not the same as a missing key.
    installed["Bomb"] = 0;
    installed["isMusicBgOff"] = true;
    installed["PLAYERNAME"] = std::string("Ann");
    installed["FREEGIFTCOINS"] = 42;
    installed["BURGERSELECTED"] = false;
    store(installed);
    launch();
    EXPECT_FALSE(isSoundOnForFreeGift) << "set by a first run only";
    reopenSettings();
    EXPECT_EQ(stored(installed), describe(installed));
}

TEST_F(StartUp, AnOlderInstallationGetsTheGrantOnce) {
    struct Case {
        const char* what;
        Settings before;
        Settings after;
    };
    // The first-run marker is there but the V2.2 one is not, which makes the grant due: 100 coins,
    // 5 bombs and 5 saws. So 40 coins become 140, 2 bombs become 7 and 3 saws become 8; a missing
    // bomb key counts as 0 and becomes 5.
    const Case cases[] = {
        {"coins and both stocks",
         {{"ISFIRSTTIME", true}, {"NUMBEROFCOINS", 40}, {"Bomb", 2}, {"Saw", 3}},
         {{"ISFIRSTTIMEV2.2", true}, {"NUMBEROFCOINS", 140}, {"Bomb", 7}, {"Saw", 8}}},
        {"no bomb key",
         {{"ISFIRSTTIME", true}, {"NUMBEROFCOINS", 40}, {"Saw", 3}},
         {{"ISFIRSTTIMEV2.2", true}, {"NUMBEROFCOINS", 140}, {"Bomb", 5}, {"Saw", 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsStore::shared().clearForTesting();
        store(c.before);
        launch();
        EXPECT_FALSE(isSoundOnForFreeGift) << "not a first run";
        reopenSettings();
        EXPECT_EQ(stored(c.after), describe(c.after));
        // The first launch left the V2.2 marker behind, so this one must add nothing. A second
        // grant would show as 240 coins.
        launch();
        EXPECT_EQ(stored(c.after), describe(c.after)) << "the grant is given once";
    }
}

TEST_F(StartUp, VolumesFollowTheSoundSwitches) {
    struct Case {
        bool musicOff, effectsOff;
        float music, effects;
    };
    const Case cases[] = {{true, false, 0, 1}, {false, true, 1, 0}, {false, false, 1, 1}, {true, true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music off " << c.musicOff << ", effects off " << c.effectsOff);
        // Both markers are stored because a first run would write false over the two switches
        // under test. Storing all four keys in each round also replaces what the round before
        // left.
        store({{"ISFIRSTTIME", true},
               {"ISFIRSTTIMEV2.2", true},
               {"isMusicBgOff", c.musicOff},
               {"isFXBgOff", c.effectsOff}});
        // Half volume is neither of the expected results, so both a 0 and a 1 have to be set by
        // the launch itself.
        AudioEngine::shared().setBackgroundMusicVolume(0.5f);
        AudioEngine::shared().setEffectsVolume(0.5f);
        launch();
        EXPECT_EQ(AudioEngine::shared().getBackgroundMusicVolume(), c.music);
        EXPECT_EQ(AudioEngine::shared().getEffectsVolume(), c.effects);
    }
}

TEST_F(StartUp, TheLaunchSetsTheLayoutGlobalsAndTheFrameIntervalAndRunsTheLoadingPage) {
    Director& director = Director::shared();
    // Starts from an interval the launch must replace. The test calls the hook directly because
    // launch() resets the director afterwards, and the running scene and interval are what it
    // looks at.
    director.setAnimationInterval(0.5);
    apptest::resetGameGlobals();
    // Set after the globals are put back, or the reset could undo it; the launch has to turn it
    // off again.
    playAntAnimation = true;
    GameApplication app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());

    EXPECT_EQ(scaleForRetinaDevice, 2);
    EXPECT_EQ(newScaleMultiplier, 1.0f);
    EXPECT_EQ(antTapFactor, 1.0f);
    EXPECT_FALSE(playAntAnimation);
    // The height, not the width, over 480.5: slightly below 2 in a 960-pixel-high window.
    EXPECT_FLOAT_EQ(speedFactor, 960 / 480.5f);
    EXPECT_LT(speedFactor, 2.0f);
    // Compared bit for bit, so even a difference in the last place, which a floating-point
    // comparison would let pass, fails.
    EXPECT_EQ(std::bit_cast<uint64_t>(director.getAnimationInterval()), 0x3F91111111111111u);

    // The first scene, without a transition: the loading page is running at once.
    Scene* first = director.getRunningScene();
    // The checks below follow this pointer and then take child 0, so a missing scene or an empty
    // one must end the test here.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(dynamic_cast<TransitionScene*>(first), nullptr);
    ASSERT_EQ(first->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<LoadingPage*>(first->getChildren()[0].get()), nullptr);
    EXPECT_TRUE(first->getChildren()[0]->isRunning());
}

// A battle HUD that counts presses of its pause button.
class TestHud : public Layer, public BattleHud {
public:
    // Only counts and pauses nothing, so the paused director and music checked below are the
    // hook's own work.
    void pauseButtonPressed() override { ++presses; }
    int presses = 0;
};

TEST_F(StartUp, GoingToTheBackgroundPressesTheBattlePauseButtonOnlyInABattle) {
    // The music needs a file to play, since each case first asserts that it is playing.
    writeSound("bg.wav");
    struct Case {
        const char* what;
        int sceneTag;
        bool withHud;     // child 10003 is a battle HUD
        bool otherChild;  // child 10003 is some other layer
        bool duringFade;  // the battle is still fading in
        int presses;
    };
    // The first case meets all the conditions for a press; each later one breaks a single
    // condition: the scene's tag, the child's presence, the child's type, or the battle being the
    // running scene itself.
    const Case cases[] = {
        {"a battle", kBattleSceneTag, true, false, false, 1},
        {"a page holding a HUD-like child", 7, true, false, false, 0},
        {"a battle without a HUD", kBattleSceneTag, false, false, false, 0},
        {"a battle whose child 10003 is no HUD", kBattleSceneTag, false, true, false, 0},
        {"the fade into a battle", kBattleSceneTag, true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Director& director = Director::shared();
        director.reset();
        Scene* battle = Scene::create();
        battle->setTag(c.sceneTag);
        battle->addChild(Layer::create(), 0, 10002);
        // Held by the test as well as by the scene, so its count can be read in the cases that do
        // not add it to the battle.
        RefPtr<TestHud> hud(createWithInit<TestHud>());
        if (c.withHud) battle->addChild(hud.get(), 0, kBattleHudTag);
        if (c.otherChild) battle->addChild(Layer::create(), 0, kBattleHudTag);
        if (c.duringFade) {
            director.runWithScene(Scene::create());
            // While the fade runs, the running scene is the transition and the battle is only its
            // target, so the hook must not reach the HUD.
            director.replaceScene(TransitionFade::create(0.5f, battle));
        } else {
            director.runWithScene(battle);
        }
        step();
        // Makes sure the case is what it claims: one frame must not have finished the half-second
        // fade.
        ASSERT_EQ(dynamic_cast<TransitionScene*>(director.getRunningScene()) != nullptr, c.duringFade);
        AudioEngine::shared().playBackgroundMusic("bg.wav", true);
        ASSERT_TRUE(AudioEngine::shared().isBackgroundMusicPlaying());

        GameApplication app;
        app.applicationDidEnterBackground();
        EXPECT_EQ(hud->presses, c.presses);
        // Stopping the director and the music does not depend on a battle, so it is expected in
        // all the cases, also where no button is pressed.
        EXPECT_FALSE(director.isAnimating());
        EXPECT_TRUE(director.isPaused());
        EXPECT_TRUE(AudioEngine::shared().isBackgroundMusicPaused());

        app.applicationWillEnterForeground();
        EXPECT_EQ(hud->presses, c.presses) << "coming back presses nothing";
        EXPECT_TRUE(director.isAnimating());
        EXPECT_FALSE(director.isPaused());
        EXPECT_TRUE(AudioEngine::shared().isBackgroundMusicPlaying());
    }
}

}  // namespace
