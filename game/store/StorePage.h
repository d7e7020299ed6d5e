#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/pages/MenuPage.h"
#include "game/pages/MenuPanel.h"
#include "game/store/StoreCatalogue.h"

// The store, where coins buy upgrades, skins and bomb and saw stocks and the host sells coin packs.
// The home page, the selection pages and the results pages open it; it returns to the selection page
// that opened it (by the navigation flags), else to the home page.
//
// A panel box drops in with four tabs (War upgrades, Survival upgrades, common items, coin packs) and
// four row bars that show one page of four items of the active tab; the arrows and horizontal swipes
// page the tab, a tap on a row opens the item's pop-up (or selects an owned skin). Buying for coins
// happens here, with the three shopping sub-medals; a coin pack is only asked of the host here: the
// application credits it when the host reports (PlatformCalls), and the page shows the new balance
// when "BuyCoinsNotification" arrives while it is in the running scene.
//
// The page reads what it shows from the settings when it is built and keeps every write flushed.
class StorePage : public MenuPage {
public:
    static engine::Scene* scene();
    static StorePage* create();
    ~StorePage() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void buttonEffectFunction(engine::Ref* sender) override;

    // --- the catalogue ------------------------------------------------------------------------------
    // Fills the four arrays from the catalogue and the settings; makes the War tab the active one.
    void initialize();

    // --- the frame ----------------------------------------------------------------------------------
    void createSelectionBox();
    void popUpTitle();
    void storeBottomCall();

    // --- tabs and paging ----------------------------------------------------------------------------
    // Redraw the War, Survival, common and coin-pack tab at its page, re-reading its flags.
    void changeBGProps();
    void changeMusicProps();
    void changeFoodProps();
    void changeCoinProps();
    // Make the War, Survival, common or coin-pack tab the active one (the tab keeps its page).
    void changeSlidesWhenBackgroundButtonIsTapped();
    void changeSlidesWhenMusicButtonIsTapped();
    void changeSlidesWhenFoodButtonIsTapped();
    void changeSlidesWhenCoinButtonIsTapped();
    // Turn the active tab back or forward by a page (never past its ends) and slide the bars.
    void changeSlidesWhenPreviousButtonIsTapped();
    void changeSlidesWhenNextButtonIsTapped();
    // A touch began or ended as a tap at this window point.
    void checkIfSlideIsTappedAtTouchBegan(engine::Vec2 world);
    void checkIfSlideIsTapped(engine::Vec2 world);
    // Open the pop-up of the item with this index of the tab's array.
    void checkIfWarElementIsTapped(int index);
    void checkIfSurvivalElementIsTapped(int index);
    void checkIfCommonElementIsTapped(int index);
    void checkIfCoinElementIsTapped(int index);
    // The page's menus and touch delegate off and on around a pop-up; the back key stays.
    void removeTouchFromThis();
    void enableTouchForThis();

    // --- buying for coins ---------------------------------------------------------------------------
    void showBuyPopUpforWarModeItems(int index);
    void showBuyPopUpforSurvivalModeItems(int index);
    void showBuyPopUpforCommonItems(int index);
    void yesButtonActionForBuyPopUpWarModeItems(engine::Ref* sender = nullptr);
    void yesButtonActionForBuyPopUpSurvivalModeItems(engine::Ref* sender = nullptr);
    void yesButtonActionForBuyPopUpCommonItems(engine::Ref* sender = nullptr);
    // Cancel and OK of the item pop-ups: close it, touches on, nothing else.
    void cancelButtonActionForBuyPopUpWarModeItems(engine::Ref* sender = nullptr);
    void cancelButtonActionForBuyPopUpSurvivalModeItems(engine::Ref* sender = nullptr);
    void cancelButtonActionForBuyPopUpCommonItems(engine::Ref* sender = nullptr);
    // Earns "BIGSPENDER" unless it is held.
    void checkBigSpender();

    // --- coin packs ---------------------------------------------------------------------------------
    void showBuyPopUpforCoinsItems(int index);
    void yesButtonActionForBuyPopUpCoinsItems(engine::Ref* sender = nullptr);
    void cancelButtonActionForBuyPopUpCoinsItems(engine::Ref* sender = nullptr);
    // Closes the pop-up and turns the touches on, without a sound.
    void callCancelButton();
    // Observes "BuyCoinsNotification" (from entering the scene until leaving it).
    void handleInAppCall();
    // The observer of "BuyCoinsNotification": shows the balance, which the application has credited.
    void coinPurchaseSelector(engine::Ref* object);
    // The pop-up for an item the balance does not reach; its Buy leads to the coin-pack tab.
    void notSufficientCoins();
    void notSufficientCoinsYesButtonPressed(engine::Ref* sender = nullptr);
    void notSufficientCoinsNoButtonPressed(engine::Ref* sender = nullptr);

    // --- for tests ----------------------------------------------------------------------------------
    const std::array<StoreItem, 5>& getWarItems() const { return warItems; }
    const std::array<StoreItem, 9>& getSurvivalItems() const { return survivalItems; }
    const std::array<StoreItem, 11>& getCommonItems() const { return commonItems; }
    const std::array<StoreItem, 4>& getCoinPacks() const { return coinPacks; }
    StoreTab activeTab() const;
    int firstIndex(StoreTab tab) const;
    engine::Sprite* getSelectionBox() const { return selectionBox; }
    engine::Sprite* getRowBar(int row) const { return rowBars[row]; }
    engine::Sprite* getRowCoin(int row) const { return rowCoins[row]; }
    engine::Sprite* getRowIconBox(int row) const { return rowIconBoxes[row]; }
    engine::Sprite* getRowImage(int row) const { return rowImages[row]; }
    engine::Sprite* getRowSelectMark(int row) const { return rowSelectMarks[row]; }
    engine::LabelTTF* getRowNameLabel(int row) const { return rowNameLabels[row]; }
    engine::LabelTTF* getRowPriceLabel(int row) const { return rowPriceLabels[row]; }
    engine::MenuItemSprite* getPreviousArrow() const { return previousArrow; }
    engine::MenuItemSprite* getNextArrow() const { return nextArrow; }
    engine::MenuItemToggle* getTabToggle(StoreTab tab) const;
    engine::LabelBMFont* getPageLabel() const { return pageLabel; }
    engine::LabelBMFont* getCoinLabel() const { return coinLabel; }
    engine::Menu* getSelectionMenu() const { return selectionMenu; }
    engine::Menu* getBottomMenu() const { return bottomMenu; }

    static constexpr int kLayerTag = 52;
    static constexpr int kWarTabTag = 4;
    static constexpr int kSurvivalTabTag = 5;
    static constexpr int kCommonTabTag = 6;
    static constexpr int kCoinTabTag = 7;
    static constexpr int kPreviousArrowTag = 8;
    static constexpr int kNextArrowTag = 9;
    static constexpr int kBackTag = 20;
    static constexpr int kFreeGiftTag = 21;
    static constexpr int kPopUpTag = 22;
    static constexpr int kCoinLabelTag = 6767;

protected:
    void backKeyAction() override;
    std::vector<engine::Menu*> menusOffDuringPopUp() override { return {selectionMenu, bottomMenu}; }

private:
    // One tab's records and page, and how its rows look.
    struct TabView {
        StoreTab tab;
        StoreItem* items;
        int count;
        int* first;
        int pages;
        const char* pictureFormat;
    };
    TabView view(StoreTab tab);
    void makeActive(StoreTab tab);
    void redraw(StoreTab tab);
    void refreshFlags(StoreTab tab);
    void showRow(int row, const TabView& tab, int index);
    // Scales a row's name and price down where they are too wide for the bar's dark text areas.
    void fitRowTexts(int row);
    void turnPage(MenuPanel::Paging paging);
    // The rows (0 to 3) whose hit area holds a window point ("Slide 1" logged for the first).
    std::vector<int> rowsAt(engine::Vec2 world) const;

    // The pop-up box (tag 22) with a text at textY of its height and its buttons; when it cannot be
    // built nothing is opened and the page's touches are turned on again. Answers whether it opened.
    struct PopUpButton {
        const char* image;
        float x;
        void (StorePage::*action)(engine::Ref*);
    };
    bool openPopUp(const std::string& text, float textY, const std::vector<PopUpButton>& buttons);
    void closePopUp();
    // The item pop-up of a tab: OK for an owned item, the not-enough-coins pop-up when the balance is
    // below the price, else Cancel and Buy; `cueBeforeBox` plays the tap cue just before its box.
    void openItemPopUp(StoreTab tab, int index, bool cueBeforeBox);
    void buy(StoreTab tab);
    void checkSkinDeep();
    void checkShopaholic();
    void checkWealth();
    // Pays a shopping sub-medal's 50 coins (flushed) and answers the balance.
    int payMedalReward();
    void showStoreBanner(const char* name, float arriveSeconds, float leaveSeconds);
    void showBalance();
    void leaveStore();

    engine::Vec2 touchStartPoint;

    std::array<StoreItem, 5> warItems{};
    int warFirstIndex = 0;
    std::array<StoreItem, 9> survivalItems{};
    int survivalFirstIndex = 0;
    std::array<StoreItem, 11> commonItems{};
    int commonFirstIndex = 0;
    std::array<StoreItem, 4> coinPacks{};
    int coinFirstIndex = 0;

    engine::MenuItemToggle* warTabToggle = nullptr;
    bool isWarTabActive = false;
    engine::MenuItemToggle* survivalTabToggle = nullptr;
    bool isSurvivalTabActive = false;
    engine::MenuItemToggle* commonTabToggle = nullptr;
    bool isCommonTabActive = false;
    engine::MenuItemToggle* coinTabToggle = nullptr;
    bool isCoinTabActive = false;

    // The panel and its nodes are children of the page; null where their image is missing.
    engine::Sprite* selectionBox = nullptr;
    std::array<engine::Sprite*, 4> rowBars{};
    std::array<engine::Sprite*, 4> rowIconBoxes{};
    std::array<engine::Sprite*, 4> rowImages{};
    std::array<engine::Sprite*, 4> rowCoins{};
    std::array<engine::LabelTTF*, 4> rowNameLabels{};
    std::array<engine::Sprite*, 4> rowSelectMarks{};
    engine::MenuItemSprite* previousArrow = nullptr;
    engine::MenuItemSprite* nextArrow = nullptr;
    int popUpItemIndex = 0;
    engine::Menu* selectionMenu = nullptr;
    engine::LabelBMFont* coinLabel = nullptr;
    std::array<engine::LabelTTF*, 4> rowPriceLabels{};
    engine::Menu* bottomMenu = nullptr;
    engine::LabelBMFont* pageLabel = nullptr;
};
