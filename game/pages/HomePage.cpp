/*
 * Builds the front menu, whose three stones carry either the main items (mode, store, options) or
 * the mode choice (war, survival, classic). Both sets exist from the start; a change of state
 * sinks one set below the window and raises the other by timed moves. Button presses and the back
 * key meet in pressTag, whose lock drops presses that come too soon; the share button takes the
 * same lock on its own path. Store, options, war and survival sink the stones through
 * leaveByStone, and sceneTransition then picks the next scene from the pressed item's tag.
 */
#include "game/pages/HomePage.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ParticleSystem.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"
#include "game/pages/OXUclassicAd.h"
#include "game/pages/OptionPage.h"
#include "game/store/StorePage.h"
#include "game/survival_menus/SurvivalSelection.h"
#include "game/war_menus/WarModeSelection.h"

using namespace engine;

namespace {

// Where the stone menu's nodes wait below the window and stand when raised.
constexpr float kBelow = -0.1f;
// The height of the bottom row, where the more and back buttons take turns in one slot: the one in
// use stands at 0.1 W, the other is parked at -0.1 W.
constexpr float kSlotY = 0.0425f;
// Where the share button stands.
constexpr float kShareX = 0.9f, kShareY = 0.85f;

}  // namespace

Scene* HomePage::scene() {
    return sceneWithPage<HomePage>("HomePage");
}

HomePage* HomePage::create() {
    return createWithInit<HomePage>();
}

bool HomePage::init() {
    if (!initPage()) return false;
    freeGiftBannerStyle.leaveSeconds = 0.3f;
    isButtonEnabled = true;
    homePageBackgroundCall();
    antAnimationCaller();
    // Sets mainState, which bottomHomeMenuCall reads to place its buttons, so it has to run first.
    mainHomeMenuCall();
    bottomHomeMenuCall();
    PlatformCalls::bannerAdShowCall();
    Sounds::PlayBackGroundMenuMusic();
    PlatformCalls::pushNotificationSetupCall();
    collectWaitingPointsOnBuild();
    return true;
}

void HomePage::scaleFactorOfObject(Node* node, float fx, float fy) {
    if (!node) return;
    const Size win = winSize();
    const float s = static_cast<float>(scaleForRetinaDevice);
    // Width and height are scaled apart, so the picture's proportions follow the window. With s =
    // 2 and both factors 1, a window of 768 by 960 gives 1.2 across and 1.0 up.
    node->setScale(win.width * fx / (s * 320), win.height * fy / (s * 480));
}

// --- building ---------------------------------------------------------------------------------------

void HomePage::homePageBackgroundCall() {
    pushMenu();
    addPageSprite("zenqo-v2-0-ui-main-menu-final-bg.png", at(0.5f, 0.5f), 0);
    addCoinDisplay(kCoinLabelTag, 0.868f, 0.05f);
    addDownBar(2);
}

void HomePage::pushMenu() {
    // Without a push-holder ad the item would never be added: nothing of it is built.
    if (!PlatformCalls::isPushHolderAdAvailabel()) return;
    pushHolderImage = Sprite::createWithSpriteFrameName("zenqo-v2-0-ui-push-holder-ani-1.png");
    Sprite* pressed = Sprite::createWithSpriteFrameName("zenqo-v2-0-ui-push-holder-ani-1.png");
    if (!pushHolderImage || !pressed) {
        log("HomePage: no push-holder frames; the push holder is left out");
        // One of the two may have been found. Clearing the pointer keeps the later frame changes
        // off a sprite that no menu item holds.
        pushHolderImage = nullptr;
        return;
    }
    pressed->setOpacity(160);
    MenuItemSprite* item = MenuItemSprite::create(pushHolderImage, pressed,
                                                  MenuItem::bind(this, &HomePage::buttonEffectFunction));
    item->setTag(kPushHolderTag);
    item->setScale(creatureScale());
    item->setPosition(at(0.3f, 1.1f));
    // One round lasts 2 + 0.6 + 5.5 + 2 + 5 = 15.1 s: the holder comes down from above the window,
    // changes its picture 0.6 s after arriving, shows it for 5.5 s, changes again, goes up and
    // waits out of sight. The first round starts from 1.1 H, the later ones from 1.15 H.
    item->runAction(RepeatForever::create(Sequence::create({
        MoveTo::create(2.0f, at(0.3f, 0.88f)),
        CallFunc::create(this, &HomePage::pushMenuStartAnimation),
        DelayTime::create(0.6f),
        CallFunc::create(this, &HomePage::setPushDisplayFrame),
        DelayTime::create(5.5f),
        CallFunc::create(this, &HomePage::setPushAnimationReverse),
        MoveTo::create(2.0f, at(0.3f, 1.15f)),
        DelayTime::create(5.0f),
    })));
    addMenu({item}, 1);
    pushHolderItem = item;
}

void HomePage::pushMenuStartAnimation() {}

void HomePage::setPushDisplayFrame() {
    if (!pushHolderImage) return;
    // The change is made on the item's normal picture; the pressed one keeps its first frame. If
    // the new frame is not in the cache, the old one stays.
    pushHolderImage->stopAllActions();
    if (SpriteFrame* f = SpriteFrameCache::shared().spriteFrameByName("zenqo-v2-0-ui-push-holder-ani-6.png"))
        pushHolderImage->setDisplayFrame(f);
}

void HomePage::setPushAnimationReverse() {
    if (!pushHolderImage) return;
    pushHolderImage->stopAllActions();
    if (SpriteFrame* f = SpriteFrameCache::shared().spriteFrameByName("zenqo-v2-0-ui-push-holder-ani-7.png"))
        pushHolderImage->setDisplayFrame(f);
}

void HomePage::antAnimationCaller() {
    const float m = creatureScale();
    const Size win = winSize();
    const float w = win.width;
    struct Figure {
        const char* image;
        int z;
        Vec2 rest;
    };
    // Created in this order; the characters' heights follow the window's width.
    const Figure figures[4] = {
        {"zenqo-v2-0-ui-main-menu-character-1.png", 1, {0.25f * w, 0.5f * win.height + 0.05f * w}},
        {"zenqo-v2-0-ui-main-menu-character-3.png", 2, {0.72f * w, 0.5f * win.height}},
        {"zenqo-v2-0-ui-main-menu-character-2.png", 0, {0.5f * w, 0.5f * win.height + 0.175f * w}},
        {"zenqo-v2-0-ui-main-menu-title.png", 5, at(0.5f, 0.42f)},
    };
    // The entrance plays while the flag is down and raises it, so a page built later with the flag
    // still up shows the figures at rest at once.
    const bool intro = !playAntAnimation;
    if (intro) {
        PlatformCalls::bannerAdShowCall();
        playAntAnimation = true;
    }
    // Indexed like the figures. A picture that fails to load leaves a null in its slot, so the
    // entries and the title at index 3 still match.
    Sprite* sprites[4] = {};
    for (int i = 0; i < 4; ++i) {
        sprites[i] = Sprite::create(figures[i].image);
        if (!sprites[i]) continue;
        sprites[i]->setScale(m);
        sprites[i]->setPosition(figures[i].rest);
        addChild(sprites[i], figures[i].z);
    }
    if (!intro) return;
    struct Entry {
        Vec2 from;
        float delay;
    };
    // Start points for the first three figures, in the same order: from the left, from the right
    // and from above. The one from above lands at 0.2 + 0.35 = 0.55 s, the two from the sides at
    // 0.9 s.
    const Entry entries[3] = {
        {{-0.69f * w, 0.5f * win.height + 0.1f * w}, 0.55f},
        {{1.69f * w, 0.5f * win.height + 0.1f * w}, 0.55f},
        {{0.5f * w, 1.5f * win.height + 0.075f * w}, 0.2f},
    };
    for (int i = 0; i < 3; ++i) {
        if (!sprites[i]) continue;
        sprites[i]->setPosition(entries[i].from);
        moveAfter(sprites[i], entries[i].delay, figures[i].rest, 0.35f);
    }
    if (Sprite* title = sprites[3]) {
        // The title starts hidden at four times its size. It fades in from 0.9 s, as the side
        // characters land, and shrinks from 1.0 to 1.3 s. The sound starts with the shrinking and
        // the smoke when it ends; the three sequences run side by side.
        title->setScale(4 * m);
        title->setOpacity(0);
        title->runAction(Sequence::create({DelayTime::create(0.9f), FadeTo::create(0.3f, 255)}));
        title->runAction(Sequence::create({DelayTime::create(1.0f), ScaleTo::create(0.3f, m),
                                           CallFunc::create(this, &HomePage::addDisplayParticle)}));
        title->runAction(
            Sequence::create({DelayTime::create(1.0f), CallFunc::create(this, &HomePage::soundOfTitle)}));
    }
    Sounds::playMainMenuCharacterSound();
}

void HomePage::soundOfTitle() {
    Sounds::playMainMenuTitleSound();
}

void HomePage::addDisplayParticle() {
    ParticleSystem* smoke = ParticleSystem::create("Title-Smoke.plist");
    if (!smoke) return;
    smoke->setScale(pageScaleX() * newScaleMultiplier, pageScaleY() * newScaleMultiplier);
    // Centred on the title but one layer behind it, at z 4 against 5.
    smoke->setPosition(at(0.5f, 0.42f));
    smoke->setAutoRemoveOnFinish(true);
    addChild(smoke, 4);
}

void HomePage::mainHomeMenuCall() {
    // Picks the state the page opens in. A back press clears the flag, so pages built after it
    // open in the main state until the flag is set again.
    const bool modeChoice = isTappedBackButtonFromSelectionScene;
    mainState = !modeChoice;

    auto stone = [this](const char* image, int z) {
        Sprite* s = Sprite::create(image);
        if (!s) return s;
        scaleFactorOfObject(s, 1, 1);
        addChild(s, z);
        return s;
    };
    middleStone = stone("zenqo-v2-0-ui-middle-btn-bg.png", 1);
    leftStone = stone("zenqo-v2-0-ui-left-btn-bg.png", 0);
    rightStone = stone("zenqo-v2-0-ui-right-btn-bg.png", 0);

    // All six items are made in either state, because the swaps move existing nodes and create
    // none. Their places come from the table below.
    modeItem = pageButton("zenqo-v2-0-ui-mode-btn.png", kModeTag, {});
    storeItem = pageButton("zenqo-v2-0-ui-store-btn.png", kStoreTag, {});
    classicItem = pageButton("classicbtn.png", kClassicTag, {});
    optionsItem = pageButton("zenqo-v2-0-ui-options-btn.png", kOptionsTag, {});
    warItem = pageButton("zenqo-v2-0-ui-war-btn.png", kWarTag, {});
    survivalItem = pageButton("zenqo-v2-0-ui-survival-btn.png", kSurvivalTag, {});

    struct Placement {
        Node* node;
        Vec2 placed;
        float delay;  // negative: stays where it is placed
        Vec2 raised;
    };
    // Both states raise the same stones at the same times and differ in the item that rides on
    // each. The middle pair starts at once, the right after 0.15 s and the left after 0.3 s; with
    // 0.3 s of travel the last pair stands at 0.6 s. The remaining items wait below for a swap.
    const std::vector<Placement> table =
        modeChoice ? std::vector<Placement>{
                         {middleStone, at(0.5f, kBelow), 0, at(0.5f, 0.19f)},
                         {warItem, at(0.5f, kBelow), 0, at(0.5f, 0.19f)},
                         {leftStone, at(0.15f, kBelow), 0.3f, at(0.15f, 0.15f)},
                         {survivalItem, at(0.15f, kBelow), 0.3f, at(0.13f, 0.18f)},
                         {rightStone, at(0.87f, kBelow), 0.15f, at(0.87f, 0.15f)},
                         {classicItem, at(0.89f, kBelow), 0.15f, at(0.89f, 0.18f)},
                         {modeItem, at(0.5f, kBelow), -1, {}},
                         {optionsItem, at(0.14f, kBelow), -1, {}},
                         {storeItem, at(0.89f, kBelow), -1, {}},
                     }
                   : std::vector<Placement>{
                         {middleStone, at(0.5f, kBelow), 0, at(0.5f, 0.19f)},
                         {modeItem, at(0.5f, kBelow), 0, at(0.5f, 0.19f)},
                         {rightStone, at(0.87f, kBelow), 0.15f, at(0.87f, 0.15f)},
                         {storeItem, at(0.87f, kBelow), 0.15f, at(0.89f, 0.18f)},
                         {classicItem, at(0.89f, kBelow), -1, {}},
                         {leftStone, at(0.15f, kBelow), 0.3f, at(0.15f, 0.15f)},
                         {optionsItem, at(0.15f, kBelow), 0.3f, at(0.13f, 0.18f)},
                         {warItem, at(0.5f, kBelow), -1, {}},
                         {survivalItem, at(0.14f, kBelow), -1, {}},
                     };
    for (const Placement& p : table) {
        if (!p.node) continue;
        p.node->setPosition(p.placed);
        if (p.delay >= 0) moveAfter(p.node, p.delay, p.raised, 0.3f);
    }
    shareFan = makeShareFan(at(kShareX, kShareY), MenuItem::bind(this, &HomePage::shareButtonPressed));
    addMenu({modeItem, storeItem, classicItem, optionsItem, warItem, survivalItem, shareFan.share}, 1);
    runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create(this, &HomePage::stonesAppearing)}));
    // Puts the fan's three items in a menu of their own at z 5, above the share button's at z 1.
    // It needs the fan made above.
    shareFanCall();
}

void HomePage::shareFanCall() {
    addMenu({shareFan.items[0], shareFan.items[1], shareFan.items[2]}, 5);
}

void HomePage::shareButtonPressed(Ref*) {
    // Uses the same lock as pressTag, so the fan does not turn while another press still holds it.
    if (takePressLock(0.5f)) toggleShareFan(shareFan);
}

void HomePage::bottomHomeMenuCall() {
    const bool main = mainState;
    moreItem = pageButton("zenqo-v2-0-ui-more-btn.png", kMoreAppsTag, at(main ? 0.1f : -0.1f, kSlotY));
    backItem = pageButton("zenqo-v2-0-ui-bottom-back-btn.png", kBackTag, at(main ? -0.1f : 0.1f, kSlotY));
    MenuItemSprite* leaderboards =
        pageButton("zenqo-v2-0-ui-gamecenter-btn.png", kLeaderboardsTag, at(0.5f, kSlotY));
    MenuItemSprite* freeGift = pageButton("zenqo-v2-0-ui-free-stuff.png", kFreeGiftTag, at(0.9f, 0.05f));
    addMenu({moreItem, backItem, leaderboards, freeGift}, 5);
    addFreeGiftCaption();
    if (main) {
        runAction(Sequence::create(
            {DelayTime::create(0.4f), CallFunc::create(this, &HomePage::moreNotificationShowAfterDelay)}));
    } else {
        PlatformCalls::moreNotificationHide();
    }
}

void HomePage::stonesAppearing() {
    Sounds::stoneButtoneAppear();
}

void HomePage::moreNotificationShowAfterDelay() {
    PlatformCalls::moreNotificationShow();
}

// --- state ------------------------------------------------------------------------------------------

bool HomePage::isMainState() const {
    // Reads the state from where the more button stands: 0.1 W in the main state, -0.1 W in the
    // mode choice. Without that button mainState answers; the swaps change both together.
    return moreItem ? moreItem->getPositionX() > 0 : mainState;
}

// Answers null for the leaderboard and free-gift tags too, as those items are not kept in members.
MenuItemSprite* HomePage::itemWithTag(int tag) const {
    switch (tag) {
        case kModeTag:
            return modeItem;
        case kStoreTag:
            return storeItem;
        case kOptionsTag:
            return optionsItem;
        case kWarTag:
            return warItem;
        case kSurvivalTag:
            return survivalItem;
        case kBackTag:
            return backItem;
        case kFacebookTag:
        case kTwitterTag:
        case kMailTag:
            // Needs the Facebook, Twitter and mail tags to be consecutive and in the order of the
            // fan's items.
            return shareFan.items[tag - kFacebookTag];
        case kMoreAppsTag:
            return moreItem;
        case kClassicTag:
            return classicItem;
        case kPushHolderTag:
            return pushHolderItem;
        default:
            return nullptr;
    }
}

// --- presses ----------------------------------------------------------------------------------------

void HomePage::buttonEffectFunction(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (item) pressTag(item->getTag(), item);
}

void HomePage::pressTag(int tag, Node* item) {
    if (!takePressLock(1.0f)) return;
    // Recorded after the lock is taken, so a dropped press leaves it unchanged for backKeyAction.
    lastPressWasBack = tag == kBackTag;
    switch (tag) {
        case kModeTag:
            Sounds::stoneButtonDisappear();
            swapToModeChoice();
            break;
        case kStoreTag:
        case kOptionsTag:
        case kWarTag:
        case kSurvivalTag:
            // In the main state (store, options) the back key still ends the application meanwhile.
            beginLeaving(tag == kWarTag || tag == kSurvivalTag);
            Sounds::stoneButtonDisappear();
            leaveByStone(dynamic_cast<MenuItemSprite*>(item));
            break;
        case kBackTag:
            Sounds::stoneButtonDisappear();
            isTappedBackButtonFromSelectionScene = false;
            swapToMain();
            break;
        case kFacebookTag:
            PlatformCalls::fbAppShareCall();
            Sounds::sharePressed();
            break;
        case kTwitterTag:
            PlatformCalls::twAppShareCall();
            Sounds::sharePressed();
            break;
        case kMailTag:
            PlatformCalls::mailShareCall();
            Sounds::sharePressed();
            break;
        case kLeaderboardsTag:
            PlatformCalls::callGameCenter();
            Sounds::itemOtherButtonTapped();
            break;
        case kFreeGiftTag:
            Sounds::itemOtherButtonTapped();
            callFreeGiftPage();
            break;
        case kMoreAppsTag:
            PlatformCalls::moreAppsCall();
            Sounds::itemOtherButtonTapped();
            break;
        case kPushHolderTag:
            Sounds::itemOtherButtonTapped();
            PlatformCalls::pushHolderAdShow();
            break;
        case kClassicTag:
            Sounds::stoneButtonDisappear();
            PlatformCalls::oxuClassicOpen(1);
            break;
        default:
            break;
    }
}

void HomePage::swapToModeChoice() {
    mainState = false;
    // The stones are reused, so each has to be down before it rises with its new item. The middle
    // one is down at 0.2 s and rises at 0.4; the side ones are down at 0.25 + 0.3 = 0.55 s and
    // rise at that moment. The last move ends at 0.85 s, within the 1.0 that pressTag gives the
    // lock.
    moveAfter(middleStone, 0, at(0.5f, kBelow), 0.2f);
    moveAfter(modeItem, 0, at(0.5f, kBelow), 0.2f);
    moveAfter(storeItem, 0.25f, at(0.87f, kBelow), 0.3f);
    moveAfter(rightStone, 0.25f, at(0.87f, kBelow), 0.3f);
    moveAfter(optionsItem, 0.25f, at(0.15f, kBelow), 0.3f);
    moveAfter(leftStone, 0.25f, at(0.15f, kBelow), 0.3f);
    // Exchanged at once, without a move, so isMainState gives the new answer from the start of the
    // swap.
    if (moreItem) moreItem->setPosition(at(-0.1f, kSlotY));
    if (backItem) backItem->setPosition(at(0.1f, kSlotY));
    PlatformCalls::moreNotificationHide();
    moveAfter(middleStone, 0.4f, at(0.5f, 0.19f), 0.3f);
    moveAfter(warItem, 0.4f, at(0.5f, 0.19f), 0.3f);
    moveAfter(rightStone, 0.55f, at(0.87f, 0.15f), 0.3f);
    moveAfter(classicItem, 0.55f, at(0.89f, 0.18f), 0.3f);
    moveAfter(leftStone, 0.55f, at(0.15f, 0.15f), 0.3f);
    moveAfter(survivalItem, 0.55f, at(0.14f, 0.18f), 0.3f);
    runAction(
        Sequence::create({DelayTime::create(0.4f), CallFunc::create(this, &HomePage::stonesAppearing)}));
}

void HomePage::swapToMain() {
    mainState = true;
    // Here the right pair goes first and the other two follow after 0.25 s. The right stone is
    // down at 0.3 s, well before it rises again at 0.55 s.
    moveAfter(rightStone, 0, at(0.87f, kBelow), 0.3f);
    if (moreItem) moreItem->setPosition(at(0.1f, kSlotY));
    PlatformCalls::moreNotificationShow();
    if (backItem) backItem->setPosition(at(-0.1f, kSlotY));
    moveAfter(classicItem, 0, at(0.87f, kBelow), 0.3f);
    moveAfter(warItem, 0.25f, at(0.5f, kBelow), 0.3f);
    moveAfter(middleStone, 0.25f, at(0.5f, kBelow), 0.3f);
    moveAfter(survivalItem, 0.25f, at(0.15f, kBelow), 0.3f);
    moveAfter(leftStone, 0.25f, at(0.15f, kBelow), 0.3f);
    // Overlaps the middle stone's way down: added later, this move sets its position from 0.4 s on.
    moveAfter(middleStone, 0.4f, at(0.5f, 0.19f), 0.3f);
    moveAfter(modeItem, 0.4f, at(0.5f, 0.19f), 0.3f);
    moveAfter(rightStone, 0.55f, at(0.87f, 0.15f), 0.3f);
    moveAfter(storeItem, 0.55f, at(0.89f, 0.18f), 0.3f);
    moveAfter(leftStone, 0.55f, at(0.15f, 0.15f), 0.3f);
    moveAfter(optionsItem, 0.55f, at(0.14f, 0.18f), 0.3f);
    runAction(
        Sequence::create({DelayTime::create(0.4f), CallFunc::create(this, &HomePage::stonesAppearing)}));
}

void HomePage::leaveByStone(MenuItemSprite* pressed) {
    if (!pressed) return;
    const int tag = pressed->getTag();
    // The pressed stone's own pair goes first; the others follow after 0.25 s.
    Node* ownStone = nullptr;
    Vec2 ownPlace;
    // The two together must outlast the followers, which are down at 0.25 + 0.3 = 0.55 s;
    // otherwise the page would leave while stones still move. Store and options take 0.3 + 0.3 =
    // 0.6 s, war 0.2 + 0.4 = 0.6 s and survival 0.3 + 0.4 = 0.7 s.
    float ownSeconds = 0.3f, wait = 0.3f;
    struct Follower {
        Node* node;
        Vec2 place;
    };
    std::vector<Follower> followers;
    const Vec2 right = at(0.87f, kBelow), middle = at(0.5f, kBelow), left = at(0.15f, kBelow);
    switch (tag) {
        case kStoreTag:
            ownStone = rightStone, ownPlace = right;
            // In the main state war and survival already wait below the window, so their moves are
            // not seen.
            followers = {{modeItem, middle},  {middleStone, middle}, {warItem, middle},
                         {optionsItem, left}, {leftStone, left},     {survivalItem, left}};
            break;
        case kOptionsTag:
            ownStone = leftStone, ownPlace = left;
            followers = {{storeItem, right}, {rightStone, right}, {modeItem, middle}, {middleStone, middle}};
            break;
        case kWarTag:
            ownStone = middleStone, ownPlace = middle, ownSeconds = 0.2f, wait = 0.4f;
            followers = {{rightStone, right}, {classicItem, right}, {survivalItem, left}, {leftStone, left}};
            break;
        case kSurvivalTag:
            ownStone = leftStone, ownPlace = left, wait = 0.4f;
            followers = {{rightStone, right}, {classicItem, right}, {warItem, middle}, {middleStone, middle}};
            break;
        default:
            return;
    }
    moveAfter(ownStone, 0, ownPlace, ownSeconds);
    // The pressed item sinks in the same time as its stone, so the two go down as one. It runs the
    // sequence itself because sceneTransition receives the node that ran it and reads the target
    // from its tag.
    pressed->runAction(Sequence::create({
        MoveTo::create(ownSeconds, ownPlace),
        DelayTime::create(wait),
        CallFunc::create(this, &HomePage::sceneTransition),
    }));
    for (const Follower& f : followers)
        moveAfter(f.node, 0.25f, f.place, 0.3f);
}

void HomePage::sceneTransition(Node* item) {
    PlatformCalls::moreNotificationHide();
    // Holds the function that builds the scene, not a scene, so nothing of the next page is
    // created here.
    SceneFactory target = nullptr;
    switch (item ? item->getTag() : -1) {
        case kStoreTag:
            target = &StorePage::scene;
            break;
        case kOptionsTag:
            target = &OptionPage::scene;
            break;
        case kWarTag:
            target = &WarModeSelection::scene;
            break;
        case kSurvivalTag:
            target = &SurvivalSelection::scene;
            break;
        case kClassicTag:
            target = &OXUclassicAd::scene;
            break;
        default:
            return;
    }
    // Completes the leaving that pressTag began with beginLeaving before the stones sank.
    finishLeaving(target);
}

void HomePage::backKeyAction() {
    // swapToMain puts the more button back at once, so isMainState already answers true while the
    // stones still move. Without this test a second back key in that time would end the
    // application instead of being ignored.
    if (lastPressWasBack && !isButtonEnabled) return;
    if (isMainState()) {
        Director::shared().end();
        return;
    }
    // Goes through pressTag like a tap on the back button, so the key obeys the same lock.
    pressTag(kBackTag, backItem);
}
