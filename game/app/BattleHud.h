#pragma once

// What the application frame needs of a battle: the tags that find a battle's HUD, and its pause button.
// The battle HUD base implements this.
inline constexpr int kBattleSceneTag = 10000;
inline constexpr int kBattleHudTag = 10003;

class BattleHud {
public:
    virtual ~BattleHud() = default;
    // Asks the battle layer to pause and, when it agrees, opens the pause menu.
    virtual void pauseButtonPressed() = 0;
};

// When the running scene is a battle (tag 10000) with a HUD (child 10003), presses its pause button.
// Answers whether a HUD was found.
bool pressBattlePauseButton();
