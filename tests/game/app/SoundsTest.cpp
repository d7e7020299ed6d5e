// The sound cue catalogue: which file each cue plays, as music or as an effect, by skin, by selection and
// at random; the stored effect ids and the operations that stop them.
#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "engine/base/Random.h"
#include "game/app/SoundSwitches.h"

using namespace engine;

namespace {

using Cue = void (*)();

// Calls the sound cues as plain functions and checks them through the audio engine's record, which
// holds the current track, its loop flag and the effects started since the last clear. Cues that
// depend on skins, on the selected track or on chance are checked by preparing the settings or the
// random seed first. The later tests follow effect ids through pausing and stopping, where real
// sound files are written because the state of a playing sound matters. The last one flips the
// stored sound switches and reopens the settings to see what was kept.
class SoundsTest : public apptest::AppTest {
protected:
    // The file of the one effect a cue played (nothing else may have played).
    std::string effectOf(Cue cue) {
        // Clears before the cue, so the size check below counts this cue's effects and no earlier
        // ones.
        AudioEngine::shared().clearRecord();
        cue();
        const auto effects = AudioEngine::shared().record().effects;
        // A wrong count or a looping effect comes back as a marker text, which matches no file
        // name and so fails the caller's comparison with a message that says why.
        if (effects.size() != 1) return "<" + std::to_string(effects.size()) + " effects>";
        if (effects[0].loop) return "<looped>";
        return effects[0].file;
    }
    // Writes all three keys on every call, so no selection is left over from the row before. The
    // default skin has no parameter, as it is what remains when the three are false.
    void setSkins(bool candy, bool chainsaw, bool smiley) {
        SettingsStore& s = SettingsStore::shared();
        s.setBool("CANDYBOMBANDSAWSELECTED", candy);
        s.setBool("CHAINSAWANDSPIKYBOMBSELECTED", chainsaw);
        s.setBool("SMILEYFACEBOMBANDSAWSELECTED", smiley);
    }
};

TEST_F(SoundsTest, EveryCuePlaysItsFileEvenWithTheSoundSwitchedOff) {
    // The catalogue never reads the switches: switched-off sound plays, at volume 0.
    SettingsStore::shared().setBool("isMusicBgOff", true);
    SettingsStore::shared().setBool("isFXBgOff", true);

    // Pairs the cue with its file and not with its name, since some names differ from what they
    // play: PlayBackGroundGameMusicWar starts the main menu's track.
    const std::vector<std::pair<Cue, const char*>> music = {
        {Sounds::PlayBackGroundMenuMusic, "Main-Menu-Music.mp3"},
        {Sounds::PlayBackGroundMenuMusicCredit, "Credits-Music.mp3"},
        {Sounds::warModeEasyMediumBackGroundSound, "Easy-Medium-Patterns.mp3"},
        {Sounds::warModeHardInsaneBackGroundSound, "Hard-Insane-Patterns.mp3"},
        {Sounds::warModeNormalBonusPatternBackGroundSound, "Normal-Bonus-Pattern.mp3"},
        {Sounds::warModeLeprichaunBackGroundSound, "Leprechaun-Bonus-Pattern.mp3"},
        {Sounds::warModeBossBackGroundSound, "Boss-Music.mp3"},
        {Sounds::PlayBackGroundGameMusicWar, "Main-Menu-Music.mp3"},
    };
    for (const auto& [cue, file] : music) {
        // Starting another track without a loop first means that both the track and the loop flag
        // have to be changed by the cue itself to pass.
        AudioEngine::shared().playBackgroundMusic("other.mp3", false);
        AudioEngine::shared().clearRecord();
        cue();
        const AudioEngine::Record r = AudioEngine::shared().record();
        EXPECT_EQ(r.track, file);
        EXPECT_TRUE(r.loop) << file;
        EXPECT_TRUE(r.effects.empty()) << file;
    }

    const std::vector<std::pair<Cue, const char*>> effects = {
        {Sounds::itemOtherButtonTapped, "Common-Button-Tap.mp3"},
        {Sounds::itemSelected, "Item-Selected.mp3"},
        {Sounds::itemUnavailable, "Item-Unavailable.mp3"},
        {Sounds::popupShow, "Pop-Up.mp3"},
        {Sounds::sharePressed, "Share-Button.mp3"},
        {Sounds::stoneButtoneAppear, "Main-Button-Appear-Sound.mp3"},
        {Sounds::stoneButtonDisappear, "Main-Button-Disappear.mp3"},
        {Sounds::swiped, "Swipe.mp3"},
        {Sounds::playMainMenuTitleSound, "Main-Menu-Title.mp3"},
        {Sounds::playMainMenuCharacterSound, "Main-Menu-Character.mp3"},
        {Sounds::medalMissionUnlocked, "Medal-Mission-Achieved.mp3"},
        {Sounds::survivalModeSmallFoodEatenSound, "Small-Food-Eaten.mp3"},
        {Sounds::survivalModeLargeFoodEatenSound, "Large-Food-Eaten.mp3"},
        {Sounds::survivalModeFoodShieldAppearSound, "Food-Shield-Appear.mp3"},
        {Sounds::survivalModeFoodShieldDisappearSound, "Food-Shield-Time-Over.mp3"},
        {Sounds::survivalModeFoodShieldGayebSound, "Food-Shield-Disppear.mp3"},
        {Sounds::survivalGameOver, "Survival-Gameover.mp3"},
        {Sounds::gameOverHighScore, "New-Highscore.mp3"},
        {Sounds::gameOverScoreCount, "Score-Counting.mp3"},
        {Sounds::warModeDefeat, "War-Defeat.mp3"},
        {Sounds::warModeVictory, "War-Victory.mp3"},
        {Sounds::warModeMedalGameOver, "New-Medal-Achieved.mp3"},
        {Sounds::warModeBonusCoins, "Coins-Added.mp3"},
        {Sounds::blueFireballAntDeath, "Bluefireball-ants-death.mp3"},
        {Sounds::blueFireballAntLoseLife, "Bluefireball-ants-life-lose.mp3"},
        {Sounds::bonusFlyTapped, "Bonus-Fly-tap.mp3"},
        {Sounds::bruteTapping, "brute_ant_tap.mp3"},
        {Sounds::bruteTappedDeath, "Brute-tap-Death.mp3"},
        {Sounds::warriorSprinterDeath, "Warrior-Sprinter-tap-death.mp3"},
        {Sounds::superFireballDeath, "Superfireball-death.mp3"},
        {Sounds::spikyTaunt, "Spiky-Taunt.mp3"},
        {Sounds::spikyArmorFall, "Spiky-Armor-Fall-Off.mp3"},
        {Sounds::coinBettleTapped, "Golden-Beetle-tap.mp3"},
        {Sounds::leprechaunCoinCollect, "Leprechaun-coin-collect.mp3"},
        {Sounds::ladyBugDeath, "Ladybug-death.mp3"},
        {Sounds::snailDeath, "Snail-death.mp3"},
        {Sounds::fireBallUseSound, "Fireball-use.mp3"},
        {Sounds::superFireballReadySound, "Super-Fireball-Ready.mp3"},
        {Sounds::superFireballUseSound, "Super-Fireball-Use.mp3"},
        {Sounds::queenDeathAddition, "Death-Sound-addition.mp3"},
        {Sounds::queenEntranceSpeech, "Entrance-Speech.wav"},
        {Sounds::queenShockWave, "Shockwave.mp3"},
        {Sounds::HoleAppearSound, "Hole-Appear.mp3"},
        {Sounds::leprechaunTaunt, "Leprechaun-Taunt.mp3"},
        {Sounds::sawHitsAnt, "Saw-hits-Red-ant-or-leaf.mp3"},
        {Sounds::bombSawUnavailableSound, "Saw-Bomb-Unavailable.mp3"},
    };
    // Started once for the whole list. Clearing the record in effectOf leaves the track in place,
    // so each effect can be checked for having left it alone.
    AudioEngine::shared().playBackgroundMusic("other.mp3", false);
    for (const auto& [cue, file] : effects) {
        EXPECT_EQ(effectOf(cue), file);
        EXPECT_EQ(AudioEngine::shared().record().track, "other.mp3") << file << " touched the music";
    }
}

TEST_F(SoundsTest, WeaponSoundsFollowTheFirstSelectedSkin) {
    struct Case {
        bool candy, chainsaw, smiley;
        const char* bomb;
        const char* saw;
    };
    // The last two rows select two skins at once and fix the order: candy goes before smiley, and
    // chainsaw before smiley. Bomb and saw have to agree on the skin in every row.
    const Case cases[] = {
        {false, false, false, "Default-Bomb-Blast.mp3", "Default-Saw-Use.wav"},
        {true, false, false, "Candy-Bomb-Blast.mp3", "Candy-saw-use.wav"},
        {false, true, false, "Spikey-Bomb-Blast.mp3", "Chain-Saw-Use.wav"},
        {false, false, true, "Smiley-Bomb-Blast.mp3", "Smiley-saw-use.wav"},
        {true, false, true, "Candy-Bomb-Blast.mp3", "Candy-saw-use.wav"},
        {false, true, true, "Spikey-Bomb-Blast.mp3", "Chain-Saw-Use.wav"},
    };
    // The default skin's own key is never read.
    SettingsStore::shared().setBool("NORMALBOMBANDSAWSELECTED", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.candy << c.chainsaw << c.smiley);
        setSkins(c.candy, c.chainsaw, c.smiley);
        EXPECT_EQ(effectOf(Sounds::bombBlastSound), c.bomb);
        EXPECT_EQ(effectOf(Sounds::sawUseSound), c.saw);
    }
}

TEST_F(SoundsTest, TheSurvivalTrackIsTheFirstSelectedOne) {
    struct Case {
        bool one, two, three;
        const char* track;
    };
    // When several are selected the lowest number wins, as in the row with two and three, which
    // plays the second track.
    const Case cases[] = {
        {true, false, false, "Survival-Music-1.mp3"},
        {false, true, false, "Survival-Music-2.mp3"},
        {false, false, true, "Survival-Music-3.mp3"},
        {false, true, true, "Survival-Music-2.mp3"},
        {true, false, true, "Survival-Music-1.mp3"},
        // The game never leaves the settings this way; the cue must still play a track.
        {false, false, false, "Survival-Music-1.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.one << c.two << c.three);
        SettingsStore::shared().setBool("MUSIC1SELECTED", c.one);
        SettingsStore::shared().setBool("MUSIC2SELECTED", c.two);
        SettingsStore::shared().setBool("MUSIC3SELECTED", c.three);
        // Puts a different, unlooped track in place, so a cue that did nothing would not pass on
        // the result of the previous row.
        AudioEngine::shared().playBackgroundMusic("other.mp3", false);
        Sounds::PlayBackGroundGameMusicSurvival();
        EXPECT_EQ(AudioEngine::shared().record().track, c.track);
        EXPECT_TRUE(AudioEngine::shared().record().loop);
    }
}

TEST_F(SoundsTest, RandomCuesChooseByTheNextRandomNumber) {
    struct Case {
        Cue cue;
        // The order follows the remainder, so it must not be sorted or swapped: the first of two
        // files belongs to an odd number, the first of three to a remainder of 0.
        std::vector<std::string> files;  // by r % 2 == 1 first (two files), or by r % 3 (three)
    };
    const Case cases[] = {
        {Sounds::queenDeathSound, {"Death-Sound-1.mp3", "Death-Sound-2.mp3"}},
        {Sounds::queenReleaseAnts, {"Release-ants-1.mp3", "Release-ants-2.mp3"}},
        {Sounds::queenTaunt, {"Taunt-1.mp3", "Taunt-2.mp3"}},
        {Sounds::queenVictorySpeech,
         {"Victory-Speech-1.mp3", "Victory-Speech-2.mp3", "Victory-Speech-3.mp3"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> heard;
        // Fixed seeds make the run repeatable, and 24 of them are enough for each file to come up,
        // which the size of the set confirms at the end.
        for (uint32_t seed = 1; seed <= 24; ++seed) {
            Random::shared().seed(seed);
            // Looks at the number the cue is going to draw; the same seed is set again below so
            // that the cue draws it too. An r of 7 is odd and picks the first of two files, while
            // 7 % 3 = 1 picks the second of three.
            const uint32_t r = randomUint32();
            const std::string expected = c.files.size() == 2 ? c.files[r % 2 == 1 ? 0 : 1] : c.files[r % 3];
            Random::shared().seed(seed);
            // This also requires that the cue's choice rests on the first number after seeding; a
            // draw placed ahead of it would shift the result.
            EXPECT_EQ(effectOf(c.cue), expected) << "seed " << seed << ", r " << r;
            heard.insert(expected);
        }
        EXPECT_EQ(heard.size(), c.files.size()) << c.files[0] << ": every file came up";
    }
}

TEST_F(SoundsTest, StoredIdsAreWrittenEvenAtVolumeZeroAndStoppedButNeverCleared) {
    // The files are written because this test needs effects with an id other than 0 and a state
    // that can be asked for, not just a recorded name.
    for (const char* file : {"Medal-Mission-Achieved.mp3", "Default-Saw-Use.wav", "Default-Bomb-Blast.mp3",
                             "Super-Fireball-Use.mp3", "Entrance-Speech.wav", "Shockwave.mp3", "Swipe.mp3"})
        writeSound(file);
    // Silence must not keep a cue from starting its effect and storing the id, or a later stop
    // would have nothing to refer to.
    AudioEngine::shared().setEffectsVolume(0);

    // Before any medal or mission cue there is nothing to stop.
    Sounds::swiped();
    // Serves as the control: this effect belongs to neither of the two stop operations and has to
    // be still playing after both.
    const unsigned swipe = AudioEngine::shared().record().effects.back().id;
    ASSERT_NE(swipe, 0u);
    Sounds::removeSounds();
    Sounds::removeSawSounds();
    EXPECT_EQ(AudioEngine::shared().getEffectState(swipe), AudioEngine::EffectState::Playing);

    struct Case {
        Cue cue;
        // Points at the stored id itself, so the value is read after the cue has run and not when
        // the table is built.
        unsigned* tag;
    };
    const Case cases[] = {
        {Sounds::medalMissionUnlocked, &Sounds::missionMedalStopTag},
        {Sounds::sawUseSound, &Sounds::sawSoundTag},
        {Sounds::bombBlastSound, &Sounds::bombSoundTag},
        {Sounds::superFireballUseSound, &Sounds::superFireballSoundTag},
        {Sounds::queenEntranceSpeech, &Sounds::queenTalkingSoundTag},
        {Sounds::queenShockWave, &Sounds::queenShockwave},
    };
    for (const Case& c : cases) {
        c.cue();
        // Takes the newest entry, as the record is not cleared in this test and still holds the
        // earlier effects.
        const auto played = AudioEngine::shared().record().effects.back();
        EXPECT_NE(played.id, 0u) << played.file;
        EXPECT_EQ(*c.tag, played.id) << played.file;
    }

    // Copies of both ids are taken before stopping, to check afterwards that the stored values are
    // unchanged.
    const unsigned medal = Sounds::missionMedalStopTag;
    const unsigned saw = Sounds::sawSoundTag;
    Sounds::removeSounds();
    EXPECT_EQ(AudioEngine::shared().getEffectState(medal), AudioEngine::EffectState::Stopped);
    // The two operations are separate: the first stops the medal sound and leaves the saw running
    // until its own call.
    EXPECT_EQ(AudioEngine::shared().getEffectState(saw), AudioEngine::EffectState::Playing);
    EXPECT_EQ(Sounds::missionMedalStopTag, medal) << "stopping keeps the id";
    Sounds::removeSawSounds();
    EXPECT_EQ(AudioEngine::shared().getEffectState(saw), AudioEngine::EffectState::Stopped);
    EXPECT_EQ(Sounds::sawSoundTag, saw);
    EXPECT_EQ(AudioEngine::shared().getEffectState(swipe), AudioEngine::EffectState::Playing);

    // The next medal cue's id is stopped by every later pause.
    Sounds::medalMissionUnlocked();
    // A new cue overwrites the stored id, so a stop reaches the latest medal sound and no longer
    // knows the one before.
    const unsigned again = Sounds::missionMedalStopTag;
    EXPECT_NE(again, medal);
    Sounds::removeSounds();
    EXPECT_EQ(AudioEngine::shared().getEffectState(again), AudioEngine::EffectState::Stopped);
}

TEST_F(SoundsTest, TheControlsMuteTheMusicForTheOfferWallAndHoldOrStopTheEffects) {
    writeSound("track.wav");
    writeSound("Swipe.mp3");
    AudioEngine& audio = AudioEngine::shared();
    audio.playBackgroundMusic("track.wav", true);
    Sounds::swiped();
    const unsigned swipe = audio.record().effects.back().id;
    // Half volume differs from both 0 and 1, so a mute or a restore that also touched the effects
    // would be noticed.
    audio.setEffectsVolume(0.5f);

    // Muting sets the music volume only: the track goes on and the effects are untouched.
    Sounds::pauseAllSoundsBackGrounds();
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getEffectsVolume(), 0.5f);
    EXPECT_EQ(audio.getEffectState(swipe), AudioEngine::EffectState::Playing);
    // Restores the music to full volume, which is why the earlier check asks for exactly 1.
    Sounds::resumeAllSoundsBackGrounds();
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);

    Sounds::pauseEffects();
    // Pausing is reversible and keeps the effect's id valid, as the resume below shows; stopping
    // further down ends it.
    EXPECT_EQ(audio.getEffectState(swipe), AudioEngine::EffectState::Paused);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "the music keeps playing in a paused battle";
    Sounds::resumeEffects();
    EXPECT_EQ(audio.getEffectState(swipe), AudioEngine::EffectState::Playing);
    Sounds::stopAllEffectsInGame();
    EXPECT_EQ(audio.getEffectState(swipe), AudioEngine::EffectState::Stopped);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // The music is stopped last, because the checks before it need a track that is still playing
    // to show that the effect calls leave it alone.
    Sounds::stopAllSoundsBackGrounds();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(SoundsTest, EachSwitchFlipIsStoredAtOnceAndSetsItsVolume) {
    AudioEngine& audio = AudioEngine::shared();
    struct Case {
        // Answers the new state of the "off" switch: true means that the sound has just been
        // switched off.
        bool (*flip)();
        const char* key;
        // A pointer to the engine's getter, so the same steps can check the music volume for one
        // switch and the effects volume for the other.
        float (AudioEngine::*volume)() const;
    };
    for (const Case& c :
         {Case{SoundSwitches::flipMusic, "isMusicBgOff", &AudioEngine::getBackgroundMusicVolume},
          Case{SoundSwitches::flipEffects, "isFXBgOff", &AudioEngine::getEffectsVolume}}) {
        // Nothing is stored at first, which counts as switched on, so the first flip gives true
        // and volume 0 and the second gives false and volume 1.
        EXPECT_TRUE(c.flip()) << c.key;
        EXPECT_EQ((audio.*c.volume)(), 0.0f) << c.key;
        reopenSettings();  // only what was flushed survives
        // The fallback is the opposite of the expected value, here and after the second flip, so a
        // key that was not flushed and is missing after reopening fails the check.
        EXPECT_TRUE(SettingsStore::shared().getBool(c.key, false)) << c.key;
        EXPECT_FALSE(c.flip()) << c.key;
        EXPECT_EQ((audio.*c.volume)(), 1.0f) << c.key;
        reopenSettings();
        EXPECT_FALSE(SettingsStore::shared().getBool(c.key, true)) << c.key;
    }
}

}  // namespace
