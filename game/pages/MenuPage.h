#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/app/FreeGiftLayer.h"

// The way every menu page of the game is built, entered, used and left. A page is a layer alone in a
// scene of its own; it claims and swallows every touch that no menu takes, takes the back key once the
// fade that brought it in has finished, builds its nodes from the pieces below (at the page scale,
// placed in window fractions) and leaves through a 0.5 s fade to the next page's scene.
//
// A page derives from MenuPage, builds itself in its own init (initPage first), dispatches its buttons
// in buttonEffectFunction and says what its back key does in backKeyAction. Pages with a free-gift
// button get the free-gift protocol from FreeGiftLayer; pages without one simply never call it.
//
// Leaving: the first accepted press that leaves the page calls beginLeaving, which turns every menu of
// the page off, removes the page's touch delegate and (unless the page says otherwise) makes the back
// key do nothing, so no second press can ask for a second scene change while a stone sinks.
class MenuPage : public FreeGiftLayer {
public:
    // The page's scene: a new scene holding a new page (with its layer tag when it has one). When the
    // page cannot be built, this is logged and null is answered; callers then keep the running scene.
    template <class Page>
    static engine::Scene* sceneWithPage(const char* pageName, int layerTag = engine::kNodeTagInvalid) {
        Page* page = Page::create();
        if (!page) {
            engine::log("%s: the page could not be built; the running scene stays", pageName);
            return nullptr;
        }
        engine::Scene* scene = engine::Scene::create();
        if (layerTag != engine::kNodeTagInvalid) page->setTag(layerTag);
        scene->addChild(page, 0);
        return scene;
    }

    // Replaces the running scene with a 0.5 s fade to `target`; a null target is logged and the running
    // scene stays. Answers whether the change was asked for.
    static bool replaceSceneWithFade(engine::Scene* target);

    // A page's static `scene`: builds the next page's scene, or answers null when it cannot be built.
    using SceneFactory = engine::Scene* (*)();

    // --- engine handlers ----------------------------------------------------------------------------
    // Turns the back key on (pages with a back key), so it is dead during the entry fade.
    void onEnterTransitionDidFinish() override;
    // The page claims every touch that no menu took, and swallows it.
    bool touchBegan(engine::Touch* touch) override { return true; }
    void touchMoved(engine::Touch* touch) override {}
    void touchEnded(engine::Touch* touch) override {}
    // While the offer wall shows, only closes it; otherwise backKeyAction (nothing once leaving).
    void keyBackClicked() override;

    // The one menu call-back of a page: acts by the pressed item's tag; an unknown tag does nothing.
    virtual void buttonEffectFunction(engine::Ref* sender) {}

    bool isLeaving() const { return leaving; }

    // The press lock of pages on which any press locks every button for a moment: answers false while
    // the lock holds; otherwise locks for `seconds` (EnableButtonAction ends it) and answers true.
    bool takePressLock(float seconds);
    // The scheduled end of the press lock.
    void EnableButtonAction(float dt);
    bool isButtonEnabled = true;

    // A share button and the fan of Facebook, Twitter and mail buttons folded under it.
    struct ShareFan {
        engine::MenuItemSprite* share = nullptr;
        engine::MenuItemSprite* items[3] = {};  // Facebook, Twitter, mail
        engine::Vec2 place;
        bool open = false;
    };
    // Hides a fan item once it is back under the share button.
    void shareMenuInvisible(engine::Node* item);

    // --- layout -------------------------------------------------------------------------------------
    static engine::Size winSize();
    // The window point (fx W, fy H).
    static engine::Vec2 at(float fx, float fy);
    // Scales a node to the page scale times `factor`: W f/(s 320) across, H f/(s 480) up.
    static void setPageScale(engine::Node* node, float factor = 1);

    // The waits of the idle decorations, from 32-bit random numbers: the coin icon's pause,
    // 2 s + (r mod 10) tenths with r signed (1.1 s to 2.9 s), and the free-gift caption's pause,
    // (r1 mod 10) tenths with r1 signed + (r2 mod 20) + 5 s with r2 unsigned (4.1 s to 24.9 s).
    static float coinIdleDelay(uint32_t r);
    static float captionHopDelay(uint32_t r1, uint32_t r2);

    // A button with the pressed look: two sprites of one image, the pressed one at opacity 160. Null
    // (logged) when the image is missing. Unscaled: for buttons inside a box.
    static engine::MenuItemSprite* pressedLookItem(const std::string& image,
                                                   engine::MenuItem::Callback callback);
    // Runs a move to `to` on `node` after `delay` seconds (at once for 0); nothing for a null node.
    static void moveAfter(engine::Node* node, float delay, engine::Vec2 to, float duration);

protected:
    // Steps 1 and 2 of every page's init: initialise as a layer and take touches as a delegate of
    // priority 0 that swallows what it claims.
    bool initPage();

    // What the back key does when the offer wall is not showing: the back button's action.
    virtual void backKeyAction() {}

    // A page-scaled sprite of an image at `pos`, added to `parent` (the page when null) at z; null
    // (logged by the engine) when the image is missing.
    engine::Sprite* addPageSprite(const std::string& image, engine::Vec2 pos, int z,
                                  engine::Node* parent = nullptr);
    // A page-scaled button with the pressed look at `pos` that calls buttonEffectFunction.
    engine::MenuItemSprite* pageButton(const std::string& image, int tag, engine::Vec2 pos);
    // A menu at (0, 0) of the items that exist (null ones are left out), added to `parent` (the page
    // when null) at z.
    engine::Menu* addMenu(const std::vector<engine::MenuItem*>& items, int z, engine::Node* parent = nullptr);

    // The share button at `place` calling `onShare`, shown only where the platform has share buttons,
    // and the fan's items (tags 7, 8 and 9, calling buttonEffectFunction) hidden under it; without a
    // share button the mail button stands in its place from the start. The page puts them in its menus.
    ShareFan makeShareFan(engine::Vec2 place, engine::MenuItem::Callback onShare);
    // Opens a closed fan (the items shown and moved in 0.2 s to the share button's x at 0.9, 0.8 and 0.7
    // of its y) or closes an open one (moved back in 0.2 s, then hidden), with the share cue.
    void toggleShareFan(ShareFan& fan);

    // The down bar "zenqo-v2-0-ui-down-bar.png" at (0.5 W, 0.08 H).
    engine::Sprite* addDownBar(int z);

    // The bottom bar: back at (0.1 W, 0.045 H), help at (0.5 W, 0.045 H) and free gift at (0.9 W, 0.05 H),
    // each only when its tag is not -1, in one menu at z; with a free-gift button also its hopping
    // caption and its sparkle. Answers the menu.
    struct BottomBar {
        int backTag = -1;
        int helpTag = -1;
        int freeGiftTag = -1;
        int z = 5;
    };
    engine::Menu* addBottomBar(const BottomBar& bar);
    // The free-gift caption, hopping forever with a pause drawn once, and the sparkle, both at z 15.
    void addFreeGiftCaption();

    // The coin display: the idle animation of the seven coin frames at `frameTime` per frame (kept in
    // coinAnimations), the icon at (0.05 W, iconY H) running it with a pause, and the label of
    // "NUMBEROFCOINS" at (0.1 W, 0.868 H) under `labelTag`, which the free-gift intake refreshes.
    // Answers the icon (null without its frame).
    engine::Sprite* addCoinDisplay(int labelTag, float iconY, float frameTime);
    // Builds the idle animation at coinFrameTime per frame and appends it to coinAnimations.
    void coinAnimationInit();
    void runCoinAnimation(engine::Sprite* icon);

    // The box a list panel shows its rows in: `boxImage` at (0.5 W, startY H), z 1, dropping to restY
    // (MenuPanel::drop), with the title at (0.5, titleY) of the box (z 10) and two leaves at 0.23 and
    // 0.785 across and leafY up (z 0). Null when the box's image is missing (logged as the page's).
    engine::Sprite* addPanelBox(const char* boxImage, float startY, float restY, const char* titleImage,
                                float titleY, float leafY, const char* pageName);

    // A pop-up box "zenqo-v2-0-ui-submedels-box.png" at `pos` under `tag` at z, growing from scale 0.1
    // to 1.1 times and then once the page scale in 0.1 s each. Null when the image is missing.
    engine::Sprite* addPopUpBox(engine::Vec2 pos, int tag, int z = 30);

    // The modal state of a pop-up: the menus of menusOffDuringPopUp and the page's touch delegate off,
    // so that only the pop-up's own menu takes touches (the back key stays); enableMenuTouch turns them
    // on again, unless the page has begun to leave.
    void disableMenuTouch();
    void enableMenuTouch();
    // A pop-up box (addPopUpBox) in the modal state, with `closeButton` in a menu at z 7 in the box at
    // `closePos` (fractions of the box). A pop-up that could not be closed would leave only the back
    // key: without the box or the button nothing opens (logged) and null is answered.
    engine::Sprite* openModalPopUp(engine::Vec2 pos, int tag, engine::MenuItem* closeButton,
                                   engine::Vec2 closePos);
    // The page's menus that a pop-up turns off.
    virtual std::vector<engine::Menu*> menusOffDuringPopUp() { return {}; }

    // The dark area for a row's name that a row bar's art draws, in fractions of the bar's width (the
    // common bar's unless the store bar, whose price has an area of its own at its right end).
    struct RowNameArea {
        float left = 0.22f;
        float right = 0.78f;
    };
    static RowNameArea rowNameArea(const std::string& barImage);
    // One row of a list panel: a bar in the box, holding an icon box and a picture on its left, a lock
    // on its right and a yellow name label (null where an image is missing; the picture is an empty
    // sprite without its first frame, so that later frames can still show in it).
    struct PanelRow {
        engine::Sprite* bar = nullptr;
        engine::Sprite* iconBox = nullptr;
        engine::Sprite* picture = nullptr;
        engine::Sprite* lock = nullptr;
        engine::LabelTTF* name = nullptr;
        RowNameArea nameArea;
    };
    struct PanelRowLook {
        const char* barImage;
        const char* iconBoxImage;
        std::string firstPictureFrame;
        float nameX;  // the name label's x, in fractions of the bar's width
    };
    // The bar at `pos` (box units) in `box` at z 1; icon box (z 0), picture (z 20) and lock (z 0)
    // hidden, at 0.11 and 0.9 of the bar's width; the name "" at z 20 in the row font. Without the
    // bar's image the row is empty (logged by the engine).
    static PanelRow addPanelRow(engine::Node* box, const PanelRowLook& look, engine::Vec2 pos);
    // Shows a row: empty (no icon box, picture or lock, name "") without `pictureFrame`; otherwise the
    // icon box, the picture in that frame, the lock when `locked`, and the name, scaled down when it is
    // too wide for the bar's dark name area.
    static void showPanelRow(const PanelRow& row, const std::string* pictureFrame, bool locked,
                             const std::string& name);
    // Keeps a label centred on a bar (or a box) inside the text area from `left` to `right` of its width,
    // less a small margin, and 0.62 of its height (the dark inset a bar's art draws there): scaled down
    // when too wide or too high, else at full size.
    static void fitRowText(engine::LabelTTF* label, engine::Size bar, float left, float right);
    // The font, size and colour of the rows' names and of the pop-ups' texts.
    static engine::LabelTTF* addRowText(const std::string& text, engine::Node* parent, engine::Vec2 pos,
                                        int z);

    // The first accepted press that leaves the page: menus off, touch delegate removed, back key dead
    // (unless `blockBackKey` is false).
    void beginLeaving(bool blockBackKey = true);
    // Undoes beginLeaving when the target page could not be built: the menus and touches that were on
    // (not those a pop-up had turned off) and the back key take input again.
    void cancelLeaving();
    // Leaves for the page that `target` builds, in the pattern's order: the button cue, back key off,
    // touch delegate removed (and menus off), then the target's scene is built and faded to in 0.5 s.
    // Answers whether it left.
    bool leavePageFor(SceneFactory target);
    // Closes a page shown over the pause menu (its objectives page): the button cue, input off,
    // `launchedFlag` cleared, the page removed with its clean-up, and `isReturnedFromMedalPage` set so
    // that the pause menu takes its buttons back.
    void closeOverPauseMenu(bool& launchedFlag);
    // The end of a leave begun with beginLeaving (a stone has sunk): back key off, then the target's
    // scene is built and faded to. When it cannot be built (logged) the page stays and takes input
    // again. Answers whether it left.
    bool finishLeaving(SceneFactory target);

    // Whether the back key is taken once the entry fade has finished (false: the promotion page).
    bool hasBackKey = true;
    // Whether the back key first closes a showing offer wall (false: the credits page).
    bool backKeyClosesOfferWall = true;

    std::vector<engine::RefPtr<engine::Animation>> coinAnimations;
    // The delay per frame of the coin idle animation.
    float coinFrameTime = 0.2f;

private:
    bool leaving = false;
    bool backKeyBlockedWhileLeaving = true;
    // What beginLeaving turned off, for cancelLeaving.
    std::vector<engine::RefPtr<engine::Menu>> menusTurnedOff;
    bool touchWasEnabled = false;
};
