/*
 * Lets the player choose the background, music and food of a Survival battle and leads on to the
 * battle, the store, the missions or the help page. The constant tables give each item's name,
 * lock text and keys, and initialize joins them with the stored flags into three lists. Three tab
 * flags, of which one is true at a time, decide through shownList which list the inherited panel
 * code works on. A tab tap therefore changes the flags first, then the tab looks and last the
 * rows. Taps arrive in buttonEffectFunction, which sorts them by tag.
 */
#include "game/survival_menus/SurvivalSelection.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"
#include "game/survival/SurvivalMode.h"
#include "game/survival_menus/SurvivalHelp.h"
#include "game/survival_menus/SurvivalMission.h"

using namespace engine;

// The position in the array ties a key to its item: entry 1 here, DIRTSELECTED, belongs to entry 1
// of kBackgroundTexts, "Park Grounds". Reordering one table without the other would mark the wrong
// item as selected. The music and food tables are paired in the same way.
const char* const SurvivalSelection::kBackgroundKeys[5] = {"OLDCLOTHSELECTED", "DIRTSELECTED",
                                                           "PICNICCLOTHSELECTED", "BIRTHDAYPARTYSELECTED",
                                                           "DININGTABLESELECTED"};
const char* const SurvivalSelection::kMusicKeys[3] = {"MUSIC1SELECTED", "MUSIC2SELECTED", "MUSIC3SELECTED"};
const char* const SurvivalSelection::kFoodKeys[5] = {"BURGERSELECTED", "FRENCHFRIESSELECTED", "PIZZASELECTED",
                                                     "GIANTCOOKIESELECTED", "CAKESELECTED"};

namespace {

// One item of a list as the tables give it; the first item of a list has no UNLOCKED key.
struct ItemText {
    // Null means that the item needs no unlocking; fillList tests for this before it asks the
    // settings.
    const char* unlockedKey;
    const char* name;
    // Only wording: whether an item is open is decided by its key, not by the mission number named
    // in this text.
    const char* lockedText;
};

constexpr ItemText kBackgroundTexts[5] = {
    {nullptr, "Torn Tablecloth", ""},
    {"DIRTUNLOCKED", "Park Grounds", "Unlock this background by\ncompleting Mission 12"},
    {"PICNICCLOTHUNLOCKED", "Picnic Spot", "Unlock this background by\ncompleting Mission 24"},
    {"BIRTHDAYPARTYUNLOCKED", "Birthday Party", "Unlock this background by\ncompleting Mission 34"},
    {"DININGTABLEUNLOCKED", "Banquet", "Unlock this background by\ncompleting Mission 37"},
};
constexpr ItemText kMusicTexts[3] = {
    {nullptr, "Fun Time Arcade", ""},
    {"MUSIC2UNLOCKED", "Timeless Techno", "Unlock this music by\ncompleting Mission 04"},
    {"MUSIC3UNLOCKED", "Old School", "Unlock this music by\ncompleting Mission 31"},
};
// The numbers of lives are part of the displayed names; nothing in this class reads them as
// values.
constexpr ItemText kFoodTexts[5] = {
    {nullptr, "Burger\nGives you 5 lives", ""},
    {"FRENCHFRIESUNLOCKED", "French Fries\nGives you 7 lives", "Unlock this food by\ncompleting Mission 03"},
    {"PIZZAUNLOCKED", "Pizza\nGives you 9 lives", "Unlock this food by\ncompleting Mission 21"},
    {"GIANTCOOKIEUNLOCKED", "Giant Cookie\nGives you 11 lives", "Unlock this food by\ncompleting Mission 36"},
    {"CAKEUNLOCKED", "Cake\nGives you 15 lives", "Unlock this food by\ncompleting Mission 38"},
};

// Fills a list from its keys: the first item is always unlocked.
template <size_t N>
void fillList(std::array<SelectionItem, N>& items, const ItemText (&texts)[N], const char* const (&keys)[N]) {
    // N is taken from all three arguments, so a list, its texts and its keys must have the same
    // length or the call does not compile.
    auto& settings = SettingsStore::shared();
    for (size_t i = 0; i < N; ++i) {
        // The null test must come first, so that getBool is never asked for a null key. With
        // nothing stored yet, the burger comes out unlocked and French Fries locked.
        const bool unlocked = !texts[i].unlockedKey || settings.getBool(texts[i].unlockedKey, false);
        // The selected flag is taken as stored, with false for a missing key; nothing is written
        // back here.
        items[i] = {unlocked, settings.getBool(keys[i], false), texts[i].name, texts[i].lockedText};
    }
}

}  // namespace

Scene* SurvivalSelection::scene() {
    return sceneWithPage<SurvivalSelection>("SurvivalSelection", kLayerTag);
}

SurvivalSelection* SurvivalSelection::create() {
    return createWithInit<SurvivalSelection>();
}

bool SurvivalSelection::init() {
    if (!initPage()) return false;
    // The stones are handled by inherited code, and buttonEffectFunction passes it only the
    // button. The page's own destinations have to come from here: the battle for Play, the flag
    // for the way back from the store, and the mission page.
    ways = {&SurvivalMode::scene, &isComeFromSurvivalSelection, &SurvivalMission::scene};
    coinAnimations.clear();
    SurvivalSelectionBackgroundCall();
    SurvivalSelectionMainMenuCall();
    // Both flags have served their purpose once this page is reached. They are global, so a value
    // left true would outlive this visit.
    isComeFromSurvivalSelection = false;
    isTappedBackButtonFromSelectionScene = false;
    addDownBar(5);
    PlatformCalls::bannerAdShowCall();
    SurvivalSelectionbottomCall();
    // Comes before createSelectionBox, so that the lists are filled and the backgrounds flag is
    // set when the panel is made; createSelectionBox builds the backgrounds tab as the active one
    // to match.
    initialize();
    createSelectionBox();
    // Every Survival battle is reached from here: its pause menu's objectives button opens the mission
    // page over the pause menu.
    SurvivalMission::registerWithPauseMenu();
    return true;
}

void SurvivalSelection::SurvivalSelectionBackgroundCall() {
    addPageSprite("zenqo-v2-0-ui-main-menu-bg.png", at(0.5f, 0.5f), 0);
    addCoinDisplay(kCoinLabelTag, 0.868f, 0.2f);
}

void SurvivalSelection::SurvivalSelectionMainMenuCall() {
    addSelectionStones("zenqo-v2-0-ui-missions-btn.png");
}

void SurvivalSelection::SurvivalSelectionbottomCall() {
    addSelectionBottomBar();
}

void SurvivalSelection::initialize() {
    isBackgroundTabActive = true;
    isMusicTabActive = false;
    isFoodTabActive = false;
    // Each list has its own first index, so leaving a tab and coming back shows the page it was
    // left on. Only building the page anew resets them.
    backgroundFirstIndex = 0;
    fillList(backgroundItems, kBackgroundTexts, kBackgroundKeys);
    musicFirstIndex = 0;
    fillList(musicItems, kMusicTexts, kMusicKeys);
    foodFirstIndex = 0;
    fillList(foodItems, kFoodTexts, kFoodKeys);
}

// The result points into this page's members and copies no items, so a change made through it,
// such as a new first index, lands in the list shown. It must be asked for again after a tab
// change and must not outlive the page.
SelectionPage::SelectionList SurvivalSelection::shownList() {
    // The count is written by hand and has to match the array's size: 3 for music, 5 for the other
    // two.
    if (isMusicTabActive)
        return {musicItems.data(), 3, &musicFirstIndex, kMusicKeys, "zenqo-v2-0-ui-music-icon-%d.png"};
    if (isFoodTabActive)
        return {foodItems.data(), 5, &foodFirstIndex, kFoodKeys, "zenqo-v2-0-ui-survival-food-%d.png"};
    // Backgrounds are the fallback, reached when neither of the other flags is set, so
    // isBackgroundTabActive itself is not tested here.
    return {backgroundItems.data(), 5, &backgroundFirstIndex, kBackgroundKeys,
            "zenqo-v2-0-ui-survival-bg-%d.png"};
}

MenuItemToggle* SurvivalSelection::makeTab(int tag, const char* activeImage, const char* inactiveImage,
                                           Vec2 pos, bool active) {
    // Each look uses one image for both its normal and its pressed state and has an empty
    // callback; the tap is handled by the toggle that holds the two looks.
    MenuItemImage* activeLook = MenuItemImage::create(activeImage, activeImage, MenuItem::Callback());
    MenuItemImage* inactiveLook = MenuItemImage::create(inactiveImage, inactiveImage, MenuItem::Callback());
    if (!activeLook || !inactiveLook) {
        // A tab with one look could not show which list is shown.
        log("SurvivalSelection: tab %d is left out without both of its images", tag);
        return nullptr;
    }
    MenuItemToggle* tab = MenuItemToggle::create(
        {activeLook, inactiveLook}, MenuItem::bind(this, &SurvivalSelection::buttonEffectFunction));
    // The tag is how buttonEffectFunction and showActiveTab tell the tabs apart, as all three
    // share one handler.
    tab->setTag(tag);
    tab->setPosition(pos);
    // State 0 is the active look because it is first in the list given to the toggle;
    // showActiveTab relies on the same order.
    tab->setSelectedIndex(active ? 0 : 1);
    return tab;
}

void SurvivalSelection::createSelectionBox() {
    lockPopUpTag = kLockPopUpTag;
    createPanelBox("zenqo-v2-0-ui-title-survival-mode.png", 0.52f);
    // Without the box the tabs and arrows stay null, which showActiveTab allows for.
    if (!selectionBox) return;
    const Size bs = selectionBox->getContentSize();
    // The plates lie behind the tabs, at depth 0 against the menu's 7, and share their places:
    // 0.2, 0.5 and 0.8 of the width at 0.87 of the height. Moving a tab means moving its plate as
    // well.
    for (float x : {0.2f, 0.5f, 0.8f}) {
        if (Sprite* plate = Sprite::create("zenqo-v2-0-ui-mode-selection-btn-bg.png")) {
            plate->setPosition(x * bs.width, 0.87f * bs.height);
            selectionBox->addChild(plate, 0);
        }
    }
    // For each tab the picture ending in 2 is the active look and the one ending in 1 the
    // inactive.
    backgroundTab = makeTab(kBackgroundTabTag, "zenqo-v2-0-ui-mode-selection-background-btn-2.png",
                            "zenqo-v2-0-ui-mode-selection-background-btn-1.png",
                            {0.2f * bs.width, 0.87f * bs.height}, true);
    musicTab =
        makeTab(kMusicTabTag, "zenqo-v2-0-ui-mode-selection-music-btn-2.png",
                "zenqo-v2-0-ui-mode-selection-music-btn-1.png", {0.5f * bs.width, 0.87f * bs.height}, false);
    foodTab =
        makeTab(kFoodTabTag, "zenqo-v2-0-ui-mode-selection-food-btn-2.png",
                "zenqo-v2-0-ui-mode-selection-food-btn-1.png", {0.8f * bs.width, 0.87f * bs.height}, false);
    const auto dispatch = MenuItem::bind(this, &SurvivalSelection::buttonEffectFunction);
    previousArrow = makeArrow(kPreviousArrowTag, true, dispatch);
    nextArrow = makeArrow(kNextArrowTag, false, dispatch);
    selectionMenu = addMenu({backgroundTab, musicTab, foodTab, previousArrow, nextArrow}, 7, selectionBox);
}

void SurvivalSelection::showActiveTab(int tag) {
    // Sets every tab from the tag and not from its present state, so a tap on the tab already
    // shown leaves it at the active look. A tab that makeTab left out is null and is skipped.
    for (MenuItemToggle* tab : {backgroundTab, musicTab, foodTab})
        if (tab) tab->setSelectedIndex(tab->getTag() == tag ? 0 : 1);
}

void SurvivalSelection::changeSlidesWhenBackgroundButtonIsTapped() {
    log("Background Button Pressed");
    Sounds::itemOtherButtonTapped();
    // The flags must change before changeBGProps, because the refresh works on the list that
    // shownList picks from them. Setting one and clearing the other two keeps exactly one true;
    // the music and food versions follow the same order.
    isBackgroundTabActive = true;
    isMusicTabActive = isFoodTabActive = false;
    showActiveTab(kBackgroundTabTag);
    changeBGProps();
}

void SurvivalSelection::changeSlidesWhenMusicButtonIsTapped() {
    log("Music Button Pressed");
    Sounds::itemOtherButtonTapped();
    isMusicTabActive = true;
    isBackgroundTabActive = isFoodTabActive = false;
    showActiveTab(kMusicTabTag);
    changeMusicProps();
}

void SurvivalSelection::changeSlidesWhenFoodButtonIsTapped() {
    log("Food Button Pressed");
    Sounds::itemOtherButtonTapped();
    isFoodTabActive = true;
    isBackgroundTabActive = isMusicTabActive = false;
    showActiveTab(kFoodTabTag);
    changeFoodProps();
}

// Gives null for a tag that is not a tab's, and also for a tab that was left out for want of an
// image.
MenuItemToggle* SurvivalSelection::getTab(int tag) const {
    switch (tag) {
        case kBackgroundTabTag:
            return backgroundTab;
        case kMusicTabTag:
            return musicTab;
        case kFoodTabTag:
            return foodTab;
        default:
            return nullptr;
    }
}

void SurvivalSelection::buttonEffectFunction(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item || isLeaving()) return;
    // Inherited tags and this page's own meet in one switch, so two of them with the same value
    // would not compile. A new button needs a tag not used here.
    switch (item->getTag()) {
        case kPlayTag:
            pressStone(playButton);
            break;
        case kStoreTag:
            pressStone(storeButton);
            break;
        case kObjectivesTag:
            pressStone(missionsButton);
            break;
        case kBackgroundTabTag:
            changeSlidesWhenBackgroundButtonIsTapped();
            break;
        case kFoodTabTag:
            changeSlidesWhenFoodButtonIsTapped();
            break;
        case kMusicTabTag:
            changeSlidesWhenMusicButtonIsTapped();
            break;
        case kBackTag:
            leaveForHomePage();
            break;
        case kHelpTag:
            // The scene function is handed over uncalled, so the help page is not built at this
            // point.
            leavePageFor(&SurvivalHelp::scene);
            break;
        case kFreeGiftTag:
            Sounds::itemOtherButtonTapped();
            callFreeGiftPage();
            break;
        case kNextArrowTag:
            // Both arrow methods are inherited and serve all three tabs; the list they page is the
            // one shownList gives at the time of the tap.
            changeSlidesWhenNextButtonIsTapped();
            break;
        case kPreviousArrowTag:
            changeSlidesWhenPreviousButtonIsTapped();
            break;
        default:
            break;
    }
}
