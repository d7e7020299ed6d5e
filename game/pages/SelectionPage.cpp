/*
 * Runs a selection page: its stones, its bottom bar and a panel that shows a list three rows at a
 * time. The derived page supplies the list through shownList(), whose pointers lead to its items
 * and first index, so paging and selection write straight into them. A touch is classified when it
 * ends, as a swipe that moves the first index or a tap that changes the settings or opens the lock
 * pop-up; both then go through refreshRows, which re-reads the chosen item from the settings and
 * redraws. A pressed stone sinks first, and only then does sceneTransition follow `ways` to the
 * next page.
 */
#include "game/pages/SelectionPage.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"
#include "game/pages/HomePage.h"
#include "game/store/StorePage.h"

using namespace engine;

namespace {

// Row centres from top to bottom as fractions of the box's height, 0.244 apart. The arrows, when
// in sight, sit at the middle row's height.
constexpr float kRowHeights[3] = {0.66f, 0.416f, 0.172f};
// The rows band of the box (fractions of its height) in which a touch must begin to count.
constexpr float kBandLow = 0.03f;
constexpr float kBandHigh = 0.76f;

// `format` must take exactly one int. A name longer than 95 characters is cut off by snprintf, not
// written past the buffer.
std::string frameName(const char* format, int n) {
    char name[96];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

}  // namespace

// --- the frame --------------------------------------------------------------------------------------

void SelectionPage::addSelectionStones(const char* objectivesImage) {
    Sounds::stoneButtoneAppear();
    const float down = -0.1f;
    // Stones and buttons are separate nodes, so each pair is given the same delay and duration to
    // rise as one. The side buttons end at a different x from their start: the objectives button
    // goes from 0.065 to 0.13.
    middleStone = addPageSprite("zenqo-v2-0-ui-middle-btn-bg.png", at(0.5f, down), 2);
    moveAfter(middleStone, 0, at(0.5f, 0.19f), 0.3f);
    playButton = pageButton("zenqo-v2-0-ui-play-btn.png", kPlayTag, at(0.5f, down));
    moveAfter(playButton, 0, at(0.5f, 0.19f), 0.3f);
    rightStone = addPageSprite("zenqo-v2-0-ui-right-btn-bg.png", at(0.87f, down), 0);
    moveAfter(rightStone, 0.15f, at(0.87f, 0.15f), 0.3f);
    storeButton = pageButton("zenqo-v2-0-ui-store-btn.png", kStoreTag, at(0.87f, down));
    moveAfter(storeButton, 0.15f, at(0.89f, 0.18f), 0.3f);
    leftStone = addPageSprite("zenqo-v2-0-ui-left-btn-bg.png", at(0.15f, down), 0);
    moveAfter(leftStone, 0.3f, at(0.15f, 0.15f), 0.3f);
    objectivesButton = pageButton(objectivesImage, kObjectivesTag, at(0.065f, down));
    moveAfter(objectivesButton, 0.3f, at(0.13f, 0.18f), 0.3f);
    stoneMenu = addMenu({storeButton, objectivesButton, playButton}, 3);
}

void SelectionPage::sinkStones(MenuItemSprite* pressed) {
    struct Pair {
        Sprite* stone;
        MenuItemSprite* button;
        Vec2 sunk;
        float ownSeconds;
    };
    const Pair pairs[3] = {
        {middleStone, playButton, at(0.5f, -0.1f), 0.2f},
        {rightStone, storeButton, at(0.87f, -0.1f), 0.3f},
        {leftStone, objectivesButton, at(0.15f, -0.1f), 0.3f},
    };
    for (const Pair& pair : pairs) {
        // The test for a missing button keeps a null `pressed` from matching it. With a null
        // `pressed` all three pairs take the other branch, and sceneTransition is not called.
        if (pair.button && pair.button == pressed) {
            moveAfter(pair.stone, 0, pair.sunk, pair.ownSeconds);
            // The call-back sits on the pressed button, so sceneTransition receives that button
            // and can read its tag. It comes after 0.5 s for play and 0.6 s for the others, while
            // the other pairs are down after 0.55 s.
            pair.button->runAction(Sequence::create({
                MoveTo::create(pair.ownSeconds, pair.sunk),
                DelayTime::create(0.3f),
                CallFunc::create(this, &SelectionPage::sceneTransition),
            }));
        } else {
            moveAfter(pair.button, 0.25f, pair.sunk, 0.3f);
            moveAfter(pair.stone, 0.25f, pair.sunk, 0.3f);
        }
    }
}

void SelectionPage::pressStone(MenuItemSprite* stone) {
    Sounds::stoneButtonDisappear();
    if (stone && stone == playButton) PlatformCalls::bannerAdHideCall();
    // The page is marked as leaving before the stones move, since the page change itself waits
    // until the pressed stone is down.
    beginLeaving();
    sinkStones(stone);
}

void SelectionPage::leaveForBattle(SceneFactory battle) {
    // Stopped before the battle is built, so that the battle's own music plays.
    Sounds::stopAllSoundsBackGrounds();
    if (!finishLeaving(battle)) Sounds::PlayBackGroundMenuMusic();
}

void SelectionPage::leaveForStore(bool* comeFromHere) {
    // The store reads where to return to; it is set only when the store is really opened.
    if (comeFromHere) *comeFromHere = true;
    // The flag is taken back when the store did not open, so that a later visit to the store from
    // elsewhere does not return here. A null flag is allowed and leaves only the page change.
    if (!finishLeaving(&StorePage::scene) && comeFromHere) *comeFromHere = false;
}

Node* SelectionPage::getStoneButton(int tag) const {
    switch (tag) {
        case kPlayTag:
            return playButton;
        case kStoreTag:
            return storeButton;
        case kObjectivesTag:
            return objectivesButton;
        default:
            return nullptr;
    }
}

void SelectionPage::sceneTransition(Node* item) {
    // A null item becomes tag -1 and does nothing. `ways` is read only now, so the derived page
    // must have filled it before a stone finishes sinking.
    switch (item ? item->getTag() : -1) {
        case kPlayTag:
            leaveForBattle(ways.battle);
            break;
        case kStoreTag:
            leaveForStore(ways.storeReturnFlag);
            break;
        case kObjectivesTag:
            finishLeaving(ways.objectives);
            break;
        default:
            break;
    }
}

void SelectionPage::addSelectionBottomBar() {
    bottomMenu =
        addBottomBar({.backTag = kBackTag, .helpTag = kHelpTag, .freeGiftTag = kFreeGiftTag, .z = 5});
}

void SelectionPage::leaveForHomePage() {
    // The home page reads the flag when it is built.
    isTappedBackButtonFromSelectionScene = true;
    // Cleared again when the home page did not open, as the flag is global and would outlive this
    // attempt.
    if (!leavePageFor(&HomePage::scene)) isTappedBackButtonFromSelectionScene = false;
}

// --- the panel --------------------------------------------------------------------------------------

void SelectionPage::createPanelBox(const char* titleImage, float labelX) {
    // The frames are loaded before the rows ask for their pictures by name.
    SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-char-ui-selectionicon.plist");
    selectionBox = addPanelBox("zenqo-v2-0-ui-selection-box.png", 1.3f, 0.59f, titleImage, 1.06f, 1.35f,
                               "SelectionPage");
    if (!selectionBox) return;
    const Size bs = selectionBox->getContentSize();
    // The derived page must have its items and first index ready before this call, because
    // firstIndex is dereferenced below without a check.
    const SelectionList list = shownList();
    for (int r = 0; r < 3; ++r) {
        rows[r] = addPanelRow(selectionBox,
                              {"zenqo-v2-0-ui-common-bar.png", "zenqo-v2-0-ui-common-icon.png",
                               frameName(list.pictureFormat, r + 1), labelX},
                              {0.5f * bs.width, kRowHeights[r] * bs.height});
        if (Sprite* bar = rows[r].bar) {
            // The mark is a child of the bar, so it moves with the row when the rows bounce. It
            // stays hidden until showRow finds the row's item selected.
            if (Sprite* mark = rowSelectMarks[r] = Sprite::create("zenqo-v2-0-ui-select-icon.png")) {
                const Size rs = bar->getContentSize();
                mark->setPosition(0.9f * rs.width, 0.5f * rs.height);
                mark->setVisible(false);
                bar->addChild(mark, 0);
            }
        }
        // Replaces the starting picture with that of the item really due here: with a first index
        // of 3, row 0 changes from picture 1 to picture 4.
        showRow(r, list, *list.firstIndex + r);
    }
}

MenuItemSprite* SelectionPage::makeArrow(int tag, bool previous, MenuItem::Callback callback) {
    MenuItemSprite* arrow = pressedLookItem("zenqo-v2-0-ui-arrow.png", std::move(callback));
    // Without a box there is nothing to place the arrow against, so it is returned with neither
    // tag nor position; a missing image gives null.
    if (!arrow || !selectionBox) return arrow;
    // Both images of an arrow look the same: a pressed arrow is not dimmed.
    if (Node* pressed = arrow->getSelectedImage()) pressed->setOpacity(255);
    const Size bs = selectionBox->getContentSize();
    arrow->setTag(tag);
    if (previous) {
        arrow->setRotation(180);
        // Almost eleven box heights up, which is out of sight; refreshRows brings the arrow down
        // once there is an earlier page.
        arrow->setPosition(0.06f * bs.width, 10.9f * bs.height);
    } else {
        arrow->setPosition(0.942f * bs.width, 0.416f * bs.height);
    }
    return arrow;
}

void SelectionPage::showRow(int row, const SelectionList& list, int index) {
    // An index past the end gives an empty row without picture, lock, name or mark. With 7 items
    // and a first index of 6, row 0 shows the last item and rows 1 and 2 are empty.
    const bool shown = index >= 0 && index < list.count;
    const SelectionItem* item = shown ? &list.items[index] : nullptr;
    const std::string picture = item ? frameName(list.pictureFormat, index + 1) : std::string();
    showPanelRow(rows[row], item ? &picture : nullptr, item && !item->isUnlocked, item ? item->name : "");
    if (rowSelectMarks[row]) rowSelectMarks[row]->setVisible(item && item->isSelected);
}

void SelectionPage::refreshRows() {
    if (!selectionBox) return;
    const SelectionList list = shownList();
    const int first = *list.firstIndex;
    const Size bs = selectionBox->getContentSize();
    // Arrows are not hidden but parked ten box heights up, where they can be neither seen nor
    // tapped.
    if (previousArrow) {
        previousArrow->setPosition(first > 0 ? Vec2(0.06f * bs.width, 0.416f * bs.height)
                                             : Vec2(0.42f * bs.width, 10 * bs.height));
    }
    if (nextArrow) {
        // True while at least one item follows the three rows. With 7 items, first indexes 0 and 3
        // show the next arrow and 6 does not, as 9 is past the last index 6.
        const bool laterPage = first + 3 <= list.count - 1;
        nextArrow->setPosition(laterPage ? Vec2(0.942f * bs.width, 0.416f * bs.height)
                                         : Vec2(0.58f * bs.width, 10 * bs.height));
    }
    auto& settings = SettingsStore::shared();
    // The whole list is re-read, not just the visible rows, because a choice on this page can
    // clear the mark of an item on another one. Unlock states are left as they were.
    for (int i = 0; i < list.count; ++i)
        list.items[i].isSelected = settings.getBool(list.selectedKeys[i], false);
    for (int r = 0; r < 3; ++r)
        showRow(r, list, first + r);
}

void SelectionPage::pageShownList(MenuPanel::Paging paging) {
    const bool previous = paging == MenuPanel::Paging::Previous;
    log("%s", previous ? "Previous Button Pressed" : "Next Button Pressed");
    Sounds::swiped();
    const SelectionList list = shownList();
    // A reference into the derived page's own index, so the new position lasts beyond this call
    // and is what refreshRows reads next.
    int& first = *list.firstIndex;
    // Going back stops at 0, and going on does nothing on the last page. At either end the cue,
    // the refresh and the bounce still run.
    if (previous) {
        first = first - 3 < 0 ? 0 : first - 3;
    } else if (first + 3 <= list.count - 1) {
        first += 3;
    }
    refreshRows();
    if (selectionBox) MenuPanel::bounceRows(existingRowBars(), selectionBox->getContentSize().width, paging);
}

void SelectionPage::changeSlidesWhenPreviousButtonIsTapped(Ref*) {
    pageShownList(MenuPanel::Paging::Previous);
}

void SelectionPage::changeSlidesWhenNextButtonIsTapped(Ref*) {
    pageShownList(MenuPanel::Paging::Next);
}

std::vector<Node*> SelectionPage::existingRowBars() const {
    std::vector<Node*> bars;
    for (const PanelRow& row : rows)
        if (row.bar) bars.push_back(row.bar);
    return bars;
}

std::vector<int> SelectionPage::rowsAt(Vec2 world) const {
    std::vector<int> hit;
    if (!selectionBox) return hit;
    // Row bars are children of the box, so the window point is brought into box coordinates before
    // it is compared with their hit areas.
    const Vec2 p = selectionBox->convertToNodeSpace(world);
    for (int r = 0; r < 3; ++r) {
        if (!rows[r].bar || !MenuPanel::rowHitArea(rows[r].bar).containsPoint(p)) continue;
        log("Slide %d", r + 1);
        hit.push_back(r);
    }
    return hit;
}

void SelectionPage::checkIfSlideIsTappedAtTouchBegan(Vec2 world) {
    const SelectionList list = shownList();
    for (int r : rowsAt(world)) {
        const int i = *list.firstIndex + r;
        // Only a row whose tap would change the choice is dimmed; locked, selected and empty rows
        // stay as they are. touchMoved and touchEnded restore the full opacity.
        if (i < list.count && list.items[i].isUnlocked && !list.items[i].isSelected)
            rows[r].bar->setOpacity(155);
    }
}

void SelectionPage::checkIfSlideIsTapped(Vec2 world) {
    const SelectionList list = shownList();
    for (int r : rowsAt(world)) {
        const int i = *list.firstIndex + r;
        // Empty rows and the item already chosen are ignored without a sound.
        if (i >= list.count || list.items[i].isSelected) continue;
        Sounds::itemSelected();
        if (list.items[i].isUnlocked) {
            auto& settings = SettingsStore::shared();
            // Every key of this list is cleared before the one is set, so exactly one item stays
            // chosen; keys of other lists are not touched. The items' isSelected is not changed
            // here but follows from the settings in refreshRows.
            for (int k = 0; k < list.count; ++k)
                settings.setBool(list.selectedKeys[k], false);
            settings.setBool(list.selectedKeys[i], true);
            settings.flush();
        } else {
            openLockPopUp(list.items[i]);
        }
        refreshRows();
    }
}

void SelectionPage::openLockPopUp(const SelectionItem& item) {
    MenuItemSprite* ok = pressedLookItem("zenqo-v2-0-ui-ok-btn-text.png",
                                         MenuItem::bind(this, &SelectionPage::okButtonPressedForPopUp));
    // The unlock text is added only when the pop-up was really opened, and is placed by the
    // pop-up's own size.
    if (Sprite* box = openModalPopUp(at(0.5f, 0.538f), lockPopUpTag, ok, {0.5f, 0.2f})) {
        const Size ps = box->getContentSize();
        addRowText(item.lockedText, box, {0.5f * ps.width, 0.65f * ps.height}, 20);
    }
}

void SelectionPage::okButtonPressedForPopUp(Ref*) {
    Sounds::itemOtherButtonTapped();
    enableMenuTouch();
    // The pop-up is not kept as a pointer but found by its tag, so lockPopUpTag must stay the same
    // while it is open and must not be shared with another child of the page.
    removeChildByTag(lockPopUpTag, true);
}

// --- touches ----------------------------------------------------------------------------------------

bool SelectionPage::touchBegan(Touch* touch) {
    const Vec2 world = touch->getLocation();
    checkIfSlideIsTappedAtTouchBegan(world);
    // Kept in window coordinates for now; touchEnded converts it.
    touchStartPoint = world;
    return true;
}

void SelectionPage::touchMoved(Touch*) {
    // Any movement drops the highlight, even if the touch later counts as a tap.
    for (Node* bar : existingRowBars())
        bar->setOpacity(255);
}

void SelectionPage::touchEnded(Touch* touch) {
    if (!selectionBox) return;
    const Vec2 end = touch->getLocation();
    // Both ends are converted at the same moment, so they are measured against the same position
    // of the box even if it moved during the touch. The member then holds box coordinates until
    // the next touchBegan overwrites it.
    touchStartPoint = selectionBox->convertToNodeSpace(touchStartPoint);
    const Vec2 endInBox = selectionBox->convertToNodeSpace(end);
    for (Node* bar : existingRowBars())
        bar->setOpacity(255);
    // The band limits are fractions of the height passed here: in a box 400 high, a touch has to
    // begin between y 12 and 304 to count.
    switch (MenuPanel::classify(touchStartPoint, endInBox, selectionBox->getContentSize().height, kBandLow,
                                kBandHigh, MenuPanel::swipeThreshold())) {
        case MenuPanel::Gesture::Previous:
            log(" Daan dike");
            changeSlidesWhenPreviousButtonIsTapped();
            break;
        case MenuPanel::Gesture::Next:
            log(" Baam dike");
            changeSlidesWhenNextButtonIsTapped();
            break;
        case MenuPanel::Gesture::Tap:
            checkIfSlideIsTapped(end);
            // Passes the window point, not endInBox, because rowsAt does the conversion itself and
            // would otherwise apply it twice.
            break;
        case MenuPanel::Gesture::None:
            break;
    }
}
