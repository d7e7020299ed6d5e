/*
 * Shows the seven medals one at a time, with a box below that lists the current medal's sub-medals
 * two to a page. Arrows and swipes go to browse for the medal and to pageBox for the box, and both
 * end in refreshGroup, which reads the achieved flags again from the settings store. currentMedal
 * runs from 1 to 7 while groups is indexed from 0, so the two differ by one throughout. A tap
 * opens a pop-up, and one sub-medal can be bought there with coins. The page runs either as its
 * own scene or as an overlay over the pause menu, which decides its bottom bar and how it closes.
 */
#include "game/war_menus/WarModeMedal.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/app/MedalBanner.h"
#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"
#include "game/war/MedalCatalogue.h"
#include "game/war_menus/WarModeSelection.h"

using namespace engine;

namespace {

// The purchase asks for more than it takes: with exactly 2500 coins it goes through and 50 are
// left, while 2499 are refused although they would cover the price.
constexpr int kKaChingPrice = 2450;
constexpr int kKaChingLeastCoins = 2500;
constexpr const char* kArrowImage = "zenqo-v2-0-ui-help-back-btn.png";
// Fractions of the box's height, upper row first. The index is the row number used throughout,
// where row r shows entry pageStart + r.
constexpr float kRowHeights[2] = {0.75f, 0.4f};

// The format must take exactly one int. A result longer than 95 characters would be cut, not
// overflow.
std::string formatted(const char* format, int n) {
    char text[96];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// A sprite of a cache frame; an empty sprite (logged) when the frame is missing, so that later frames
// can still show in it.
Sprite* frameSprite(const std::string& frame) {
    if (Sprite* sprite = Sprite::createWithSpriteFrameName(frame)) return sprite;
    log("WarModeMedal: no frame \"%s\"", frame.c_str());
    return Sprite::create();
}

// A missing frame leaves the sprite with the picture it had.
void setFrame(Sprite* sprite, const std::string& frame) {
    if (!sprite) return;
    if (SpriteFrame* f = SpriteFrameCache::shared().spriteFrameByName(frame)) {
        sprite->setDisplayFrame(f);
    } else {
        log("WarModeMedal: no frame \"%s\"", frame.c_str());
    }
}

// Rounds up, so an odd last entry gets a page of its own: 5 entries make 3 pages, and so do 6.
int pagesOf(const MedalGroup& group) {
    return (static_cast<int>(group.entries.size()) + 1) / 2;
}

// The largest pageStart from which another page follows. With 5 entries it is 2, so starts 0 and 2
// can go on and 4 is the last page; with 2 entries it is -1 and there is no next page. The size
// becomes an int before the subtraction, since an unsigned one would wrap to a huge number here.
int nextLimitOf(const MedalGroup& group) {
    return static_cast<int>(group.entries.size()) - 3;
}

// The part of a pop-up box's width that its texts keep inside (the art's frame lies outside it).
constexpr float kPopUpTextRoom = 0.88f;

// A pop-up text too wide for its box is scaled down to the box's inside; its font size stays.
void keepInsideBox(Node* label, const Node* box) {
    if (!label || !box) return;
    const float room = kPopUpTextRoom * box->getContentSize().width;
    const float width = label->getContentSize().width;
    // In a box 400 wide the room is 352, so a label 440 wide gets scale 0.8. Without the test for
    // a positive room, a box of no width would scale the text to nothing.
    if (width > room && room > 0) label->setScale(room / width);
}

}  // namespace

Scene* WarModeMedal::scene() {
    // A flag left over from an overlay would build the overlay's form, whose back leaves an empty scene.
    isMedalPageLaunchedFromPauseMenu = false;
    return sceneWithPage<WarModeMedal>("WarModeMedal", kLayerTag);
}

WarModeMedal* WarModeMedal::create() {
    return createWithInit<WarModeMedal>();
}

bool WarModeMedal::init() {
    if (!initPage()) return false;
    log("Medal Page");
    currentMedal = 1;
    PlatformCalls::bannerAdHideCall();
    addPageSprite("zenqo-v2-0-ui-main-menu-bg.png", at(0.5f, 0.5f), 0);
    // The order matters from here on. initialize fills the groups that createSelectionBox reads,
    // and medalAnimation refreshes the rows, arrows and page label that createSelectionBox makes.
    initialize();
    createSelectionBox();
    storeBottomCall();
    medalAnimation();
    addDownBar(5);
    scheduleUpdate();
    return true;
}

// --- building ---------------------------------------------------------------------------------------

void WarModeMedal::initialize() {
    groupSelected.fill(false);
    groupSelected[0] = true;
    auto& settings = SettingsStore::shared();
    const auto& medals = MedalCatalogue::medals();
    // Stops at the shorter of the two lists, so a catalogue with fewer medals leaves the remaining
    // groups as they are.
    for (size_t g = 0; g < groups.size() && g < medals.size(); ++g) {
        MedalGroup& group = groups[g];
        group.medalKey = medals[g].key;
        group.medalText = medals[g].description;
        // Emptied first, so that running this again would not list the sub-medals twice.
        group.entries.clear();
        for (const SubMedal& sub : medals[g].subMedals)
            group.entries.push_back({sub.key, settings.getBool(sub.key, false), sub.name, sub.condition});
        group.pageStart = 0;
    }
}

MenuItemSprite* WarModeMedal::arrow(int tag, bool flipped, void (WarModeMedal::*method)(Ref*)) {
    MenuItemSprite* item = pressedLookItem(kArrowImage, MenuItem::bind(this, method));
    if (!item) return nullptr;
    item->setTag(tag);
    if (flipped) {
        // Both looks are mirrored; with only the normal one done, the arrow would turn round while
        // pressed.
        for (Node* image : {item->getNormalImage(), item->getSelectedImage()})
            if (auto* sprite = dynamic_cast<Sprite*>(image)) sprite->setFlipX(true);
    }
    return item;
}

void WarModeMedal::createSelectionBox() {
    // The sheets must be in the frame cache before the rows and medals ask for frames by name.
    for (const char* sheet : {"zenqo-v2-0-char-ui-selectionicon.plist", "zenqo-v2-0-ui-store-icons.plist",
                              "zenqo-v2-0-ui-medal-objects.plist"})
        SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    subMedalBox = addPageSprite("zenqo-v2-0-ui-submedels-box.png", at(0.5f, 0.35f), 1);
    if (subMedalBox) {
        const Size bs = subMedalBox->getContentSize();
        for (int r = 0; r < 2; ++r) {
            // The rows are children of the box and placed in its own coordinates, so they move and
            // scale with it. The hit tests turn the touch into the same coordinates.
            rows[r] = addPanelRow(subMedalBox,
                                  {"zenqo-v2-0-ui-store-bar.png", "zenqo-v2-0-ui-store-icon-box.png",
                                   "zenqo-v2-0-ui-sub-medal-1.png", 0.5f},
                                  {0.5f * bs.width, kRowHeights[r] * bs.height});
        }
        // The first page of Bravery, from the keys read by initialize.
        const MedalGroup& bravery = groups[0];
        const std::string picture = formatted("zenqo-v2-0-ui-sub-medal-%d.png", 1);
        for (int r = 0; r < 2; ++r) {
            // Both rows are filled straight from the group, so the first medal needs at least two
            // sub-medals.
            const SubMedalEntry& entry = bravery.entries[r];
            showPanelRow(rows[r], &picture, !entry.isAchieved, entry.displayName);
            // A picture not yet earned is shown faint, at 100 of 255; refreshGroup uses the same
            // two values.
            if (rows[r].picture) rows[r].picture->setOpacity(entry.isAchieved ? 255 : 100);
        }
        boxPreviousArrow = arrow(kPreviousTag, false, &WarModeMedal::changeSlidesWhenPreviousButtonIsTapped);
        if (boxPreviousArrow) boxPreviousArrow->setPosition(0.42f * bs.width, 0.145f * bs.height);
        boxNextArrow = arrow(kNextTag, true, &WarModeMedal::changeSlidesWhenNextButtonIsTapped);
        if (boxNextArrow) boxNextArrow->setPosition(0.58f * bs.width, 0.145f * bs.height);
        boxMenu = addMenu({boxPreviousArrow, boxNextArrow}, 7, subMedalBox);
    } else {
        log("WarModeMedal: no sub-medal box; the page has no list");
    }
    addPageSprite("zenqo-v2-0-ui-page-bar-show.png", at(0.5f, 0.1225f), 122);
    // The text is a placeholder: medalAnimation leads to refreshGroup, which writes the real count
    // before init returns.
    if ((pageLabel = LabelBMFont::create("Page 1/2", "oxu-wave-text.fnt"))) {
        setPageScale(pageLabel);
        pageLabel->setAnchorPoint({0.5f, 0.5f});
        pageLabel->setPosition(at(0.465f, 0.13f));
        addChild(pageLabel, 222);
    }
}

void WarModeMedal::storeBottomCall() {
    // Over the pause menu the bar is built without the free gift button.
    if (isMedalPageLaunchedFromPauseMenu) {
        bottomMenu = addBottomBar({.backTag = kBackTag, .z = 14});
    } else {
        bottomMenu = addBottomBar({.backTag = kBackTag, .freeGiftTag = kFreeGiftTag, .z = 14});
    }
}

void WarModeMedal::medalAnimation() {
    SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-ui-medal-objects.plist");
    mainMedalSprite = frameSprite("zenqo-v2-0-ui-main-medal-1.png");
    setPageScale(mainMedalSprite);
    mainMedalSprite->setPosition(at(0.5f, 0.85f));
    addChild(mainMedalSprite, 0);
    medalTitleSprite = frameSprite("zenqo-v2-0-ui-medal-title-1.png");
    setPageScale(medalTitleSprite);
    medalTitleSprite->setPosition(at(0.5f, 0.61f));
    addChild(medalTitleSprite, 0);
    Sounds::swiped();
    // The medal swings about the centre in shrinking steps, from 0.99 to 0.2, 0.67, 0.4 and at
    // last 0.5, in 0.36 seconds with the delay. The title has no action of its own because update
    // moves it along.
    mainMedalSprite->runAction(Sequence::create({
        DelayTime::create(0.1f),
        MoveTo::create(0.05f, at(0.99f, 0.8f)),
        MoveTo::create(0.05f, at(0.2f, 0.8f)),
        MoveTo::create(0.05f, at(0.67f, 0.8f)),
        MoveTo::create(0.06f, at(0.4f, 0.8f)),
        MoveTo::create(0.05f, at(0.5f, 0.8f)),
    }));
    MenuItemSprite* previous = arrow(kPreviousTag, false, &WarModeMedal::functionOfPreviousButton);
    if (previous) {
        setPageScale(previous);
        previous->setPosition(at(0.2f, 0.8f));
    }
    MenuItemSprite* next = arrow(kNextTag, true, &WarModeMedal::functionOfNextButton);
    if (next) {
        setPageScale(next);
        next->setPosition(at(0.8f, 0.8f));
    }
    medalMenu = addMenu({previous, next}, 7);
    addLockedOverlay();
    Sprite* pageBar = addPageSprite("zenqo-v2-0-ui-page-bar.png", at(0.5f, 0.968f), 1);
    // Made after the overlay, and filled at the end of this method by showCompletion.
    if ((completionLabel = LabelBMFont::create("", "oxu-wave-text.fnt"))) {
        completionLabel->setAnchorPoint({0.5f, 0.5f});
        if (pageBar) {
            const Size ps = pageBar->getContentSize();
            completionLabel->setPosition(0.5f * ps.width, 0.6f * ps.height);
            pageBar->addChild(completionLabel, 2);
        } else {
            // Without its bar the label stands where the bar would be.
            setPageScale(completionLabel);
            completionLabel->setPosition(at(0.5f, 0.968f));
            addChild(completionLabel, 2);
        }
        showCompletion();
    }
}

void WarModeMedal::addLockedOverlay() {
    const std::string frame = formatted("zenqo-v2-0-ui-main-medal-locked-%d.png", currentMedal);
    // The overlay is a child of the medal, so it swings along with it and goes when the medal's
    // children are removed.
    lockedOverlay = ProgressTimer::create(frameSprite(frame));
    if (!lockedOverlay) return;
    lockedOverlay->setType(ProgressTimer::Type::Bar);
    // The locked picture is anchored at the top and changes only in height, so as the remaining
    // share falls it draws back upwards and uncovers the medal from the bottom.
    lockedOverlay->setMidpoint({0.5f, 1.0f});
    lockedOverlay->setBarChangeRate({0, 1.0f});
    const Size ms = mainMedalSprite->getContentSize();
    lockedOverlay->setPosition(ms.width / 2, ms.height / 2);
    // The percentage is the share still missing, not the share earned; showCompletion turns the
    // same value round through completionFor.
    lockedOverlay->setPercentage(getValueOfProgressBar());
    mainMedalSprite->addChild(lockedOverlay, 5);
}

// Fetching the value also selects the current group and bounces the rows, so this call does more
// than change the label.
void WarModeMedal::showCompletion() {
    if (completionLabel)
        completionLabel->setString(formatted("%d%% Complete", completionFor(getValueOfProgressBar())));
}

// --- the browser ------------------------------------------------------------------------------------

float WarModeMedal::getValueOfProgressBar() {
    // More than a getter: it brings the box in line with the current medal by bouncing the rows,
    // selecting the group and refreshing it. browse relies on this to change the list, as it never
    // calls selectGroup itself.
    bounceRows(MenuPanel::Paging::Previous);
    selectGroup(currentMedal - 1);
    const MedalGroup& group = groups[currentMedal - 1];
    auto& settings = SettingsStore::shared();
    // Counted from the settings store, so a sub-medal bought a moment ago is already included.
    int held = 0;
    for (const SubMedalEntry& entry : group.entries)
        if (settings.getBool(entry.key, false)) ++held;
    return static_cast<float>(remainingFor(held, static_cast<int>(group.entries.size())));
}

void WarModeMedal::browse(int step) {
    Sounds::swiped();
    currentMedal += step;
    // Wraps at both ends: 1 - 1 = 0 becomes 7, and 7 + 1 = 8 becomes 1.
    if (currentMedal < 1) currentMedal = 7;
    if (currentMedal > 7) currentMedal = 1;
    setFrame(mainMedalSprite, formatted("zenqo-v2-0-ui-main-medal-%d.png", currentMedal));
    setFrame(medalTitleSprite, formatted("zenqo-v2-0-ui-medal-title-%d.png", currentMedal));
    // This removes the old locked overlay while lockedOverlay still points to it. addLockedOverlay
    // replaces the pointer straight after, and nothing that uses it may come between the two.
    mainMedalSprite->removeAllChildrenWithCleanup(true);
    addLockedOverlay();
    showCompletion();
    const bool previous = step < 0;
    const float y = 0.8f;
    // The same swing as on opening, mirrored for a step back: it starts towards 0.01 for the
    // previous medal and towards 0.99 for the next.
    mainMedalSprite->runAction(Sequence::create({
        MoveTo::create(0.05f, at(previous ? 0.01f : 0.99f, y)),
        MoveTo::create(0.05f, at(previous ? 0.8f : 0.2f, y)),
        MoveTo::create(0.05f, at(previous ? 0.33f : 0.67f, y)),
        MoveTo::create(0.06f, at(previous ? 0.6f : 0.4f, y)),
        MoveTo::create(0.05f, at(0.5f, y)),
    }));
}

void WarModeMedal::functionOfPreviousButton(Ref*) {
    browse(-1);
}

void WarModeMedal::functionOfNextButton(Ref*) {
    browse(+1);
}

void WarModeMedal::update(float) {
    // Copies the medal's x every frame and keeps the title's own height, so any action on the
    // medal carries the title sideways.
    if (mainMedalSprite && medalTitleSprite)
        medalTitleSprite->setPosition(mainMedalSprite->getPositionX(), at(0, 0.61f).y);
}

// --- the box ----------------------------------------------------------------------------------------

int WarModeMedal::getSelectedGroup() const {
    for (int g = 0; g < 7; ++g)
        if (groupSelected[g]) return g;
    // With no flag set the first group stands in, so callers always get a usable index.
    return 0;
}

// Clearing every flag first keeps exactly one group selected. pageStart is left alone, so a medal
// comes back on the box page it was left at.
void WarModeMedal::selectGroup(int g) {
    groupSelected.fill(false);
    groupSelected[g] = true;
    refreshGroup(g);
}

void WarModeMedal::refreshGroup(int g) {
    MedalGroup& group = groups[g];
    const int p = group.pageStart;
    const int count = static_cast<int>(group.entries.size());
    if (subMedalBox) {
        const Size bs = subMedalBox->getContentSize();
        // An arrow with nowhere to go is not hidden but placed ten box heights up, away from any
        // tap. Its x is set again each time, so coming back needs only the height.
        if (boxPreviousArrow)
            boxPreviousArrow->setPosition(0.42f * bs.width, (p > 0 ? 0.145f : 10.0f) * bs.height);
        if (boxNextArrow)
            boxNextArrow->setPosition(0.58f * bs.width,
                                      (p <= nextLimitOf(group) ? 0.145f : 10.0f) * bs.height);
    }
    auto& settings = SettingsStore::shared();
    // All entries are read again, not just the visible two, because the touch handlers and the
    // pop-up look at these flags later.
    for (SubMedalEntry& entry : group.entries)
        entry.isAchieved = settings.getBool(entry.key, false);
    const std::string picture = formatted("zenqo-v2-0-ui-sub-medal-%d.png", g + 1);
    for (int r = 0; r < 2; ++r) {
        const int i = p + r;
        // Happens on the last page of an odd list: with 5 entries and p = 4, row 1 would be entry
        // 5, so it is cleared.
        if (i >= count) {
            showPanelRow(rows[r], nullptr, false, "");
            continue;
        }
        const SubMedalEntry& entry = group.entries[i];
        showPanelRow(rows[r], &picture, !entry.isAchieved, entry.displayName);
        if (rows[r].picture) rows[r].picture->setOpacity(entry.isAchieved ? 255 : 100);
    }
    if (pageLabel) {
        char text[32];
        // The starts 0, 2 and 4 become pages 1, 2 and 3.
        std::snprintf(text, sizeof text, "Page %d/%d", p / 2 + 1, pagesOf(group));
        pageLabel->setString(text);
    }
}

// Rows whose bar could not be made are left out, so the callers need no null test.
std::vector<Node*> WarModeMedal::existingRowBars() const {
    std::vector<Node*> bars;
    for (const PanelRow& row : rows)
        if (row.bar) bars.push_back(row.bar);
    return bars;
}

void WarModeMedal::bounceRows(MenuPanel::Paging paging) {
    if (subMedalBox) MenuPanel::bounceRows(existingRowBars(), subMedalBox->getContentSize().width, paging);
}

void WarModeMedal::pageBox(MenuPanel::Paging paging) {
    Sounds::swiped();
    const int g = getSelectedGroup();
    MedalGroup& group = groups[g];
    if (paging == MenuPanel::Paging::Previous) {
        // Never goes below 0, so pageStart stays an even number from 0 up.
        group.pageStart = group.pageStart - 2 < 0 ? 0 : group.pageStart - 2;
    } else if (group.pageStart <= nextLimitOf(group)) {
        group.pageStart += 2;
    }
    // Runs even when the page did not change, so a swipe at either end still gives the bounce as
    // an answer.
    refreshGroup(g);
    bounceRows(paging);
}

void WarModeMedal::changeSlidesWhenPreviousButtonIsTapped(Ref*) {
    pageBox(MenuPanel::Paging::Previous);
}

void WarModeMedal::changeSlidesWhenNextButtonIsTapped(Ref*) {
    pageBox(MenuPanel::Paging::Next);
}

Node* WarModeMedal::getBoxArrow(int tag) const {
    return tag == kPreviousTag ? boxPreviousArrow : tag == kNextTag ? boxNextArrow : nullptr;
}

// --- touches ----------------------------------------------------------------------------------------

bool WarModeMedal::touchBegan(Touch* touch) {
    const Vec2 world = touch->getLocation();
    checkIfSlideIsTappedInTouchBegan(world);
    // Kept in world coordinates, because touchEnded measures it against the medal and the box,
    // each in its own space.
    touchStart = world;
    return true;
}

void WarModeMedal::touchMoved(Touch*) {
    // Any movement takes back the dimming from touchBegan, since the touch may become a swipe.
    for (Node* bar : existingRowBars())
        bar->setOpacity(255);
}

void WarModeMedal::touchEnded(Touch* touch) {
    const Vec2 end = touch->getLocation();
    const Vec2 start = touchStart;
    for (Node* bar : existingRowBars())
        bar->setOpacity(255);
    // Only sideways travel tells a swipe from a tap; a finger that moved straight up or down still
    // counts as a tap.
    if (!MenuPanel::travelExceeds(end.x - start.x, MenuPanel::swipeDistance())) {
        checkIfSlideIsTapped(end);
        // Both pop-ups use one tag, so the medal is tested only if the row tap has not just opened
        // one.
        if (!getChildByTag(kPopUpTag)) checkIfMainMedalIsTapped(end);
        return;
    }
    const float threshold = MenuPanel::swipeThreshold();
    if (mainMedalSprite) {
        const auto gesture = MenuPanel::swipeInBand(
            mainMedalSprite->convertToNodeSpace(start), mainMedalSprite->convertToNodeSpace(end),
            mainMedalSprite->getContentSize().height, 0.01f, 0.99f, threshold);
        if (gesture == MenuPanel::Gesture::Previous) functionOfPreviousButton();
        if (gesture == MenuPanel::Gesture::Next) functionOfNextButton();
    }
    if (subMedalBox) {
        // The band from 0.2 to 0.93 of the box's height leaves out the arrows, which stand at
        // 0.145.
        const auto gesture = MenuPanel::swipeInBand(
            subMedalBox->convertToNodeSpace(start), subMedalBox->convertToNodeSpace(end),
            subMedalBox->getContentSize().height, 0.2f, 0.93f, threshold);
        if (gesture == MenuPanel::Gesture::Previous) changeSlidesWhenPreviousButtonIsTapped();
        if (gesture == MenuPanel::Gesture::Next) changeSlidesWhenNextButtonIsTapped();
    }
}

void WarModeMedal::checkIfSlideIsTappedInTouchBegan(Vec2 world) {
    if (!subMedalBox) return;
    const Vec2 p = subMedalBox->convertToNodeSpace(world);
    const MedalGroup& group = groups[getSelectedGroup()];
    for (int r = 0; r < 2; ++r) {
        if (!rows[r].bar || !MenuPanel::rowHitArea(rows[r].bar).containsPoint(p)) continue;
        const int i = group.pageStart + r;
        // Only a row with a sub-medal still to be earned dims under the finger; empty and achieved
        // rows keep their look.
        if (i < static_cast<int>(group.entries.size()) && !group.entries[i].isAchieved)
            rows[r].bar->setOpacity(155);
    }
}

void WarModeMedal::checkIfSlideIsTapped(Vec2 world) {
    if (!subMedalBox) return;
    const Vec2 p = subMedalBox->convertToNodeSpace(world);
    const MedalGroup& group = groups[getSelectedGroup()];
    for (int r = 0; r < 2; ++r) {
        if (!rows[r].bar || !MenuPanel::rowHitArea(rows[r].bar).containsPoint(p)) continue;
        Sounds::itemOtherButtonTapped();
        const int i = group.pageStart + r;
        // A tap on an empty row still makes the sound but opens nothing.
        if (i <= static_cast<int>(group.entries.size()) - 1) {
            showPopUpforBraveheart(i);
            // One tap opens at most one pop-up.
            if (getChildByTag(kPopUpTag)) return;
        }
    }
}

void WarModeMedal::checkIfMainMedalIsTapped(Vec2 world) {
    if (!mainMedalSprite) return;
    const Vec2 pos = mainMedalSprite->getPosition();
    const Size size = mainMedalSprite->getContentSize();
    // A rectangle around the medal's centre with nine tenths of its width and height: for a width
    // of 200 it reaches 90 to each side. It follows the sprite's present position, also during a
    // swing.
    const Rect hit{pos.x - 0.45f * size.width, pos.y - 0.45f * size.height, 0.9f * size.width,
                   0.9f * size.height};
    if (!hit.containsPoint(world)) return;
    Sounds::itemOtherButtonTapped();
    const MedalGroup& group = groups[getSelectedGroup()];
    Sprite* box = openModalPopUp(
        at(0.5f, 0.75f), kPopUpTag,
        popUpButton("zenqo-v2-0-ui-ok-btn-text.png", &WarModeMedal::okButtonPressedForBraveheart),
        {0.5f, 0.2f});
    if (!box) return;
    Node* achieved = addPopUpTexts(box, 0.9f, group.medalText, 0.58f);
    if (achieved && SettingsStore::shared().getBool(group.medalKey, false)) achieved->setVisible(true);
}

// --- pop-ups ----------------------------------------------------------------------------------------

MenuItemSprite* WarModeMedal::popUpButton(const char* image, void (WarModeMedal::*method)(Ref*)) {
    return pressedLookItem(image, MenuItem::bind(this, method));
}

// Returns the "Achieved" label hidden, or null if it could not be made; the caller decides whether
// it is earned and shows it.
Node* WarModeMedal::addPopUpTexts(Sprite* box, float achievedY, const std::string& text, float textY) {
    const Size bs = box->getContentSize();
    LabelTTF* achieved = addRowText("Achieved", box, {0.5f * bs.width, achievedY * bs.height}, 20);
    if (achieved) achieved->setVisible(false);
    keepInsideBox(addRowText(text, box, {0.5f * bs.width, textY * bs.height}, 20), box);
    return achieved;
}

void WarModeMedal::showPopUpforBraveheart(int entry) {
    const int g = getSelectedGroup();
    const MedalGroup& group = groups[g];
    // Checked before popUpEntry is set, so that field never holds an entry the group does not
    // have.
    if (entry < 0 || entry >= static_cast<int>(group.entries.size())) return;
    popUpEntry = entry;
    // One entry of one group is for sale, and only until it is owned; after that it gets the
    // ordinary OK pop-up like the rest.
    const bool forSale =
        g == kWealthGroup && entry == kKaChingEntry && !SettingsStore::shared().getBool("KACHING", false);
    Sprite* box = nullptr;
    if (forSale) {
        // Cancel shares its handler with OK, as both do nothing but close the pop-up.
        MenuItemSprite* cancel =
            popUpButton("zenqo-v2-0-ui-cancel-btn-text.png", &WarModeMedal::okButtonPressedForBraveheart);
        box = openModalPopUp(at(0.5f, 0.35f), kPopUpTag, cancel, {0.2f, 0.2f});
        if (box) {
            if (MenuItemSprite* buy =
                    popUpButton("zenqo-v2-0-ui-buy-btn.png", &WarModeMedal::yesPressedForKaChing)) {
                const Size bs = box->getContentSize();
                buy->setPosition(0.8f * bs.width, 0.2f * bs.height);
                // Cancel and Buy share the pop-up's one menu.
                if (Node* menu = cancel->getParent()) menu->addChild(buy);
            }
        }
    } else {
        box = openModalPopUp(
            at(0.5f, 0.35f), kPopUpTag,
            popUpButton("zenqo-v2-0-ui-ok-btn-text.png", &WarModeMedal::okButtonPressedForBraveheart),
            {0.5f, 0.2f});
    }
    if (!box) return;
    const SubMedalEntry& shown = group.entries[entry];
    Node* achieved = addPopUpTexts(box, 0.8f, shown.conditionText, 0.6f);
    if (achieved && shown.isAchieved) achieved->setVisible(true);
}

void WarModeMedal::okButtonPressedForBraveheart(Ref*) {
    Sounds::itemOtherButtonTapped();
    // The pop-up goes first, then the page's menus get their touches back.
    removeChildByTag(kPopUpTag, true);
    enableMenuTouch();
}

void WarModeMedal::yesPressedForKaChing(Ref*) {
    Sounds::itemOtherButtonTapped();
    auto& settings = SettingsStore::shared();
    const int coins = settings.getInt("NUMBEROFCOINS", 0);
    // The flag is tested again here, so a purchase already recorded cannot take the coins twice.
    if (settings.getBool("KACHING", false) || coins < kKaChingLeastCoins) {
        // The old pop-up must go before the next one opens under the same tag. The menus are not
        // enabled here; the new pop-up's OK button does that.
        removeChildByTag(kPopUpTag, true);
        openNotEnoughCoinsPopUp();
        return;
    }
    removeChildByTag(kPopUpTag, true);
    settings.setBool("KACHING", true);
    settings.setInt("NUMBEROFCOINS", coins - kKaChingPrice);
    // Medal and coins are both set before the flush, so they are written out together.
    settings.flush();
    updateWealthProps();
    PlatformCalls::purchaseInGameProductWithId("64");
    enableMenuTouch();
    MedalBannerStyle style;
    style.leaveSeconds = 0.3f;
    showMedalBanner(this, "Ka-Ching!", style, 100);
    // Must come after KACHING is stored, because the share is counted from the store. It also
    // refreshes the rows, which shows the new medal at full strength.
    if (lockedOverlay) lockedOverlay->setPercentage(getValueOfProgressBar());
    showCompletion();
    // The Medal of Wealth pays nothing on this page.
    MedalCatalogue::completeGroup("MEDALOFWEALTH");
}

// Closed by the same OK handler as the other pop-ups, which also enables the menus again.
void WarModeMedal::openNotEnoughCoinsPopUp() {
    Sprite* box = openModalPopUp(
        at(0.5f, 0.35f), kPopUpTag,
        popUpButton("zenqo-v2-0-ui-ok-btn-text.png", &WarModeMedal::okButtonPressedForBraveheart),
        {0.5f, 0.2f});
    if (!box) return;
    const Size bs = box->getContentSize();
    keepInsideBox(addRowText("YOU DONT HAVE ENOUGH\nCOINS TO BUY THIS ITEM", box,
                             {0.5f * bs.width, 0.7f * bs.height}, 20),
                  box);
}

// --- buttons ----------------------------------------------------------------------------------------

void WarModeMedal::buttonEffectFunction(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    // A second press while the page is already leaving is ignored, so the next scene is not asked
    // for twice.
    if (!item || isLeaving()) return;
    switch (item->getTag()) {
        case kBackTag:
            backButtonPressed();
            break;
        case kFreeGiftTag:
            Sounds::itemOtherButtonTapped();
            callFreeGiftPage();
            break;
        default:
            break;
    }
}

void WarModeMedal::backButtonPressed() {
    // As its own scene the page changes to the War selection. As an overlay there is no scene to
    // leave, so it closes itself and hands over the flag that marks this form.
    if (!isMedalPageLaunchedFromPauseMenu) {
        leavePageFor(&WarModeSelection::scene);
        return;
    }
    // Over the pause menu: the page goes at once, and the pause menu takes its buttons back.
    closeOverPauseMenu(isMedalPageLaunchedFromPauseMenu);
}

void WarModeMedal::backKeyAction() {
    // The key takes the same way out as the button, with the same test, since it does not pass
    // through buttonEffectFunction.
    if (!isLeaving()) backButtonPressed();
}
