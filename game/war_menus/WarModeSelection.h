#pragma once

#include <array>

#include "engine/scene/Scene.h"
#include "game/pages/SelectionPage.h"

// The War selection page, between the home page's War button and a War battle: the coin count, the
// battlefield carousel in a box (four battlefields, three rows at a time; the chosen one is the
// background of War battles), three stones (Play, Store, Medals) and the bottom bar (back, help, free
// gift). Play starts a War battle, Store opens the store (which returns here), Medals the medal page,
// help the War help page; back and the back key return to the home page on its mode buttons.
//
// Building the page clears the store's way back here and the home page's mode-choice flag. The
// battlefield keys: "<WORD>SELECTED" for PARKSCENE, BARRENLAND, MARSHYAREA and INFERNO, one of them true
// (written here, read by the War battle); "<WORD>UNLOCKED" for the last three (written by War mode).
class WarModeSelection : public SelectionPage {
public:
    static engine::Scene* scene();
    static WarModeSelection* create();
    bool init() override;

    void buttonEffectFunction(engine::Ref* sender) override;

    // Builds the four battlefield records from the settings; the carousel opens on its first page.
    void initialize();
    void createSelectionBox();
    void changeBGProps() { refreshRows(); }

    const std::array<SelectionItem, 4>& getBackgroundItems() const { return backgroundItems; }
    int getBackgroundFirstIndex() const { return backgroundFirstIndex; }
    engine::Node* getSelectionBox() const { return selectionBox; }
    engine::Node* getRowBar(int row) const { return rows[row].bar; }

    static constexpr int kHeaderTag = 4;
    static constexpr int kPreviousArrowTag = 7;
    static constexpr int kNextArrowTag = 8;
    static constexpr int kCoinLabelTag = 6769;
    static constexpr int kLockPopUpTag = 67770;
    static constexpr int kLayerTag = 52;

protected:
    SelectionList shownList() override;

private:
    void activateWarMenuCoinAnimation();
    void addBottomBarMenu();
    void addMainMenuMenu();

    // This page's name for the stone button of the mode's objectives page: the medal page.
    engine::MenuItemSprite*& medalsButton = objectivesButton;

    std::array<SelectionItem, 4> backgroundItems{};
    int backgroundFirstIndex = 0;
};
