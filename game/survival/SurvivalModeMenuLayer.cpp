/*
 * Lays out the battle HUD and turns rewards and clock ticks into labels, mission tests and
 * banners. init builds the parts once; the later code checks the labels and the banner box for
 * null, since a part that could not be created is left out. gamePoints, gameCoins and gameTime
 * hold the running totals: updateData moves the first two and timeCountLabelScheduler the third,
 * and both pass the current facts to MissionCatalogue::test. The banner builder then looks its
 * text up in missionTexts by index.
 */
#include "game/survival/SurvivalModeMenuLayer.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"
#include "game/app/GameGlobals.h"
#include "game/app/LabelText.h"
#include "game/battle/BaseGamePlay.h"
#include "game/survival/MissionCatalogue.h"
#include "game/survival/MissionFacts.h"

using namespace engine;

namespace {

constexpr const char* kBannerFont = "Arial Rounded MT Bold";

std::string number(int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

}  // namespace

SurvivalModeMenuLayer* SurvivalModeMenuLayer::create() {
    return createWithInit<SurvivalModeMenuLayer>();
}

bool SurvivalModeMenuLayer::init() {
    if (!BaseGamePlayMenuLayer::init()) return false;
    medalMessageQueue.clear();
    createInterMidetiaryItemsForBackGround();
    initLowerMenu();
    initSuperFireBallLabel();
    initUpperMenu();
    // Needs scoreBar to exist by now: without it the clock label is skipped and infoLabel is not
    // set here.
    pickInfoImage();
    initFoodSheild();
    initializeMessages();
    return true;
}

void SurvivalModeMenuLayer::createInterMidetiaryItemsForBackGround() {
    // The same key selects sur-bg-3.png in the backdrop layer, so renaming it in one place would
    // part the shadow from its cloth.
    if (SettingsStore::shared().getBool("PICNICCLOTHSELECTED", false)) addTreeShadow();
}

void SurvivalModeMenuLayer::pickInfoImage() {
    const Size win = Director::shared().getWinSize();
    if (Sprite* icon = Sprite::create("zenqo-v2-0-ui-score-bar-icon-survival.png")) {
        icon->setPosition(0.55f * win.width, 0.953f * win.height);
        icon->setScale(pageScaleX(), pageScaleY());
        addChild(icon, 10);
    }
    if (scoreBar) {
        if (LabelBMFont* clock = LabelBMFont::create("00:00", "oxu-score-text.fnt")) {
            // The clock is a child of the bar, so its place is a fraction of the bar's own size
            // and it follows the bar's position and scale.
            const Size bar = scoreBar->getContentSize();
            clock->setAnchorPoint({0.5f, 0.5f});
            clock->setPosition(0.84f * bar.width, 0.57f * bar.height);
            scoreBar->addChild(clock, 20);
            infoLabel = clock;
        }
    }
    Sprite* box = Sprite::create("zenqo-v2-0-ui-achieve-box.png");
    if (!box) return;
    // At 1.2 times the screen height the box waits beyond the top edge until a banner needs it.
    box->setPosition(0.5f * win.width, 1.2f * win.height);
    box->setScale(pageScaleX(), pageScaleY());
    addChild(box, 100);
    achieveBox = box;
    const Size size = box->getContentSize();
    if (Sprite* icon = Sprite::create("zenqo-v2-0-ui-mission-icon.png")) {
        icon->setPosition(0.15f * size.width, 0.5f * size.height);
        box->addChild(icon, 10);
    }
    if (LabelTTF* caption = LabelTTF::create("Mission Unlocked!!!", kBannerFont, 27 * newScaleMultiplier)) {
        caption->setAnchorPoint({0.5f, 0.5f});
        caption->setPosition(0.57f * size.width, 0.7f * size.height);
        box->addChild(caption, 20);
    }
}

void SurvivalModeMenuLayer::initFoodSheild() {
    const Size win = Director::shared().getWinSize();
    Sprite* button = Sprite::create("zenqo-v2-0-ui-supar-fireball-btn-left.png");
    if (!button) return;
    button->setScale(pageScaleX(), pageScaleY());
    // The height works out to 0.073 * 2.67, about 0.195 of the screen.
    button->setPosition(0.926f * win.width, 0.073f * 2.67f * win.height);
    addChild(button, 20);
    fullShieldIcon = Sprite::create("zenqo-v2-0-ui-food-sheild-full.png");
    if (fullShieldIcon) {
        const Size size = button->getContentSize();
        fullShieldIcon->setPosition(size.width / 2, size.height / 2);
        // 50 of 255 is roughly a fifth of full opacity, the look of a shield that is not ready.
        fullShieldIcon->setOpacity(50);
        button->addChild(fullShieldIcon, 1);
    }
}

void SurvivalModeMenuLayer::initializeMessages() {
    missionTexts = MissionCatalogue::bannerTexts();
}

bool SurvivalModeMenuLayer::updateData(int coins, int points) {
    // These references keep the HUD and the battle layer alive through the mission test, which
    // receives plain pointers to both.
    RefPtr<SurvivalModeMenuLayer> keep = this;
    RefPtr<BaseGamePlay> battle = BaseGamePlay::runningBattleLayer();
    // A penalty counts twice: updateData(0, -100) raises pointsLost by 100 and lowers gamePoints
    // by 100.
    if (points < 0) pointsLost += -points;
    gamePoints += points;
    MissionCatalogue::test(MissionMoment::ScoreChange, currentMissionFacts(battle.get(), this), battle.get(),
                           this);
    if (scoreLabel) scoreLabel->setString(number(gamePoints));
    // Stays after the mission test on purpose of order: with 900 points and 5 coins, updateData(1,
    // 100) tests at 1000 points and 5 coins, and the sixth coin is seen by the next test.
    gameCoins += coins;
    if (coinLabel) coinLabel->setString(number(gameCoins));
    return true;
}

void SurvivalModeMenuLayer::startCounting() {
    schedule(&SurvivalModeMenuLayer::timeCountLabelScheduler, 1.0f);
}

void SurvivalModeMenuLayer::stopCounting() {
    // gameTime is left as it is, so a later startCounting goes on from the same second.
    unschedule(&SurvivalModeMenuLayer::timeCountLabelScheduler);
}

void SurvivalModeMenuLayer::timeCountLabelScheduler(float) {
    RefPtr<SurvivalModeMenuLayer> keep = this;
    RefPtr<BaseGamePlay> battle = BaseGamePlay::runningBattleLayer();
    // Raised before the test, so the missions see the second that has just ended.
    ++gameTime;
    MissionCatalogue::test(MissionMoment::ClockTick, currentMissionFacts(battle.get(), this), battle.get(),
                           this);
    char text[32];
    // Minutes are not folded into hours: 75 s gives "01:15" and 3725 s gives "62:05".
    std::snprintf(text, sizeof text, "%.2d:%.2d", gameTime / 60, gameTime % 60);
    if (infoLabel) setLabelText(infoLabel, text);
}

void SurvivalModeMenuLayer::showMedalUnlockedMessage() {
    // The base gets a builder, not a finished label. An index outside missionTexts gives an empty
    // text, and without a box the label goes back unplaced. Its height of 0.39 puts it below the
    // fixed caption at 0.7.
    showQueuedBanner([this](int index) -> Node* {
        const std::string text =
            index >= 0 && index < static_cast<int>(missionTexts.size()) ? missionTexts[index] : std::string();
        LabelTTF* label = LabelTTF::create(text, kBannerFont, 18 * newScaleMultiplier);
        if (!label || !achieveBox) return label;
        const Size size = achieveBox->getContentSize();
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(0.57f * size.width, 0.39f * size.height);
        return label;
    });
}
