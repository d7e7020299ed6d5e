/*
 * Shows the pause overlay and carries out its six buttons. init builds the dimming layer and then
 * the box with its buttons, whose taps all arrive in buttonEffectFunction and are told apart by
 * tag. What differs between game modes comes from a shared table of hooks, looked up by the type
 * of the running battle at each tap. While an objectives page is open the buttons are off, and
 * update turns them on again when one of two global return flags is set.
 */
#include "game/battle/PauseMenu.h"

#include <map>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/SoundSwitches.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/battle/BattleTypes.h"
#include "game/pages/HomePage.h"
#include "game/pages/MenuPage.h"

using namespace engine;

namespace {

// Each tag ties a row of the button table in pauseMenuCall to its case in buttonEffectFunction, so
// a new button needs both. Numbering starts at 1.
enum ButtonTag { kMusic = 1, kSound, kResume, kRestart, kObjectives, kMainMenu };

constexpr const char* kMusicOn = "zenqo-v2-0-ui-music-btn-on.png";
constexpr const char* kMusicOff = "zenqo-v2-0-ui-music-btn-off.png";
constexpr const char* kSoundOn = "zenqo-v2-0-ui-sound-btn-on.png";
constexpr const char* kSoundOff = "zenqo-v2-0-ui-sound-btn-off.png";
constexpr const char* kLeaf = "zenqo-v2-0-ui-leaf.png";
constexpr const char* kBox = "zenqo-v2-0-ui-selection-box.png";

// The table is a function-local static, built at the first call, so hooks can be registered at any
// time without depending on the order in which globals are initialised.
std::map<int, PauseMenu::ModeHooks>& modeHooks() {
    static std::map<int, PauseMenu::ModeHooks> hooks;
    return hooks;
}

// The drop of a leaf or the box: falls to `land` in 0.2 s, bounces to `bounce` and settles at `rest` in
// 0.1 s each.
void dropIn(Node* node, Vec2 land, Vec2 bounce, Vec2 rest) {
    node->runAction(Sequence::create(
        {MoveTo::create(0.2f, land), MoveTo::create(0.1f, bounce), MoveTo::create(0.1f, rest)}));
}

}  // namespace

void PauseMenu::setModeHooks(int typeOfGamePlayClass, ModeHooks hooks) {
    // An unknown type gets an empty entry here, which the lines below fill with the hooks that
    // were given. Because null is skipped, a stored flag pointer can be replaced this way but not
    // cleared; clearModeHooks empties the whole table.
    ModeHooks& kept = modeHooks()[typeOfGamePlayClass];
    if (hooks.battleScene) kept.battleScene = std::move(hooks.battleScene);
    if (hooks.objectivesPage) kept.objectivesPage = std::move(hooks.objectivesPage);
    if (hooks.launchedFlag) kept.launchedFlag = hooks.launchedFlag;
}

void PauseMenu::clearModeHooks() {
    modeHooks().clear();
}

const PauseMenu::ModeHooks* PauseMenu::hooksOfRunningMode() {
    // find is used because operator[] would add an empty entry for a type nobody registered. The
    // returned pointer leads into the map and holds until clearModeHooks, since adding other types
    // does not move a map's entries.
    auto found = modeHooks().find(BaseGamePlay::typeOfGamePlayClass);
    return found == modeHooks().end() ? nullptr : &found->second;
}

PauseMenu* PauseMenu::create() {
    return createWithInit<PauseMenu>();
}

bool PauseMenu::init() {
    if (!Layer::init()) return false;
    PlatformCalls::bannerAdHideCall();
    pauseMenuPageBackgroundCall();
    pauseMenuCall();
    scheduleUpdate();
    // Both flags are global and could still be set from an earlier page. Cleared here, they cannot
    // make the first update take an old return for a new one.
    isReturnedFromMedalPage = false;
    isReturnedFromMissionPage = false;
    PlatformCalls::initPauseAdd();
    return true;
}

void PauseMenu::pauseMenuPageBackgroundCall() {
    const Size win = Director::shared().getWinSize();
    // Alpha 170 of 255 is about two thirds black, so the battle stays visible underneath.
    LayerColor* dim = LayerColor::create({0, 0, 0, 170}, win.width, win.height);
    dim->setPosition(0, 0);
    addChild(dim, 0);
}

void PauseMenu::pauseMenuCall() {
    const Size win = Director::shared().getWinSize();
    // The leaves stand at 0.225 and 0.76 of the window's width. They start at five window heights,
    // far out of view: with a height of 320 a leaf begins at 1600, falls to 320, bounces to 352
    // and settles at 288.
    for (float x : {0.45f * win.width / 2, 1.52f * win.width / 2}) {
        Sprite* leaf = Sprite::create(kLeaf);
        if (!leaf) continue;
        leaf->setScale(pageScaleX(), pageScaleY());
        leaf->setPosition(x, 5 * win.height);
        addChild(leaf, 0);
        dropIn(leaf, {x, win.height}, {x, 1.1f * win.height}, {x, 0.9f * win.height});
    }

    Sprite* box = Sprite::create(kBox);
    if (!box) {
        // Without its box the menu cannot show its buttons; the back key still resumes.
        log("PauseMenu: no box \"%s\"; the pause menu shows no buttons", kBox);
        return;
    }
    box->setScale(pageScaleX(), pageScaleY());
    box->setPosition(win.width / 2, 5 * win.height);
    addChild(box, 1);
    dropIn(box, {win.width / 2, 1.1f * win.height / 2}, {win.width / 2, 1.4f * win.height / 2},
           {win.width / 2, win.height / 2});

    SettingsStore& settings = SettingsStore::shared();
    struct Button {
        int tag;
        const char* picture;
        float fx, fy;
    };
    // fx and fy are fractions of the box's own size, because the menu becomes a child of the box
    // and so drops and scales with it. The settings store "off" states, so a setting not yet saved
    // shows the "on" picture.
    const Button buttons[] = {
        {kMusic, settings.getBool("isMusicBgOff", false) ? kMusicOff : kMusicOn, 0.3f, 0.85f},
        {kSound, settings.getBool("isFXBgOff", false) ? kSoundOff : kSoundOn, 0.7f, 0.85f},
        {kResume, "zenqo-v2-0-ui-resume-btn-text.png", 0.3f, 0.65f},
        {kRestart, "zenqo-v2-0-ui-restart-btn-text.png", 0.7f, 0.65f},
        {kObjectives, "zenqo-v2-0-ui-objectives-btn-text.png", 0.5f, 0.45f},
        {kMainMenu, "zenqo-v2-0-ui-main-menu-btn-text.png", 0.5f, 0.25f},
    };
    const Size size = box->getContentSize();
    pauseMenuButtons = Menu::create();
    pauseMenuButtons->setPosition(0, 0);
    for (const Button& b : buttons) {
        MenuItemSprite* item =
            MenuPage::pressedLookItem(b.picture, MenuItem::bind(this, &PauseMenu::buttonEffectFunction));
        if (!item) continue;  // logged by the engine; the button is left out
        item->setTag(b.tag);
        item->setPosition(b.fx * size.width, b.fy * size.height);
        pauseMenuButtons->addChild(item);
    }
    box->addChild(pauseMenuButtons, 7);
}

void PauseMenu::buttonEffectFunction(Ref* sender) {
    auto* item = dynamic_cast<MenuItemSprite*>(sender);
    if (!item) return;
    // Changing the scene may release this layer while its own call-back is still running, so it is
    // held until the switch is done.
    RefPtr<PauseMenu> keep = this;
    Sounds::itemOtherButtonTapped();
    // This is null for a type without hooks, so the restart and objectives cases test it before
    // use.
    const ModeHooks* hooks = hooksOfRunningMode();
    switch (item->getTag()) {
        case kMusic:
            musicButtonPressed(item);
            break;
        case kSound:
            fxButtonPressed(item);
            break;
        case kResume:
            // The resume runs in the next step of this layer's actions, not inside the touch.
            runAction(CallFunc::create(this, &PauseMenu::resumeButtonPressed));
            break;
        case kRestart:
            // The paused battle is not resumed: it goes with its scene.
            if (hooks && hooks->battleScene) MenuPage::replaceSceneWithFade(hooks->battleScene());
            break;
        case kObjectives: {
            if (!hooks || !hooks->objectivesPage) break;
            if (hooks->launchedFlag) *hooks->launchedFlag = true;
            Node* page = hooks->objectivesPage();
            if (!page) {
                // No page over the pause menu: the flag goes back, or a later page of its own would
                // take itself for an overlay.
                if (hooks->launchedFlag) *hooks->launchedFlag = false;
                log("PauseMenu: the objectives page could not be built");
                break;
            }
            addChild(page, 101, kObjectivesOverlayTag);
            // The menu stays in place under the page, so its buttons are turned off to keep them
            // from answering taps meant for the page. update turns them on again.
            if (pauseMenuButtons) pauseMenuButtons->setEnabled(false);
            break;
        }
        case kMainMenu:
            MenuPage::replaceSceneWithFade(HomePage::scene());
            break;
        default:
            break;
    }
}

void PauseMenu::setItemPicture(MenuItemSprite* item, const char* picture) {
    // Both images become full-opacity pictures of the new state (the old ones stay when it is missing).
    Sprite* normal = Sprite::create(picture);
    Sprite* pressed = Sprite::create(picture);
    // Both sprites are checked before either is set, so the item cannot end up with the new
    // picture in one state and the old one in the other.
    if (!normal || !pressed) return;
    item->setNormalImage(normal);
    item->setSelectedImage(pressed);
}

void PauseMenu::musicButtonPressed(MenuItemSprite* item) {
    // The answer of flipMusic is read as the new "off" state: true picks the off picture.
    setItemPicture(item, SoundSwitches::flipMusic() ? kMusicOff : kMusicOn);
}

void PauseMenu::fxButtonPressed(MenuItemSprite* item) {
    const bool off = SoundSwitches::flipEffects();
    // This flag has the opposite sense to the switch, hence the negation: effects off gives false.
    isSoundOnForFreeGift = !off;
    setItemPicture(item, off ? kSoundOff : kSoundOn);
}

void PauseMenu::resumeButtonPressed() {
    RefPtr<PauseMenu> keep = this;
    // The HUD is reached through the parent, so this must come before the removal below. Under a
    // different kind of parent the cast gives null and the menu just goes away.
    if (auto* hud = dynamic_cast<BaseGamePlayMenuLayer*>(getParent())) {
        RefPtr<Node> keepHud = hud;
        hud->resumeButtonPressed();
    }
    removeFromParentAndCleanup(true);
}

void PauseMenu::update(float) {
    // Either flag alone is enough. Both are cleared together, so one return turns the buttons on
    // once and later frames stop here.
    if (!isReturnedFromMedalPage && !isReturnedFromMissionPage) return;
    isReturnedFromMedalPage = false;
    isReturnedFromMissionPage = false;
    // The menu is null when the box picture was missing and no buttons were built.
    if (pauseMenuButtons) pauseMenuButtons->setEnabled(true);
}
