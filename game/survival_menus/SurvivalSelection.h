#pragma once

#include <array>

#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "game/pages/SelectionPage.h"

// The Survival selection page, between the home page's Survival button and a Survival battle: the coin
// count, a panel with three tabs (backgrounds, music, foods) each showing its list three rows at a time,
// three stones (Play, Store, Missions) and the bottom bar (back, help, free gift). Play starts a Survival
// battle, Store opens the store (which returns here), Missions the mission page, help the Survival help
// page; back and the back key return to the home page on its mode buttons.
//
// The list keys: "<WORD>SELECTED" for every item, one of each list true (written here, read by the
// Survival battle), and "<WORD>UNLOCKED" for every item but the first of a list (written by the Survival
// battle's mission checks). Building the page clears the store's way back here and the home page's
// mode-choice flag, and gives the pause menu of Survival battles its objectives page.
class SurvivalSelection : public SelectionPage {
public:
    static engine::Scene* scene();
    static SurvivalSelection* create();
    bool init() override;

    void buttonEffectFunction(engine::Ref* sender) override;

    // Builds the three lists from the settings, on the backgrounds tab with every list on its first page.
    void initialize();
    // The panel: box, title, rows, the three tabs and the two arrows.
    void createSelectionBox();

    // Refresh the arrows and rows from one list (the tab operations make it the shown one first).
    void changeBGProps() { refreshRows(); }
    void changeMusicProps() { refreshRows(); }
    void changeFoodProps() { refreshRows(); }
    // Make one list the shown one, each on the page it was left on.
    void changeSlidesWhenBackgroundButtonIsTapped();
    void changeSlidesWhenMusicButtonIsTapped();
    void changeSlidesWhenFoodButtonIsTapped();

    const std::array<SelectionItem, 5>& getBackgroundItems() const { return backgroundItems; }
    const std::array<SelectionItem, 3>& getMusicItems() const { return musicItems; }
    const std::array<SelectionItem, 5>& getFoodItems() const { return foodItems; }
    int getBackgroundFirstIndex() const { return backgroundFirstIndex; }
    int getMusicFirstIndex() const { return musicFirstIndex; }
    int getFoodFirstIndex() const { return foodFirstIndex; }
    bool getIsBackgroundTabActive() const { return isBackgroundTabActive; }
    bool getIsMusicTabActive() const { return isMusicTabActive; }
    bool getIsFoodTabActive() const { return isFoodTabActive; }
    engine::Node* getSelectionBox() const { return selectionBox; }
    engine::Node* getRowBar(int row) const { return rows[row].bar; }
    const PanelRow& getRow(int row) const { return rows[row]; }
    engine::Node* getRowSelectMark(int row) const { return rowSelectMarks[row]; }
    engine::Node* getPreviousArrow() const { return previousArrow; }
    engine::Node* getNextArrow() const { return nextArrow; }
    engine::MenuItemToggle* getTab(int tag) const;

    static constexpr int kBackgroundTabTag = 7;
    static constexpr int kFoodTabTag = 8;
    static constexpr int kMusicTabTag = 9;
    static constexpr int kNextArrowTag = 13;
    static constexpr int kPreviousArrowTag = 14;
    static constexpr int kCoinLabelTag = 6768;
    static constexpr int kLockPopUpTag = 67688;
    static constexpr int kLayerTag = 52;

    // The SELECTED keys of each list, in list order.
    static const char* const kBackgroundKeys[5];
    static const char* const kMusicKeys[3];
    static const char* const kFoodKeys[5];

protected:
    SelectionList shownList() override;

private:
    void SurvivalSelectionBackgroundCall();
    void SurvivalSelectionMainMenuCall();
    void SurvivalSelectionbottomCall();
    // The tab `tag` in state 0 (the active look), the other two in state 1.
    void showActiveTab(int tag);
    engine::MenuItemToggle* makeTab(int tag, const char* activeImage, const char* inactiveImage,
                                    engine::Vec2 pos, bool active);

    // This page's name for the stone button of the mode's objectives page: the mission page.
    engine::MenuItemSprite*& missionsButton = objectivesButton;

    engine::MenuItemToggle* backgroundTab = nullptr;
    bool isBackgroundTabActive = true;
    engine::MenuItemToggle* musicTab = nullptr;
    bool isMusicTabActive = false;
    engine::MenuItemToggle* foodTab = nullptr;
    bool isFoodTabActive = false;

    std::array<SelectionItem, 5> backgroundItems{};
    int backgroundFirstIndex = 0;
    std::array<SelectionItem, 3> musicItems{};
    int musicFirstIndex = 0;
    std::array<SelectionItem, 5> foodItems{};
    int foodFirstIndex = 0;
};
