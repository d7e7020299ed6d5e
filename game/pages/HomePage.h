#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "game/pages/MenuPage.h"

// The home page, the main menu that the loading page fades to and that the other pages' home and back
// buttons lead to. Over its picture it shows the coin display, a menu of three stones in one of two
// states and its bottom bar. In the main state the stones carry the mode button (middle), the store
// (right) and the options (left) and the bar's left slot the more-apps button; in the mode-choice state
// they carry War, Survival and the classic button (the sibling game) and the slot the back button. The
// page opens in the mode-choice state when a selection page sent the player back here.
//
// Presses through buttonEffectFunction (and the share button) are locked for a moment after each
// accepted one. In the main state the back key ends the application. Every build collects the offer
// wall's waiting points.
class HomePage : public MenuPage {
public:
    static engine::Scene* scene();
    static HomePage* create();
    bool init() override;

    void buttonEffectFunction(engine::Ref* sender) override;
    // Leaves for the page of the item's tag once its stone has sunk.
    void sceneTransition(engine::Node* item);
    // Plays the stones' appear cue.
    void stonesAppearing();
    void moreNotificationShowAfterDelay();
    // Scales a node to W fx/(s 320) across and H fy/(s 480) up.
    static void scaleFactorOfObject(engine::Node* node, float fx, float fy);

    // The intro's title cue and smoke.
    void soundOfTitle();
    void addDisplayParticle();
    // Opens or closes the share fan, under a press lock of its own 0.5 s.
    void shareButtonPressed(engine::Ref* sender);
    // The steps of the push holder's cycle.
    void pushMenuStartAnimation();
    void setPushDisplayFrame();
    void setPushAnimationReverse();

    // Whether the stones show the main state (told by the more-apps item standing in the left slot).
    bool isMainState() const;

    // The stones and the page's items by tag (null when missing), as the page holds them.
    engine::Sprite* getMiddleStone() const { return middleStone; }
    engine::Sprite* getLeftStone() const { return leftStone; }
    engine::Sprite* getRightStone() const { return rightStone; }
    engine::MenuItemSprite* itemWithTag(int tag) const;
    engine::MenuItemSprite* getShareItem() const { return shareFan.share; }
    engine::Sprite* getPushHolderImage() const { return pushHolderImage; }
    bool isShareFanOpen() const { return shareFan.open; }

    // Item tags.
    static constexpr int kModeTag = 1;
    static constexpr int kStoreTag = 2;
    static constexpr int kOptionsTag = 3;
    static constexpr int kWarTag = 4;
    static constexpr int kSurvivalTag = 5;
    static constexpr int kBackTag = 6;
    static constexpr int kFacebookTag = 7;
    static constexpr int kTwitterTag = 8;
    static constexpr int kMailTag = 9;
    static constexpr int kLeaderboardsTag = 10;
    static constexpr int kFreeGiftTag = 11;
    static constexpr int kMoreAppsTag = 12;
    static constexpr int kPushHolderTag = 13;
    static constexpr int kClassicTag = 14;
    static constexpr int kCoinLabelTag = 9898;

protected:
    void backKeyAction() override;

private:
    void homePageBackgroundCall();
    // The push holder, added only when the host has a push-holder ad.
    void pushMenu();
    // The first home page of a run plays the intro of characters and title; every later one shows them
    // standing still.
    void antAnimationCaller();
    void shareFanCall();
    void mainHomeMenuCall();
    void bottomHomeMenuCall();

    void pressTag(int tag, engine::Node* item);
    void swapToModeChoice();
    void swapToMain();
    void leaveByStone(engine::MenuItemSprite* pressed);

    // Kept in step with the swaps for when the more-apps item could not be built.
    bool mainState = true;
    // The last accepted press was the back press: while its press lock holds the back key does nothing, so a
    // quick second one does not end the game from the main state the swap has just restored.
    bool lastPressWasBack = false;

    engine::Sprite* middleStone = nullptr;
    engine::Sprite* leftStone = nullptr;
    engine::Sprite* rightStone = nullptr;
    engine::MenuItemSprite* modeItem = nullptr;
    engine::MenuItemSprite* storeItem = nullptr;
    engine::MenuItemSprite* optionsItem = nullptr;
    engine::MenuItemSprite* warItem = nullptr;
    engine::MenuItemSprite* survivalItem = nullptr;
    engine::MenuItemSprite* classicItem = nullptr;
    engine::MenuItemSprite* backItem = nullptr;
    engine::MenuItemSprite* moreItem = nullptr;
    ShareFan shareFan;
    engine::Sprite* pushHolderImage = nullptr;
    // Only when it was added to the page.
    engine::MenuItemSprite* pushHolderItem = nullptr;
};
