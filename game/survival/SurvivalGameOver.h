#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "game/pages/ResultsPage.h"

// The results page of a Survival battle, which the battle fades to 3 s after the food is eaten: a page
// alone in its scene (layer tag 50). Its results box drops in from above and counts up the battle's
// kills, coins, bonus-fly bonus and total one after another, beside the battle's time and the best
// Survival total. As it is built it pays the mission and bonus coins, keeps a new best total with its
// effects, reports the stored best to the Survival leaderboard and asks the host for a full-screen ad.
// Its stone buttons lead to a new battle, the store or the home page; its bottom bar holds the
// leaderboard, the free gift and the share fan.
//
// Everything it shows is read once, as it is built, from what the battle left (the kill counters,
// `gameCoins`, `gamePoints`, `gameTime`, the bonus-fly points and the missions of the battle). Any press
// locks every button for 1 s (0.5 s after the share button); the back key presses the home button.
class SurvivalGameOver : public ResultsPage {
public:
    static engine::Scene* scene();
    static SurvivalGameOver* create();
    bool init() override;

    // The backdrop, the leaves and the results box with its title, dropping in, and the down bar.
    void BackgroundImages();
    // The stone buttons and their stones, rising.
    void addMainPlayMenuInGameOver();
    // The leaderboard, the free gift with its caption, the share button and its fan.
    void addBottomBarMenuInGameOver();
    // The rows, the bonus-coin award, the best total and the reports.
    void addSurvivalModeScores();
    // Starts the count-up, one tick every 0.05 s.
    void startAnimationAfterDelay();
    // One tick of the count-up: the first row not yet counted moves on.
    void numberAnimation(float dt);
    // The stone buttons, the bottom bar and the share fan take taps.
    void enableMenu();
    // The burst of the bonus coins at the coins row.
    void displayParticle();
    // The coins row shows the battle's coins and the bonus coins.
    void changeCoinNumber();
    // The stones' appear cue.
    void stonesAppearing();

    void buttonEffectFunction(engine::Ref* sender) override;
    void sceneTransition(engine::Node* item) override;

    static constexpr int kLayerTag = 50;
    static constexpr int kResultsBoxTag = 30;
    static constexpr int kCoinsLabelTag = 1111111;

    // The bonus coins: 10 for each whole thousand of bonus-fly points.
    static int bonusCoins(int bonus) { return bonus / 1000 * 10; }

    // --- the page's state, as it is built and counted ---------------------------------------------
    // The four counted rows in their order: kills, coins, bonus, total.
    enum Row { Kills, Coins, Bonus, Total };
    CountedNumber rows[4];
    // Nodes are owned by the page's tree; null where an image or font was missing.
    engine::Sprite* resultsBox = nullptr;
    engine::LabelBMFont* timeLabel = nullptr;
    engine::LabelBMFont* bestLabel = nullptr;
    engine::Sprite* bonusCoinIcon = nullptr;

protected:
    void backKeyAction() override;

private:
    void pressTag(int tag, engine::Node* item);
};
