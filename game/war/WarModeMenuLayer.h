#pragma once

#include <array>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "game/battle/BaseGamePlayMenuLayer.h"

// The HUD of a War battle, the top layer of its scene (tag 10003). Over the base HUD it shows the chosen
// battlefield's overlays drawn over the creatures (the park's tree shadow, the barren land's dust cloud
// and tumbleweed, the marshy area's fog, firefly and rain), the super-fireball meter above the bomb
// button (filled and emptied by the War battle layer), the War icon and the wave number in the score
// bar, and the medal banners, one at a time from the base's queue.
//
// Built by the War scene after the battle layer. It gives the pause menu War's restart scene and medal
// page when it is built. Its overlays, rain and banners run on its own actions and scheduler, so the
// battle's pause never stops them. The War HUD runs no clock.
class WarModeMenuLayer : public BaseGamePlayMenuLayer {
public:
    static WarModeMenuLayer* create();
    bool init() override;

    // The battlefield overlays, the HUD's first children.
    void createInterMidetiaryItemsForBackGround();
    // One drop and one splash of rain (every 0.1 s on the marshy area).
    void createRain(float dt);
    // Sets the node's x to minus its own unscaled content width, keeping its y.
    void changePositionOfCloud(engine::Node* node);
    void removeRainDrop(engine::Node* node);

    // The super-fireball button with its meter and slot.
    void initSuperFireBallLabel() override;
    // The War icon, the wave number in the score bar and the banner box.
    void pickInfoImage() override;
    // The wave number in the score bar.
    void changePatternNumber(int wave);
    // Shows the oldest queued banner unless one shows.
    void showMedalUnlockedMessage() override;
    // The base work, then the score and coin medals.
    bool updateData(int coins, int points) override;
    using BaseGamePlayMenuLayer::updateData;
    // The 22 banner names, by banner number.
    void initMedalMessages();
    // The banner name of a number; empty (logged) outside 0 to 21.
    std::string medalMessage(int number) const;
    // The banner numbers waiting, oldest first; entry 0 shows or is next.
    const std::deque<int>& bannerQueue() const { return medalMessageQueue; }

    engine::RefPtr<engine::ProgressTimer> superFireBallMeter;
    engine::RefPtr<engine::Sprite> superFireBallSlot;
    std::array<std::string, 22> medalMessages;

private:
    // The medal tests of a score or coin update; the medals of a battle fill them.
    void checkPointsMedals();
    void checkCoinsMedals();
};
