/*
 * Runs the store page: four reusable rows show one page of the active tab, and tabs, arrows,
 * swipes and taps all end in redraw(), which rereads ownership and refills the rows. The tab flags
 * choose the active tab, and each tab keeps its own first index, which view() exposes together
 * with its records. A tap on a row stores popUpItemIndex, disables the menus and opens a pop-up;
 * its buttons act on that stored index, close the box and enable the menus again. Purchases for
 * coins are written to the settings at once, while coin packs go to the host and come back as a
 * notification.
 */
#include "game/store/StorePage.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/app/LabelText.h"
#include "game/app/PlatformCalls.h"
#include "game/app/SaturatingAdd.h"
#include "game/app/Sounds.h"
#include "game/pages/HomePage.h"
#include "game/survival_menus/SurvivalSelection.h"
#include "game/war/MedalCatalogue.h"
#include "game/war_menus/WarModeSelection.h"

using namespace engine;

namespace {

constexpr const char* kRowFont = "Arial Rounded MT Bold";
constexpr Color3B kRowTextColour{255, 228, 0};
constexpr const char* kBuyCoinsNotification = "BuyCoinsNotification";
// Centres of the four rows as fractions of the box's height, top row first. Row r shows the item
// at the active tab's first index plus r.
constexpr float kRowHeights[4] = {0.737f, 0.538f, 0.338f, 0.14f};
// The band of the box's height in which a touch must begin to page or tap.
constexpr float kBandLow = 0.03f;
// The tab toggles are centred at 0.9 of the height, above this limit, so a touch that begins there
// is not also taken as a swipe or as a tap on a row.
constexpr float kBandHigh = 0.84f;
constexpr uint8_t kHighlightOpacity = 155;
// This name both creates the bars and looks up their name area in fitRowTexts, so the text is
// fitted to the art that is drawn.
constexpr const char* kRowBarImage = "zenqo-v2-0-ui-store-bar.png";
// The dark area for the price that the row bar's art draws right of the name's, in fractions of its
// width: about the price's centre at 0.835, clear of the coin at 0.95.
constexpr float kPriceAreaLeft = 0.76f, kPriceAreaRight = 0.91f;
// The inner area of the pop-up box's art, in fractions of its width, that its text keeps inside.
constexpr float kPopUpTextLeft = 0.08f, kPopUpTextRight = 0.92f;
constexpr int kShoppingMedalCoins = 50;

// The format must contain exactly one %d. A result longer than 95 characters is cut short, since
// snprintf is given the size of the buffer.
std::string formatted(const char* format, int a) {
    char text[96];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

// Accepts null, as does setText, because the row's parts stay null when their image or label could
// not be created and the rest of the page still has to work.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// Places the sprite at a fraction of the bar's width, halfway up. It starts hidden, and showRow
// decides when it appears; null is returned when the image cannot be created.
Sprite* barChild(const std::string& image, Sprite* bar, float x, int z) {
    Sprite* sprite = Sprite::create(image);
    if (!sprite) return nullptr;
    const Size bs = bar->getContentSize();
    sprite->setPosition(x * bs.width, 0.5f * bs.height);
    sprite->setVisible(false);
    bar->addChild(sprite, z);
    return sprite;
}

// The label starts empty and is filled by showRow, which also has it fitted to its area on the
// bar.
LabelTTF* rowLabel(Sprite* bar, float x, int z) {
    LabelTTF* label = LabelTTF::create("", kRowFont, 27 * newScaleMultiplier);
    if (!label) return nullptr;
    const Size bs = bar->getContentSize();
    label->setColor(kRowTextColour);
    label->setPosition(x * bs.width, 0.5f * bs.height);
    bar->addChild(label, z);
    return label;
}

// A tab toggle of two images: index 0 the active look, index 1 the inactive one.
MenuItemToggle* tabToggle(const char* activeImage, const char* inactiveImage, int tag, Vec2 pos, size_t index,
                          MenuItem::Callback callback) {
    // The order of the two images matters: makeActive selects index 0 for the open tab and 1 for
    // the others. Without both images there is no toggle, so users of the result must allow for
    // null.
    MenuItemSprite* active = MenuPage::pressedLookItem(activeImage, {});
    MenuItemSprite* inactive = MenuPage::pressedLookItem(inactiveImage, {});
    if (!active || !inactive) return nullptr;
    MenuItemToggle* toggle = MenuItemToggle::create({active, inactive}, std::move(callback));
    toggle->setTag(tag);
    toggle->setPosition(pos);
    toggle->setSelectedIndex(index);
    return toggle;
}

}  // namespace

Scene* StorePage::scene() {
    return sceneWithPage<StorePage>("StorePage", kLayerTag);
}

StorePage* StorePage::create() {
    return createWithInit<StorePage>();
}

// onExit removes the same observer; doing it here as well covers a page that is destroyed without
// onExit having run, so no notification can reach a dead object.
StorePage::~StorePage() {
    NotificationCenter::shared().removeObserver(this, kBuyCoinsNotification);
}

// --- building ---------------------------------------------------------------------------------------

bool StorePage::init() {
    if (!initPage()) return false;
    PlatformCalls::bannerAdShowCall();
    PlatformCalls::increasePageView("ruviStore");
    freeGiftCoinLabelTag = kCoinLabelTag;
    coinAnimations.clear();
    addPageSprite("zenqo-v2-0-ui-main-menu-bg.png", at(0.5f, 0.5f), 0);
    // Must come before createSelectionBox, which fills the rows from the records and first indexes
    // set here.
    initialize();
    createSelectionBox();
    storeBottomCall();
    addDownBar(5);
    addCoinDisplay(kCoinLabelTag, 0.868f, 0.1f);
    // Found again by the tag just given to the coin display. The cast gives null when there is no
    // such label, and showBalance then does nothing.
    coinLabel = dynamic_cast<LabelBMFont*>(getChildByTag(kCoinLabelTag));
    if (Sprite* bar = addPageSprite("zenqo-v2-0-ui-page-bar-show.png", at(0.5f, 0.1225f), 11)) {
        // The 2 is the War tab's page count and must agree with view(); redraw writes the label
        // from then on.
        if ((pageLabel = LabelBMFont::create(formatted("Page 1/%d", 2), "oxu-wave-text.fnt"))) {
            const Size ps = bar->getContentSize();
            pageLabel->setAnchorPoint({0.5f, 0.5f});
            pageLabel->setPosition(0.465f * ps.width, 0.6f * ps.height);
            bar->addChild(pageLabel, 12);
        }
    }
    return true;
}

// Opens the store on the first page of the War tab and copies the catalogue into the page's own
// records, adding what the settings say about ownership and use.
void StorePage::initialize() {
    isWarTabActive = true;
    isSurvivalTabActive = isCommonTabActive = isCoinTabActive = false;
    const auto& settings = SettingsStore::shared();
    for (StoreTab tab : {StoreTab::War, StoreTab::Survival, StoreTab::Common, StoreTab::Coins}) {
        TabView v = view(tab);
        *v.first = 0;
        // The loop runs to view()'s count and a span does not check its index, so a count larger
        // than the table would read past its end.
        const auto entries = StoreCatalogue::entries(tab);
        for (int i = 0; i < v.count; ++i) {
            const StoreEntry& e = entries[i];
            // The name, price text and description become std::string, which cannot be built from
            // null, so the catalogue gives an empty string where there is nothing to show. A null
            // key simply means not owned, or not in use.
            v.items[i] = {e.key ? settings.getBool(e.key, false) : false,
                          e.selectedKey ? settings.getBool(e.selectedKey, false) : false,
                          e.name,
                          e.price,
                          e.priceText,
                          e.description};
        }
    }
}

void StorePage::popUpTitle() {
    Sounds::popupShow();
}

void StorePage::createSelectionBox() {
    runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create(this, &StorePage::popUpTitle)}));
    // The frames have to be in the cache before the row pictures are created from them by name
    // further down.
    SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-char-ui-selectionicon.plist");
    SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-ui-store-icons.plist");
    selectionBox = addPanelBox("zenqo-v2-0-ui-selection-box-store.png", 1.4f, 0.5f,
                               "zenqo-v2-0-ui-title-store.png", 1.04f, 1.25f, "StorePage");
    if (!selectionBox) return;
    const Size bs = selectionBox->getContentSize();
    const TabView war = view(StoreTab::War);
    for (int r = 0; r < 4; ++r) {
        // The bars are created once and never replaced; changing page or tab only changes what
        // they show. A bar that fails stays null, and showRow passes over that row.
        Sprite* bar = rowBars[r] = Sprite::create(kRowBarImage);
        if (!bar) continue;
        bar->setPosition(0.5f * bs.width, kRowHeights[r] * bs.height);
        selectionBox->addChild(bar, 1);
        rowIconBoxes[r] = barChild("zenqo-v2-0-ui-store-icon-box.png", bar, 0.11f, 0);
        // Without its first frame the picture is an empty sprite that later frames can still show in.
        Sprite* picture = Sprite::createWithSpriteFrameName(formatted(war.pictureFormat, r + 1));
        if (!picture) picture = Sprite::create();
        const Size rs = bar->getContentSize();
        picture->setPosition(0.11f * rs.width, 0.5f * rs.height);
        picture->setVisible(false);
        bar->addChild(picture, 20);
        // Wherever the bar exists this picture exists too, thanks to the empty sprite above;
        // showRow relies on that and uses it without a null check.
        rowImages[r] = picture;
        rowCoins[r] = barChild("zenqo-v2-0-ui-reward-coin.png", bar, 0.95f, 0);
        if ((rowPriceLabels[r] = rowLabel(bar, 0.835f, r == 0 ? 10 : 0)))
            rowPriceLabels[r]->setVisible(false);
        rowSelectMarks[r] = barChild("zenqo-v2-0-ui-select-icon.png", bar, 0.9f, 0);
        rowNameLabels[r] = rowLabel(bar, 0.5f, 20);
        showRow(r, war, warFirstIndex + r);
    }
    const float tabX[4] = {0.155f, 0.385f, 0.615f, 0.845f};
    for (float x : tabX) {
        if (Sprite* plate = Sprite::create("zenqo-v2-0-ui-store-btn-bg.png")) {
            plate->setPosition(x * bs.width, 0.9f * bs.height);
            selectionBox->addChild(plate, 0);
        }
    }
    // The four toggles and both arrows share one callback, and buttonEffectFunction tells them
    // apart by the tag each is given.
    const auto press = MenuItem::bind<MenuPage>(this, &MenuPage::buttonEffectFunction);
    warTabToggle = tabToggle("zenqo-v2-0-ui-war-btn-text-2.png", "zenqo-v2-0-ui-war-btn-text-1.png",
                             kWarTabTag, {0.155f * bs.width, 0.9f * bs.height}, 0, press);
    survivalTabToggle =
        tabToggle("zenqo-v2-0-ui-survival-btn-text-2.png", "zenqo-v2-0-ui-survival-btn-text-1.png",
                  kSurvivalTabTag, {0.385f * bs.width, 0.9f * bs.height}, 1, press);
    commonTabToggle = tabToggle("zenqo-v2-0-ui-common-btn-text-2.png", "zenqo-v2-0-ui-common-btn-text-1.png",
                                kCommonTabTag, {0.615f * bs.width, 0.9f * bs.height}, 1, press);
    coinTabToggle = tabToggle("zenqo-v2-0-ui-coins-btn-text-2.png", "zenqo-v2-0-ui-coins-btn-text-1.png",
                              kCoinTabTag, {0.84f * bs.width, 0.9f * bs.height}, 1, press);
    auto arrow = [&](int tag, Vec2 pos, bool previous) {
        MenuItemSprite* item = pressedLookItem("zenqo-v2-0-ui-arrow.png", press);
        if (!item) return item;
        // Both images of an arrow look the same.
        if (Node* pressed = item->getSelectedImage()) pressed->setOpacity(255);
        item->setTag(tag);
        if (previous) item->setRotation(180);
        item->setPosition(pos);
        return item;
    };
    // Starts far above the box, at 10.9 times its height, because the first page has nothing
    // before it; redraw brings it into place. The next arrow starts in place, since War's 5 items
    // need a second page.
    previousArrow = arrow(kPreviousArrowTag, {0.06f * bs.width, 10.9f * bs.height}, true);
    nextArrow = arrow(kNextArrowTag, {0.942f * bs.width, 0.438f * bs.height}, false);
    selectionMenu =
        addMenu({warTabToggle, survivalTabToggle, commonTabToggle, coinTabToggle, previousArrow, nextArrow},
                7, selectionBox);
}

void StorePage::storeBottomCall() {
    bottomMenu = addBottomBar({.backTag = kBackTag, .freeGiftTag = kFreeGiftTag, .z = 14});
}

// --- entering, leaving, buttons ---------------------------------------------------------------------

void StorePage::onEnter() {
    // Listening lasts while the page is on stage: it starts here and ends in onExit, so a coin
    // pack credited meanwhile updates the balance shown.
    MenuPage::onEnter();
    handleInAppCall();
}

void StorePage::onExit() {
    NotificationCenter::shared().removeObserver(this, kBuyCoinsNotification);
    MenuPage::onExit();
}

void StorePage::buttonEffectFunction(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    // Once the page has begun to leave, further button presses are dropped, so a second tap cannot
    // turn the page or open something during the change.
    if (!item || isLeaving()) return;
    switch (item->getTag()) {
        case kWarTabTag:
            Sounds::itemOtherButtonTapped();
            changeSlidesWhenBackgroundButtonIsTapped();
            break;
        case kSurvivalTabTag:
            Sounds::itemOtherButtonTapped();
            changeSlidesWhenMusicButtonIsTapped();
            break;
        case kCommonTabTag:
            Sounds::itemOtherButtonTapped();
            changeSlidesWhenFoodButtonIsTapped();
            break;
        case kCoinTabTag:
            Sounds::itemOtherButtonTapped();
            changeSlidesWhenCoinButtonIsTapped();
            break;
        case kPreviousArrowTag:
            changeSlidesWhenPreviousButtonIsTapped();
            break;
        case kNextArrowTag:
            changeSlidesWhenNextButtonIsTapped();
            break;
        case kBackTag:
            leaveStore();
            break;
        case kFreeGiftTag:
            Sounds::itemOtherButtonTapped();
            callFreeGiftPage();
            break;
        default:
            break;
    }
}

void StorePage::backKeyAction() {
    leaveStore();
}

void StorePage::leaveStore() {
    // The selection page that opened the store is where it returns; the flag is given back when that
    // page cannot be built and the store stays.
    bool* flag = nullptr;
    SceneFactory target = &HomePage::scene;
    // Survival is tested first and so wins if both flags are set; only the flag that chose the
    // target is cleared. With neither set, the store returns to the home page.
    if (isComeFromSurvivalSelection) {
        flag = &isComeFromSurvivalSelection;
        target = &SurvivalSelection::scene;
    } else if (isComeFromWarSelection) {
        flag = &isComeFromWarSelection;
        target = &WarModeSelection::scene;
    }
    beginLeaving();
    Sounds::itemOtherButtonTapped();
    if (flag) *flag = false;
    if (!finishLeaving(target) && flag) *flag = true;
}

// --- touches ----------------------------------------------------------------------------------------

bool StorePage::touchBegan(Touch* touch) {
    const Vec2 world = touch->getLocation();
    // Lights up the row under the finger. The start point is kept in world coordinates until
    // touchEnded.
    checkIfSlideIsTappedAtTouchBegan(world);
    touchStartPoint = world;
    return true;
}

// Any movement removes the highlight, since the touch may become a swipe.
void StorePage::touchMoved(Touch*) {
    for (Sprite* bar : rowBars)
        if (bar) bar->setOpacity(255);
}

void StorePage::touchEnded(Touch* touch) {
    const Vec2 end = touch->getLocation();
    for (Sprite* bar : rowBars)
        if (bar) bar->setOpacity(255);
    if (!selectionBox) return;
    // The member is converted in place and from here on holds box coordinates, so this may run
    // only once per touch; the next touchBegan overwrites it with a world point.
    touchStartPoint = selectionBox->convertToNodeSpace(touchStartPoint);
    const Vec2 endInBox = selectionBox->convertToNodeSpace(end);
    // Start and end must be in the same space as the height passed here, because the band limits
    // are fractions of that height.
    switch (MenuPanel::classify(touchStartPoint, endInBox, selectionBox->getContentSize().height, kBandLow,
                                kBandHigh, MenuPanel::swipeThreshold())) {
        case MenuPanel::Gesture::Previous:
            changeSlidesWhenPreviousButtonIsTapped();
            break;
        case MenuPanel::Gesture::Next:
            changeSlidesWhenNextButtonIsTapped();
            break;
        case MenuPanel::Gesture::Tap:
            // Passes the world point rather than endInBox, because rowsAt does its own conversion.
            checkIfSlideIsTapped(end);
            break;
        case MenuPanel::Gesture::None:
            break;
    }
}

// --- tabs -------------------------------------------------------------------------------------------

StorePage::TabView StorePage::view(StoreTab tab) {
    switch (tab) {
        case StoreTab::War:
            return {tab, warItems.data(), 5, &warFirstIndex, 2, "zenqo-v2-0-ui-store-war-%d.png"};
        case StoreTab::Survival:
            return {tab, survivalItems.data(), 9, &survivalFirstIndex, 3, "zenqo-v2-0-ui-store-sur-%d.png"};
        case StoreTab::Common:
            return {tab, commonItems.data(), 11, &commonFirstIndex, 3, "zenqo-v2-0-ui-store-com-%d.png"};
        case StoreTab::Coins:
            break;
    }
    return {StoreTab::Coins, coinPacks.data(), 4, &coinFirstIndex, 1, "zenqo-v2-0-ui-small-coin-pack-%d.png"};
}

// War is the answer when none of the other three flags is set. makeActive keeps exactly one flag
// set.
StoreTab StorePage::activeTab() const {
    if (isSurvivalTabActive) return StoreTab::Survival;
    if (isCommonTabActive) return StoreTab::Common;
    if (isCoinTabActive) return StoreTab::Coins;
    return StoreTab::War;
}

int StorePage::firstIndex(StoreTab tab) const {
    switch (tab) {
        case StoreTab::War:
            return warFirstIndex;
        case StoreTab::Survival:
            return survivalFirstIndex;
        case StoreTab::Common:
            return commonFirstIndex;
        case StoreTab::Coins:
            break;
    }
    return coinFirstIndex;
}

MenuItemToggle* StorePage::getTabToggle(StoreTab tab) const {
    switch (tab) {
        case StoreTab::War:
            return warTabToggle;
        case StoreTab::Survival:
            return survivalTabToggle;
        case StoreTab::Common:
            return commonTabToggle;
        case StoreTab::Coins:
            break;
    }
    return coinTabToggle;
}

// Brings the records in line with the settings before rows are drawn, so anything that changes
// ownership must be saved first. Items without a key, such as the stocks and coin packs, always
// come out as not owned.
void StorePage::refreshFlags(StoreTab tab) {
    const auto& settings = SettingsStore::shared();
    const TabView v = view(tab);
    const auto entries = StoreCatalogue::entries(tab);
    // The Survival tab leaves its last two items ("SHEILDTIME", "SHEILDTIMEPLUS") as they were.
    const int reread = tab == StoreTab::Survival ? 7 : v.count;
    for (int i = 0; i < reread; ++i) {
        v.items[i].isBought = entries[i].key ? settings.getBool(entries[i].key, false) : false;
        if (entries[i].selectedKey) v.items[i].isSelected = settings.getBool(entries[i].selectedKey, false);
    }
}

// Fills one row with the item at index, or blanks it when the index lies past the tab's end. On
// War's second page the first index is 4, so row 0 shows the fifth item and rows 1 to 3, with
// indexes 5 to 7, are blank.
void StorePage::showRow(int row, const TabView& tab, int index) {
    if (!rowBars[row]) return;
    const StoreItem* item = index >= 0 && index < tab.count ? &tab.items[index] : nullptr;
    if (!item) {
        show(rowCoins[row], false);
        show(rowIconBoxes[row], false);
        show(rowImages[row], false);
        // Marks are touched only for the Common tab; redraw hides them all for the others.
        if (tab.tab == StoreTab::Common) show(rowSelectMarks[row], false);
        setText(rowNameLabels[row], "");
        setText(rowPriceLabels[row], "");
        fitRowTexts(row);
        return;
    }
    // A coin pack is priced in money, so the coin picture stays hidden and the price always shows.
    // Elsewhere coin and price disappear once the item is owned.
    if (tab.tab == StoreTab::Coins) {
        show(rowCoins[row], false);
        show(rowPriceLabels[row], true);
        setText(rowPriceLabels[row], item->priceText);
    } else {
        show(rowCoins[row], !item->isBought);
        show(rowPriceLabels[row], !item->isBought);
        if (!item->isBought) setText(rowPriceLabels[row], item->priceText);
    }
    if (tab.tab == StoreTab::Common) show(rowSelectMarks[row], item->isSelected);
    show(rowIconBoxes[row], true);
    // Pictures are numbered from 1 while indexes start at 0, so index 0 asks for number 1.
    const std::string picture = formatted(tab.pictureFormat, index + 1);
    if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(picture)) {
        // When no frame is found, the row keeps the picture it had before and only the log tells.
        rowImages[row]->setDisplayFrame(frame);
    } else {
        log("StorePage: no frame \"%s\"", picture.c_str());
    }
    show(rowImages[row], true);
    setText(rowNameLabels[row], item->name);
    fitRowTexts(row);
}

// Has to run after the texts are set, because the fit depends on their length. The bar is used
// without a null check, so call it only for a row whose bar exists, as showRow does.
void StorePage::fitRowTexts(int row) {
    const Size bar = rowBars[row]->getContentSize();
    const RowNameArea name = rowNameArea(kRowBarImage);
    fitRowText(rowNameLabels[row], bar, name.left, name.right);
    fitRowText(rowPriceLabels[row], bar, kPriceAreaLeft, kPriceAreaRight);
}

// The single place where the page's look follows its state: it rereads the flags, then sets the
// page number, arrows, marks and rows from the tab's first index. Call it after changing that
// index or the settings.
void StorePage::redraw(StoreTab tab) {
    refreshFlags(tab);
    const TabView v = view(tab);
    const int first = *v.first;
    if (pageLabel) {
        char text[32];
        // Integer division turns the first index into a page: 0 gives 1, 4 gives 2 and 8 gives 3.
        std::snprintf(text, sizeof text, "Page %d/%d", first / 4 + 1, v.pages);
        pageLabel->setString(text);
    }
    if (!selectionBox) return;
    const Size bs = selectionBox->getContentSize();
    if (previousArrow) {
        // An arrow that leads nowhere is moved to 10 times the box's height instead of being
        // hidden.
        previousArrow->setPosition(first > 0 ? Vec2(0.06f * bs.width, 0.438f * bs.height)
                                             : Vec2(0.42f * bs.width, 10 * bs.height));
    }
    if (nextArrow) {
        // True while an item exists beyond the four shown. With War's 5 items, first index 0 gives
        // 4 < 5 and the arrow shows; at 4 it gives 8 < 5 and the arrow goes. The 4 coin packs
        // never need it.
        const bool laterPage = first + 4 < v.count;
        nextArrow->setPosition(laterPage ? Vec2(0.942f * bs.width, 0.438f * bs.height)
                                         : Vec2(0.58f * bs.width, 10 * bs.height));
    }
    if (tab != StoreTab::Common)
        for (Sprite* mark : rowSelectMarks)
            show(mark, false);
    for (int r = 0; r < 4; ++r)
        showRow(r, v, first + r);
}

// In these four wrappers, and in the tap handlers below, BG or Background goes with the War tab,
// Music with Survival and Food with Common.
void StorePage::changeBGProps() {
    redraw(StoreTab::War);
}
void StorePage::changeMusicProps() {
    redraw(StoreTab::Survival);
}
void StorePage::changeFoodProps() {
    redraw(StoreTab::Common);
}
void StorePage::changeCoinProps() {
    redraw(StoreTab::Coins);
}

// Sets the flags, the toggles and the rows together so that they cannot disagree. The tab's first
// index is left alone, so a tab reopens on the page where it was left.
void StorePage::makeActive(StoreTab tab) {
    isWarTabActive = tab == StoreTab::War;
    isSurvivalTabActive = tab == StoreTab::Survival;
    isCommonTabActive = tab == StoreTab::Common;
    isCoinTabActive = tab == StoreTab::Coins;
    // Every toggle is set explicitly, whatever it showed before, so tapping the tab that is
    // already open leaves it looking active.
    for (StoreTab t : {StoreTab::War, StoreTab::Survival, StoreTab::Common, StoreTab::Coins})
        if (MenuItemToggle* toggle = getTabToggle(t)) toggle->setSelectedIndex(t == tab ? 0 : 1);
    redraw(tab);
}

void StorePage::changeSlidesWhenBackgroundButtonIsTapped() {
    log("Background Button Pressed");
    makeActive(StoreTab::War);
}
void StorePage::changeSlidesWhenMusicButtonIsTapped() {
    log("Music Button Pressed");
    makeActive(StoreTab::Survival);
}
void StorePage::changeSlidesWhenFoodButtonIsTapped() {
    log("Food Button Pressed");
    makeActive(StoreTab::Common);
}
void StorePage::changeSlidesWhenCoinButtonIsTapped() {
    log("Coin Button Pressed");
    makeActive(StoreTab::Coins);
}

// --- paging -----------------------------------------------------------------------------------------

void StorePage::turnPage(MenuPanel::Paging paging) {
    const bool previous = paging == MenuPanel::Paging::Previous;
    log("%s", previous ? "Previous Button Pressed" : "Next Button Pressed");
    Sounds::swiped();
    const TabView v = view(activeTab());
    // A reference into the page's own member, so the new position is remembered for this tab.
    int& first = *v.first;
    if (previous) {
        // Steps of four, stopped at 0, keep the index a multiple of 4. With 9 items, Next goes 0,
        // 4, 8 and then stays at 8, because 8 + 4 is not below 9.
        first = first - 4 < 0 ? 0 : first - 4;
    } else if (first + 4 < v.count) {
        first += 4;
    }
    redraw(v.tab);
    if (!selectionBox) return;
    std::vector<Node*> bars;
    for (Sprite* bar : rowBars)
        if (bar) bars.push_back(bar);
    MenuPanel::bounceRows(bars, selectionBox->getContentSize().width, paging);
}

void StorePage::changeSlidesWhenPreviousButtonIsTapped() {
    turnPage(MenuPanel::Paging::Previous);
}
void StorePage::changeSlidesWhenNextButtonIsTapped() {
    turnPage(MenuPanel::Paging::Next);
}

// --- rows -------------------------------------------------------------------------------------------

std::vector<int> StorePage::rowsAt(Vec2 world) const {
    std::vector<int> hit;
    if (!selectionBox) return hit;
    const Vec2 p = selectionBox->convertToNodeSpace(world);
    for (int r = 0; r < 4; ++r) {
        if (!rowBars[r] || !MenuPanel::rowHitArea(rowBars[r]).containsPoint(p)) continue;
        if (r == 0) log("Slide 1");
        hit.push_back(r);
    }
    return hit;
}

void StorePage::checkIfSlideIsTappedAtTouchBegan(Vec2 world) {
    const TabView v = view(activeTab());
    for (int r : rowsAt(world)) {
        const int i = *v.first + r;
        // Blank rows and owned items do not light up. The index is tested before the record is
        // read, since a blank row's index lies past the tab's end.
        if (i < v.count && !v.items[i].isBought) rowBars[r]->setOpacity(kHighlightOpacity);
    }
}

// Hands each tapped row to its tab's handler and then redraws, so a change of skin shows at once.
// War and Survival pass the index on unchecked, because their handlers reject one past the end.
void StorePage::checkIfSlideIsTapped(Vec2 world) {
    const TabView v = view(activeTab());
    for (int r : rowsAt(world)) {
        const int i = *v.first + r;
        switch (v.tab) {
            case StoreTab::War:
                checkIfWarElementIsTapped(i);
                changeBGProps();
                break;
            case StoreTab::Survival:
                checkIfSurvivalElementIsTapped(i);
                changeMusicProps();
                break;
            case StoreTab::Common:
                // Only an owned skin is put in use by a tap. The cue plays when the choice
                // changes, while tapping the skin already in use writes the same settings again in
                // silence.
                if (i < v.count && i <= 3 && commonItems[i].isBought) {
                    if (!commonItems[i].isSelected) Sounds::itemSelected();
                    auto& settings = SettingsStore::shared();
                    const auto keys = StoreCatalogue::skinSelectedKeys();
                    for (const char* key : keys)
                        settings.setBool(key, false);
                    // Clearing all four keys first leaves a single skin in use. The index fits
                    // because the keys follow the skins' order: item 2 sets keys[2].
                    settings.setBool(keys[i], true);
                    settings.flush();
                }
                // For an owned skin this opens nothing; for the other common items, except item 0,
                // it leads to a pop-up.
                checkIfCommonElementIsTapped(i);
                changeFoodProps();
                break;
            case StoreTab::Coins:
                if (i < v.count && !coinPacks[i].isBought) {
                    checkIfCoinElementIsTapped(i);
                    changeCoinProps();
                }
                break;
        }
    }
}

// The range check turns away taps on blank rows: on the second page, row 1 gives index 5, which is
// no item.
void StorePage::checkIfWarElementIsTapped(int index) {
    if (index < 0 || index >= 5) return;
    log("StorePage: %s", StoreCatalogue::entries(StoreTab::War)[index].key);
    showBuyPopUpforWarModeItems(index);
}

void StorePage::checkIfSurvivalElementIsTapped(int index) {
    if (index < 0 || index >= 9) return;
    log("StorePage: %s", StoreCatalogue::entries(StoreTab::Survival)[index].key);
    showBuyPopUpforSurvivalModeItems(index);
}

void StorePage::checkIfCommonElementIsTapped(int index) {
    if (index < 0 || index >= 11) return;
    // Logs the index instead of a key, because the stocks' keys are null and cannot be printed
    // with %s.
    log("StorePage: common item %d", index);
    // Item 0, the default skin, has no price, description or in-game id, so it never gets a pop-up
    // or reaches buy().
    if (index > 0) showBuyPopUpforCommonItems(index);
}

void StorePage::checkIfCoinElementIsTapped(int index) {
    if (index < 0 || index >= 4) return;
    log("StorePage: coin pack %d", index);
    showBuyPopUpforCoinsItems(index);
}

// Call this before opening a pop-up. Each way of closing one must call enableTouchForThis, or the
// menus behind it stay dead.
void StorePage::removeTouchFromThis() {
    disableMenuTouch();
}

void StorePage::enableTouchForThis() {
    enableMenuTouch();
}

// --- pop-ups ----------------------------------------------------------------------------------------

bool StorePage::openPopUp(const std::string& text, float textY, const std::vector<PopUpButton>& buttons) {
    Sprite* box = addPopUpBox(at(0.5f, 0.5f), kPopUpTag, 30);
    std::vector<MenuItem*> items;
    bool complete = box != nullptr;
    for (const PopUpButton& b : buttons) {
        // Once something has failed no more buttons are made, and without a box the loop stops at
        // its first turn.
        MenuItemSprite* item = complete ? pressedLookItem(b.image, MenuItem::bind(this, b.action)) : nullptr;
        if (!item) {
            complete = false;
            break;
        }
        items.push_back(item);
    }
    if (!complete) {
        // A pop-up that cannot be closed would leave the page without input.
        log("StorePage: the pop-up cannot be shown");
        if (box) removeChild(box, true);
        enableTouchForThis();
        return false;
    }
    const Size ps = box->getContentSize();
    // The text is optional: if the label cannot be created the pop-up still opens, because its
    // buttons are enough to close it.
    if (LabelTTF* label = LabelTTF::create(text, kRowFont, 27 * newScaleMultiplier)) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->setColor(kRowTextColour);
        label->setPosition(0.5f * ps.width, textY * ps.height);
        fitRowText(label, ps, kPopUpTextLeft, kPopUpTextRight);
        box->addChild(label, 20);
    }
    for (size_t k = 0; k < items.size(); ++k)
        items[k]->setPosition(buttons[k].x * ps.width, 0.2f * ps.height);
    addMenu(items, 7, box);
    return true;
}

// All the store's pop-ups share one tag, so this closes whichever is open.
void StorePage::closePopUp() {
    removeChildByTag(kPopUpTag, true);
}

// Chooses among three boxes: an owned item gets its description with an OK button, too few coins
// leads to the offer to buy some, and otherwise Cancel and Buy appear. The index must be valid and
// the menus already disabled. Coin packs do not come through here.
void StorePage::openItemPopUp(StoreTab tab, int index, bool cueBeforeBox) {
    const TabView v = view(tab);
    const StoreItem& item = v.items[index];
    using Handler = void (StorePage::*)(Ref*);
    Handler cancel = &StorePage::cancelButtonActionForBuyPopUpWarModeItems;
    Handler yes = &StorePage::yesButtonActionForBuyPopUpWarModeItems;
    if (tab == StoreTab::Survival) {
        cancel = &StorePage::cancelButtonActionForBuyPopUpSurvivalModeItems;
        yes = &StorePage::yesButtonActionForBuyPopUpSurvivalModeItems;
    } else if (tab == StoreTab::Common) {
        cancel = &StorePage::cancelButtonActionForBuyPopUpCommonItems;
        yes = &StorePage::yesButtonActionForBuyPopUpCommonItems;
    }
    if (item.isBought) {
        if (cueBeforeBox) Sounds::itemOtherButtonTapped();
        // OK uses the tab's cancel handler, since there is nothing to do but close the box.
        openPopUp(item.description, 0.6f, {{"zenqo-v2-0-ui-ok-btn-text.png", 0.5f, cancel}});
        return;
    }
    // An exact match is enough: for a price of 500, 499 coins are refused and 500 are accepted,
    // leaving 0. This is the only balance check before buy() takes the price.
    if (SettingsStore::shared().getInt("NUMBEROFCOINS", 0) < item.price) {
        notSufficientCoins();
        return;
    }
    if (cueBeforeBox) Sounds::itemOtherButtonTapped();
    openPopUp(
        item.description, 0.6f,
        {{"zenqo-v2-0-ui-cancel-btn-text.png", 0.2f, cancel}, {"zenqo-v2-0-ui-buy-btn.png", 0.8f, yes}});
}

void StorePage::showBuyPopUpforWarModeItems(int index) {
    removeTouchFromThis();
    popUpItemIndex = index;
    // The War tab's cue plays whatever follows, the not-enough-coins cue included.
    Sounds::itemOtherButtonTapped();
    openItemPopUp(StoreTab::War, index, false);
}

// Passing true delays the tap cue until it is known that the item's own box will open, so with too
// few coins only the cue from notSufficientCoins is played.
void StorePage::showBuyPopUpforSurvivalModeItems(int index) {
    removeTouchFromThis();
    popUpItemIndex = index;
    openItemPopUp(StoreTab::Survival, index, true);
}

void StorePage::showBuyPopUpforCommonItems(int index) {
    popUpItemIndex = index;
    // An owned skin is selected by the tap itself; it opens nothing.
    if (commonItems[index].isBought && index <= 3) return;
    removeTouchFromThis();
    openItemPopUp(StoreTab::Common, index, false);
}

// Closing a box works the same for the three tabs bought with coins, so the Survival and Common
// handlers forward here.
void StorePage::cancelButtonActionForBuyPopUpWarModeItems(Ref*) {
    Sounds::itemOtherButtonTapped();
    closePopUp();
    enableTouchForThis();
}
void StorePage::cancelButtonActionForBuyPopUpSurvivalModeItems(Ref* sender) {
    cancelButtonActionForBuyPopUpWarModeItems(sender);
}
void StorePage::cancelButtonActionForBuyPopUpCommonItems(Ref* sender) {
    cancelButtonActionForBuyPopUpWarModeItems(sender);
}

void StorePage::yesButtonActionForBuyPopUpWarModeItems(Ref*) {
    buy(StoreTab::War);
}
void StorePage::yesButtonActionForBuyPopUpSurvivalModeItems(Ref*) {
    buy(StoreTab::Survival);
}
void StorePage::yesButtonActionForBuyPopUpCommonItems(Ref*) {
    buy(StoreTab::Common);
}

// --- buying for coins -------------------------------------------------------------------------------

void StorePage::buy(StoreTab tab) {
    const TabView v = view(tab);
    if (popUpItemIndex < 0 || popUpItemIndex >= v.count) return;
    const int i = popUpItemIndex;
    const StoreEntry& entry = StoreCatalogue::entries(tab)[i];
    StoreItem& item = v.items[i];
    Sounds::itemOtherButtonTapped();
    closePopUp();

    auto& settings = SettingsStore::shared();
    if (entry.key) settings.setBool(entry.key, true);
    // A newly bought skin goes into use at once and replaces the one in use before.
    if (entry.selectedKey) {
        for (const char* key : StoreCatalogue::skinSelectedKeys())
            settings.setBool(key, false);
        settings.setBool(entry.selectedKey, true);
    }
    // A stock adds to what the player already holds: 5 bombs and a pack of 30 make 35. The
    // stockpiles have both amounts set and pass through both lines.
    if (entry.bombs) settings.setInt("Bomb", saturatingAdd(settings.getInt("Bomb", 0), entry.bombs));
    if (entry.saws) settings.setInt("Saw", saturatingAdd(settings.getInt("Saw", 0), entry.saws));
    // Written and flushed before the redraw and the medals, which both work from the stored
    // settings.
    settings.setInt("NUMBEROFCOINS", settings.getInt("NUMBEROFCOINS", 0) - item.price);
    settings.flush();

    if (tab == StoreTab::War) {
        changeBGProps();
    } else if (entry.key) {
        // Set directly because refreshFlags skips the last two Survival items; without this,
        // buying the one at index 7 would leave its price showing. War needs no such step, as its
        // redraw rereads all its items. Stocks have no key, so their rows stay the same and are
        // not redrawn.
        item.isBought = settings.getBool(entry.key, false);
        if (tab == StoreTab::Survival) {
            changeMusicProps();
        } else {
            changeFoodProps();
        }
    }
    // The id is not null here: the entries without one are the default skin, which opens no
    // pop-up, and the coin packs, which are not bought through this method.
    PlatformCalls::purchaseInGameProductWithId(entry.inGameId);
    if (entry.test == StoreMedalTest::SkinDeep) checkSkinDeep();
    if (entry.test == StoreMedalTest::Shopaholic) checkShopaholic();
    // Comes after the Skin Deep and Shopaholic tests so that the label includes any medal coins as
    // well as the price taken.
    showBalance();
    enableTouchForThis();
    // Runs after the balance has been shown, which is why checkBigSpender shows it again. With
    // 5200 coins, a 5000 item leaves 200, and a first BIG SPENDER medal raises it to 250.
    if (entry.test == StoreMedalTest::BigSpender && !settings.getBool("BIGSPENDER", false)) checkBigSpender();
}

// Adds to the stored balance, from which buy() has already taken the price. It does not refresh
// the label; that is left to the caller.
int StorePage::payMedalReward() {
    auto& settings = SettingsStore::shared();
    const int balance = saturatingAdd(settings.getInt("NUMBEROFCOINS", 0), kShoppingMedalCoins);
    settings.setInt("NUMBEROFCOINS", balance);
    settings.flush();
    return balance;
}

// Needs the three paid skins; the default one does not count. buy() has already saved the new
// skin's key, so the purchase that completes the set earns the medal itself.
void StorePage::checkSkinDeep() {
    auto& settings = SettingsStore::shared();
    if (settings.getBool("SKINDEEP", false)) return;
    if (settings.getBool("CANDYBOMBANDSAW", false) && settings.getBool("SMILEYFACEBOMBANDSAW", false) &&
        settings.getBool("CHAINSAWANDSPIKYBOMB", false)) {
        settings.setBool("SKINDEEP", true);
        payMedalReward();
        showStoreBanner("SKIN DEEP", 0.3f, 0.2f);
    }
    checkWealth();
}

void StorePage::checkShopaholic() {
    auto& settings = SettingsStore::shared();
    if (settings.getBool("SHOPAHOLIC", false)) return;
    // Saved before the coins are paid, so later purchases return at the check above and the reward
    // is paid once. One item leads here, the small stockpile.
    settings.setBool("SHOPAHOLIC", true);
    payMedalReward();
    checkWealth();
    showStoreBanner("SHOPAHOLIC", 0.2f, 0.3f);
}

// Tests no amount spent: the first purchase of any entry marked BigSpender earns it.
void StorePage::checkBigSpender() {
    auto& settings = SettingsStore::shared();
    if (settings.getBool("BIGSPENDER", false)) return;
    settings.setBool("BIGSPENDER", true);
    payMedalReward();
    checkWealth();
    showStoreBanner("BIG SPENDER", 0.3f, 0.2f);
    showBalance();
}

void StorePage::checkWealth() {
    // The Medal of Wealth itself pays nothing.
    MedalCatalogue::completeGroup("MEDALOFWEALTH");
}

// Only the times for arriving and leaving vary between the store's medals; the rest of the style
// keeps its defaults.
void StorePage::showStoreBanner(const char* name, float arriveSeconds, float leaveSeconds) {
    MedalBannerStyle style;
    style.arriveSeconds = arriveSeconds;
    style.leaveSeconds = leaveSeconds;
    showMedalBanner(this, name, style, 100);
}

void StorePage::showBalance() {
    if (coinLabel) coinLabel->setString(std::to_string(SettingsStore::shared().getInt("NUMBEROFCOINS", 0)));
}

// --- coin packs -------------------------------------------------------------------------------------

void StorePage::showBuyPopUpforCoinsItems(int index) {
    removeTouchFromThis();
    Sounds::itemOtherButtonTapped();
    popUpItemIndex = index;
    openPopUp(
        coinPacks[index].description, 0.6f,
        {{"zenqo-v2-0-ui-cancel-btn-text.png", 0.2f, &StorePage::cancelButtonActionForBuyPopUpCoinsItems},
         {"zenqo-v2-0-ui-buy-btn.png", 0.8f, &StorePage::yesButtonActionForBuyPopUpCoinsItems}});
}

void StorePage::cancelButtonActionForBuyPopUpCoinsItems(Ref*) {
    Sounds::itemOtherButtonTapped();
    callCancelButton();
}

void StorePage::callCancelButton() {
    closePopUp();
    enableTouchForThis();
}

// Closes the box and frees the menus without waiting for the purchase to finish. The balance
// changes later, when the notification reaches coinPurchaseSelector.
void StorePage::yesButtonActionForBuyPopUpCoinsItems(Ref*) {
    Sounds::itemOtherButtonTapped();
    if (popUpItemIndex < 0 || popUpItemIndex >= 4) return;
    callCancelButton();
    handleInAppCall();
    // The application counts the request and credits the pack when the host reports it.
    PlatformCalls::purchaseInAppProductWithId(kCoinPackIds[popUpItemIndex]);
}

void StorePage::handleInAppCall() {
    NotificationCenter::shared().addObserver(this, &StorePage::coinPurchaseSelector, kBuyCoinsNotification);
}

// Adds no coins itself; it only shows the balance already stored in the settings.
void StorePage::coinPurchaseSelector(Ref*) {
    showBalance();
}

// Opened in place of the item's pop-up, with the menus already disabled by the caller, so both of
// its buttons have to enable them again.
void StorePage::notSufficientCoins() {
    Sounds::itemUnavailable();
    openPopUp("YOU DON'T HAVE ENOUGH\nCOINS TO BUY THIS ITEM.\nDO YOU WANT TO BUY COINS", 0.55f,
              {{"zenqo-v2-0-ui-cancel-btn-text.png", 0.2f, &StorePage::notSufficientCoinsNoButtonPressed},
               {"zenqo-v2-0-ui-buy-btn.png", 0.8f, &StorePage::notSufficientCoinsYesButtonPressed}});
}

void StorePage::notSufficientCoinsYesButtonPressed(Ref*) {
    Sounds::itemOtherButtonTapped();
    closePopUp();
    enableTouchForThis();
    // Takes the same path as a tap on the Coins tab, so flags, toggles and rows all follow. The
    // item that was too dear is not bought afterwards; the player has to tap it again.
    changeSlidesWhenCoinButtonIsTapped();
}

void StorePage::notSufficientCoinsNoButtonPressed(Ref*) {
    Sounds::itemOtherButtonTapped();
    closePopUp();
    enableTouchForThis();
}
