#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressTimer.h"
#include "game/pages/MenuPage.h"
#include "game/pages/MenuPanel.h"

// One sub-medal as the medal page shows it: whether its key was true when the box was last refreshed,
// its name on a box row and the condition its pop-up tells.
struct SubMedalEntry {
    std::string key;
    bool isAchieved = false;
    std::string displayName;
    std::string conditionText;
};

// A medal's sub-medals in the catalogue's order, and the entry the box's first row shows (0, 2 or 4).
struct MedalGroup {
    std::string medalKey;
    std::string medalText;
    std::vector<SubMedalEntry> entries;
    int pageStart = 0;
};

// The War medal page: a browser of the seven medals at the top (each with a locked picture over the part
// not yet earned and its completion), a box below that lists the shown medal's sub-medals two rows at a
// time, pop-ups that tell a sub-medal's condition or a medal's rewards, and the sale of the one sub-medal
// bought with coins, Ka-Ching ("KACHING", 2450 coins taken from more than 2499).
//
// Opened two ways: as a page of its own (scene, tag 52) from the War selection page and the War results
// page, whose back leads to the War selection page; or over the pause menu of a War battle, which sets
// isMedalPageLaunchedFromPauseMenu, creates the page and adds it to itself (tag 7532, z 101). Over the
// pause menu the page has a back button alone; back removes the page at once and sets
// isReturnedFromMedalPage for the pause menu. The page reads the medal and sub-medal keys and writes only
// "KACHING", "NUMBEROFCOINS", "MEDALOFWEALTH" and what the free-gift intake writes.
class WarModeMedal : public MenuPage {
public:
    static engine::Scene* scene();
    static WarModeMedal* create();
    bool init() override;

    // A touch that no menu took: a press dims the unachieved row under it; at its end a horizontal
    // travel of more than the swipe distance browses the medals or pages the box (by where it began),
    // anything shorter taps a row or the medal where it ended.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    // Keeps the medal's title under the swinging medal.
    void update(float dt) override;

    // Back (20) and free gift (21).
    void buttonEffectFunction(engine::Ref* sender) override;

    // --- building ---------------------------------------------------------------------------------
    // The table from the medal catalogue, Bravery selected, every group on its first page.
    void initialize();
    void createSelectionBox();
    void storeBottomCall();
    void medalAnimation();

    // --- the browser ------------------------------------------------------------------------------
    // The current medal's remaining percentage, trunc((100 N - 100 n) / N) for n of its N sub-medals
    // held; it also bounces the rows and selects and refreshes the medal's group.
    float getValueOfProgressBar();
    void functionOfPreviousButton(engine::Ref* sender = nullptr);
    void functionOfNextButton(engine::Ref* sender = nullptr);

    // --- the box ----------------------------------------------------------------------------------
    void updateBraveryProps() { refreshGroup(0); }
    void updateSurvivalProps() { refreshGroup(1); }
    void updateUsurperProps() { refreshGroup(2); }
    void updateInsanityProps() { refreshGroup(3); }
    void updateWealthProps() { refreshGroup(4); }
    void updateTheMiserProps() { refreshGroup(5); }
    void updateTheJesterProps() { refreshGroup(6); }
    void changeSlidesWhenBraveryButtonIsTapped() { selectGroup(0); }
    void changeSlidesWhenSurvivalButtonIsTapped() { selectGroup(1); }
    void changeSlidesWhenUsurperButtonIsTapped() { selectGroup(2); }
    void changeSlidesWhenInsanityButtonIsTapped() { selectGroup(3); }
    void changeSlidesWhenWealthButtonIsTapped() { selectGroup(4); }
    void changeSlidesWhenTheMiserButtonIsTapped() { selectGroup(5); }
    void changeSlidesWhenTheJesterButtonIsTapped() { selectGroup(6); }
    void changeSlidesWhenPreviousButtonIsTapped(engine::Ref* sender = nullptr);
    void changeSlidesWhenNextButtonIsTapped(engine::Ref* sender = nullptr);

    // --- taps and pop-ups -------------------------------------------------------------------------
    void checkIfSlideIsTappedInTouchBegan(engine::Vec2 world);
    void checkIfSlideIsTapped(engine::Vec2 world);
    void checkIfMainMedalIsTapped(engine::Vec2 world);
    // The pop-up of entry `entry` of the selected group: its condition, "Achieved" when held, and OK,
    // or Cancel and Buy for Ka-Ching while "KACHING" is false.
    void showPopUpforBraveheart(int entry);
    // OK and Cancel of every pop-up.
    void okButtonPressedForBraveheart(engine::Ref* sender = nullptr);
    // Buy of the Ka-Ching pop-up.
    void yesPressedForKaChing(engine::Ref* sender = nullptr);

    // --- for tests --------------------------------------------------------------------------------
    int getCurrentMedal() const { return currentMedal; }
    int getSelectedGroup() const;
    const MedalGroup& getGroup(int g) const { return groups[g]; }
    engine::Sprite* getMainMedal() const { return mainMedalSprite; }
    engine::Sprite* getMedalTitle() const { return medalTitleSprite; }
    engine::ProgressTimer* getLockedOverlay() const { return lockedOverlay; }
    engine::LabelBMFont* getCompletionLabel() const { return completionLabel; }
    engine::LabelBMFont* getPageLabel() const { return pageLabel; }
    engine::Sprite* getSubMedalBox() const { return subMedalBox; }
    const PanelRow& getRow(int r) const { return rows[r]; }
    engine::Menu* getMedalMenu() const { return medalMenu; }
    engine::Menu* getBoxMenu() const { return boxMenu; }
    engine::Menu* getBottomMenu() const { return bottomMenu; }
    engine::Node* getBoxArrow(int tag) const;

    // The completion a label shows for a remaining percentage: 100 - remaining.
    static int completionFor(float remaining) { return 100 - static_cast<int>(remaining); }
    // The remaining percentage of n held of N.
    static int remainingFor(int held, int count) { return (100 * count - 100 * held) / count; }

    static constexpr int kLayerTag = 52;
    static constexpr int kBackTag = 20;
    static constexpr int kFreeGiftTag = 21;
    static constexpr int kPopUpTag = 22;
    static constexpr int kPreviousTag = 8;
    static constexpr int kNextTag = 9;
    static constexpr int kWealthGroup = 4;
    static constexpr int kKaChingEntry = 3;

protected:
    void backKeyAction() override;
    std::vector<engine::Menu*> menusOffDuringPopUp() override { return {medalMenu, bottomMenu, boxMenu}; }

private:
    // Back and the back key: to the War selection page, or (over the pause menu) the page goes.
    void backButtonPressed();
    void selectGroup(int g);
    // Refreshes the box for group g: arrows, keys read again, rows and page label.
    void refreshGroup(int g);
    void pageBox(MenuPanel::Paging paging);
    void bounceRows(MenuPanel::Paging paging);
    void browse(int step);
    // A new locked overlay for the current medal in the main medal, at the remaining percentage.
    void addLockedOverlay();
    void showCompletion();
    // "Achieved" (hidden) at `achievedY` and `text` at `textY` of a pop-up box.
    engine::Node* addPopUpTexts(engine::Sprite* box, float achievedY, const std::string& text, float textY);
    void openNotEnoughCoinsPopUp();
    // A button with the pressed look inside a pop-up, calling `method`.
    engine::MenuItemSprite* popUpButton(const char* image, void (WarModeMedal::*method)(engine::Ref*));
    engine::MenuItemSprite* arrow(int tag, bool flipped, void (WarModeMedal::*method)(engine::Ref*));
    std::vector<engine::Node*> existingRowBars() const;

    std::array<MedalGroup, 7> groups;
    std::array<bool, 7> groupSelected{};
    int currentMedal = 1;
    engine::Sprite* mainMedalSprite = nullptr;
    engine::Sprite* medalTitleSprite = nullptr;
    engine::ProgressTimer* lockedOverlay = nullptr;
    engine::LabelBMFont* completionLabel = nullptr;
    engine::Menu* medalMenu = nullptr;
    engine::Sprite* subMedalBox = nullptr;
    std::array<PanelRow, 2> rows{};
    engine::MenuItemSprite* boxPreviousArrow = nullptr;
    engine::MenuItemSprite* boxNextArrow = nullptr;
    engine::Menu* boxMenu = nullptr;
    engine::LabelBMFont* pageLabel = nullptr;
    engine::Menu* bottomMenu = nullptr;
    engine::Vec2 touchStart;
    int popUpEntry = -1;
};
