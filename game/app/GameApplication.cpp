/*
 * Prepares the game's globals and saved settings at launch, sets the audio volumes from them and
 * starts the loading page. Settings come first because the volumes are read from them. The
 * background and foreground handlers then stop and restart animation, director and music as a
 * pair.
 */
#include "game/app/GameApplication.h"

#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "game/app/BattleHud.h"
#include "game/app/GameGlobals.h"
#include "game/app/LoadingPage.h"
#include "game/app/SaturatingAdd.h"

using engine::AudioEngine;
using engine::Director;
using engine::SettingsStore;

namespace {

// The general keys at first run, in the order they are written.
void writeFirstRunSettings(SettingsStore& s) {
    // Despite its name, true means the first run has been handled; launch checks for false.
    s.setBool("ISFIRSTTIME", true);
    s.setInt("Bomb", 5);
    s.setInt("Saw", 5);
    s.setInt("NUMBEROFCOINS", 100);
    s.setInt("SURVIVALHIGHESTPOINTS", 0);
    s.setInt("WARHIGHESTPOINTS", 0);
    s.setBool("NORMALBOMBANDSAW", true);
    s.setBool("NORMALBOMBANDSAWSELECTED", true);
    s.setBool("BURGERSELECTED", true);
    s.setBool("MUSIC1SELECTED", true);
    s.setBool("OLDCLOTHSELECTED", true);
    s.setBool("PARKSCENESELECTED", true);
    s.setString("PLAYERNAME", "NONAME");
    s.setBool("isMusicBgOff", false);
    s.setBool("isFXBgOff", false);
    s.setInt("FREEGIFTCOINS", 0);
    // Set here so that launch does not go on to grantOnce. A new installation keeps 100 coins, 5
    // bombs and 5 saws instead of getting 200, 10 and 10.
    s.setBool("ISFIRSTTIMEV2.2", true);
    s.flush();
}

// Installations from before the marker existed get 100 coins, 5 bombs and 5 saws once.
void grantOnce(SettingsStore& s) {
    // The marker is stored with the grant, so the next launch skips it. A player with 30 coins, 2
    // bombs and no saws ends up with 130, 7 and 5.
    s.setBool("ISFIRSTTIMEV2.2", true);
    const int coins = s.getInt("NUMBEROFCOINS", 0);
    const int bombs = s.getInt("Bomb", 0);
    const int saws = s.getInt("Saw", 0);
    s.setInt("Bomb", saturatingAdd(bombs, 5));
    s.setInt("Saw", saturatingAdd(saws, 5));
    s.setInt("NUMBEROFCOINS", saturatingAdd(coins, 100));
    s.flush();
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    Director& director = Director::shared();
    scaleForRetinaDevice = 2;
    antTapFactor = 1.0f;
    newScaleMultiplier = static_cast<float>(scaleForRetinaDevice) * 0.5f;
    playAntAnimation = false;
    // Scales with the window height: 961 gives a factor of 2.
    speedFactor = director.getWinSize().height / 480.5f;

    SettingsStore& settings = SettingsStore::shared();
    if (!settings.getBool("ISFIRSTTIME", false)) {
        writeFirstRunSettings(settings);
        isSoundOnForFreeGift = true;
    }
    if (!settings.getBool("ISFIRSTTIMEV2.2", false)) grantOnce(settings);

    AudioEngine& audio = AudioEngine::shared();
    // Switched-off music is set to volume 0, so it is silent even when something plays it.
    audio.setBackgroundMusicVolume(settings.getBool("isMusicBgOff", false) ? 0.0f : 1.0f);
    audio.setEffectsVolume(settings.getBool("isFXBgOff", false) ? 0.0f : 1.0f);

    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(LoadingPage::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    // Pressed before the director pauses. Outside a battle it does nothing, and its answer is not
    // needed.
    pressBattlePauseButton();
    Director& director = Director::shared();
    director.stopAnimation();
    director.pause();
    AudioEngine::shared().pauseBackgroundMusic();
}

// Does not touch the battle's pause button, so a pause menu opened on leaving is not closed from
// here.
void GameApplication::applicationWillEnterForeground() {
    Director& director = Director::shared();
    director.startAnimation();
    director.resume();
    AudioEngine::shared().resumeBackgroundMusic();
}
