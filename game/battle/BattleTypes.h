#pragma once

#include "game/app/BattleHud.h"

// Numbers shared by every part of a battle: node and action tags, kind tags, and the small enums the
// battle layer, the creatures, the weapons and the HUD pass to each other.

// --- battle scene -------------------------------------------------------------------------------------
// (kBattleSceneTag 10000 and kBattleHudTag 10003 come from the application frame.)
inline constexpr int kBattleLayerTag = 10001;
inline constexpr int kBattleBackdropTag = 10002;
inline constexpr int kPauseMenuTag = 7531;          // the pause menu, a child of the HUD at z 100
inline constexpr int kObjectivesOverlayTag = 7532;  // the medal or mission page over the pause menu

// --- action tags --------------------------------------------------------------------------------------
inline constexpr int kPathActionTag = 800;         // a creature's path sampler
inline constexpr int kWalkAnimationTag = 70000;    // a creature's walk animation
inline constexpr int kAttackAnimationTag = 70001;  // its attack animation
inline constexpr int kQueenWaveAnimationTag = 70002;
inline constexpr int kCountDownSequenceTag = 20000;  // a countdown or resume sequence
inline constexpr int kCountDownLabelTag = 20001;     // the countdown labels on the battle layer (node tag)

// --- nodes on the battle layer ------------------------------------------------------------------------
inline constexpr int kBombTag = 2000;
inline constexpr int kSawTag = 2001;
inline constexpr int kSuperFireballTag = 3000;
inline constexpr int kFireballTagBase = 444332;  // plus the blue ant's number
inline constexpr int kHoleTagBase = 5000;        // plus (row - 1) * 12 + column
inline constexpr int kTimelineBarTag = 25000;    // the saw's time bar
inline constexpr int kBonusChainLabelTag = 999887;
// Children of the weapons.
inline constexpr int kBombBodyTag = 81110;
inline constexpr int kSawBladeTag = 9091;

// --- creature kind tags (node tags, answered by the collision handlers for a kill that counts) -------
inline constexpr int kWarriorKind = 1001;
inline constexpr int kSpikyKind = 1002;
inline constexpr int kBruteKind = 1003;
inline constexpr int kSprinterKind = 1004;
inline constexpr int kQueenKind = 1010;
inline constexpr int kCoinBeetleKind = 1020;
inline constexpr int kLeprechaunBeetleKind = 1021;
inline constexpr int kLadyBugOneKind = 1022;
inline constexpr int kLadyBugTwoKind = 1023;
inline constexpr int kLadyBugThreeKind = 1024;
inline constexpr int kBonusFlyOneKind = 1025;
inline constexpr int kBonusFlyTwoKind = 1026;
inline constexpr int kSnailKind = 1027;

// What ended a kill event.
enum WeaPonsType : int {
    kTapEvent = 0,
    kBombEvent = 1,
    kSawEvent = 2,
    kFireballEvent = 3,
    kSuperFireballEvent = 4,
};

// What killed or hurt a creature.
enum WeaponsTypeUsedForKill : int {
    kKilledByTap = 0,
    kKilledByBomb = 1,
    kKilledBySaw = 2,
    kKilledByFire = 3,  // a fireball or the super fireball
};

// How a War battle ended.
enum GameOverType : int {
    kLastDefenderFell = 0,           // before the wave counter passed 18
    kLastDefenderFellLateInWar = 1,  // while the counter was above 18
    kQueenSlain = 2,
};

// The look of a warrior ant.
enum WarriorsAntType : int {
    kRedWarrior = 0,
    kBlueWarrior = 1,
};

// The battle layer's game state.
enum BattleState : int {
    kBattleCountDown = 0,
    kBattleRunning = 1,
    kBattlePausedInCountDown = 2,
    kBattlePausedWhileRunning = 3,
    kBattleOver = 4,
};

// The battle layer's bomb and saw states.
enum WeaponState : int {
    kWeaponNoneLeft = 0,
    kWeaponReady = 1,
    kWeaponInUse = 2,
};

// A creature's state.
enum CreatureState : int {
    kCreatureParked = 0,
    kCreatureWalking = 1,
    kCreatureHurt = 2,
    kCreatureAttacking = 3,
    kCreatureHitTarget = 4,
};
