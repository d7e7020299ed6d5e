#pragma once

#include <span>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/pages/MenuPage.h"

// What the two results pages (the War and the Survival one) are built from: three stone buttons that
// rise from below the window and sink again when one is pressed, a bottom bar with the leaderboard, the
// free gift and a share button with its fan, numbers that count up one after another in a results box,
// and particle bursts that remove themselves. Leaves and boxes drop in by MenuPanel::drop.
//
// A results page derives from ResultsPage, builds the pieces it has in its init, dispatches its presses
// in buttonEffectFunction (through the press lock) and says in sceneTransition where a sunk stone
// button leads.
class ResultsPage : public MenuPage {
public:
    // Item tags shared by both results pages.
    static constexpr int kPlayAgainTag = 1;
    static constexpr int kStoreTag = 2;
    static constexpr int kMainMenuTag = 3;
    static constexpr int kFacebookTag = 7;
    static constexpr int kTwitterTag = 8;
    static constexpr int kMailTag = 9;
    static constexpr int kLeaderboardTag = 10;
    static constexpr int kFreeGiftTag = 11;

    // Called with the pressed stone button once it has sunk: leaves for its page.
    virtual void sceneTransition(engine::Node* item) {}
    // Opens or closes the share fan, under a press lock of 0.5 s.
    void shareButtonPressed(engine::Ref* sender);

    // One number of the count-up: its result, the value shown so far, whether it is done, its label in
    // the results box, and the height (in fractions of the box) at which its end bursts.
    struct CountedNumber {
        int total = 0;
        int shown = 0;
        bool counted = false;
        engine::LabelBMFont* label = nullptr;
        float burstY = 0;
    };
    // The next shown value of a number counting up to `total`: a total of 19 or less at once, otherwise
    // a twentieth of it (rounded down) more.
    static int countUpStep(int shown, int total);
    // One tick of a count-up: the first number not yet counted moves on and shows its new value (with
    // `countCue`, when given, while it is below its total); at its total it is done and bursts
    // "Score-After-Count.plist" in `box`. Answers whether every number is done after the tick.
    static bool countUpTick(std::span<CountedNumber> numbers, engine::Node* box, void (*countCue)());

    // A particle system of `file` at `pos` in `parent` at z that removes itself when done; scaled by the
    // page scale times the text multiplier when `scaled`. Nothing for a null parent or a missing file.
    static void burst(const char* file, engine::Node* parent, engine::Vec2 pos, int z, bool scaled);
    // A number of `font` showing `text`, centred at (fx, fy) of the results box's size, in the box at
    // z 20; null without the box or the font.
    static engine::LabelBMFont* addBoxNumber(engine::Node* box, const char* font, float fx, float fy,
                                             const std::string& text = "");

    // --- the controls, as they are built -------------------------------------------------------------
    // Nodes are owned by the page's tree; null where an image was missing.
    engine::Sprite* middleButtonBackground = nullptr;
    engine::Sprite* rightButtonBackground = nullptr;
    engine::Sprite* leftButtonBackground = nullptr;
    engine::MenuItemSprite* playAgainItem = nullptr;
    engine::MenuItemSprite* storeItem = nullptr;
    engine::MenuItemSprite* mainMenuItem = nullptr;
    ShareFan shareFan;
    engine::Menu* stoneButtonMenu = nullptr;
    engine::Menu* shareFanMenu = nullptr;
    engine::Menu* bottomBarMenu = nullptr;

    bool isShareMenuOpen() const { return shareFan.open; }

protected:
    // The stones (middle z 2, right and left z 0) and their buttons (play again, store, main menu, in a
    // menu at z 3 in the order store, main menu, play again), all starting at -0.1 H and rising in
    // 0.3 s, the right pair after 0.15 s and the left pair after 0.3 s.
    void addStoneButtons();
    // The leaderboard button at (0.5 W, leaderboardY H), the free gift with its caption and sparkle and
    // the share button at (0.9 W, 0.95 H) in a menu at z 7; the share fan's items in a menu at z 5.
    void addResultsBottomBar(float leaderboardY);
    // Turns the stone menu, the share fan and the bottom bar on or off; never on once leaving.
    void setResultMenusEnabled(bool enabled);

    // The presses of the bottom bar and the share fan, after the press lock: the Facebook and Twitter
    // score shares of `score` and the mail share (each with the share cue), the leaderboards and the free
    // gift (each with the button cue). Answers false for any other tag, having done nothing.
    bool pressBarOrShareItem(int tag, int score);

    // The stone exit of a pressed stone button: the page begins leaving (menus off, back key dead), the
    // stone-disappear cue plays, the button and its stone sink first (0.2 s for play again, 0.3 s for
    // the others), the other pairs 0.25 s later in 0.3 s; the pressed button then waits 0.3 s and calls
    // sceneTransition with itself. Nothing for a null item or another tag.
    void leaveByStone(engine::MenuItemSprite* pressed);
};
