/*
 * Defines the shared layout numbers and page flags, and derives the sprite scales from the window
 * size, read anew on each call.
 */
#include "game/app/GameGlobals.h"

#include "engine/core/Director.h"

int scaleForRetinaDevice = 0;
float newScaleMultiplier = 0;
float antTapFactor = 0;
float speedFactor = 0;
bool playAntAnimation = false;
bool isSoundOnForFreeGift = false;

bool isComeFromWarSelection = false;
bool isComeFromSurvivalSelection = false;
bool isTappedBackButtonFromSelectionScene = false;
bool isMedalPageLaunchedFromPauseMenu = false;
bool isMissionPageLaunchedFromPauseMenu = false;
bool isReturnedFromMedalPage = false;
bool isReturnedFromMissionPage = false;

// scaleForRetinaDevice must be set first, since dividing by its initial 0 gives no usable scale.
// With 2 and a window 1280 wide, 1280 / 640 gives 2.
float pageScaleX() {
    return engine::Director::shared().getWinSize().width /
           (static_cast<float>(scaleForRetinaDevice) * 320.0f);
}

float pageScaleY() {
    return engine::Director::shared().getWinSize().height /
           (static_cast<float>(scaleForRetinaDevice) * 480.0f);
}

float creatureScale() {
    return (pageScaleX() + pageScaleY()) / 2;
}
