#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

// The overlay a paused battle shows: a dimming layer, two leaves and a box that drop in from above, and
// six buttons: music and sound effects on or off, resume, restart, objectives and main menu. The base
// HUD's openPauseMenu builds it once the battle layer has granted the pause and adds it to the HUD (tag
// 7531, z 100); the pause menu calls its parent HUD to resume.
//
// The battle core knows neither mode: each mode gives the pause menu its restart scene and its
// objectives page through setModeHooks, under its BaseGamePlay::typeOfGamePlayClass (1 War, 2 Survival),
// before a pause can happen (the modes do it when their battle is built). The pause menu picks the hooks
// by the type of the running battle; a type without hooks makes restart and objectives do nothing. A hook
// left empty in setModeHooks keeps the one given before, so a mode's battle and the folder of its menu
// pages can each give their own.
//
// The objectives page lies over the pause menu as its child 7532 (z 101) and closes itself; it then sets
// isReturnedFromMedalPage, and the pause menu's per-frame check turns its buttons on again.
class PauseMenu : public engine::Layer {
public:
    struct ModeHooks {
        // A new battle scene of the mode (null when it cannot be built: the battle stays).
        std::function<engine::Scene*()> battleScene;
        // A new objectives page of the mode, or null.
        std::function<engine::Node*()> objectivesPage;
        // The page's "launched from the pause menu" flag, set before the page is made.
        bool* launchedFlag = nullptr;
    };
    static void setModeHooks(int typeOfGamePlayClass, ModeHooks hooks);
    static void clearModeHooks();

    static PauseMenu* create();
    bool init() override;

    // Adds the dimming layer.
    void pauseMenuPageBackgroundCall();
    // Adds the leaves, the box and the buttons.
    void pauseMenuCall();
    // The call-back of all six buttons, by the item's tag.
    void buttonEffectFunction(engine::Ref* sender);
    void musicButtonPressed(engine::MenuItemSprite* item);
    void fxButtonPressed(engine::MenuItemSprite* item);
    // Asks the HUD (the parent) to resume, then removes the pause menu.
    void resumeButtonPressed();
    // The per-frame check of the objectives overlay.
    void update(float dt) override;

    engine::RefPtr<engine::Menu> pauseMenuButtons;

private:
    static const ModeHooks* hooksOfRunningMode();
    void setItemPicture(engine::MenuItemSprite* item, const char* picture);
};
