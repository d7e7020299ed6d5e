/*
 * Shows the Survival missions four rows at a time and marks the achieved ones. Building the page
 * reads every mission's achieved flag from the settings, then fills the box's rows from the first
 * page. Arrow taps and swipes both end in the same two paging methods, which move
 * missionFirstIndex by four, refill the existing rows in updateMissionProps and then bounce them.
 * The rows are never rebuilt, so a sprite or label that failed to load stays null and is skipped
 * at each use. isMissionPageLaunchedFromPauseMenu must hold its value before the page is built,
 * because the bottom bar depends on it, and it is read again on leaving.
 */
#include "game/survival_menus/SurvivalMission.h"

#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/battle/PauseMenu.h"
#include "game/pages/MenuPanel.h"
#include "game/survival/MissionCatalogue.h"
#include "game/survival_menus/SurvivalSelection.h"

using namespace engine;

namespace {

// The page's own wording of each mission, in mission order.
constexpr const char* kMissionTexts[SurvivalMission::kMissionCount] = {
    "Kill 50 ants\nwithout missing any",
    "Score 1,500 by\ntapping bonus fly",
    "Score 10,000 without\nlosing any food",
    "Score 20,000",
    "Survive 2 minutes\nwithout using any\nweapons",
    "Kill 6 Brutes\nby tapping",
    "Kill 100 ants\nwithout missing any",
    "Score 15,000 without\nlosing any food",
    "Lose 500 points by\ntapping ladybugs",
    "Kill 5 ants\nwith 1 bomb",
    "Kill 10 ants\nwith 1 saw",
    "Score 2,500 by\ntapping bonus fly",
    "Collect 1 food piece\nin a gameplay",
    "Survive 4 minutes\n without using any\nweapons",
    "Kill 125 ants without\nmissing any",
    "Score 35,000",
    "Score 12,000 with\nBurger as food &\nwithout any weapons",
    "Kill 8 ants\nwith 1 bomb",
    "Kill 12 ants\nwith 1 saw",
    "Lose 1,000 points by\ntapping ladybugs",
    "Score 20,000 with\nFrench Fries as\nfood & without weapons",
    "Kill 20 Sprinters coming\nout of holes in\na gameplay",
    "Score 50,000",
    "Score 3,500 tapping\nBonus Fly",
    "Collect 2 food pieces\nin a gameplay",
    "Score 30,000 with\nPizza as food\nwithout weapons",
    "Survive 5 minutes\nwithout weapons",
    "Collect 3 food pieces",
    "Score 5,000 by\ntapping Bonus Fly",
    "Score 8,000 within\n1 minute",
    "Score 16,000 within\n2 minutes",
    "Score 75,000",
    "Earn 100 coins by\ntapping Bonus Fly",
    "Kill 12 Brutes\nin 1 game",
    "Kill 30 Sprinters coming\nout of holes in a\ngameplay",
    "Earn 150 coins\nin 1 game",
    "Kill 10 Ladybugs\nin 1 game",
    "Kill 25 ants while the\nfood shield is active",
    "Score 100,000 in 1 game",
};

// Fractions of the box's height from its bottom edge, top row first, 0.2 apart. A box 500 high
// puts the rows at 422.5, 322.5, 222.5 and 122.5.
constexpr float kRowHeights[SurvivalMission::kRowCount] = {0.845f, 0.645f, 0.445f, 0.245f};
// 39 missions at four a page fill nine pages and leave three for the tenth. This count is not
// derived from kMissionCount, so a change to the number of missions must be carried over here.
constexpr int kPageCount = 10;
// The band of the box's height in which a swipe must begin.
constexpr float kBandLow = 0.14f;
constexpr float kBandHigh = 0.95f;

// The index counts from 0 but the catalogue is asked by mission number, so index 0 asks for
// mission 1 and index 38 for mission 39. A mission the catalogue does not have, or a key not yet
// stored, counts as not achieved.
bool missionAchieved(int index) {
    const Mission* mission = MissionCatalogue::mission(index + 1);
    return mission && SettingsStore::shared().getBool(mission->key, false);
}

// The bar must not be null. The icon starts hidden so that the caller decides what the row shows;
// both icons of a row get the same place on the bar.
Sprite* hiddenIcon(const char* image, Sprite* bar) {
    Sprite* icon = Sprite::create(image);
    if (!icon) return nullptr;
    const Size rs = bar->getContentSize();
    icon->setPosition(0.11f * rs.width, 0.5f * rs.height);
    icon->setVisible(false);
    bar->addChild(icon);
    return icon;
}

}  // namespace

Scene* SurvivalMission::scene() {
    isMissionPageLaunchedFromPauseMenu = false;
    return sceneWithPage<SurvivalMission>("SurvivalMission", kLayerTag);
}

SurvivalMission* SurvivalMission::create() {
    return createWithInit<SurvivalMission>();
}

// The pause menu gets the address of the overlay flag, not its value, so it shares the one
// variable that storeBottomCall and leavePage read.
void SurvivalMission::registerWithPauseMenu() {
    PauseMenu::setModeHooks(2, {nullptr, []() -> Node* { return SurvivalMission::create(); },
                                &isMissionPageLaunchedFromPauseMenu});
}

bool SurvivalMission::init() {
    if (!initPage()) return false;
    addPageSprite("zenqo-v2-0-ui-main-menu-bg.png", at(0.5f, 0.5f), 0);
    // Must come before createSelectionBox, which copies the texts and achieved flags of the first
    // four entries into the rows.
    initialize();
    createSelectionBox();
    storeBottomCall();
    addDownBar(5);
    if (Sprite* bar = addPageSprite("zenqo-v2-0-ui-page-bar-show.png", at(0.5f, 0.1225f), 11)) {
        char text[32];
        std::snprintf(text, sizeof text, "Page 1/%d", kPageCount);
        // pageLabel is set only when both the bar and the font load; otherwise it stays null and
        // updateMissionProps leaves the page number out.
        if ((pageLabel = LabelBMFont::create(text, "oxu-wave-text.fnt"))) {
            const Size bs = bar->getContentSize();
            pageLabel->setAnchorPoint({0.5f, 0.5f});
            pageLabel->setPosition(0.465f * bs.width, 0.6f * bs.height);
            bar->addChild(pageLabel, 12);
        }
    }
    return true;
}

void SurvivalMission::initialize() {
    missionFirstIndex = 0;
    for (int i = 0; i < kMissionCount; ++i)
        missions[i] = {missionAchieved(i), kMissionTexts[i]};
}

void SurvivalMission::createSelectionBox() {
    auto& frames = SpriteFrameCache::shared();
    for (const char* sheet : {"zenqo-v2-0-char-ui-selectionicon.plist", "zenqo-v2-0-ui-store-icons.plist",
                              "zenqo-v2-0-ui-medal-objects.plist"})
        frames.addSpriteFramesWithFile(sheet);
    selectionBox = addPanelBox("zenqo-v2-0-ui-selection-box-store.png", 1.4f, 0.5f,
                               "zenqo-v2-0-ui-title-missions.png", 1.04f, 1.25f, "SurvivalMission");
    // Without the box there are no rows and no arrows. The later methods test selectionBox for
    // this, so paging then changes only the index and the page label.
    if (!selectionBox) return;
    const Size bs = selectionBox->getContentSize();
    for (int k = 0; k < kRowCount; ++k) {
        Sprite* bar = rowBars[k] = Sprite::create("zenqo-v2-0-ui-store-bar.png");
        // A bar that did not load leaves its row's icons and label null, which is why
        // updateMissionProps tests each of them separately.
        if (!bar) continue;
        bar->setPosition(0.5f * bs.width, kRowHeights[k] * bs.height);
        selectionBox->addChild(bar, 1);
        notAchievedIcons[k] = hiddenIcon("zenqo-v2-0-ui-inactive-mission-icon.png", bar);
        achievedIcons[k] = hiddenIcon("zenqo-v2-0-ui-active-mission-icon.png", bar);
        if (LabelTTF* label = rowLabels[k] =
                LabelTTF::create("", "Arial Rounded MT Bold", 27 * newScaleMultiplier)) {
            const Size rs = bar->getContentSize();
            label->setColor({225, 228, 0});
            label->setPosition(0.6f * rs.width, 0.5f * rs.height);
            bar->addChild(label, 20);
        }
        // On the first page k runs from 0 to 3, well inside the 39 entries, so no range check is
        // needed here as it is in updateMissionProps.
        const MissionEntry& entry = missions[missionFirstIndex + k];
        if (achievedIcons[k]) achievedIcons[k]->setVisible(entry.isAchieved);
        if (rowLabels[k]) rowLabels[k]->setString(entry.missionText);
        // The not-achieved icon is shown for achieved missions too: the achieved icon was added
        // after it at the same point, and only that one is switched.
        if (notAchievedIcons[k]) notAchievedIcons[k]->setVisible(true);
    }
    const auto dispatch = MenuItem::bind(this, &SurvivalMission::buttonEffectFunction);
    previousArrow = pressedLookItem("zenqo-v2-0-ui-help-back-btn.png", dispatch);
    nextArrow = pressedLookItem("zenqo-v2-0-ui-help-back-btn.png", dispatch);
    if (previousArrow) {
        previousArrow->setTag(kPreviousArrowTag);
        // An arrow is put out of use by its position, not its visibility: about ten box heights up
        // it is far above the panel. The page opens on the first missions, so there is nothing
        // before them.
        previousArrow->setPosition(0.42f * bs.width, 10.09f * bs.height);
    }
    if (nextArrow) {
        // Both arrows use the same picture. The normal and the pressed look are separate sprites,
        // so each must be mirrored or the arrow would turn round while pressed.
        for (Node* look : {nextArrow->getNormalImage(), nextArrow->getSelectedImage()})
            if (auto* sprite = dynamic_cast<Sprite*>(look)) sprite->setFlipX(true);
        nextArrow->setTag(kNextArrowTag);
        nextArrow->setPosition(0.58f * bs.width, 0.09f * bs.height);
    }
    arrowMenu = addMenu({previousArrow, nextArrow}, 7, selectionBox);
}

void SurvivalMission::updateMissionProps() {
    const int f = missionFirstIndex;
    if (pageLabel) {
        char text[32];
        // The first index is a multiple of four: 0 gives page 1, 4 gives page 2 and 36 gives page
        // 10. The step of four is written out here and in the paging methods, so it must change
        // together with kRowCount.
        std::snprintf(text, sizeof text, "Page %d/%d", f / 4 + 1, kPageCount);
        pageLabel->setString(text);
    }
    if (!selectionBox) return;
    const Size bs = selectionBox->getContentSize();
    if (previousArrow) previousArrow->setPosition(0.42f * bs.width, (f > 0 ? 0.09f : 10.0f) * bs.height);
    // The next arrow stays up to first index 32 and goes away at 36, the last page.
    if (nextArrow) nextArrow->setPosition(0.58f * bs.width, (f < 35 ? 0.09f : 10.0f) * bs.height);
    // Read again on every page change, so the marks follow the settings; the texts stay as
    // initialize set them.
    for (int i = 0; i < kMissionCount; ++i)
        missions[i].isAchieved = missionAchieved(i);
    for (int k = 0; k < kRowCount; ++k) {
        const int i = f + k;
        // On the last page f is 36, so rows 0 to 2 show indices 36 to 38 and row 3 would be 39,
        // past the end. The test must stand before each access to missions[i]. The unfilled row
        // keeps its bar but loses its icons and text.
        const bool filled = i < kMissionCount;
        if (achievedIcons[k]) achievedIcons[k]->setVisible(filled && missions[i].isAchieved);
        if (notAchievedIcons[k]) notAchievedIcons[k]->setVisible(filled);
        if (rowLabels[k]) rowLabels[k]->setString(filled ? missions[i].missionText : "");
    }
}

void SurvivalMission::bounceRows(bool previous) {
    if (!selectionBox) return;
    std::vector<Node*> bars;
    for (Sprite* bar : rowBars)
        if (bar) bars.push_back(bar);
    MenuPanel::bounceRows(bars, selectionBox->getContentSize().width,
                          previous ? MenuPanel::Paging::Previous : MenuPanel::Paging::Next);
}

void SurvivalMission::changeSlidesWhenPreviousButtonIsTapped() {
    log("Previous Button Pressed");
    Sounds::swiped();
    // Clamped at 0 because a swipe can still ask for the previous page when the arrow is gone. The
    // sound and the bounce then play on the unchanged first page.
    missionFirstIndex = missionFirstIndex - 4 < 0 ? 0 : missionFirstIndex - 4;
    updateMissionProps();
    bounceRows(true);
}

void SurvivalMission::changeSlidesWhenNextButtonIsTapped() {
    log("Next Button Pressed");
    Sounds::swiped();
    // From 32 the index goes to 36 and from there no further, so a swipe on the last page only
    // refreshes and bounces it.
    if (missionFirstIndex <= 34) missionFirstIndex += 4;
    updateMissionProps();
    bounceRows(false);
}

void SurvivalMission::storeBottomCall() {
    // Over the pause menu the page has no free gift: the battle is only paused.
    const bool overlay = isMissionPageLaunchedFromPauseMenu;
    addBottomBar({.backTag = kBackTag, .freeGiftTag = overlay ? -1 : kFreeGiftTag, .z = 14});
}

void SurvivalMission::buttonEffectFunction(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    // Once the page is leaving, further taps are dropped, so that a second tap cannot start
    // another way out.
    if (!item || isLeaving()) return;
    switch (item->getTag()) {
        case kPreviousArrowTag:
            changeSlidesWhenPreviousButtonIsTapped();
            break;
        case kNextArrowTag:
            changeSlidesWhenNextButtonIsTapped();
            break;
        case kBackTag:
            leavePage();
            break;
        case kFreeGiftTag:
            Sounds::itemOtherButtonTapped();
            callFreeGiftPage();
            break;
        default:
            break;
    }
}

void SurvivalMission::leavePage() {
    // The overlay must not switch scenes, since the paused battle under it has to remain.
    if (!isMissionPageLaunchedFromPauseMenu) {
        leavePageFor(&SurvivalSelection::scene);
        return;
    }
    closeOverPauseMenu(isMissionPageLaunchedFromPauseMenu);
}

bool SurvivalMission::touchBegan(Touch* touch) {
    // Kept as the touch reports it; touchEnded converts it to the box's coordinates.
    touchStartPoint = touch->getLocation();
    return true;
}

void SurvivalMission::touchEnded(Touch* touch) {
    if (!selectionBox) return;
    // Both ends must be in the box's coordinates, because the band is a share of the box's height:
    // from 70 to 475 in a box 500 high. The start point is converted in place, which works once
    // per touch, as touchBegan writes a new one each time.
    touchStartPoint = selectionBox->convertToNodeSpace(touchStartPoint);
    const Vec2 end = selectionBox->convertToNodeSpace(touch->getLocation());
    // Unlike the selection pages, the travel is compared whole, not truncated first, and no touch taps.
    switch (MenuPanel::swipeInBand(touchStartPoint, end, selectionBox->getContentSize().height, kBandLow,
                                   kBandHigh, MenuPanel::swipeThreshold())) {
        case MenuPanel::Gesture::Previous:
            changeSlidesWhenPreviousButtonIsTapped();
            break;
        case MenuPanel::Gesture::Next:
            changeSlidesWhenNextButtonIsTapped();
            break;
        default:
            break;
    }
}
