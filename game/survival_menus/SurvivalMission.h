#pragma once

#include <array>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/pages/MenuPage.h"

// The mission page: the 39 Survival missions, four to a page over ten pages, each marked achieved or
// not from its "MISSION01" ... "MISSION39" key (set by Survival battles; this page only reads them).
// Arrows and horizontal swipes over the rows page; rows take no taps.
//
// One class, two uses, chosen by isMissionPageLaunchedFromPauseMenu when the page is built: a page of its
// own scene, opened from the Survival selection page's missions stone (back and the back key return
// there; the bottom bar also has the free-gift button), or an overlay of a Survival battle's pause menu,
// which adds it as its child 7532 (back and the back key remove it, clear the flag and set
// isReturnedFromMedalPage, so the pause menu takes its buttons back).
class SurvivalMission : public MenuPage {
public:
    // The page's own scene; a stale overlay flag is cleared first, so that this is never an overlay.
    static engine::Scene* scene();
    static SurvivalMission* create();
    bool init() override;
    // Gives the pause menu of Survival battles this page as its objectives page.
    static void registerWithPauseMenu();

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void buttonEffectFunction(engine::Ref* sender) override;

    // Reads the 39 missions from the settings; the page opens on its first page.
    void initialize();
    void createSelectionBox();
    void updateMissionProps();
    void changeSlidesWhenPreviousButtonIsTapped();
    void changeSlidesWhenNextButtonIsTapped();
    void storeBottomCall();

    struct MissionEntry {
        bool isAchieved = false;
        std::string missionText;
    };
    static constexpr int kMissionCount = 39;
    static constexpr int kRowCount = 4;

    int getMissionFirstIndex() const { return missionFirstIndex; }
    const std::array<MissionEntry, kMissionCount>& getMissions() const { return missions; }
    engine::Node* getSelectionBox() const { return selectionBox; }
    engine::Node* getRowBar(int row) const { return rowBars[row]; }
    engine::Node* getNotAchievedIcon(int row) const { return notAchievedIcons[row]; }
    engine::Node* getAchievedIcon(int row) const { return achievedIcons[row]; }
    engine::LabelTTF* getRowLabel(int row) const { return rowLabels[row]; }
    engine::Node* getPreviousArrow() const { return previousArrow; }
    engine::Node* getNextArrow() const { return nextArrow; }
    engine::LabelBMFont* getPageLabel() const { return pageLabel; }

    static constexpr int kPreviousArrowTag = 8;
    static constexpr int kNextArrowTag = 9;
    static constexpr int kBackTag = 20;
    static constexpr int kFreeGiftTag = 21;
    static constexpr int kLayerTag = 52;

protected:
    void backKeyAction() override { leavePage(); }

private:
    // Back and the back key: out of the pause menu or back to the Survival selection page.
    void leavePage();
    void bounceRows(bool previous);

    std::array<MissionEntry, kMissionCount> missions{};
    int missionFirstIndex = 0;
    engine::Sprite* selectionBox = nullptr;
    std::array<engine::Sprite*, kRowCount> rowBars{};
    std::array<engine::Sprite*, kRowCount> notAchievedIcons{};
    std::array<engine::Sprite*, kRowCount> achievedIcons{};
    std::array<engine::LabelTTF*, kRowCount> rowLabels{};
    engine::MenuItemSprite* previousArrow = nullptr;
    engine::MenuItemSprite* nextArrow = nullptr;
    engine::Vec2 touchStartPoint;
    engine::Menu* arrowMenu = nullptr;
    engine::LabelBMFont* pageLabel = nullptr;
};
