/*
 * Shows the result of a finished War battle, pays its chain bonus and leads on to the next page.
 * Initialisation copies the battle's static counters into the numbers table, builds the page from
 * it, then stores the bonus and plays the result sounds. After half a second the numbers count up
 * on a timer and the menus open; a later sequence plays the bonus coins joining the coin number.
 * Presses and the back key meet in pressTag, and sceneTransition picks the scene for the three
 * stone buttons by the same tags.
 */
#include "game/war/WarModeGameOver.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/SaturatingAdd.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/pages/HomePage.h"
#include "game/pages/MenuPanel.h"
#include "game/store/StorePage.h"
#include "game/war/WarMode.h"
#include "game/war_menus/WarModeMedal.h"

using namespace engine;

namespace {

constexpr const char* kScoreFont = "oxu-score-text.fnt";
constexpr const char* kCoinFont = "oxu-coin-text.fnt";
constexpr const char* kMedalsFont = "Arial Rounded MT Bold";
constexpr float kCountInterval = 0.05f;

// Tolerates a null label, so a number whose label could not be made is skipped and the rest of the
// page still works.
void setNumberText(LabelBMFont* label, int value) {
    if (label) label->setString(std::to_string(value));
}

}  // namespace

Scene* WarModeGameOver::scene() {
    return sceneWithPage<WarModeGameOver>("WarModeGameOver", kLayerTag);
}

WarModeGameOver* WarModeGameOver::create() {
    return createWithInit<WarModeGameOver>();
}

// The integer division comes first, so only whole thousands pay: 2750 gives 2 * 10 = 20 coins, and
// 999 gives 0.
int WarModeGameOver::chainBonusCoins(int chainBonus) {
    return chainBonus / 1000 * 10;
}

// The order matters: the numbers table must be filled before addWarModeScores reads its totals,
// and resultBox must exist before the labels are put into it.
bool WarModeGameOver::init() {
    if (!initPage()) return false;
    PlatformCalls::bannerAdHideCall();
    isButtonEnabled = true;

    // Adds up the kills of all five weapons. The sum saturates, so huge counters stop at the limit
    // instead of overflowing.
    int kills = BaseGamePlay::totalNoOfAntsKilledByTapping;
    for (int more :
         {BaseGamePlay::totalNoOfAntsKilledByBomb, BaseGamePlay::totalNoOfAntsKilledBySaw,
          BaseGamePlay::totalNoOfAntsKilledByFireBall, BaseGamePlay::totalNoOfAntsKilledBySuperFireBall})
        kills = saturatingAdd(kills, more);
    // Each number bursts at the end of its count at its own height in the result box.
    numbers[kKills] = {.total = kills, .burstY = 0.84f};
    numbers[kCoins] = {.total = gameCoins, .burstY = 0.69f};
    numbers[kChainBonus] = {.total = WarMode::chainBonus, .burstY = 0.54f};
    numbers[kTotalScore] = {.total = saturatingAdd(WarMode::chainBonus, gamePoints), .burstY = 0.39f};

    WarModeGameOverBackgroundImages();
    WarModeGameOveraddMainPlayMenuInGameOver();
    WarModeGameOveraddBottomBarMenuInGameOver();
    addWarModeScores();

    // The battle banked its own coins as it ended; the page pays only the chain bonus.
    SettingsStore& settings = SettingsStore::shared();
    // The bonus is stored as the page is built, long before its animation ends, so a player who
    // leaves early still has the coins. It is added to the stored balance, not to the battle's own
    // coin count shown on the page.
    settings.setInt("NUMBEROFCOINS", saturatingAdd(settings.getInt("NUMBEROFCOINS", 0),
                                                   chainBonusCoins(numbers[kChainBonus].total)));
    settings.flush();

    // Types 0 and 1 both count as a defeat here; the title above the result box shows victory for
    // type 2.
    if (WarMode::warModeGameOverType == 0 || WarMode::warModeGameOverType == 1) {
        Sounds::warModeDefeat();
    } else {
        Sounds::warModeVictory();
    }
    if (medalCountInGameOver != 0) Sounds::warModeMedalGameOver();

    // The menus stay closed until the half-second sequence started in addWarModeScores reaches
    // enableMenu.
    setResultMenusEnabled(false);
    PlatformCalls::gameOverAdCall();
    return true;
}

// --- building ---------------------------------------------------------------------------------------

void WarModeGameOver::WarModeGameOverBackgroundImages() {
    Sounds::stoneButtoneAppear();
    addPageSprite("zenqo-v2-0-ui-main-menu-bg.png", at(0.5f, 0.5f), 0);
    MenuPanel::drop(addPageSprite("zenqo-v2-0-ui-leaf.png", at(0.225f, 5), 0), 0.9f);
    MenuPanel::drop(addPageSprite("zenqo-v2-0-ui-leaf.png", at(0.76f, 5), 0), 0.9f);

    resultBox = addPageSprite("zenqo-v2-0-ui-war-gameoverbox.png", at(0.5f, 1.4f), 1);
    // The title is a child of the box, so it travels with the box as it drops; at 1.07 of the
    // box's height it sits just above the top edge.
    if (resultBox) {
        resultBox->setTag(kResultBoxTag);
        MenuPanel::drop(resultBox, 0.72f);
        const bool victory = WarMode::warModeGameOverType == 2;
        if (Sprite* title = Sprite::create(victory ? "zenqo-v2-0-ui-title-victory.png"
                                                   : "zenqo-v2-0-ui-title-defeat.png")) {
            const Size bs = resultBox->getContentSize();
            title->setPosition(0.5f * bs.width, 1.07f * bs.height);
            resultBox->addChild(title, 10);
        }
    }

    // The medals box is a button of its own menu that takes taps from the start; it has no pressed look.
    if (Sprite* box = Sprite::create("zenqo-v2-0-ui-war-gameover-medalsbox.png")) {
        medalsBoxItem = MenuItemSprite::create(box, nullptr,
                                               MenuItem::bind(this, &WarModeGameOver::buttonEffectFunction));
        medalsBoxItem->setTag(kMedalsBoxTag);
        setPageScale(medalsBoxItem);
        medalsBoxItem->setPosition(at(0.5f, 0.41f));
        const Size ms = box->getContentSize();
        if (Sprite* disc = Sprite::create("zenqo-v2-0-ui-common-icon.png")) {
            disc->setPosition(0.15f * ms.width, 0.5f * ms.height);
            medalsBoxItem->addChild(disc, 10);
            if (Sprite* medal = Sprite::create("zenqo-v2-0-ui-medal-icon.png")) {
                const Size ds = disc->getContentSize();
                medal->setPosition(ds.width / 2, ds.height / 2);
                disc->addChild(medal, 10);
            }
        }
        char text[64];
        // Counts of 0 and 1 take the singular text. The longest result, with an 11-character
        // number, is 38 characters, well within the buffer.
        std::snprintf(
            text, sizeof text,
            medalCountInGameOver >= 2 ? "You have achieved %d \nMedals." : "You have achieved %d \nMedal.",
            medalCountInGameOver);
        medalsText = LabelTTF::create(text, kMedalsFont, 30 * newScaleMultiplier);
        if (medalsText) {
            medalsText->setPosition(0.6f * ms.width, 0.5f * ms.height);
            medalsBoxItem->addChild(medalsText, 20);
        }
        addMenu({medalsBoxItem}, 7);
    }
    addDownBar(5);
}

void WarModeGameOver::WarModeGameOveraddMainPlayMenuInGameOver() {
    addStoneButtons();
}

void WarModeGameOver::WarModeGameOveraddBottomBarMenuInGameOver() {
    addResultsBottomBar(0.0425f);
}

void WarModeGameOver::addWarModeScores() {
    // The frames must be in the cache before the coin icon below is created by its frame name.
    SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-ui-coin-idle.plist");
    // Counting starts and the menus open in the same step, so the player need not wait for the
    // numbers to finish.
    runAction(Sequence::create({DelayTime::create(0.5f),
                                CallFunc::create(this, &WarModeGameOver::startAnimationAfterDelay),
                                CallFunc::create(this, &WarModeGameOver::enableMenu)}));

    numbers[kKills].label = addBoxNumber(resultBox, kScoreFont, 0.76f, 0.85f);
    numbers[kCoins].label = addBoxNumber(resultBox, kCoinFont, 0.755f, 0.70f);
    if (numbers[kCoins].label) numbers[kCoins].label->setTag(kCoinsLabelTag);
    numbers[kChainBonus].label = addBoxNumber(resultBox, kScoreFont, 0.76f, 0.54f);

    // Without its frame the icon is an empty sprite, so that the award still shows on time.
    bonusCoinIcon = Sprite::createWithSpriteFrameName("zenqo-v2-0-ui-coin-idle-1.png");
    if (!bonusCoinIcon) bonusCoinIcon = Sprite::create();
    bonusCoinIcon->setAnchorPoint({0, 0.5f});
    bonusCoinIcon->setOpacity(0);
    bonusCoinIcon->setScale(0.6f * creatureScale());
    bonusCoinIcon->setPosition(at(0.8f, 0.73f));
    addChild(bonusCoinIcon, 20);
    const int chainBonus = numbers[kChainBonus].total;
    // Matches chainBonusCoins: 1000 is the smallest bonus that pays anything, so below it no award
    // is shown and the coin number stays as counted.
    if (chainBonus > 999) {
        // The icon's sequence also drives the coin number. It appears at 7 s, ends its rise at 7.4
        // s with the particles, and after the hold and the fade changes the number at about 8.1 s.
        bonusCoinIcon->runAction(Sequence::create({
            DelayTime::create(7),
            FadeIn::create(0.1f),
            MoveTo::create(0.3f, at(0.8f, 0.8f)),
            CallFunc::create(this, &WarModeGameOver::displayParticle),
            DelayTime::create(0.5f),
            FadeOut::create(0.2f),
            CallFunc::create(this, &WarModeGameOver::changeCoinNumber),
        }));
        const std::string award = "+" + std::to_string(chainBonusCoins(chainBonus));
        if (LabelBMFont* text = LabelBMFont::create(award, kCoinFont)) {
            text->setOpacity(0);
            text->setScale(creatureScale());
            text->setPosition(at(0.9f, 0.73f));
            addChild(text, 20);
            // Uses the same timings as the icon so that the two move as one; the callbacks belong
            // to the icon's sequence alone, otherwise they would run twice.
            text->runAction(Sequence::create({DelayTime::create(7), FadeIn::create(0.1f),
                                              MoveTo::create(0.3f, at(0.9f, 0.8f)), DelayTime::create(0.5f),
                                              FadeOut::create(0.2f)}));
        }
    }
    numbers[kTotalScore].label = addBoxNumber(resultBox, kScoreFont, 0.76f, 0.39f);

    const int totalScore = numbers[kTotalScore].total;
    SettingsStore& settings = SettingsStore::shared();
    // Only a strictly higher total is a new record; equalling the old one shows no celebration.
    // The record is written before the report and the label below, which read it back: with 5000
    // stored and a total of 5200, both use 5200.
    if (settings.getInt("WARHIGHESTPOINTS", 0) < totalScore) {
        settings.setInt("WARHIGHESTPOINTS", totalScore);
        settings.flush();
        if (resultBox) {
            const Size bs = resultBox->getContentSize();
            if (Sprite* icon = Sprite::create("zenqo-v2-0-ui-new-highscore-icon.png")) {
                icon->setPosition(0.6f * bs.width, 0.18f * bs.height);
                resultBox->addChild(icon, 21);
            }
            burst("Gameover-Highscore.plist", this, at(0.5f, 0.95f), 4, true);
            burst("Gameover-Highscore-Box.plist", resultBox, {0.76f * bs.width, 0.15f * bs.height}, 21, true);
        }
        Sounds::gameOverHighScore();
    }
    // Reports the best score even when this battle did not beat it, while the submission further
    // down carries this battle's own total and its seconds of play.
    PlatformCalls::reportScoreWar(settings.getInt("WARHIGHESTPOINTS", 0));
    setNumberText(addBoxNumber(resultBox, kScoreFont, 0.76f, 0.16f), settings.getInt("WARHIGHESTPOINTS", 0));
    PlatformCalls::kbzScoreSubmit(totalScore, "War", WarModeGameTime);
}

// --- counting ---------------------------------------------------------------------------------------

void WarModeGameOver::startAnimationAfterDelay() {
    // One step every 0.05 s, about 20 a second, until numberAnimation removes itself.
    schedule(&WarModeGameOver::numberAnimation, kCountInterval);
}

// countUpTick advances the shared table and its result ends the timer; without the unschedule the
// ticks would go on after the count is done.
void WarModeGameOver::numberAnimation(float) {
    if (countUpTick(numbers, resultBox, nullptr)) unschedule(&WarModeGameOver::numberAnimation);
}

void WarModeGameOver::enableMenu() {
    setResultMenusEnabled(true);
}

// The label's position is in the result box's coordinates, so the burst is added to the box and
// not to the page.
void WarModeGameOver::displayParticle() {
    if (LabelBMFont* coins = numbers[kCoins].label)
        burst("Bonus-Coins.plist", resultBox, coins->getPosition(), 4, false);
}

// Changes only the displayed number, as the coins were already stored in init. It starts from the
// table's total and not from the label's text: 120 coins with a chain bonus of 2300 become 140.
void WarModeGameOver::changeCoinNumber() {
    setNumberText(numbers[kCoins].label,
                  saturatingAdd(numbers[kCoins].total, chainBonusCoins(numbers[kChainBonus].total)));
    Sounds::warModeBonusCoins();
}

// --- presses ----------------------------------------------------------------------------------------

void WarModeGameOver::buttonEffectFunction(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (item) pressTag(item->getTag(), item);
}

// Common entry for button taps and the back key. A press that cannot take the lock is dropped
// before any sound or page change, so quick repeated presses do not stack up.
void WarModeGameOver::pressTag(int tag, Node* item) {
    if (!takePressLock(1.0f)) return;
    // The score shares carry the battle's total as it stands now.
    const int total = saturatingAdd(numbers[kChainBonus].total, gamePoints);
    switch (tag) {
        case kPlayAgainTag:
        case kStoreTag:
        case kMainMenuTag:
            // The cast also covers a null item: then nothing leaves the page. The page is marked
            // as leaving before the stone's exit starts, and the tag later selects the scene in
            // sceneTransition.
            if (auto* stone = dynamic_cast<MenuItemSprite*>(item)) {
                beginLeaving();
                leaveByStone(stone);
            }
            break;
        case kFacebookTag:
            Sounds::sharePressed();
            PlatformCalls::fbScoreShareCall(total);
            break;
        case kTwitterTag:
            Sounds::sharePressed();
            PlatformCalls::twScoreShareCall(total);
            break;
        case kMailTag:
            Sounds::sharePressed();
            PlatformCalls::mailShareCall();
            break;
        case kLeaderboardTag:
            Sounds::itemOtherButtonTapped();
            PlatformCalls::callGameCenter();
            break;
        case kFreeGiftTag:
            Sounds::itemOtherButtonTapped();
            callFreeGiftPage();
            break;
        case kMedalsBoxTag:
            // The medals page opens directly from here and has no case in sceneTransition.
            leavePageFor(&WarModeMedal::scene);
            break;
        default:
            break;
    }
}

// The null check keeps a missing item from being dereferenced. Playing again and going home
// silence the remaining effects first; going to the store lets them play out.
void WarModeGameOver::sceneTransition(Node* item) {
    switch (item ? item->getTag() : -1) {
        case kPlayAgainTag:
            Sounds::stopAllEffectsInGame();
            finishLeaving(&WarMode::scene);
            break;
        case kStoreTag:
            finishLeaving(&StorePage::scene);
            break;
        case kMainMenuTag:
            Sounds::stopAllEffectsInGame();
            finishLeaving(&HomePage::scene);
            break;
        default:
            break;
    }
}

// Acts as a press on the main menu stone, so it obeys the same lock and leaves by the same route.
void WarModeGameOver::backKeyAction() {
    pressTag(kMainMenuTag, mainMenuItem);
}
