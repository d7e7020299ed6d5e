#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/MenuItem.h"
#include "game/pages/ResultsPage.h"

// The results page of a War battle, which the battle fades to 5 s after its end: a page alone in its
// scene (layer tag 10101). It shows victory or defeat, counts up the battle's kills, coins, chain bonus
// and total score one after another, shows the best War score and the sub-medals the battle earned,
// credits the chain-bonus coins, keeps a new best score and reports the best to the War leaderboard.
// Its stone buttons lead to a new battle, the store or the home page, its medals box to the medal page;
// its bottom bar holds the leaderboard, the free gift and the share fan.
//
// Everything it shows is read once, as it is built, from what the battle left (the kill counters,
// `gameCoins`, `gamePoints`, the chain bonus, how the battle ended, the medal count and the battle
// time). The best score and the coin balance are written while it is built. Any press locks every
// button for 1 s (0.5 s after the share button); the back key presses the main-menu button.
class WarModeGameOver : public ResultsPage {
public:
    static engine::Scene* scene();
    static WarModeGameOver* create();
    bool init() override;

    // The backdrop, leaves, result box with its title, medals box and bottom strip, dropping in.
    void WarModeGameOverBackgroundImages();
    // The stone buttons and their stones, rising.
    void WarModeGameOveraddMainPlayMenuInGameOver();
    // The leaderboard, the free gift with its caption, the share button and its fan.
    void WarModeGameOveraddBottomBarMenuInGameOver();
    // The numbers, the chain-bonus coin award, the best score and the reports.
    void addWarModeScores();
    // Starts the count-up, one tick every 0.05 s.
    void startAnimationAfterDelay();
    // One tick of the count-up: the first number not yet counted moves on.
    void numberAnimation(float dt);
    // The stone buttons, the bottom bar and the share fan take taps.
    void enableMenu();
    // The burst of the chain-bonus coins at the coins number.
    void displayParticle();
    // The coins number shows the battle's coins and the chain-bonus coins.
    void changeCoinNumber();

    void buttonEffectFunction(engine::Ref* sender) override;
    void sceneTransition(engine::Node* item) override;

    static constexpr int kMedalsBoxTag = 12;
    static constexpr int kLayerTag = 10101;
    static constexpr int kResultBoxTag = 30000;
    static constexpr int kCoinsLabelTag = 1111111;

    // The chain-bonus coins: 10 for each whole thousand of the chain bonus.
    static int chainBonusCoins(int chainBonus);

    // --- the page as it is built and counted ---------------------------------------------------------
    // Nodes are owned by the page's tree; null where an image was missing.
    engine::Sprite* resultBox = nullptr;
    engine::MenuItemSprite* medalsBoxItem = nullptr;
    engine::LabelTTF* medalsText = nullptr;
    engine::Sprite* bonusCoinIcon = nullptr;
    // The four numbers in counting order.
    enum Number { kKills, kCoins, kChainBonus, kTotalScore, kNumbers };
    CountedNumber numbers[kNumbers];

protected:
    void backKeyAction() override;

private:
    void pressTag(int tag, engine::Node* item);
};
