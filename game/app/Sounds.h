#pragma once

// The sound cue catalogue: every sound of the game is played through one of these, named after its
// occasion. Music cues loop on the single music channel and replace what played; effect cues play once.
// The catalogue never reads the sound switches: switched-off sound plays at volume 0.
class Sounds {
public:
    Sounds() = delete;

    // Stored effect ids (0 = none); nothing resets them except where a caller says so.
    static unsigned sawSoundTag;
    static unsigned missionMedalStopTag;
    static unsigned bombSoundTag;
    static unsigned superFireballSoundTag;
    static unsigned queenTalkingSoundTag;
    static unsigned queenShockwave;

    // --- music --------------------------------------------------------------------------------------
    static void PlayBackGroundMenuMusic();
    static void PlayBackGroundMenuMusicCredit();
    static void PlayBackGroundGameMusicSurvival();
    static void warModeEasyMediumBackGroundSound();
    static void warModeHardInsaneBackGroundSound();
    static void warModeNormalBonusPatternBackGroundSound();
    static void warModeLeprichaunBackGroundSound();
    static void warModeBossBackGroundSound();
    static void PlayBackGroundGameMusicWar();

    // --- music and effect control -------------------------------------------------------------------
    static void pauseAllSoundsBackGrounds();   // music volume 0, the track keeps running
    static void resumeAllSoundsBackGrounds();  // music volume 1.0
    static void stopAllSoundsBackGrounds();
    static void pauseEffects();
    static void resumeEffects();
    static void stopAllEffectsInGame();
    static void removeSounds();     // stops the stored medal/mission effect
    static void removeSawSounds();  // stops the stored saw effect

    // --- effects ------------------------------------------------------------------------------------
    static void itemOtherButtonTapped();
    static void itemSelected();
    static void itemUnavailable();
    static void popupShow();
    static void sharePressed();
    static void stoneButtoneAppear();
    static void stoneButtonDisappear();
    static void swiped();
    static void playMainMenuTitleSound();
    static void playMainMenuCharacterSound();
    static void medalMissionUnlocked();
    static void survivalModeSmallFoodEatenSound();
    static void survivalModeLargeFoodEatenSound();
    static void survivalModeFoodShieldAppearSound();
    static void survivalModeFoodShieldDisappearSound();
    static void survivalModeFoodShieldGayebSound();
    static void survivalGameOver();
    static void gameOverHighScore();
    static void gameOverScoreCount();
    static void warModeDefeat();
    static void warModeVictory();
    static void warModeMedalGameOver();
    static void warModeBonusCoins();
    static void blueFireballAntDeath();
    static void blueFireballAntLoseLife();
    static void bonusFlyTapped();
    static void bruteTapping();
    static void bruteTappedDeath();
    static void warriorSprinterDeath();
    static void superFireballDeath();
    static void spikyTaunt();
    static void spikyArmorFall();
    static void coinBettleTapped();
    static void leprechaunCoinCollect();
    static void ladyBugDeath();
    static void snailDeath();
    static void fireBallUseSound();
    static void superFireballReadySound();
    static void superFireballUseSound();
    static void queenDeathAddition();
    static void queenEntranceSpeech();
    static void queenShockWave();
    static void HoleAppearSound();
    static void leprechaunTaunt();
    static void sawHitsAnt();
    static void bombSawUnavailableSound();

    // Effects that choose their file by the selected skin or at random.
    static void bombBlastSound();
    static void sawUseSound();
    static void queenDeathSound();
    static void queenReleaseAnts();
    static void queenTaunt();
    static void queenVictorySpeech();
};
