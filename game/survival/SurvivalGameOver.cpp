/*
 * Builds the results page of a Survival battle and leads on to the next scene. init copies the
 * battle's static counters into four rows, builds the page and settles the coins and the best
 * score at once. The labels, the count-up and the coin award only replay those results through
 * timed actions, so nothing is lost when the player leaves early. Presses pass through pressTag
 * and its lock, and sceneTransition turns the pressed stone into the next scene.
 */
#include "game/survival/SurvivalGameOver.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/SaturatingAdd.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/pages/HomePage.h"
#include "game/pages/MenuPanel.h"
#include "game/store/StorePage.h"
#include "game/survival/MissionCatalogue.h"
#include "game/survival/SurvivalMode.h"

using namespace engine;

namespace {

constexpr const char* kScoreFont = "oxu-score-text.fnt";
constexpr const char* kCoinFont = "oxu-coin-text.fnt";
constexpr const char* kBestKey = "SURVIVALHIGHESTPOINTS";
constexpr float kCountInterval = 0.05f;

}  // namespace

Scene* SurvivalGameOver::scene() {
    return sceneWithPage<SurvivalGameOver>("SurvivalGameOver", kLayerTag);
}

SurvivalGameOver* SurvivalGameOver::create() {
    return createWithInit<SurvivalGameOver>();
}

bool SurvivalGameOver::init() {
    if (!initPage()) return false;
    PlatformCalls::bannerAdHideCall();
    isButtonEnabled = true;

    // The row totals must be set before the building calls below, since addSurvivalModeScores
    // reads the bonus and the total. Only tap, bomb and saw kills are summed; saturatingAdd is
    // used here as for the other sums of the page.
    rows[Kills].total = saturatingAdd(
        saturatingAdd(BaseGamePlay::totalNoOfAntsKilledByTapping, BaseGamePlay::totalNoOfAntsKilledByBomb),
        BaseGamePlay::totalNoOfAntsKilledBySaw);
    rows[Coins].total = gameCoins;
    rows[Bonus].total = BaseAnts::totalPointsGivenByBonusFly;
    // The bonus-fly points are already inside gamePoints: the total counts them twice, and the best
    // score, the leaderboard and the shares all take this total.
    rows[Total].total = saturatingAdd(rows[Bonus].total, gamePoints);
    // One height per row in the order of the Row enum, as a share of the results box and close to
    // the height of that row's label.
    const float burstY[4] = {0.84f, 0.59f, 0.47f, 0.35f};
    for (int i = 0; i < 4; ++i)
        rows[i].burstY = burstY[i];

    BackgroundImages();
    addMainPlayMenuInGameOver();
    addBottomBarMenuInGameOver();
    addSurvivalModeScores();

    // The battle banked its own coins as it ended; the page pays the mission and bonus coins.
    SettingsStore& settings = SettingsStore::shared();
    // Three missions or more in one battle pay 10 coins.
    if (numberOfMissionsAchievedAtOneGameplay > 2)
        settings.setInt("NUMBEROFCOINS", saturatingAdd(settings.getInt("NUMBEROFCOINS", 0), 10));
    // The stored amount is read again here, so the mission coins written just above are kept. A
    // bonus of 2500 points adds 20 coins; below 1000 it adds none.
    settings.setInt("NUMBEROFCOINS",
                    saturatingAdd(settings.getInt("NUMBEROFCOINS", 0), bonusCoins(rows[Bonus].total)));
    settings.flush();

    Sounds::survivalGameOver();
    // The buttons stay dead until enableMenu runs, half a second into the sequence that
    // addSurvivalModeScores started.
    setResultMenusEnabled(false);
    PlatformCalls::gameOverAdCall();
    return true;
}

// --- building ---------------------------------------------------------------------------------------

void SurvivalGameOver::BackgroundImages() {
    runAction(Sequence::create(
        {DelayTime::create(0.1f), CallFunc::create(this, &SurvivalGameOver::stonesAppearing)}));
    addPageSprite("zenqo-v2-0-ui-main-menu-bg.png", at(0.5f, 0.5f), 0);
    // The leaves and the box start at five window heights, far above the screen, and
    // MenuPanel::drop brings them down.
    for (float x : {0.225f, 0.76f})
        MenuPanel::drop(addPageSprite("zenqo-v2-0-ui-leaf.png", at(x, 5), 0), 0.9f);

    resultsBox = addPageSprite("zenqo-v2-0-ui-survival-gameover-infobox.png", at(0.5f, 5), 1);
    if (resultsBox) {
        resultsBox->setTag(kResultsBoxTag);
        if (Sprite* title = Sprite::create("zenqo-v2-0-ui-title-game-over.png")) {
            const Size bs = resultsBox->getContentSize();
            // Slightly above the top edge of the box (1.07 of its height). As a child of the box
            // the title drops in together with it.
            title->setPosition(0.5f * bs.width, 1.07f * bs.height);
            resultsBox->addChild(title, 10);
        }
        MenuPanel::drop(resultsBox, 0.6f);
    }
    addDownBar(5);
}

void SurvivalGameOver::addMainPlayMenuInGameOver() {
    addStoneButtons();
}

void SurvivalGameOver::addBottomBarMenuInGameOver() {
    addResultsBottomBar(0.045f);
}

void SurvivalGameOver::addSurvivalModeScores() {
    SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-ui-coin-idle.plist");
    // The count-up and the buttons start in the same step, so the player can leave while the
    // numbers are still counting.
    runAction(Sequence::create({DelayTime::create(0.5f),
                                CallFunc::create(this, &SurvivalGameOver::startAnimationAfterDelay),
                                CallFunc::create(this, &SurvivalGameOver::enableMenu)}));

    rows[Kills].label = addBoxNumber(resultsBox, kScoreFont, 0.76f, 0.84f);
    char time[16];
    // A battle of 125 s reads "02:05".
    std::snprintf(time, sizeof time, "%.2d:%.2d", gameTime / 60, gameTime % 60);
    timeLabel = addBoxNumber(resultsBox, kScoreFont, 0.76f, 0.72f, time);
    rows[Coins].label = addBoxNumber(resultsBox, kCoinFont, 0.755f, 0.595f);
    if (rows[Coins].label) rows[Coins].label->setTag(kCoinsLabelTag);
    rows[Bonus].label = addBoxNumber(resultsBox, kScoreFont, 0.76f, 0.47f);

    // Without its frame the icon is an empty sprite, so that the award still pays out on time.
    bonusCoinIcon = Sprite::createWithSpriteFrameName("zenqo-v2-0-ui-coin-idle-1.png");
    if (!bonusCoinIcon) bonusCoinIcon = Sprite::create();
    bonusCoinIcon->setAnchorPoint({0, 0.5f});
    bonusCoinIcon->setPosition(at(0.8f, 0.6f));
    bonusCoinIcon->setScale(0.6f * creatureScale());
    bonusCoinIcon->setOpacity(0);
    addChild(bonusCoinIcon, 20);
    // The same limit as in bonusCoins: 1000 points are the first that pay anything. The icon stays
    // invisible otherwise.
    if (rows[Bonus].total > 999) {
        // The icon shows after 7 s, the burst comes at 7.4 s when it has risen, and the coins row
        // changes at 8.1 s after the fade. The coins themselves are paid in init and do not wait
        // for this.
        bonusCoinIcon->runAction(Sequence::create({
            DelayTime::create(7),
            FadeIn::create(0.1f),
            MoveTo::create(0.3f, at(0.8f, 0.65f)),
            CallFunc::create(this, &SurvivalGameOver::displayParticle),
            DelayTime::create(0.5f),
            FadeOut::create(0.2f),
            CallFunc::create(this, &SurvivalGameOver::changeCoinNumber),
        }));
        // The text runs on the same timing as the icon, so that both rise and fade together.
        const std::string award = "+" + std::to_string(bonusCoins(rows[Bonus].total));
        if (LabelBMFont* text = LabelBMFont::create(award, kCoinFont)) {
            text->setPosition(at(0.9f, 0.6f));
            text->setScale(creatureScale());
            text->setOpacity(0);
            addChild(text, 20);
            text->runAction(Sequence::create({DelayTime::create(7), FadeIn::create(0.1f),
                                              MoveTo::create(0.3f, at(0.9f, 0.65f)), DelayTime::create(0.5f),
                                              FadeOut::create(0.2f)}));
        }
    }
    rows[Total].label = addBoxNumber(resultsBox, kScoreFont, 0.76f, 0.35f);

    // An equal total is no new best.
    SettingsStore& settings = SettingsStore::shared();
    if (settings.getInt(kBestKey, 0) < rows[Total].total) {
        settings.setInt(kBestKey, rows[Total].total);
        settings.flush();
        if (resultsBox) {
            const Size bs = resultsBox->getContentSize();
            if (Sprite* icon = Sprite::create("zenqo-v2-0-ui-new-highscore-icon.png")) {
                icon->setPosition(0.6f * bs.width, 0.18f * bs.height);
                resultsBox->addChild(icon, 21);
            }
        }
        burst("Gameover-Highscore.plist", this, at(0.5f, 0.95f), 22, true);
        if (resultsBox) {
            const Size bs = resultsBox->getContentSize();
            burst("Gameover-Highscore-Box.plist", resultsBox, {0.76f * bs.width, 0.18f * bs.height}, 21,
                  true);
        }
        Sounds::gameOverHighScore();
    }
    // The stored best is reported on every visit, beaten or not.
    const int best = settings.getInt(kBestKey, 0);
    PlatformCalls::reportScoreSurvival(best);
    bestLabel = addBoxNumber(resultsBox, kScoreFont, 0.76f, 0.17f, std::to_string(best));
    PlatformCalls::kbzScoreSubmit(rows[Total].total, "Survival", gameTime);
}

void SurvivalGameOver::stonesAppearing() {
    Sounds::stoneButtoneAppear();
}

// --- counting ---------------------------------------------------------------------------------------

void SurvivalGameOver::startAnimationAfterDelay() {
    schedule(&SurvivalGameOver::numberAnimation, kCountInterval);
}

void SurvivalGameOver::numberAnimation(float) {
    // countUpTick answers true when the rows are done, and the page then stops its own tick.
    if (countUpTick(rows, resultsBox, &Sounds::gameOverScoreCount))
        unschedule(&SurvivalGameOver::numberAnimation);
}

void SurvivalGameOver::enableMenu() {
    setResultMenusEnabled(true);
}

void SurvivalGameOver::displayParticle() {
    // The burst is a child of the results box, like the label, so the label's position can be used
    // unchanged.
    if (rows[Coins].label) burst("Bonus-Coins.plist", resultsBox, rows[Coins].label->getPosition(), 4, false);
}

void SurvivalGameOver::changeCoinNumber() {
    // Sets the text only and leaves the row's total alone. With 35 battle coins and 2500 bonus
    // points the row goes from 35 to 55.
    if (rows[Coins].label)
        rows[Coins].label->setString(
            std::to_string(saturatingAdd(rows[Coins].total, bonusCoins(rows[Bonus].total))));
    Sounds::warModeBonusCoins();
}

// --- presses ----------------------------------------------------------------------------------------

void SurvivalGameOver::buttonEffectFunction(Ref* sender) {
    if (auto* item = dynamic_cast<Node*>(sender)) pressTag(item->getTag(), item);
}

void SurvivalGameOver::pressTag(int tag, Node* item) {
    // The lock is taken first, so a press during the lock reaches neither the bottom bar nor the
    // stones. A press that the bar or the share fan handles ends here.
    if (!takePressLock(1.0f) || pressBarOrShareItem(tag, rows[Total].total)) return;
    // Play again, store and home sink their stone and leave; any other tag does nothing.
    leaveByStone(dynamic_cast<MenuItemSprite*>(item));
}

void SurvivalGameOver::sceneTransition(Node* item) {
    // Only the function that builds the scene is chosen here; finishLeaving receives it after the
    // sounds have been stopped.
    SceneFactory target = nullptr;
    switch (item ? item->getTag() : -1) {
        case kPlayAgainTag:
            target = &SurvivalMode::scene;
            break;
        case kStoreTag:
            target = &StorePage::scene;
            break;
        case kMainMenuTag:
            target = &HomePage::scene;
            break;
        default:
            return;
    }
    Sounds::stopAllEffectsInGame();
    finishLeaving(target);
}

void SurvivalGameOver::backKeyAction() {
    // Takes the same way as a tap on the home stone, lock included.
    pressTag(kMainMenuTag, mainMenuItem);
}
