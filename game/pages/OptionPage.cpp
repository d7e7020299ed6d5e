/*
 * Builds the options box with its two sound switches and three text buttons, and routes each press
 * by tag through buttonEffectFunction. The stored settings choose the switches' first pictures;
 * later presses flip them through SoundSwitches, whose answer, the new off state, picks the next
 * picture. isSoundOnForFreeGift follows the effects switch both at the start and after each flip.
 * Presses that leave the page go through leavePageFor, the others keep it running.
 */
#include "game/pages/OptionPage.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/SoundSwitches.h"
#include "game/app/Sounds.h"
#include "game/pages/AntoPedia.h"
#include "game/pages/CreditPage.h"
#include "game/pages/HomePage.h"
#include "game/pages/MenuPanel.h"

using namespace engine;

namespace {

const char* musicImage(bool off) {
    return off ? "zenqo-v2-0-ui-music-btn-off.png" : "zenqo-v2-0-ui-music-btn-on.png";
}
const char* soundImage(bool off) {
    return off ? "zenqo-v2-0-ui-sound-btn-off.png" : "zenqo-v2-0-ui-sound-btn-on.png";
}

// A switch shows its new picture at full opacity, pressed or not.
void showPicture(MenuItemSprite* item, const char* image) {
    if (!item) return;
    // Each picture is replaced only if its new sprite could be created, so a missing image leaves
    // the old one in place.
    if (Sprite* normal = Sprite::create(image)) item->setNormalImage(normal);
    if (Sprite* selected = Sprite::create(image)) item->setSelectedImage(selected);
}

}  // namespace

Scene* OptionPage::scene() {
    return sceneWithPage<OptionPage>("OptionPage");
}

OptionPage* OptionPage::create() {
    return createWithInit<OptionPage>();
}

OptionPage::~OptionPage() {
    log("OptionPage Dealloc");
}

bool OptionPage::init() {
    if (!initPage()) return false;
    optionPageBackgroundCall();
    optionMenuCall();
    optionBottomCall();
    PlatformCalls::bannerAdShowCall();
    return true;
}

void OptionPage::optionPageBackgroundCall() {
    addPageSprite("zenqo-v2-0-ui-main-menu-bg.png", at(0.5f, 0.5f), 0);
    addDownBar(2);
}

void OptionPage::optionMenuCall() {
    // The cue comes 0.2 s after the page is built, while the box still waits out the 0.4 s at the
    // start of its drop. It is scheduled before the box is created, so it plays even when the
    // box's image is missing.
    runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create(this, &OptionPage::popUpTitle)}));

    auto& settings = SettingsStore::shared();
    // Both keys store the off state, so a setting that was never saved reads as false and its
    // switch starts as on.
    const bool musicOff = settings.getBool("isMusicBgOff", false);
    const bool soundOff = settings.getBool("isFXBgOff", false);
    isSoundOnForFreeGift = !soundOff;

    box = addPageSprite("zenqo-v2-0-ui-selection-box-store.png", at(0.5f, 1.4f), 1);
    // Without the box there are no switches or text buttons, but init goes on to build the bottom
    // bar, so the page can still be left.
    if (!box) return;
    const Size b = box->getContentSize();
    // Positions are fractions of the box's unscaled content size, because children inherit the
    // box's page scale. A y above 1 lies over its top edge: in a box 400 high, the leaves at 1.25
    // stand at 500.
    auto inBox = [&](const char* image, Vec2 where, int z) {
        if (Sprite* s = Sprite::create(image)) {
            s->setPosition({where.x * b.width, where.y * b.height});
            box->addChild(s, z);
        }
    };
    inBox("zenqo-v2-0-ui-title-options.png", {0.5f, 1.04f}, 10);
    inBox("zenqo-v2-0-ui-leaf.png", {0.23f, 1.25f}, 0);
    inBox("zenqo-v2-0-ui-leaf.png", {0.785f, 1.25f}, 0);

    // The item is not scaled here, since the box's scale already applies to it. In a box of 300 by
    // 400 the music switch lands at (90, 320). A missing image gives null, which addMenu leaves
    // out.
    auto button = [&](const char* image, int tag, Vec2 where) {
        MenuItemSprite* item =
            pressedLookItem(image, MenuItem::bind(this, &OptionPage::buttonEffectFunction));
        if (item) {
            item->setTag(tag);
            item->setPosition({where.x * b.width, where.y * b.height});
        }
        return static_cast<MenuItem*>(item);
    };
    addMenu({button(musicImage(musicOff), kMusicTag, {0.3f, 0.8f}),
             button(soundImage(soundOff), kSoundTag, {0.7f, 0.8f}),
             button("zenqo-v2-0-ui-user-support-btn-text.png", kUserSupportTag, {0.5f, 0.5f}),
             button("zenqo-v2-0-ui-antopedia-btn-text.png", kEncyclopediaTag, {0.5f, 0.35f}),
             button("zenqo-v2-0-ui-credit-btn-text.png", kCreditsTag, {0.5f, 0.2f})},
            7, box);
    // The box was placed at 1.4 H, above the window; its title, leaves and menu are its children
    // and come down with it.
    MenuPanel::drop(box, 0.5f);
}

void OptionPage::optionBottomCall() {
    // helpTag keeps its default of -1, so this bar has no help button.
    addBottomBar({.backTag = kBackTag, .freeGiftTag = kFreeGiftTag, .z = 5});
}

void OptionPage::popUpTitle() {
    Sounds::popupShow();
}

// A sender that is not a MenuItemSprite is ignored. The cases that stay on the page play the
// button cue themselves; those that leave do not, because leavePageFor plays it and a second call
// would double it.
void OptionPage::buttonEffectFunction(Ref* sender) {
    auto* item = dynamic_cast<MenuItemSprite*>(sender);
    if (!item) return;
    switch (item->getTag()) {
        case kMusicTag:
            Sounds::itemOtherButtonTapped();
            musicButtonPressed(item);
            break;
        case kSoundTag:
            Sounds::itemOtherButtonTapped();
            fxButtonPressed(item);
            break;
        case kUserSupportTag:
            Sounds::itemOtherButtonTapped();
            PlatformCalls::userSuportCall();
            break;
        case kEncyclopediaTag:
            leavePageFor(&AntoPedia::scene);
            break;
        case kCreditsTag:
            leavePageFor(&CreditPage::scene);
            break;
        case kBackTag:
            leavePageFor(&HomePage::scene);
            break;
        case kFreeGiftTag:
            Sounds::itemOtherButtonTapped();
            callFreeGiftPage();
            break;
        default:
            break;
    }
}

void OptionPage::musicButtonPressed(MenuItemSprite* item) {
    showPicture(item, musicImage(SoundSwitches::flipMusic()));
}

void OptionPage::fxButtonPressed(MenuItemSprite* item) {
    const bool off = SoundSwitches::flipEffects();
    // This copy is otherwise set only while the page is built, so it must change with each flip or
    // it would keep the old state.
    isSoundOnForFreeGift = !off;
    showPicture(item, soundImage(off));
}

void OptionPage::backKeyAction() {
    leavePageFor(&HomePage::scene);
}
