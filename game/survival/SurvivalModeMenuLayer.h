#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/battle/BaseGamePlayMenuLayer.h"

// The head-up display of a Survival battle, the top layer of its scene (tag 10003). To the HUD base
// (weapon buttons, score bar, coins, pause) it adds the battle clock, the food-shield button with its
// full-shield icon, the mission banner and the mission tests that run on every score or coin change and
// on every clock tick. Built after the battle layer, which finds it as child 10003 of the running scene:
// the controller lights, dims and pulses the full-shield icon and queues its own missions' banners here.
// A battle pause does not pause the HUD: a banner on its way finishes; the clock stops because the pause
// stops it.
class SurvivalModeMenuLayer : public BaseGamePlayMenuLayer {
public:
    static SurvivalModeMenuLayer* create();
    bool init() override;

    // A kill or tap reward: the points lost to ladybugs, the score, the score missions (reading the coins
    // before this reward's coins), then the coins.
    bool updateData(int coins, int points) override;
    using BaseGamePlayMenuLayer::updateData;
    // The clock: one tick a second while play runs.
    void startCounting() override;
    void stopCounting() override;
    // One second: the time missions, then the clock label "mm:ss".
    void timeCountLabelScheduler(float dt) override;
    // The clock icon and label on the score bar, and the banner box above the screen.
    void pickInfoImage() override;
    // Shows the oldest queued mission banner unless one is showing.
    void showMedalUnlockedMessage() override;

    // The swaying tree shadow of the picnic cloth, under every other HUD item.
    void createInterMidetiaryItemsForBackGround();
    // The shield button and its full-shield icon (dimmed).
    void initFoodSheild();
    // The mission banner texts.
    void initializeMessages();

    engine::Sprite* getFullShieldIcon() const { return fullShieldIcon.get(); }
    engine::Node* getAchieveBox() const { return achieveBox.get(); }
    const std::vector<std::string>& getMissionTexts() const { return missionTexts; }
    const std::deque<int>& bannerQueue() const { return medalMessageQueue; }

private:
    engine::RefPtr<engine::Sprite> fullShieldIcon;
    std::vector<std::string> missionTexts;
};
