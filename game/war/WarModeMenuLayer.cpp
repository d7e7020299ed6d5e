/*
 * Builds the HUD that lies over a War battle and keeps it current. After the base setup, init adds
 * children in depth order of their z values: overlays at 0, rain at 1, the meter button and War
 * icon at 20, the banner box at 100. From then on the overlays animate themselves through
 * repeating actions and rain comes from a scheduled tick, while score, coin and wave changes
 * arrive through updateData and changePatternNumber. A banner takes its number from the base
 * class's queue and its name from medalMessages. An image that fails to load leaves its part out,
 * so later code tests the stored pointers.
 */
#include "game/war/WarModeMenuLayer.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"
#include "game/app/GameGlobals.h"
#include "game/app/LabelText.h"
#include "game/battle/PauseMenu.h"
#include "game/war/WarMode.h"
#include "game/war/WarModeBackgroudLayer.h"
#include "game/war_menus/WarModeMedal.h"

using namespace engine;

namespace {

constexpr const char* kBannerFont = "Arial Rounded MT Bold";

Size winSize() {
    return Director::shared().getWinSize();
}

// Each call starts a separate loop, so one node can run several at once, as the firefly does with
// its spin, flicker and flight. The steps must bring the node back to where it began, or the
// second round starts from the wrong place.
void runForever(Node* node, const std::vector<FiniteTimeAction*>& steps) {
    node->runAction(RepeatForever::create(Sequence::create(steps)));
}

// A sprite of an image added to the HUD at z 0 with the creature scale, or null (logged by the engine).
Sprite* addOverlay(Node* hud, const char* image) {
    // The scale set here is only a default: the fog replaces it with the page scale.
    Sprite* sprite = Sprite::create(image);
    if (!sprite) return nullptr;
    sprite->setScale(creatureScale());
    hud->addChild(sprite, 0);
    return sprite;
}

}  // namespace

WarModeMenuLayer* WarModeMenuLayer::create() {
    return createWithInit<WarModeMenuLayer>();
}

bool WarModeMenuLayer::init() {
    if (!BaseGamePlayMenuLayer::init()) return false;
    PauseMenu::setModeHooks(1, {&WarMode::scene, []() -> Node* { return WarModeMedal::create(); },
                                &isMedalPageLaunchedFromPauseMenu});
    medalMessageQueue.clear();
    createInterMidetiaryItemsForBackGround();
    initLowerMenu();
    initSuperFireBallLabel();
    initUpperMenu();
    // Comes after the base menus because it hangs the wave number on scoreBar; while scoreBar is
    // null the number is left out.
    pickInfoImage();
    initMedalMessages();
    return true;
}

// --- the battlefield overlays -----------------------------------------------------------------------

void WarModeMenuLayer::createInterMidetiaryItemsForBackGround() {
    const Size win = winSize();
    // The battlefield is read once, so it must be chosen before the HUD is built; a later choice
    // leaves these overlays as they are.
    switch (WarModeBackgroudLayer::selectedBattlefield()) {
        case WarModeBackgroudLayer::kPark:
            addTreeShadow();
            break;
        case WarModeBackgroudLayer::kBarrenLand:
            if (Sprite* cloud = addOverlay(this, "war-bg-2-dust-cloud.png")) {
                const float w = cloud->getContentSize().width;
                cloud->setAnchorPoint({0, 0.5f});
                cloud->setPosition(-w, 0.75f * win.height);
                // The cloud's left edge goes from -w to w in 22 s, jumps back and rests 2 s, a 24
                // s cycle. Without the jump, MoveTo would begin the next round already at its
                // target and the cloud would stand still.
                runForever(cloud, {MoveTo::create(22, {w, 0.75f * win.height}),
                                   CallFunc::create(this, &WarModeMenuLayer::changePositionOfCloud),
                                   DelayTime::create(2)});
            }
            if (Sprite* weed = addOverlay(this, "tumble-weed.png")) {
                const float w = weed->getContentSize().width;
                weed->setAnchorPoint({0, 0.5f});
                weed->setPosition(-w, 0.3f * win.height);
                // The spin is a loop of its own beside the crossing: 5 degrees every 0.03 s makes
                // a full turn in 72 steps, about 2.2 s.
                weed->runAction(RepeatForever::create(RotateBy::create(0.03f, 5)));
                runForever(weed, {MoveTo::create(5, {1.2f * win.width, 0.3f * win.height}),
                                  CallFunc::create(this, &WarModeMenuLayer::changePositionOfCloud),
                                  DelayTime::create(3)});
            }
            break;
        case WarModeBackgroudLayer::kMarshyArea: {
            if (Sprite* fog = addOverlay(this, "war-bg-3-fog.png")) {
                fog->setScale(pageScaleX(), pageScaleY());
                fog->setOpacity(0);
                fog->setPosition(win.width / 2, 0.8f * win.height);
                runForever(fog, {FadeIn::create(15), DelayTime::create(5), FadeOut::create(15),
                                 DelayTime::create(3)});
            }
            if (Sprite* firefly = addOverlay(this, "glow-1.png")) {
                firefly->setOpacity(0);
                firefly->setPosition(0.1f * win.width, 0.9f * win.height);
                firefly->runAction(RepeatForever::create(RotateBy::create(0.01f, 15)));
                runForever(firefly, {FadeTo::create(0.2f, 150), FadeTo::create(0.2f, 255)});
                // The flight: a 1 s move to each point, with the waits between.
                const struct {
                    float wait, fx, fy;
                } legs[] = {{3, 0.2f, 0.85f}, {3, 0.1f, 0.8f}, {2, 0.2f, 0.75f}, {3, 0.1f, 0.7f},
                            {3, 0.2f, 0.75f}, {3, 0.1f, 0.8f}, {3, 0.2f, 0.85f}, {3, 0.1f, 0.9f}};
                // The last leg ends at (0.1, 0.9), the starting position, so the flight repeats
                // without a jump. Eight 1 s moves, 23 s of waits before them and the closing 3 s
                // give a 34 s round.
                std::vector<FiniteTimeAction*> flight;
                for (const auto& leg : legs) {
                    flight.push_back(DelayTime::create(leg.wait));
                    flight.push_back(MoveTo::create(1, {leg.fx * win.width, leg.fy * win.height}));
                }
                flight.push_back(DelayTime::create(3));
                runForever(firefly, flight);
            }
            schedule(&WarModeMenuLayer::createRain, 0.1f);
            break;
        }
        default:
            break;  // the inferno, or nothing chosen: no overlays
    }
}

void WarModeMenuLayer::createRain(float) {
    const Size win = winSize();
    Random& random = Random::shared();
    // Drawing all five numbers first fixes their order, which a call's argument list would not,
    // and a missing image does not change how many the rain takes from the shared generator.
    const uint32_t r1 = random.next(), r2 = random.next(), r3 = random.next(), r4 = random.next(),
                   r5 = random.next();
    if (Sprite* drop = Sprite::create("rain0001.png")) {
        drop->setAnchorPoint({0.5f, 0});
        drop->setScale(pageScaleX(), pageScaleY());
        // The remainder is 0 to 3, so drops start between 0.6 and 0.9 of the width, at the top
        // edge.
        drop->setPosition(win.width * float(r1 % 4 + 6) / 10, win.height);
        addChild(drop, 1);
        // The landing point is drawn apart from the start: x from 0.1 to 0.9 of the width, y from
        // 0.2 to 0.45 of the height. With r2 = 13 and r3 = 8, 13 % 9 + 1 = 5 gives half the width
        // and 8 % 6 + 4 = 6 gives 0.3 of the height.
        drop->runAction(Sequence::create(
            {MoveTo::create(0.3f,
                            {win.width * float(r2 % 9 + 1) / 10, win.height / 2 * float(r3 % 6 + 4) / 10}),
             FadeOut::create(0.2f), CallFunc::create(this, &WarModeMenuLayer::removeRainDrop)}));
    }
    if (Sprite* splash = Sprite::create("rain0002.png")) {
        splash->setScale(pageScaleX(), pageScaleY());
        splash->setPosition(win.width * float(r4 % 9 + 1) / 10, win.height / 2 * float(r5 % 6 + 4) / 10);
        splash->setOpacity(0);
        addChild(splash, 1);
        // Waits out the drop's 0.3 s fall before showing. Its place comes from r4 and r5, so it is
        // not tied to where this tick's drop lands.
        splash->runAction(Sequence::create({DelayTime::create(0.3f), FadeIn::create(0.1f),
                                            ScaleTo::create(0.02f, 0.8f * creatureScale()),
                                            ScaleTo::create(0.02f, creatureScale()), FadeOut::create(0.2f),
                                            CallFunc::create(this, &WarModeMenuLayer::removeRainDrop)}));
    }
}

void WarModeMenuLayer::changePositionOfCloud(Node* node) {
    node->setPosition(-node->getContentSize().width, node->getPositionY());
}

void WarModeMenuLayer::removeRainDrop(Node* node) {
    // The parent test skips a node that has already left this layer; passing true also stops the
    // node's actions.
    if (node->getParent() == this) removeChild(node, true);
}

// --- the meter, the score bar, the banner box -------------------------------------------------------

void WarModeMenuLayer::initSuperFireBallLabel() {
    const Size win = winSize();
    Sprite* button = Sprite::create("zenqo-v2-0-ui-supar-fireball-btn-left.png");
    // Without the button image the meter and slot are not created either, so code that fills the
    // meter must test it for null.
    if (!button) return;
    button->setScale(pageScaleX(), pageScaleY());
    button->setPosition(0.926f * win.width, 0.073f * 2.67f * win.height);
    addChild(button, 20);
    const Size size = button->getContentSize();

    superFireBallMeter = ProgressTimer::create(Sprite::create("zenqo-v2-0-ui-supar-fireball-bar.png"));
    if (superFireBallMeter) {
        superFireBallMeter->setType(ProgressTimer::Type::Bar);
        superFireBallMeter->setPosition(size.width / 2, size.height / 2);
        // A midpoint at y 0 with a change rate of (0, 1) makes the bar grow from the bottom up at
        // full width: at 25 percent its lowest quarter shows.
        superFireBallMeter->setMidpoint({0.5f, 0});
        superFireBallMeter->setBarChangeRate({0, 1});
        SettingsStore& settings = SettingsStore::shared();
        // HOTTERSTUFF is tested first, so with both settings on the meter starts at 50, not 25.
        superFireBallMeter->setPercentage(settings.getBool("HOTTERSTUFF", false) ? 50
                                          : settings.getBool("HOTSTUFF", false)  ? 25
                                                                                 : 0);
        button->addChild(superFireBallMeter, 1);
    }
    superFireBallSlot = Sprite::create("zenqo-v2-0-ui-hud-slot-supper-fireball.png");
    if (superFireBallSlot) {
        superFireBallSlot->setPosition(size.width / 2, size.height / 2);
        button->addChild(superFireBallSlot, 1);
    }
}

void WarModeMenuLayer::pickInfoImage() {
    const Size win = winSize();
    if (Sprite* icon = Sprite::create("zenqo-v2-0-ui-score-bar-icon-war.png")) {
        icon->setScale(pageScaleX(), pageScaleY());
        icon->setPosition(0.55f * win.width, 0.953f * win.height);
        addChild(icon, 20);
    }
    if (scoreBar) {
        LabelBMFont* wave = LabelBMFont::create("0", "oxu-score-text.fnt");
        if (wave) {
            const Size bar = scoreBar->getContentSize();
            wave->setAnchorPoint({0.5f, 0.5f});
            wave->setPosition(0.84f * bar.width, 0.57f * bar.height);
            scoreBar->addChild(wave, 20);
            infoLabel = wave;
        }
    }
    Sprite* box = Sprite::create("zenqo-v2-0-ui-achieve-box.png");
    if (!box) return;
    box->setScale(pageScaleX(), pageScaleY());
    // The box starts above the top edge, at 1.2 screen heights, and has to be moved down to be
    // seen.
    box->setPosition(win.width / 2, 1.2f * win.height);
    addChild(box, 100);
    achieveBox = box;
    const Size size = box->getContentSize();
    if (Sprite* medal = Sprite::create("zenqo-v2-0-ui-medal-icon.png")) {
        medal->setPosition(0.15f * size.width, size.height / 2);
        box->addChild(medal, 10);
    }
    // The title is made once and stays on the box; the medal's name, placed below it at 0.38 of
    // the height, is made anew for each banner.
    if (LabelTTF* title = LabelTTF::create("Medal Unlocked !!!", kBannerFont, 27 * newScaleMultiplier)) {
        title->setAnchorPoint({0.5f, 0.5f});
        title->setPosition(0.57f * size.width, 0.62f * size.height);
        box->addChild(title, 20);
    }
}

void WarModeMenuLayer::changePatternNumber(int wave) {
    char text[16];
    // Sixteen characters hold any 32-bit wave number: the longest, -2147483648, takes 11 and the
    // terminator one more.
    std::snprintf(text, sizeof text, "%d", wave);
    if (infoLabel) setLabelText(infoLabel, text);
}

// --- banners and the medal tests --------------------------------------------------------------------

void WarModeMenuLayer::initMedalMessages() {
    // A name's position is its banner number, so reordering the list changes which medal a queued
    // number announces: 9 gives "Gold Digger".
    medalMessages = {
        "",          "Resourcefull", "Endurance",      "Invincible",  "Rebellion", "Arsonist",
        "Madness",   "Bloodlust",    "Agent of Chaos", "Gold Digger", "Greedy",    "One Does not Simply",
        "T-Bombing", "Great Justice"};
}

std::string WarModeMenuLayer::medalMessage(int number) const {
    // Both ends are tested because the array's operator[] checks nothing: -1 or 22 would read
    // outside its 22 entries.
    if (number < 0 || number >= static_cast<int>(medalMessages.size())) {
        log("WarModeMenuLayer: no banner %d; it shows no name", number);
        return "";
    }
    return medalMessages[number];
}

void WarModeMenuLayer::showMedalUnlockedMessage() {
    // The callback only makes and places the label, then hands it back to showQueuedBanner without
    // adding it to the box. It returns null when the label cannot be made, and an unplaced label
    // when there is no box.
    showQueuedBanner([this](int number) -> Node* {
        LabelTTF* name = LabelTTF::create(medalMessage(number), kBannerFont, 24 * newScaleMultiplier);
        if (!name || !achieveBox) return name;
        const Size size = achieveBox->getContentSize();
        name->setAnchorPoint({0.5f, 0.5f});
        name->setPosition(0.57f * size.width, 0.38f * size.height);
        return name;
    });
}

bool WarModeMenuLayer::updateData(int coins, int points) {
    // Keeps the HUD alive until the medal checks are done, even if the base update drops the last
    // other reference to it.
    RefPtr<WarModeMenuLayer> keep = this;
    BaseGamePlayMenuLayer::updateData(coins, points);
    checkPointsMedals();
    checkCoinsMedals();
    return true;
}
