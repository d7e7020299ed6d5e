#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "game/app/BattleHud.h"
#include "game/battle/BattleTypes.h"

// The battle's score, coins and elapsed seconds: zeroed by the HUD when it builds its upper bar, raised
// by its updateData and its clock.
extern int gamePoints;
extern int gameCoins;
extern int gameTime;

// The base of a battle's head-up display, the top layer of the battle scene (tag 10003). It shows the
// bomb and saw buttons with their stocks at the bottom corners and the score bar, coin counter and pause
// button at the top; keeps the battle's score and coins and the stored bomb and saw stocks ("Bomb",
// "Saw"); pauses the battle and resumes it through a three-second countdown; and offers the hooks the
// War and Survival HUDs fill, and the banner queue they show their medals or missions with.
//
// A mode HUD's init calls the base init, builds its own parts, then calls initLowerMenu,
// initSuperFireBallLabel, initUpperMenu and pickInfoImage in this order. The HUD finds the battle layer
// as child 10001 of the running scene each time it needs it and keeps no reference to it. Everyone else
// finds the HUD as child 10003 of the running scene (runningHud). The battle's pause does not pause
// the HUD: its banners and overlays go on.
class BaseGamePlayMenuLayer : public engine::Layer, public BattleHud {
public:
    // The HUD of the running scene (its child 10003), or null.
    static BaseGamePlayMenuLayer* runningHud();
    // The HUD of the scene `node` is in (that scene's child 10003), or null: what a weapon uses, since
    // during a fade the running scene is the transition, not the battle.
    static BaseGamePlayMenuLayer* hudOf(const engine::Node* node);

    // The engine layer, tag 10003, no points lost.
    bool init() override;
    // The bomb and saw buttons in the selected skin with their stock counts.
    virtual void initLowerMenu();
    virtual void initSuperFireBallLabel() {}
    // Zeroes the score, coins and time; the score bar, coin counter and pause button.
    virtual void initUpperMenu();
    // Asks the battle layer to pause and, when it agrees, removes the countdown labels, stops the
    // countdown and resume sequences, switches the pause button off and opens the pause menu. A refused
    // press (the battle already paused or over) changes nothing.
    void pauseButtonPressed() override;
    // Only while the battle is paused: the countdown "2", "1", "Tap!", the battle layer's resume 3 s
    // later, and its start of play when the pause came before play had started; the pause button on.
    virtual void resumeButtonPressed();
    // A kill or tap reward: adds to the score and coins and shows them.
    virtual bool updateData(int coins, int points);
    // A medal or mission reward: coins, and bombs and saws added to the stored stocks (flushed); an
    // empty weapon becomes ready when its stock allows.
    virtual bool updateData(int bombs, int saws, int coins);
    virtual void startCounting() {}
    virtual void stopCounting() {}
    // One second of the clock: "mm.ss" on the info label.
    virtual void timeCountLabelScheduler(float dt);
    virtual void pickInfoImage() {}
    // The end of a bomb (1) or saw (2) event: spent, one leaves the stock and the weapon is ready while
    // any are left; unspent, it is ready again. Other types, or no battle layer: nothing.
    virtual void weaponTerminationMessage(WeaPonsType type, bool used);
    virtual void showMedalUnlockedMessage() {}
    // Appends a medal or mission banner number and shows it unless another banner is on screen. Both the
    // HUD's own tests and the battle controller's (which find the HUD as child 10003) queue here.
    void queueBanner(int number);

    int pointsLost = 0;  // the Survival HUD counts the points lost to ladybugs here
    engine::RefPtr<engine::LabelBMFont> bombCountLabel;
    engine::RefPtr<engine::LabelBMFont> sawCountLabel;
    engine::RefPtr<engine::LabelBMFont> scoreLabel;
    engine::RefPtr<engine::LabelBMFont> coinLabel;
    engine::RefPtr<engine::Node> infoLabel;  // a mode's pickInfoImage makes it (a label of either kind)
    engine::RefPtr<engine::Menu> pauseButtonMenu;
    engine::RefPtr<engine::Sprite> scoreBar;

protected:
    // Opens the pause menu (tag 7531, z 100, owned by this HUD) once the battle has agreed to pause.
    virtual void openPauseMenu();

    // The park's tree shadow over the battlefield, for both modes' HUDs: "war-bg-1-treeshadow.png" at
    // creature scale, z 0, its top left corner at (-0.1 W, 1.05 H), swaying 3 degrees in 6 s and back
    // forever (0.6 s and 0.8 s pauses). Without the image: nothing.
    void addTreeShadow();

    // --- the banner queue the mode HUDs show their medals and missions with ----------------------------
    // For a mode's showMedalUnlockedMessage: unless the queue is empty or a banner shows, shows entry 0
    // on `achieveBox`: the unlock sound, the box's actions stopped, the name label that `nameLabel`
    // makes for the number added to the box at z 20, and the box slides to 0.8 H in 0.3 s, stays 2 s,
    // leaves in 0.2 s; then the name goes, the entry is removed, and 1 s later showMedalUnlockedMessage
    // runs again. Without a box the entry is dropped unshown.
    void showQueuedBanner(const std::function<engine::Node*(int number)>& nameLabel);
    // The end of a banner: clears the showing flag and removes entry 0.
    void removeObjectAtIndexZero();

    std::deque<int> medalMessageQueue;  // banner numbers waiting, oldest first; entry 0 shows or is next
    bool isMedalMessageShowing = false;
    engine::RefPtr<engine::Node> achieveBox;  // the banner box, built by a mode's pickInfoImage

private:
    void pauseMenuItemPressed(engine::Ref* sender);
    void resumeCountDownStep();
    void resumeGameStep();
    void resumeStartPlayStep();
    void removeBannerName(engine::Node* box, engine::Ref* name);
};
