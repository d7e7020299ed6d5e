/*
 * Maps game occasions to audio files and hands them to the shared audio engine. Music cues go
 * through `music`, which loops a track, and effects through `effect`, which plays once and answers
 * an id. A few cues store that id in a static tag, so the effect can be stopped later by
 * `removeSounds` or `removeSawSounds`, or by code outside this class. Bomb and saw cues pick their
 * file by the selected weapon skin, and several queen cues pick at random. The tags and the volume
 * setting are global state, so a change made by one screen is still there for the next.
 */
#include "game/app/Sounds.h"

#include "engine/base/Random.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/WeaponSkin.h"

using engine::AudioEngine;

// Holds the id from the latest `sawUseSound`. A further use overwrites it, and from then on
// `removeSawSounds` can reach the newer effect but not the earlier one.
unsigned Sounds::sawSoundTag = 0;
// Written by `medalMissionUnlocked` and read by `removeSounds`, which the battle layer calls when
// the game pauses.
unsigned Sounds::missionMedalStopTag = 0;
unsigned Sounds::bombSoundTag = 0;
unsigned Sounds::superFireballSoundTag = 0;
unsigned Sounds::queenTalkingSoundTag = 0;
unsigned Sounds::queenShockwave = 0;

namespace {

// The `true` asks for looping, so a track runs until another music cue or a stop ends it.
void music(const char* file) {
    AudioEngine::shared().playBackgroundMusic(file, true);
}
// The `false` means no looping. The id answered here is the sole handle on this one playback; cues
// that drop it can be silenced only together with all other effects.
unsigned effect(const char* file) {
    return AudioEngine::shared().playEffect(file, false);
}
// A key that was never stored reads as false, so an unset selection counts as not selected.
bool setting(const char* key) {
    return engine::SettingsStore::shared().getBool(key, false);
}

// The file of the selected paid bomb-and-saw skin (read candy, chainsaw, smiley), or the default one.
const char* bySkin(const char* candy, const char* chainsawSpiky, const char* smiley, const char* normal) {
    using enum WeaponSkin;
    // The list order decides when more than one key is true: with candy and smiley both set, the
    // candy file plays. Normal is not in the list because it is the answer when none of the three
    // is set.
    switch (selectedWeaponSkin({Candy, ChainsawAndSpikyBomb, SmileyFace})) {
        case Candy:
            return candy;
        case ChainsawAndSpikyBomb:
            return chainsawSpiky;
        case SmileyFace:
            return smiley;
        // Listed without a `default` so that the switch names every skin; a compiler can then warn
        // here when a new skin is added.
        case Normal:
            break;
    }
    return normal;
}

// An odd random number picks the first file, an even one the second.
const char* oneOfTwo(const char* odd, const char* even) {
    // A draw of 7 leaves remainder 1 and gives the first file; a draw of 8 leaves 0 and gives the
    // second.
    return engine::randomUint32() % 2 == 1 ? odd : even;
}

}  // namespace

// --- music ------------------------------------------------------------------------------------------

void Sounds::PlayBackGroundMenuMusic() {
    music("Main-Menu-Music.mp3");
}
void Sounds::PlayBackGroundMenuMusicCredit() {
    music("Credits-Music.mp3");
}

void Sounds::PlayBackGroundGameMusicSurvival() {
    // Settings always hold one track selected; should none be, the first track plays.
    if (setting("MUSIC1SELECTED")) return music("Survival-Music-1.mp3");
    // The first true key wins because each branch returns: with keys 2 and 3 both true, track 2
    // plays.
    if (setting("MUSIC2SELECTED")) return music("Survival-Music-2.mp3");
    if (setting("MUSIC3SELECTED")) return music("Survival-Music-3.mp3");
    music("Survival-Music-1.mp3");
}

void Sounds::warModeEasyMediumBackGroundSound() {
    music("Easy-Medium-Patterns.mp3");
}
void Sounds::warModeHardInsaneBackGroundSound() {
    music("Hard-Insane-Patterns.mp3");
}
void Sounds::warModeNormalBonusPatternBackGroundSound() {
    music("Normal-Bonus-Pattern.mp3");
}
void Sounds::warModeLeprichaunBackGroundSound() {
    music("Leprechaun-Bonus-Pattern.mp3");
}
void Sounds::warModeBossBackGroundSound() {
    music("Boss-Music.mp3");
}
// Uses the same file as `PlayBackGroundMenuMusic`, so replacing that file changes both the menu
// and this cue.
void Sounds::PlayBackGroundGameMusicWar() {
    music("Main-Menu-Music.mp3");
}

// --- control ----------------------------------------------------------------------------------------

void Sounds::pauseAllSoundsBackGrounds() {
    // Touches the music alone; effects go on sounding until `pauseEffects` is called as well.
    AudioEngine::shared().setBackgroundMusicVolume(0.0f);
}
void Sounds::resumeAllSoundsBackGrounds() {
    // Sets the full level outright and does not bring back the one in force before the mute, so a
    // caller wanting another level must set it afterwards.
    AudioEngine::shared().setBackgroundMusicVolume(1.0f);
}
void Sounds::stopAllSoundsBackGrounds() {
    // Ends the track, unlike the volume mute above. Raising the volume does not bring it back; a
    // music cue has to be played again.
    AudioEngine::shared().stopBackgroundMusic();
}
void Sounds::pauseEffects() {
    AudioEngine::shared().pauseAllEffects();
}
void Sounds::resumeEffects() {
    AudioEngine::shared().resumeAllEffects();
}
void Sounds::stopAllEffectsInGame() {
    // The stored tags keep their old ids after this, so a nonzero tag does not mean that its
    // effect is still sounding.
    AudioEngine::shared().stopAllEffects();
}

void Sounds::removeSounds() {
    // The zero check skips the engine call when no medal cue has played yet. The tag is not
    // cleared, so a second call asks to stop the same id again.
    if (missionMedalStopTag != 0) AudioEngine::shared().stopEffect(missionMedalStopTag);
}

void Sounds::removeSawSounds() {
    // Works like `removeSounds`, but on the saw's tag; other effects, including a bomb blast, play
    // on.
    if (sawSoundTag != 0) AudioEngine::shared().stopEffect(sawSoundTag);
}

// --- effects ----------------------------------------------------------------------------------------

void Sounds::itemOtherButtonTapped() {
    effect("Common-Button-Tap.mp3");
}
void Sounds::itemSelected() {
    effect("Item-Selected.mp3");
}
void Sounds::itemUnavailable() {
    effect("Item-Unavailable.mp3");
}
void Sounds::popupShow() {
    effect("Pop-Up.mp3");
}
void Sounds::sharePressed() {
    effect("Share-Button.mp3");
}
void Sounds::stoneButtoneAppear() {
    effect("Main-Button-Appear-Sound.mp3");
}
void Sounds::stoneButtonDisappear() {
    effect("Main-Button-Disappear.mp3");
}
void Sounds::swiped() {
    effect("Swipe.mp3");
}
void Sounds::playMainMenuTitleSound() {
    effect("Main-Menu-Title.mp3");
}
void Sounds::playMainMenuCharacterSound() {
    effect("Main-Menu-Character.mp3");
}
void Sounds::medalMissionUnlocked() {
    // The id is kept so that a pause can cut this cue off instead of letting it resume with the
    // other effects.
    missionMedalStopTag = effect("Medal-Mission-Achieved.mp3");
}
void Sounds::survivalModeSmallFoodEatenSound() {
    effect("Small-Food-Eaten.mp3");
}
void Sounds::survivalModeLargeFoodEatenSound() {
    effect("Large-Food-Eaten.mp3");
}
void Sounds::survivalModeFoodShieldAppearSound() {
    effect("Food-Shield-Appear.mp3");
}
void Sounds::survivalModeFoodShieldDisappearSound() {
    effect("Food-Shield-Time-Over.mp3");
}
// Plays the shield's disappear file, while `survivalModeFoodShieldDisappearSound` plays the
// time-over file. They are two separate cues and cannot be swapped.
void Sounds::survivalModeFoodShieldGayebSound() {
    effect("Food-Shield-Disppear.mp3");
}
void Sounds::survivalGameOver() {
    effect("Survival-Gameover.mp3");
}
void Sounds::gameOverHighScore() {
    effect("New-Highscore.mp3");
}
void Sounds::gameOverScoreCount() {
    effect("Score-Counting.mp3");
}
void Sounds::warModeDefeat() {
    effect("War-Defeat.mp3");
}
void Sounds::warModeVictory() {
    effect("War-Victory.mp3");
}
void Sounds::warModeMedalGameOver() {
    effect("New-Medal-Achieved.mp3");
}
void Sounds::warModeBonusCoins() {
    effect("Coins-Added.mp3");
}
void Sounds::blueFireballAntDeath() {
    effect("Bluefireball-ants-death.mp3");
}
void Sounds::blueFireballAntLoseLife() {
    effect("Bluefireball-ants-life-lose.mp3");
}
void Sounds::bonusFlyTapped() {
    effect("Bonus-Fly-tap.mp3");
}
void Sounds::bruteTapping() {
    effect("brute_ant_tap.mp3");
}
void Sounds::bruteTappedDeath() {
    effect("Brute-tap-Death.mp3");
}
void Sounds::warriorSprinterDeath() {
    effect("Warrior-Sprinter-tap-death.mp3");
}
void Sounds::superFireballDeath() {
    effect("Superfireball-death.mp3");
}
void Sounds::spikyTaunt() {
    effect("Spiky-Taunt.mp3");
}
void Sounds::spikyArmorFall() {
    effect("Spiky-Armor-Fall-Off.mp3");
}
void Sounds::coinBettleTapped() {
    effect("Golden-Beetle-tap.mp3");
}
void Sounds::leprechaunCoinCollect() {
    effect("Leprechaun-coin-collect.mp3");
}
void Sounds::ladyBugDeath() {
    effect("Ladybug-death.mp3");
}
void Sounds::snailDeath() {
    effect("Snail-death.mp3");
}
void Sounds::fireBallUseSound() {
    effect("Fireball-use.mp3");
}
void Sounds::superFireballReadySound() {
    effect("Super-Fireball-Ready.mp3");
}
void Sounds::superFireballUseSound() {
    // Stores the id for callers; no method of this class stops the effect by it.
    superFireballSoundTag = effect("Super-Fireball-Use.mp3");
}
void Sounds::queenDeathAddition() {
    effect("Death-Sound-addition.mp3");
}
void Sounds::queenEntranceSpeech() {
    // Keeps the speech's id so that this speech can be stopped on its own; the victory speech and
    // the taunts store none.
    queenTalkingSoundTag = effect("Entrance-Speech.wav");
}
// The method and the tag it fills differ only in the case of one letter: `queenShockWave` plays,
// `queenShockwave` holds the id.
void Sounds::queenShockWave() {
    queenShockwave = effect("Shockwave.mp3");
}
void Sounds::HoleAppearSound() {
    effect("Hole-Appear.mp3");
}
void Sounds::leprechaunTaunt() {
    effect("Leprechaun-Taunt.mp3");
}
void Sounds::sawHitsAnt() {
    effect("Saw-hits-Red-ant-or-leaf.mp3");
}
void Sounds::bombSawUnavailableSound() {
    effect("Saw-Bomb-Unavailable.mp3");
}

void Sounds::bombBlastSound() {
    // The skin is looked up at every blast, so a newly selected skin is heard without reloading
    // anything.
    bombSoundTag = effect(bySkin("Candy-Bomb-Blast.mp3", "Spikey-Bomb-Blast.mp3", "Smiley-Bomb-Blast.mp3",
                                 "Default-Bomb-Blast.mp3"));
}

// Must store the id, because `removeSawSounds` has no other way to find the effect that belongs to
// the saw.
void Sounds::sawUseSound() {
    sawSoundTag =
        effect(bySkin("Candy-saw-use.wav", "Chain-Saw-Use.wav", "Smiley-saw-use.wav", "Default-Saw-Use.wav"));
}

// Draws anew on each call, so the same file may play twice in a row.
void Sounds::queenDeathSound() {
    effect(oneOfTwo("Death-Sound-1.mp3", "Death-Sound-2.mp3"));
}
void Sounds::queenReleaseAnts() {
    effect(oneOfTwo("Release-ants-1.mp3", "Release-ants-2.mp3"));
}
void Sounds::queenTaunt() {
    effect(oneOfTwo("Taunt-1.mp3", "Taunt-2.mp3"));
}

void Sounds::queenVictorySpeech() {
    static const char* const speeches[3] = {"Victory-Speech-1.mp3", "Victory-Speech-2.mp3",
                                            "Victory-Speech-3.mp3"};
    // The remainder is 0, 1 or 2 and matches the three entries: a draw of 7 gives 1, the second
    // speech. Adding a speech means changing both the array size and this divisor.
    effect(speeches[engine::randomUint32() % 3]);
}
