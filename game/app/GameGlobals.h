#pragma once

// Process-wide layout and sound globals, set by the launch hook, and the navigation flags that pages
// pass to each other. Zero (false) at load.

// Art scale base: page sprites are scaled by W/(s*320) horizontally and H/(s*480) vertically.
extern int scaleForRetinaDevice;
// Multiplier of font sizes and of some flight distances (scaleForRetinaDevice * 0.5).
extern float newScaleMultiplier;
// Tap factor copied into every creature when it is initialised.
extern float antTapFactor;
// Window height / 480.5: creature, fireball and super-fireball speeds are multiplied by it.
extern float speedFactor;
// False at every launch; the home page plays its entrance animation while it is false, then sets it.
extern bool playAntAnimation;
// Whether sound effects are on; handed to the offer-wall call of the facade.
extern bool isSoundOnForFreeGift;

// Where the store returns to.
extern bool isComeFromWarSelection;
extern bool isComeFromSurvivalSelection;
// The home page opens on its mode buttons.
extern bool isTappedBackButtonFromSelectionScene;
// The objectives overlay of the pause menu.
extern bool isMedalPageLaunchedFromPauseMenu;
extern bool isMissionPageLaunchedFromPauseMenu;
extern bool isReturnedFromMedalPage;
extern bool isReturnedFromMissionPage;

// The page scale (x and y) and the creature scale (their mean) for the current window.
float pageScaleX();
float pageScaleY();
float creatureScale();
