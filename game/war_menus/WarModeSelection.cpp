/*
 * Sets up the War selection page on the shared SelectionPage code, supplying what is particular to
 * War: the scenes its stones lead to, the four battlefields and the pictures. init reads the
 * battlefield records from the settings before it builds the box, and shownList hands those same
 * records to the shared code. Taps on the header, stones and bottom bar arrive in
 * buttonEffectFunction, while the two box arrows are bound straight to the shared paging methods.
 */
#include "game/war_menus/WarModeSelection.h"

#include "engine/platform/SettingsStore.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"
#include "game/war/WarMode.h"
#include "game/war_menus/WarModeHelp.h"
#include "game/war_menus/WarModeMedal.h"

using namespace engine;

namespace {

// Entry i belongs to backgroundItems[i], as shownList hands out both together. initialize spells
// the same keys again, so a renamed key has to change in both places.
constexpr const char* const kSelectedKeys[4] = {"PARKSCENESELECTED", "BARRENLANDSELECTED",
                                                "MARSHYAREASELECTED", "INFERNOSELECTED"};

}  // namespace

Scene* WarModeSelection::scene() {
    return sceneWithPage<WarModeSelection>("WarModeSelection", kLayerTag);
}

WarModeSelection* WarModeSelection::create() {
    return createWithInit<WarModeSelection>();
}

bool WarModeSelection::init() {
    if (!initPage()) return false;
    // The flag is given by address, so clearing it just below leaves this entry valid.
    ways = {&WarMode::scene, &isComeFromWarSelection, &WarModeMedal::scene};
    PlatformCalls::bannerAdShowCall();
    coinAnimations.clear();
    isComeFromWarSelection = false;
    isTappedBackButtonFromSelectionScene = false;
    addPageSprite("zenqo-v2-0-ui-main-menu-bg.png", at(0.5f, 0.5f), 0);
    addDownBar(5);
    activateWarMenuCoinAnimation();
    addBottomBarMenu();
    addMainMenuMenu();
    initialize();
    createSelectionBox();
    return true;
}

void WarModeSelection::activateWarMenuCoinAnimation() {
    addCoinDisplay(kCoinLabelTag, 0.868f, 0.2f);
}

void WarModeSelection::addBottomBarMenu() {
    addSelectionBottomBar();
}

void WarModeSelection::addMainMenuMenu() {
    addSelectionStones("zenqo-v2-0-ui-medals-btn.png");
}

void WarModeSelection::initialize() {
    auto& settings = SettingsStore::shared();
    // A record holds whether it is unlocked, whether it is selected, its name and how to unlock
    // it. With no keys stored, Picnic Pillage is still open because its first value is a fixed
    // true, yet no record is selected, since each default is false.
    backgroundItems[0] = {true, settings.getBool("PARKSCENESELECTED", false), "Picnic Pillage", ""};
    backgroundItems[1] = {settings.getBool("BARRENLANDUNLOCKED", false),
                          settings.getBool("BARRENLANDSELECTED", false), "Desert Decimation",
                          "Unlock this background\nby completing\nMedal of Usurper"};
    backgroundItems[2] = {settings.getBool("MARSHYAREAUNLOCKED", false),
                          settings.getBool("MARSHYAREASELECTED", false), "Marshy Massacre",
                          "Unlock this background\nby completing\nMedal of Survival"};
    backgroundItems[3] = {settings.getBool("INFERNOUNLOCKED", false),
                          settings.getBool("INFERNOSELECTED", false), "Blazing Battlefield",
                          "Unlock this background\nby completing\nMedal of Insanity"};
    backgroundFirstIndex = 0;
}

SelectionPage::SelectionList WarModeSelection::shownList() {
    // The list points at this page's own members, not at copies, so it must not outlive the page.
    return {backgroundItems.data(), 4, &backgroundFirstIndex, kSelectedKeys, "zenqo-v2-0-ui-war-bg-%d.png"};
}

void WarModeSelection::createSelectionBox() {
    lockPopUpTag = kLockPopUpTag;
    createPanelBox("zenqo-v2-0-ui-title-war-mode.png", 0.5f);
    // Without a box the plate, header and arrows have no parent, so none of them is made.
    if (!selectionBox) return;
    const Size bs = selectionBox->getContentSize();
    if (Sprite* plate = Sprite::create("zenqo-v2-0-ui-mode-selection-btn-bg.png")) {
        plate->setPosition(0.5f * bs.width, 0.87f * bs.height);
        selectionBox->addChild(plate, 0);
    }
    MenuItemSprite* header = pressedLookItem("zenqo-v2-0-ui-mode-selection-background-btn-2.png",
                                             MenuItem::bind(this, &WarModeSelection::buttonEffectFunction));
    if (header) {
        // Replaces whatever opacity pressedLookItem gave the pressed picture, so the header stays
        // fully opaque while held.
        if (Node* pressed = header->getSelectedImage()) pressed->setOpacity(255);
        header->setTag(kHeaderTag);
        header->setPosition(0.5f * bs.width, 0.87f * bs.height);
    }
    previousArrow = makeArrow(
        kPreviousArrowTag, true,
        MenuItem::bind<SelectionPage>(this, &SelectionPage::changeSlidesWhenPreviousButtonIsTapped));
    nextArrow =
        makeArrow(kNextArrowTag, false,
                  MenuItem::bind<SelectionPage>(this, &SelectionPage::changeSlidesWhenNextButtonIsTapped));
    selectionMenu = addMenu({header, previousArrow, nextArrow}, 7, selectionBox);
}

void WarModeSelection::buttonEffectFunction(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    // Taps that come once the page is leaving are dropped, so a second button cannot start another
    // way out.
    if (!item || isLeaving()) return;
    switch (item->getTag()) {
        case kPlayTag:
            pressStone(playButton);
            break;
        case kStoreTag:
            pressStone(storeButton);
            break;
        case kObjectivesTag:
            pressStone(medalsButton);
            break;
        case kHeaderTag:
            Sounds::itemOtherButtonTapped();
            break;
        case kBackTag:
            leaveForHomePage();
            break;
        case kHelpTag:
            leavePageFor(&WarModeHelp::scene);
            break;
        case kFreeGiftTag:
            Sounds::itemOtherButtonTapped();
            callFreeGiftPage();
            break;
        default:
            break;
    }
}
