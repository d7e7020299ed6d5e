#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/pages/MenuPage.h"
#include "game/pages/MenuPanel.h"
#include "game/pages/SelectionItem.h"

// The menu page that stands before a battle (War and Survival): the coin display, three stones (play,
// store and the mode's objectives page) that rise when the page is built and sink before it is left, the
// bottom bar with back, help and free gift, and a panel box that shows one list of choosable items three
// rows at a time. A tap on an unlocked row chooses its item (its SELECTED key alone true, flushed once);
// a tap on a locked one opens a pop-up with its unlock text; a swipe over the rows pages the list.
//
// A page derives from it, builds itself from these pieces in its own order and says which list the
// panel shows (shownList), where its stones lead (ways) and what its header buttons do.
class SelectionPage : public MenuPage {
public:
    // The panel's touches: a touch that no menu took highlights the row it begins on; when it ends it
    // pages (a swipe) or taps the row it ends on.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Called with the pressed stone button once it has sunk: leaves for the page of its tag (the
    // battle, the store or the mode's objectives page; see ways).
    void sceneTransition(engine::Node* item);
    // The stone button of a stone tag, or null.
    engine::Node* getStoneButton(int tag) const;

    // The panel's paging (the arrows' call-backs, and swipes).
    void changeSlidesWhenPreviousButtonIsTapped(engine::Ref* sender = nullptr);
    void changeSlidesWhenNextButtonIsTapped(engine::Ref* sender = nullptr);
    // The lock pop-up's OK.
    void okButtonPressedForPopUp(engine::Ref* sender = nullptr);

    // Stone button tags.
    static constexpr int kPlayTag = 1;
    static constexpr int kStoreTag = 2;
    static constexpr int kObjectivesTag = 3;
    // Bottom-bar tags.
    static constexpr int kBackTag = 10;
    static constexpr int kHelpTag = 11;
    static constexpr int kFreeGiftTag = 12;

protected:
    // The list the panel shows: its items, the index of the item on row 1 (moved by paging in steps of
    // 3), the SELECTED key of each item and the picture frame of item i (formatted with i + 1).
    struct SelectionList {
        SelectionItem* items = nullptr;
        int count = 0;
        int* firstIndex = nullptr;
        const char* const* selectedKeys = nullptr;
        const char* pictureFormat = "";
    };
    virtual SelectionList shownList() = 0;

    // --- the frame --------------------------------------------------------------------------------
    // The stone menu: the appear cue, then the stones and buttons rise from y = -0.1 H (middle at once,
    // right after 0.15 s, left after 0.3 s, 0.3 s each); the buttons in one menu at z 3 in the order
    // store, objectives, play.
    void addSelectionStones(const char* objectivesImage);
    // The pressed stone's pair sinks at once (0.2 s for play, else 0.3 s), the other pairs after 0.25 s
    // in 0.3 s; 0.3 s after its own move the pressed button calls sceneTransition with itself.
    void sinkStones(engine::MenuItemSprite* pressed);
    // A stone pressed: the sink cue, the banner ad hidden for play, the page begins to leave and the
    // stones sink.
    void pressStone(engine::MenuItemSprite* stone);
    // The ways out of a sunk stone: the battle (the menu music stopped first, played again when the
    // battle cannot be built) and the store (the page's return flag set only when the store opens).
    void leaveForBattle(SceneFactory battle);
    void leaveForStore(bool* comeFromHere);
    // Back (10), help (11) and free gift (12) in one menu at z 5.
    void addSelectionBottomBar();
    // Back and the back key: to the home page, which then opens on its mode buttons.
    void leaveForHomePage();
    void backKeyAction() override { leaveForHomePage(); }
    // Where the sunk stones lead: the mode's battle, the store (with the flag that brings it back here)
    // and the mode's objectives page. The page sets them when it is built.
    struct Ways {
        SceneFactory battle = nullptr;
        bool* storeReturnFlag = nullptr;
        SceneFactory objectives = nullptr;
    };
    Ways ways;

    // --- the panel --------------------------------------------------------------------------------
    // The box at (0.5 W, 1.3 H), z 1, dropping to 0.59 H; its title, two leaves and three rows filled
    // from shownList(). Row pictures start as the frames of `pictureFormat` 1 to 3; names sit at
    // labelX of the bar. Nothing is built without the box's image (logged).
    void createPanelBox(const char* titleImage, float labelX);
    // The arrows (previous turned by 180 degrees, out of sight at first), with their call-backs.
    engine::MenuItemSprite* makeArrow(int tag, bool previous, engine::MenuItem::Callback callback);
    // Places the arrows, re-reads the SELECTED keys of the shown list and shows its rows.
    void refreshRows();
    void pageShownList(MenuPanel::Paging paging);
    void checkIfSlideIsTappedAtTouchBegan(engine::Vec2 world);
    void checkIfSlideIsTapped(engine::Vec2 world);
    // The menus the lock pop-up turns off.
    std::vector<engine::Menu*> menusOffDuringPopUp() override {
        return {bottomMenu, stoneMenu, selectionMenu};
    }
    void openLockPopUp(const SelectionItem& item);

    engine::Sprite* middleStone = nullptr;
    engine::Sprite* rightStone = nullptr;
    engine::Sprite* leftStone = nullptr;
    engine::MenuItemSprite* playButton = nullptr;
    engine::MenuItemSprite* storeButton = nullptr;
    // The medals (War) or missions (Survival) stone button.
    engine::MenuItemSprite* objectivesButton = nullptr;
    engine::Menu* stoneMenu = nullptr;
    engine::Menu* bottomMenu = nullptr;

    engine::Sprite* selectionBox = nullptr;
    // The three rows, top to bottom, each with a select mark beside its lock (null where the image is
    // missing).
    std::array<PanelRow, 3> rows{};
    std::array<engine::Sprite*, 3> rowSelectMarks{};
    engine::MenuItemSprite* previousArrow = nullptr;
    engine::MenuItemSprite* nextArrow = nullptr;
    engine::Menu* selectionMenu = nullptr;
    engine::Vec2 touchStartPoint;
    // The tag of the lock pop-up on the page.
    int lockPopUpTag = -1;

private:
    // The row bars that exist.
    std::vector<engine::Node*> existingRowBars() const;
    // The rows (0 to 2) whose hit area holds a window point, each logged as "Slide n".
    std::vector<int> rowsAt(engine::Vec2 world) const;
    void showRow(int row, const SelectionList& list, int index);
};
