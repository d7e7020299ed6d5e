/*
 * Gives the game's pages their common build, input and leave code: sprites and buttons placed by
 * window fractions, the coin display, bottom bar, share fan, pop-ups and list rows. Presses on
 * page buttons go to the virtual buttonEffectFunction, where the item's tag tells them apart, and
 * takePressLock spaces them out. Builders return null when an image is missing, and the helpers
 * that take nodes mostly accept null, so a page can go on without a piece. Leaving runs in two
 * steps, beginLeaving and then finishLeaving, and cancelLeaving puts the input back when there is
 * no scene to go to.
 */
#include "game/pages/MenuPage.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/ParticleSystem.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"
#include "game/pages/MenuPanel.h"

using namespace engine;

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr uint8_t kPressedOpacity = 160;
constexpr const char* kRowFont = "Arial Rounded MT Bold";
constexpr Color3B kRowTextColour{255, 228, 0};
// The height of a row bar's dark text areas, in fractions of its height (the art draws them there), and
// the margin a text keeps inside one across, in bar pixels.
constexpr float kRowTextHeight = 0.62f, kRowTextPadding = 12;

// Adds a part of a row bar at mid-height, x being a fraction of the bar's width, and hides it
// until showPanelRow fills the row. A null sprite passes through as null, so the row simply lacks
// that part.
Sprite* hiddenRowSprite(Sprite* sprite, Node* bar, float x, int z) {
    if (!sprite) return nullptr;
    const Size rs = bar->getContentSize();
    sprite->setPosition(x * rs.width, 0.5f * rs.height);
    sprite->setVisible(false);
    bar->addChild(sprite, z);
    return sprite;
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

// Returns false and leaves the running scene alone when target is null; finishLeaving relies on
// this to give the page its input back.
bool MenuPage::replaceSceneWithFade(Scene* target) {
    if (!target) {
        log("MenuPage: no page to go to; the running scene stays");
        return false;
    }
    Director::shared().replaceScene(TransitionFade::create(kFadeSeconds, target));
    return true;
}

// --- engine handlers --------------------------------------------------------------------------------

void MenuPage::onEnterTransitionDidFinish() {
    FreeGiftLayer::onEnterTransitionDidFinish();
    // The back key is turned on only once the fade in has ended, so it cannot act in the middle of
    // the transition. A page already left by then keeps it off.
    if (hasBackKey && !leaving) setKeypadEnabled(true);
}

// The order matters: a blocked leave ignores the key altogether, then an open offer wall uses it
// up by closing, and only then does the page's own back action run.
void MenuPage::keyBackClicked() {
    if (leaving && backKeyBlockedWhileLeaving) return;
    if (backKeyClosesOfferWall && closeOfferWallWithBackKey()) return;
    backKeyAction();
}

// --- layout -----------------------------------------------------------------------------------------

Size MenuPage::winSize() {
    return Director::shared().getWinSize();
}

// Turns window fractions into a position: on a 320 x 480 window, at(0.1, 0.045) is (32, 21.6).
Vec2 MenuPage::at(float fx, float fy) {
    const Size w = winSize();
    return {fx * w.width, fy * w.height};
}

void MenuPage::setPageScale(Node* node, float factor) {
    if (node) node->setScale(pageScaleX() * factor, pageScaleY() * factor);
}

// The value is cast to signed before the remainder, so the remainder runs from -9 to 9 and the
// pause from 1.1 to 2.9 seconds. For r = 4294967295 the cast gives -1 and the result is 1.9.
float MenuPage::coinIdleDelay(uint32_t r) {
    return 2.0f + static_cast<float>(static_cast<int32_t>(r) % 10) * 0.1f;
}

// The first part is signed as in coinIdleDelay (-0.9 to 0.9) and the second is a whole number from
// 5 to 24, so the wait lies between 4.1 and 24.9 seconds. With r1 = 13 and r2 = 47 it is 0.3 + 12
// = 12.3.
float MenuPage::captionHopDelay(uint32_t r1, uint32_t r2) {
    return static_cast<float>(static_cast<int32_t>(r1) % 10) * 0.1f + static_cast<float>(r2 % 20 + 5);
}

// Builds a button from one image used twice, the pressed copy being drawn at opacity 160 of 255.
// Only a missing normal sprite makes the result null.
MenuItemSprite* MenuPage::pressedLookItem(const std::string& image, MenuItem::Callback callback) {
    Sprite* normal = Sprite::create(image);
    if (!normal) return nullptr;
    Sprite* pressed = Sprite::create(image);
    if (pressed) pressed->setOpacity(kPressedOpacity);
    return MenuItemSprite::create(normal, pressed, std::move(callback));
}

void MenuPage::moveAfter(Node* node, float delay, Vec2 to, float duration) {
    if (!node) return;
    if (delay > 0) {
        node->runAction(Sequence::create({DelayTime::create(delay), MoveTo::create(duration, to)}));
    } else {
        node->runAction(MoveTo::create(duration, to));
    }
}

// --- building ---------------------------------------------------------------------------------------

bool MenuPage::initPage() {
    if (!FreeGiftLayer::init()) return false;
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Without a parent the sprite goes on the page itself. With one, pos is in that parent's
// coordinates, so at() suits only sprites placed on the page.
Sprite* MenuPage::addPageSprite(const std::string& image, Vec2 pos, int z, Node* parent) {
    Sprite* sprite = Sprite::create(image);
    if (!sprite) return nullptr;
    setPageScale(sprite);
    sprite->setPosition(pos);
    (parent ? parent : this)->addChild(sprite, z);
    return sprite;
}

MenuItemSprite* MenuPage::pageButton(const std::string& image, int tag, Vec2 pos) {
    MenuItemSprite* item = pressedLookItem(image, MenuItem::bind(this, &MenuPage::buttonEffectFunction));
    if (!item) return nullptr;
    setPageScale(item);
    item->setTag(tag);
    item->setPosition(pos);
    return item;
}

// Null items are skipped, so callers can pass the results of pageButton unchecked. An empty menu
// is still added and returned.
Menu* MenuPage::addMenu(const std::vector<MenuItem*>& items, int z, Node* parent) {
    Menu* menu = Menu::create();
    for (MenuItem* item : items)
        if (item) menu->addChild(item);
    // The items carry positions of their own in the parent's space, so the menu has to sit at the
    // origin or it would shift them all.
    menu->setPosition(0, 0);
    (parent ? parent : this)->addChild(menu, z);
    return menu;
}

// All three fan items start hidden at the share button's place and slide out from there. The share
// button itself is returned in the fan but not added to a menu here; the caller does that with the
// items.
MenuPage::ShareFan MenuPage::makeShareFan(Vec2 place, MenuItem::Callback onShare) {
    ShareFan fan;
    fan.place = place;
    fan.share = pressedLookItem("zenqo-v2-0-ui-share-btn.png", std::move(onShare));
    if (fan.share) {
        setPageScale(fan.share);
        fan.share->setPosition(place);
        fan.share->setVisible(PlatformCalls::fbButtonShow());
    }
    const char* const images[3] = {"zenqo-v2-0-ui-facebook-btn.png", "zenqo-v2-0-ui-twitter-btn.png",
                                   "zenqo-v2-0-ui-mail-btn.png"};
    for (int i = 0; i < 3; ++i) {
        // The tags run 7, 8, 9 in the order of the images, and a page's buttonEffectFunction must
        // handle them under those numbers.
        fan.items[i] = pageButton(images[i], 7 + i, place);
        if (fan.items[i]) fan.items[i]->setVisible(false);
    }
    // Without the share button nothing can open the fan, so the mail button is shown from the
    // start in its place.
    if (fan.items[2] && !PlatformCalls::fbButtonShow()) fan.items[2]->setVisible(true);
    return fan;
}

// Opening moves the items straight down from the share button to 0.9, 0.8 and 0.7 of its height:
// from y = 100 they go to 90, 80 and 70. Closing brings them back and hides each one only after
// its move has ended, through shareMenuInvisible.
void MenuPage::toggleShareFan(ShareFan& fan) {
    static constexpr float kFanFactors[3] = {0.9f, 0.8f, 0.7f};
    Sounds::sharePressed();
    fan.open = !fan.open;
    for (int i = 0; i < 3; ++i) {
        MenuItemSprite* item = fan.items[i];
        if (!item) continue;
        if (fan.open) {
            item->setVisible(true);
            item->runAction(MoveTo::create(0.2f, {fan.place.x, fan.place.y * kFanFactors[i]}));
        } else {
            item->runAction(Sequence::create(
                {MoveTo::create(0.2f, fan.place), CallFunc::create(this, &MenuPage::shareMenuInvisible)}));
        }
    }
}

void MenuPage::shareMenuInvisible(Node* item) {
    if (item) item->setVisible(false);
}

// Returns true when the press may go ahead and then refuses further ones for the given seconds.
// Callers must drop the press on false.
bool MenuPage::takePressLock(float seconds) {
    if (!isButtonEnabled) return false;
    isButtonEnabled = false;
    schedule(&MenuPage::EnableButtonAction, seconds);
    return true;
}

void MenuPage::EnableButtonAction(float) {
    // A scheduled method repeats at its interval, so it takes itself off after the first call to
    // act as a one-time timer.
    unschedule(&MenuPage::EnableButtonAction);
    isButtonEnabled = true;
}

Sprite* MenuPage::addDownBar(int z) {
    return addPageSprite("zenqo-v2-0-ui-down-bar.png", at(0.5f, 0.08f), z);
}

// A tag of -1 leaves that button out, and the caption and sparkle are added only together with the
// free gift button.
Menu* MenuPage::addBottomBar(const BottomBar& bar) {
    std::vector<MenuItem*> items;
    if (bar.backTag != -1)
        items.push_back(pageButton("zenqo-v2-0-ui-bottom-back-btn.png", bar.backTag, at(0.1f, 0.045f)));
    if (bar.helpTag != -1)
        items.push_back(pageButton("zenqo-v2-0-ui-help-btn.png", bar.helpTag, at(0.5f, 0.045f)));
    if (bar.freeGiftTag != -1)
        items.push_back(pageButton("zenqo-v2-0-ui-free-stuff.png", bar.freeGiftTag, at(0.9f, 0.05f)));
    Menu* menu = addMenu(items, bar.z);
    if (bar.freeGiftTag != -1) addFreeGiftCaption();
    return menu;
}

void MenuPage::addFreeGiftCaption() {
    // Drawn once for the visit, in this order, whether or not the caption's image exists.
    const uint32_t r1 = randomUint32();
    const uint32_t r2 = randomUint32();
    if (Sprite* caption = addPageSprite("zenqo-v2-0-ui-free-stuff-text.png", at(0.91f, 0.048f), 15)) {
        // The caption hops up to 0.06, drops to 0.04 and then waits. The wait is worked out once,
        // so it is the same in each round of this visit.
        caption->runAction(RepeatForever::create(Sequence::create({
            MoveTo::create(0.1f, at(0.91f, 0.06f)),
            MoveTo::create(0.1f, at(0.91f, 0.04f)),
            DelayTime::create(captionHopDelay(r1, r2)),
        })));
    }
    if (ParticleSystem* sparkle = ParticleSystem::create("free-gift-sparkle.plist")) {
        sparkle->setScale(pageScaleX() * newScaleMultiplier, pageScaleY() * newScaleMultiplier);
        sparkle->setPosition(at(0.91f, 0.06f));
        addChild(sparkle, 15);
    }
}

// The frames must be in the cache and coinFrameTime set before coinAnimationInit runs, because it
// reads both. Only the icon's height is up to the caller; the label's place is fixed.
Sprite* MenuPage::addCoinDisplay(int labelTag, float iconY, float frameTime) {
    SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-ui-coin-idle.plist");
    coinFrameTime = frameTime;
    coinAnimationInit();
    Sprite* icon = Sprite::createWithSpriteFrameName("zenqo-v2-0-ui-coin-idle-1.png");
    if (icon) {
        setPageScale(icon);
        icon->setPosition(at(0.05f, iconY));
        addChild(icon, 20);
        runCoinAnimation(icon);
    }
    const int coins = SettingsStore::shared().getInt("NUMBEROFCOINS", 0);
    if (LabelBMFont* label = LabelBMFont::create(std::to_string(coins), "oxu-coin-text.fnt")) {
        setPageScale(label);
        // Anchored at its left edge, so a longer number grows to the right, away from the icon.
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(at(0.1f, 0.868f));
        addChild(label, 20, labelTag);
    }
    freeGiftCoinLabelTag = labelTag;
    return icon;
}

// Missing frames are logged and skipped, so the animation can be shorter than seven frames or even
// empty; runCoinAnimation checks for the empty case.
void MenuPage::coinAnimationInit() {
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= 7; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "zenqo-v2-0-ui-coin-idle-%d.png", i);
        if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name)) {
            frames.push_back(frame);
        } else {
            log("MenuPage: no frame \"%s\" for the coin animation", name);
        }
    }
    coinAnimations.emplace_back(Animation::create(frames, coinFrameTime));
}

void MenuPage::runCoinAnimation(Sprite* icon) {
    // Drawn before the checks, so one random number is used up whether or not the animation can
    // run.
    const float pause = coinIdleDelay(randomUint32());
    if (!icon || coinAnimations.empty() || coinAnimations[0]->getFrames().empty()) return;
    icon->runAction(RepeatForever::create(
        Sequence::create({Animate::create(coinAnimations[0].get()), DelayTime::create(pause)})));
}

// The box starts at startY and drops to restY, both window heights. The title and leaves are its
// children, placed in fractions of its size, so they move and scale with it.
Sprite* MenuPage::addPanelBox(const char* boxImage, float startY, float restY, const char* titleImage,
                              float titleY, float leafY, const char* pageName) {
    Sprite* box = addPageSprite(boxImage, at(0.5f, startY), 1);
    if (!box) {
        log("%s: no selection box; the page shows no list", pageName);
        return nullptr;
    }
    MenuPanel::drop(box, restY);
    const Size bs = box->getContentSize();
    if (Sprite* title = Sprite::create(titleImage)) {
        title->setPosition(0.5f * bs.width, titleY * bs.height);
        box->addChild(title, 10);
    }
    for (float x : {0.23f, 0.785f}) {
        if (Sprite* leaf = Sprite::create("zenqo-v2-0-ui-leaf.png")) {
            leaf->setPosition(x * bs.width, leafY * bs.height);
            box->addChild(leaf, 0);
        }
    }
    return box;
}

Sprite* MenuPage::addPopUpBox(Vec2 pos, int tag, int z) {
    Sprite* box = Sprite::create("zenqo-v2-0-ui-submedels-box.png");
    if (!box) return nullptr;
    box->setScale(0.1f);
    box->setPosition(pos);
    addChild(box, z, tag);
    // Grows from a tenth to 110% of the page scale and settles back to 100%, in 0.2 seconds
    // altogether.
    box->runAction(Sequence::create({
        ScaleTo::create(0.1f, 1.1f * pageScaleX(), 1.1f * pageScaleY()),
        ScaleTo::create(0.1f, pageScaleX(), pageScaleY()),
    }));
    return box;
}

void MenuPage::disableMenuTouch() {
    for (Menu* menu : menusOffDuringPopUp())
        if (menu) menu->setEnabled(false);
    setTouchEnabled(false);
}

void MenuPage::enableMenuTouch() {
    // A pop-up that closes while the page is being left must not turn the menus back on, or a
    // second press could get through.
    if (isLeaving()) return;
    for (Menu* menu : menusOffDuringPopUp())
        if (menu) menu->setEnabled(true);
    setTouchEnabled(true);
}

// Turns the page's menus off before the closing button's menu exists, so that button stays usable.
// If the box or the button is missing, everything is undone and null returned, since the player
// would otherwise face a dead page with no way to close the pop-up.
Sprite* MenuPage::openModalPopUp(Vec2 pos, int tag, MenuItem* closeButton, Vec2 closePos) {
    disableMenuTouch();
    Sprite* box = addPopUpBox(pos, tag);
    if (!box || !closeButton) {
        log("MenuPage: a pop-up without its box or its closing button is not opened");
        if (box) removeChild(box, true);
        enableMenuTouch();
        return nullptr;
    }
    const Size bs = box->getContentSize();
    closeButton->setPosition(closePos.x * bs.width, closePos.y * bs.height);
    addMenu({closeButton}, 7, box);
    return box;
}

// --- list panels ------------------------------------------------------------------------------------

MenuPage::RowNameArea MenuPage::rowNameArea(const std::string& barImage) {
    if (barImage == "zenqo-v2-0-ui-store-bar.png") return {0.255f, 0.745f};
    return {};
}

// Builds a row with its contents hidden and its name empty; showPanelRow fills it and can be
// called again to reuse the row. Without a bar or box the returned row is empty, which
// showPanelRow ignores.
MenuPage::PanelRow MenuPage::addPanelRow(Node* box, const PanelRowLook& look, Vec2 pos) {
    PanelRow row;
    row.nameArea = rowNameArea(look.barImage);
    row.bar = Sprite::create(look.barImage);
    if (!row.bar || !box) return {};
    row.bar->setPosition(pos);
    box->addChild(row.bar, 1);
    row.iconBox = hiddenRowSprite(Sprite::create(look.iconBoxImage), row.bar, 0.11f, 0);
    Sprite* picture = Sprite::createWithSpriteFrameName(look.firstPictureFrame);
    // Falls back to a blank sprite when the first frame is missing, so that showPanelRow still has
    // something to give a later frame to.
    row.picture = hiddenRowSprite(picture ? picture : Sprite::create(), row.bar, 0.11f, 20);
    row.lock = hiddenRowSprite(Sprite::create("zenqo-v2-0-ui-lock-icon.png"), row.bar, 0.9f, 0);
    const Size rs = row.bar->getContentSize();
    row.name = addRowText("", row.bar, {look.nameX * rs.width, 0.5f * rs.height}, 20);
    return row;
}

// A null pictureFrame blanks the row: lock, icon box and picture are hidden and the name emptied,
// while the bar stays. An unknown frame name is logged and the picture keeps the frame it had.
void MenuPage::showPanelRow(const PanelRow& row, const std::string* pictureFrame, bool locked,
                            const std::string& name) {
    if (!row.bar) return;
    const bool shown = pictureFrame != nullptr;
    show(row.lock, shown && locked);
    show(row.iconBox, shown);
    if (shown && row.picture) {
        if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(*pictureFrame)) {
            row.picture->setDisplayFrame(frame);
        } else {
            log("MenuPage: no frame \"%s\"", pictureFrame->c_str());
        }
    }
    show(row.picture, shown);
    if (!row.name) return;
    row.name->setString(shown ? name : "");
    // The text's size changes with the string, so the fit has to be worked out again after each
    // setString.
    fitRowText(row.name, row.bar->getContentSize(), row.nameArea.left, row.nameArea.right);
}

// Shrinks a text to its area but never enlarges it. The width is fitted first, and the height
// check then uses the already scaled height, so the smaller of the two scales wins.
void MenuPage::fitRowText(LabelTTF* label, Size bar, float left, float right) {
    if (!label) return;
    const float centre = label->getPositionX();
    // The text is centred on its position, so the nearer edge decides the room. On a 400 wide bar
    // with edges 0.255 and 0.745 and the label at 200, each side has 98, giving 2 * 98 - 12 = 184;
    // a text 230 wide is then scaled to 0.8.
    const float room = 2 * std::min(centre - left * bar.width, right * bar.width - centre) - kRowTextPadding;
    const float high = kRowTextHeight * bar.height;
    const Size text = label->getContentSize();
    float scale = 1;
    if (text.width > room && room > 0) scale = room / text.width;
    if (text.height * scale > high && high > 0) scale = high / text.height;
    label->setScale(scale);
}

LabelTTF* MenuPage::addRowText(const std::string& text, Node* parent, Vec2 pos, int z) {
    LabelTTF* label = LabelTTF::create(text, kRowFont, 30 * newScaleMultiplier);
    if (!label || !parent) return nullptr;
    label->setColor(kRowTextColour);
    label->setPosition(pos);
    parent->addChild(label, z);
    return label;
}

// --- leaving ----------------------------------------------------------------------------------------

void MenuPage::beginLeaving(bool blockBackKey) {
    leaving = true;
    backKeyBlockedWhileLeaving = blockBackKey;
    menusTurnedOff.clear();
    // Walks the whole tree below the page, so menus inside boxes and pop-ups are found too. Those
    // already off are not recorded and so stay off after a cancelled leave.
    std::vector<Node*> pending{this};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (auto* menu = dynamic_cast<Menu*>(node); menu && menu->isEnabled()) {
            menu->setEnabled(false);
            menusTurnedOff.emplace_back(menu);
        }
        for (const auto& child : node->getChildren())
            pending.push_back(child.get());
    }
    touchWasEnabled = isTouchEnabled();
    setTouchEnabled(false);
}

void MenuPage::cancelLeaving() {
    leaving = false;
    for (const auto& menu : menusTurnedOff)
        menu->setEnabled(true);
    menusTurnedOff.clear();
    setTouchEnabled(touchWasEnabled);
    // finishLeaving has turned the back key off by now. It comes back only on a page that uses it
    // and is still on stage.
    if (hasBackKey && isRunning()) setKeypadEnabled(true);
}

// Closes a page that lies over another one by removing it from its parent, without a scene change.
void MenuPage::closeOverPauseMenu(bool& launchedFlag) {
    Sounds::itemOtherButtonTapped();
    // Removal can drop the last reference to the page, so this one keeps it alive until the method
    // returns.
    engine::RefPtr<MenuPage> keep = this;
    setTouchEnabled(false);
    setKeypadEnabled(false);
    launchedFlag = false;
    removeFromParentAndCleanup(true);
    isReturnedFromMedalPage = true;
}

bool MenuPage::leavePageFor(SceneFactory target) {
    Sounds::itemOtherButtonTapped();
    beginLeaving();
    return finishLeaving(target);
}

// Second half of leaving, to be called after beginLeaving, because a failure restores the input
// from the record made there. Returns false when target is null or yields no scene, and the page
// is then usable again.
bool MenuPage::finishLeaving(SceneFactory target) {
    setKeypadEnabled(false);
    // Built only now, so that whatever the next page does as it is built (its cues, its reading of the
    // navigation flags) comes after this page has begun to leave.
    if (replaceSceneWithFade(target ? target() : nullptr)) return true;
    cancelLeaving();
    return false;
}
