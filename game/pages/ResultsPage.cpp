/*
 * Builds the shared controls of a results page, runs its number count-up and handles its presses.
 * Stones and their buttons start below the window and rise by timed moves; leaveByStone sends them
 * back to the same depth and ends in sceneTransition, which the derived page overrides.
 * countUpTick does one step per call and keeps its progress in the caller's CountedNumber entries,
 * so counting and bursts are static and touch no page state. The menus stored by the two build
 * methods are the ones setResultMenusEnabled switches later.
 */
#include "game/pages/ResultsPage.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/ui/ParticleSystem.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/SaturatingAdd.h"
#include "game/app/Sounds.h"

using namespace engine;

namespace {
// Where the stone buttons and their stones wait below the window.
constexpr float kBelow = -0.1f;
}  // namespace

int ResultsPage::countUpStep(int shown, int total) {
    // Above 19 the integer step is at least 1, so the count cannot stall; 19 / 20 would give 0. A
    // total of 250 steps by 12 and reaches 252 on the 21st tick, so the result can pass the total
    // and the caller has to compare. Zero and negative totals come back at once.
    return total > 19 ? saturatingAdd(shown, total / 20) : total;
}

void ResultsPage::burst(const char* file, Node* parent, Vec2 pos, int z, bool scaled) {
    // Checked before the system is created, so that none is made without a node to hold it.
    if (!parent) return;
    ParticleSystem* particles = ParticleSystem::create(file);
    if (!particles) return;
    if (scaled) setPageScale(particles, newScaleMultiplier);
    particles->setPosition(pos);
    particles->setAutoRemoveOnFinish(true);
    parent->addChild(particles, z);
}

LabelBMFont* ResultsPage::addBoxNumber(Node* box, const char* font, float fx, float fy,
                                       const std::string& text) {
    if (!box) return nullptr;
    LabelBMFont* label = LabelBMFont::create(text, font);
    if (!label) return nullptr;
    // The position is in the box's own coordinates, so the number travels with the box: in a box
    // 400 wide, fx 0.76 gives x 304.
    const Size bs = box->getContentSize();
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(fx * bs.width, fy * bs.height);
    box->addChild(label, 20);
    return label;
}

void ResultsPage::addStoneButtons() {
    middleButtonBackground = addPageSprite("zenqo-v2-0-ui-middle-btn-bg.png", at(0.5f, kBelow), 2);
    rightButtonBackground = addPageSprite("zenqo-v2-0-ui-right-btn-bg.png", at(0.87f, kBelow), 0);
    leftButtonBackground = addPageSprite("zenqo-v2-0-ui-left-btn-bg.png", at(0.15f, kBelow), 0);
    playAgainItem = pageButton("zenqo-v2-0-ui-play-again-btn.png", kPlayAgainTag, at(0.5f, kBelow));
    storeItem = pageButton("zenqo-v2-0-ui-store-btn.png", kStoreTag, at(0.87f, kBelow));
    mainMenuItem = pageButton("zenqo-v2-0-ui-main-menu-btn.png", kMainMenuTag, at(0.15f, kBelow));
    stoneButtonMenu = addMenu({storeItem, mainMenuItem, playAgainItem}, 3);

    // A button and its stone are separate nodes, so each pair needs two moves with the same delay
    // and duration to rise together. The side buttons also drift sideways: store from 0.87 to
    // 0.89, main menu from 0.15 to 0.1.
    moveAfter(middleButtonBackground, 0, at(0.5f, 0.19f), 0.3f);
    moveAfter(playAgainItem, 0, at(0.5f, 0.19f), 0.3f);
    moveAfter(rightButtonBackground, 0.15f, at(0.87f, 0.15f), 0.3f);
    moveAfter(storeItem, 0.15f, at(0.89f, 0.18f), 0.3f);
    moveAfter(leftButtonBackground, 0.3f, at(0.15f, 0.15f), 0.3f);
    moveAfter(mainMenuItem, 0.3f, at(0.1f, 0.18f), 0.3f);
}

void ResultsPage::addResultsBottomBar(float leaderboardY) {
    MenuItemSprite* leaderboard =
        pageButton("zenqo-v2-0-ui-gamecenter-btn.png", kLeaderboardTag, at(0.5f, leaderboardY));
    MenuItemSprite* freeGift = pageButton("zenqo-v2-0-ui-free-stuff.png", kFreeGiftTag, at(0.9f, 0.05f));
    addFreeGiftCaption();
    shareFan = makeShareFan(at(0.9f, 0.95f), MenuItem::bind(this, &ResultsPage::shareButtonPressed));
    bottomBarMenu = addMenu({leaderboard, freeGift, shareFan.share}, 7);
    shareFanMenu = addMenu({shareFan.items[0], shareFan.items[1], shareFan.items[2]}, 5);
}

void ResultsPage::setResultMenusEnabled(bool enabled) {
    // Turning the menus off still works while leaving; only turning them on is refused, so a late
    // call cannot allow a second press while the stones sink.
    if (enabled && isLeaving()) return;
    for (Menu* menu : {stoneButtonMenu, shareFanMenu, bottomBarMenu})
        if (menu) menu->setEnabled(enabled);
}

void ResultsPage::shareButtonPressed(Ref*) {
    if (takePressLock(0.5f)) toggleShareFan(shareFan);
}

bool ResultsPage::pressBarOrShareItem(int tag, int score) {
    switch (tag) {
        case kFacebookTag:
            Sounds::sharePressed();
            PlatformCalls::fbScoreShareCall(score);
            return true;
        case kTwitterTag:
            Sounds::sharePressed();
            PlatformCalls::twScoreShareCall(score);
            return true;
        case kMailTag:
            Sounds::sharePressed();
            PlatformCalls::mailShareCall();
            return true;
        case kLeaderboardTag:
            Sounds::itemOtherButtonTapped();
            PlatformCalls::callGameCenter();
            return true;
        case kFreeGiftTag:
            Sounds::itemOtherButtonTapped();
            callFreeGiftPage();
            return true;
        default:
            // The stone tags 1 to 3 end here too, so a caller can try this method first and handle
            // a false answer itself.
            return false;
    }
}

void ResultsPage::leaveByStone(MenuItemSprite* pressed) {
    if (!pressed) return;
    struct Pair {
        Node* button;
        Node* stone;
        Vec2 down;
    };
    // The targets are where the buttons started, not where they rest: the main menu button sinks
    // from x 0.1 back to 0.15.
    const Pair playAgain{playAgainItem, middleButtonBackground, at(0.5f, kBelow)};
    const Pair store{storeItem, rightButtonBackground, at(0.87f, kBelow)};
    const Pair mainMenu{mainMenuItem, leftButtonBackground, at(0.15f, kBelow)};
    Pair own, others[2];
    float ownSeconds = 0.3f;
    switch (pressed->getTag()) {
        case kPlayAgainTag:
            own = playAgain, others[0] = store, others[1] = mainMenu, ownSeconds = 0.2f;
            break;
        case kStoreTag:
            own = store, others[0] = playAgain, others[1] = mainMenu;
            break;
        case kMainMenuTag:
            own = mainMenu, others[0] = store, others[1] = playAgain;
            break;
        default:
            // Returns before beginLeaving, so a press with an unknown tag leaves the page as it
            // was.
            return;
    }
    beginLeaving();
    Sounds::stoneButtonDisappear();
    moveAfter(own.stone, 0, own.down, ownSeconds);
    // The transition comes 0.5 s after the press for play again and 0.6 s for the others; the
    // other pairs are down after 0.55 s.
    pressed->runAction(Sequence::create({MoveTo::create(ownSeconds, own.down), DelayTime::create(0.3f),
                                         CallFunc::create(this, &ResultsPage::sceneTransition)}));
    for (const Pair& other : others) {
        moveAfter(other.button, 0.25f, other.down, 0.3f);
        moveAfter(other.stone, 0.25f, other.down, 0.3f);
    }
}

bool ResultsPage::countUpTick(std::span<CountedNumber> numbers, Node* box, void (*countCue)()) {
    for (CountedNumber& n : numbers) {
        // Finished numbers are passed over and the break below ends the tick after the first
        // unfinished one, so the numbers count strictly in span order.
        if (n.counted) continue;
        n.shown = countUpStep(n.shown, n.total);
        if (n.shown < n.total) {
            if (n.label) n.label->setString(std::to_string(n.shown));
            if (countCue) countCue();
        } else {
            // Writes the total, not `shown`, which may have passed it (252 for 250). A total of 19
            // or less arrives here on its first tick, without the cue.
            if (n.label) n.label->setString(std::to_string(n.total));
            n.counted = true;
            if (box) {
                const Size bs = box->getContentSize();
                burst("Score-After-Count.plist", box, {0.76f * bs.width, n.burstY * bs.height}, 21, true);
            }
        }
        break;
    }
    // Checked after the step, so the tick that finishes the last number already answers true; an
    // empty span answers true as well.
    for (const CountedNumber& n : numbers)
        if (!n.counted) return false;
    return true;
}
