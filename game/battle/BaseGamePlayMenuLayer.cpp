/*
 * Draws the battle's score, coins, weapon stocks and clock, and controls pausing, resuming and a
 * queue of banners that slide in. The battle layer and this HUD hold no pointer to one another
 * here: they meet through child tags of the scene, looked up at the moment of use. Points, coins
 * and seconds live in three globals that initUpperMenu sets to zero, while bomb and saw stocks
 * live in the settings store and are written back at every change. Pausing asks the battle first
 * and then opens the pause menu; resuming runs a tagged sequence on the HUD that counts down,
 * resumes the battle and, if play had not begun, starts it. Labels may be missing when a picture
 * or font fails to load, so updates skip null ones.
 */
#include "game/battle/BaseGamePlayMenuLayer.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "game/app/GameGlobals.h"
#include "game/app/LabelText.h"
#include "game/app/Sounds.h"
#include "game/app/WeaponSkin.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/PauseMenu.h"

using namespace engine;

// Kept outside the layer, so the totals remain readable after the HUD is destroyed, until the next
// initUpperMenu clears them.
int gamePoints = 0;
int gameCoins = 0;
int gameTime = 0;

namespace {

constexpr const char* kScoreFont = "oxu-score-text.fnt";
constexpr const char* kCoinFont = "oxu-coin-text.fnt";

// The number of texts also sets the wait in resumeButtonPressed, one second for each: three texts
// give 3 s, and a fourth would hold the battle back for 4 s.
const std::vector<std::string>& resumeCountDownTexts() {
    static const std::vector<std::string> texts = {"2", "1", "Tap!"};
    return texts;
}

std::string number(int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

void setNumber(LabelBMFont* label, int n) {
    if (label) label->setString(number(n));
}

// Stops every action with the tag on the node.
void stopAllTagged(Node* node, int tag) {
    // More than one action can carry the same tag, so the search repeats until none is found.
    while (node->getActionByTag(tag))
        node->stopActionByTag(tag);
}

struct WeaponIcons {
    const char* bomb;
    const char* saw;
};

WeaponIcons iconsForSkin() {
    using enum WeaponSkin;
    switch (selectedWeaponSkin({ChainsawAndSpikyBomb, Candy, SmileyFace})) {
        case ChainsawAndSpikyBomb:
            return {"zenqo-v2-0-ui-hud-bomb-4.png", "zenqo-v2-0-ui-hud-saw-4.png"};
        case Candy:
            return {"zenqo-v2-0-ui-hud-bomb-3.png", "zenqo-v2-0-ui-hud-saw-3.png"};
        case SmileyFace:
            return {"zenqo-v2-0-ui-hud-bomb-2.png", "zenqo-v2-0-ui-hud-saw-2.png"};
        // Leaves the switch for the standard icons below, which any value outside the cases gets
        // as well.
        case Normal:
            break;
    }
    return {"zenqo-v2-0-ui-hud-slot-bomb-1.png", "zenqo-v2-0-ui-hud-slot-saw-1.png"};
}

}  // namespace

// Looks in the running scene, so the result is null when no scene runs or when the scene's child
// with this tag is another type.
BaseGamePlayMenuLayer* BaseGamePlayMenuLayer::runningHud() {
    Scene* scene = Director::shared().getRunningScene();
    return scene ? dynamic_cast<BaseGamePlayMenuLayer*>(scene->getChildByTag(kBattleHudTag)) : nullptr;
}

// Climbs to the topmost parent instead of asking the Director, so a node finds the HUD of its own
// scene even when a different scene is running. A null node, or one not attached to a scene, gives
// null.
BaseGamePlayMenuLayer* BaseGamePlayMenuLayer::hudOf(const Node* node) {
    while (node && node->getParent())
        node = node->getParent();
    auto* scene = dynamic_cast<const Scene*>(node);
    return scene ? dynamic_cast<BaseGamePlayMenuLayer*>(scene->getChildByTag(kBattleHudTag)) : nullptr;
}

bool BaseGamePlayMenuLayer::init() {
    if (!Layer::init()) return false;
    // runningHud and hudOf find the layer by this tag.
    setTag(kBattleHudTag);
    pointsLost = 0;
    return true;
}

// --- building ---------------------------------------------------------------------------------------

void BaseGamePlayMenuLayer::initLowerMenu() {
    const Size win = Director::shared().getWinSize();
    const WeaponIcons icons = iconsForSkin();
    SettingsStore& settings = SettingsStore::shared();

    // Builds one button: the shared button picture, the skin's icon at its centre, the stock below it.
    auto button = [&](Vec2 place, bool mirrored, const char* icon, int stock,
                      RefPtr<LabelBMFont>& countLabel) {
        // A plain sprite that handles no touch itself; taking a weapon is the battle layer's work,
        // by where the touch lands.
        Sprite* sprite = Sprite::create("zenqo-v2-0-ui-power-btn-left.png");
        if (!sprite) return;
        sprite->setFlipX(mirrored);
        sprite->setScale(pageScaleX(), pageScaleY());
        sprite->setPosition(place);
        addChild(sprite, 20);
        // Children are placed in the button's own unscaled size and inherit its scale. For a 200 x
        // 100 picture the icon sits at (100, 50) and the stock at (100, 20).
        const Size size = sprite->getContentSize();
        if (Sprite* picture = Sprite::create(icon)) {
            picture->setPosition(size.width / 2, size.height / 2);
            sprite->addChild(picture, 1);
        }
        countLabel = LabelBMFont::create(number(stock), kScoreFont);
        if (countLabel) {
            countLabel->setAnchorPoint({0.5f, 0.5f});
            countLabel->setPosition(size.width / 2, size.height * 0.2f);
            sprite->addChild(countLabel, 20);
        }
    };
    // The bomb goes right and the saw left, at mirrored places (0.926 = 1 - 0.074). This must
    // agree with the touch zones of the battle layer, whose base version gives x < 0.2 W to the
    // saw and 0.7 W < x < W to the bomb.
    button({0.926f * win.width, 0.073f * win.height}, true, icons.bomb, settings.getInt("Bomb", 0),
           bombCountLabel);
    button({0.074f * win.width, 0.073f * win.height}, false, icons.saw, settings.getInt("Saw", 0),
           sawCountLabel);
}

void BaseGamePlayMenuLayer::initUpperMenu() {
    // Building the upper bar also starts the count afresh, so calling this during a battle would
    // wipe its score, coins and time.
    gamePoints = 0;
    gameTime = 0;
    gameCoins = 0;
    const Size win = Director::shared().getWinSize();

    scoreBar = Sprite::create("zenqo-v2-0-ui-score-bar.png");
    if (scoreBar) {
        scoreBar->setScale(pageScaleX(), pageScaleY());
        scoreBar->setPosition(win.width / 2, 0.95f * win.height);
        addChild(scoreBar, 1);
        scoreLabel = LabelBMFont::create("0", kScoreFont);
        if (scoreLabel) {
            const Size bar = scoreBar->getContentSize();
            scoreLabel->setAnchorPoint({0.5f, 0.5f});
            scoreLabel->setPosition(bar.width * 0.25f, bar.height * 0.57f);
            scoreBar->addChild(scoreLabel, 20);
        }
    }

    if (Sprite* coin = Sprite::createWithSpriteFrameName("zenqo-v2-0-ui-coin-idle-1.png")) {
        coin->setScale(pageScaleX(), pageScaleY());
        coin->setPosition(0.05f * win.width, 0.95f * win.height);
        addChild(coin, 7);
    }
    coinLabel = LabelBMFont::create("0", kCoinFont);
    if (coinLabel) {
        // Anchored at the left edge, so a growing number extends to the right and does not run
        // over the coin picture.
        coinLabel->setAnchorPoint({0, 0.5f});
        coinLabel->setPosition(0.09f * win.width, 0.95f * win.height);
        coinLabel->setScale(creatureScale());
        addChild(coinLabel, 20);
    }

    Sprite* normal = Sprite::create("zenqo-v2-0-ui-pause-btn.png");
    Sprite* pressed = Sprite::create("zenqo-v2-0-ui-pause-btn.png");
    if (pressed) pressed->setOpacity(160);
    pauseButtonMenu = Menu::create();
    // With the menu at the origin, the item's position below can be given as a fraction of the
    // screen.
    pauseButtonMenu->setPosition(0, 0);
    addChild(pauseButtonMenu, 20);
    if (normal) {
        MenuItemSprite* pause =
            MenuItemSprite::create(normal, pressed, this, &BaseGamePlayMenuLayer::pauseMenuItemPressed);
        pause->setPosition(0.95f * win.width, 0.95f * win.height);
        pause->setScale(creatureScale());
        pauseButtonMenu->addChild(pause);
    }
}

// --- pause and resume -------------------------------------------------------------------------------

void BaseGamePlayMenuLayer::pauseMenuItemPressed(Ref*) {
    pauseButtonPressed();
}

void BaseGamePlayMenuLayer::pauseButtonPressed() {
    // The two references keep the battle layer and this HUD alive until the method returns,
    // whatever the calls below release.
    RefPtr<BaseGamePlay> layer = BaseGamePlay::runningBattleLayer();
    if (!layer) return;
    RefPtr<BaseGamePlayMenuLayer> keep = this;
    // The battle is asked first, so that a refused press changes nothing: a resume pressed in this same
    // frame has not run its countdown's first step yet (the battle still reads paused), and stopping
    // its sequence would leave the battle paused with no pause menu to resume it from.
    if (!layer->gamePauseRequest()) return;
    while (Node* label = layer->getChildByTag(kCountDownLabelTag))
        layer->removeChild(label, true);
    stopAllTagged(layer, kCountDownSequenceTag);
    // A tagged sequence on the HUD is a resume still counting down. Left running, its next steps
    // would resume the battle underneath the pause menu.
    stopAllTagged(this, kCountDownSequenceTag);
    if (pauseButtonMenu) pauseButtonMenu->setEnabled(false);
    Sounds::itemOtherButtonTapped();
    openPauseMenu();
}

void BaseGamePlayMenuLayer::openPauseMenu() {
    // The tag allows one pause menu at a time; a second request while it is open does nothing.
    if (getChildByTag(kPauseMenuTag)) return;
    if (PauseMenu* menu = PauseMenu::create()) addChild(menu, 100, kPauseMenuTag);
}

void BaseGamePlayMenuLayer::resumeButtonPressed() {
    BaseGamePlay* layer = BaseGamePlay::runningBattleLayer();
    if (!layer) return;
    // Read before the sequence starts, because its first step calls startCountDown, which sets the
    // state to 0 and so loses whether the pause came during the countdown or during play.
    const int state = layer->gameState;
    if (state != kBattlePausedInCountDown && state != kBattlePausedWhileRunning) return;
    std::vector<FiniteTimeAction*> steps = {
        CallFunc::create(this, &BaseGamePlayMenuLayer::resumeCountDownStep),
        DelayTime::create(static_cast<float>(resumeCountDownTexts().size())),
        CallFunc::create(this, &BaseGamePlayMenuLayer::resumeGameStep),
    };
    // Play had not started yet: the countdown that was paused would have started it.
    if (state == kBattlePausedInCountDown)
        steps.push_back(CallFunc::create(this, &BaseGamePlayMenuLayer::resumeStartPlayStep));
    Sequence* sequence = Sequence::create(steps);
    sequence->setTag(kCountDownSequenceTag);
    // Runs on the HUD because the battle layer's own actions stay paused until resumeGameStep. For
    // a pause during play the order is countdown texts, 3 s wait, resume; a pause during the
    // countdown adds the start of play at the end.
    runAction(sequence);
    if (pauseButtonMenu) pauseButtonMenu->setEnabled(true);
}

void BaseGamePlayMenuLayer::resumeCountDownStep() {
    // The layer is looked up again in each step, since the battle scene may have been replaced
    // while the sequence waited; without one the step does nothing.
    if (RefPtr<BaseGamePlay> layer = BaseGamePlay::runningBattleLayer())
        layer->startCountDown(resumeCountDownTexts());
}

void BaseGamePlayMenuLayer::resumeGameStep() {
    if (RefPtr<BaseGamePlay> layer = BaseGamePlay::runningBattleLayer()) layer->gameResumeRequest();
}

void BaseGamePlayMenuLayer::resumeStartPlayStep() {
    if (RefPtr<BaseGamePlay> layer = BaseGamePlay::runningBattleLayer()) layer->startGamePlay();
}

// --- score, coins, stocks ---------------------------------------------------------------------------

bool BaseGamePlayMenuLayer::updateData(int coins, int points) {
    gamePoints += points;
    setNumber(scoreLabel, gamePoints);
    gameCoins += coins;
    setNumber(coinLabel, gameCoins);
    return true;
}

bool BaseGamePlayMenuLayer::updateData(int bombs, int saws, int coins) {
    SettingsStore& settings = SettingsStore::shared();
    gameCoins += coins;
    setNumber(coinLabel, gameCoins);
    // Stocks are saved at once, unlike the coins, which are just added to this battle's total.
    settings.setInt("Bomb", settings.getInt("Bomb", 0) + bombs);
    setNumber(bombCountLabel, settings.getInt("Bomb", 0));
    settings.setInt("Saw", settings.getInt("Saw", 0) + saws);
    setNumber(sawCountLabel, settings.getInt("Saw", 0));
    settings.flush();
    if (BaseGamePlay* layer = BaseGamePlay::runningBattleLayer()) {
        // Only a weapon with none left is made ready. One that is being dragged or is running
        // keeps its state, and weaponTerminationMessage decides afterwards from the raised stock.
        if (settings.getInt("Bomb", 0) >= 1 && layer->bombState == kWeaponNoneLeft)
            layer->bombState = kWeaponReady;
        if (settings.getInt("Saw", 0) >= 1 && layer->sawState == kWeaponNoneLeft)
            layer->sawState = kWeaponReady;
    }
    return true;
}

void BaseGamePlayMenuLayer::weaponTerminationMessage(WeaPonsType type, bool used) {
    if (type != kBombEvent && type != kSawEvent) return;
    // The battle layer of this HUD's own scene: a weapon can end while the scene fades out.
    Node* scene = getParent();
    auto* layer = scene ? dynamic_cast<BaseGamePlay*>(scene->getChildByTag(kBattleLayerTag)) : nullptr;
    if (!layer) return;
    const bool bomb = type == kBombEvent;
    const char* key = bomb ? "Bomb" : "Saw";
    // A reference into the battle layer, so the assignments below change its state directly.
    int& weaponState = bomb ? layer->bombState : layer->sawState;
    // The stock is lowered on use and not on grabbing, so a weapon that comes back unspent needs
    // no refund.
    if (!used) {
        weaponState = kWeaponReady;
        return;
    }
    SettingsStore& settings = SettingsStore::shared();
    // The stock is read afresh, so a gift received while the weapon was in use counts. From 1 it
    // drops to 0 and the weapon is gone; with one more received meanwhile, 2 drops to 1 and it is
    // ready again.
    const int stock = settings.getInt(key, 0) - 1;
    settings.setInt(key, stock);
    settings.flush();
    setNumber(bomb ? bombCountLabel.get() : sawCountLabel.get(), stock);
    weaponState = stock > 0 ? kWeaponReady : kWeaponNoneLeft;
}

void BaseGamePlayMenuLayer::timeCountLabelScheduler(float dt) {
    // Counts calls and ignores dt, so it must be scheduled once a second for the clock to be
    // right.
    ++gameTime;
    char text[100];
    // Minutes and seconds, two digits at least: 75 gives "01.15". Minutes do not turn into hours,
    // so 3725 gives "62.05".
    std::snprintf(text, sizeof text, "%.2d.%.2d", gameTime / 60, gameTime % 60);
    if (infoLabel) setLabelText(infoLabel, text);
}

// --- banners ----------------------------------------------------------------------------------------

void BaseGamePlayMenuLayer::queueBanner(int bannerNumber) {
    // Queued first and shown second: while another banner is up, the number just waits its turn.
    medalMessageQueue.push_back(bannerNumber);
    showMedalUnlockedMessage();
}

void BaseGamePlayMenuLayer::showQueuedBanner(const std::function<Node*(int)>& nameLabel) {
    // Starting a banner sets the flag and so ends the loop after one. It goes round again only
    // when there is no box, dropping the waiting numbers one by one so that the queue cannot
    // stick.
    while (!medalMessageQueue.empty() && !isMedalMessageShowing) {
        if (!achieveBox) {
            log("BaseGamePlayMenuLayer: no banner box; banner %d is not shown", medalMessageQueue.front());
            medalMessageQueue.pop_front();
            continue;
        }
        isMedalMessageShowing = true;
        Sounds::medalMissionUnlocked();
        const int bannerNumber = medalMessageQueue.front();
        // A banner queued during the 1 s gap after the previous one starts immediately. This drops
        // the rest of the old sequence, whose restart call is no longer needed because the new
        // sequence ends with its own.
        achieveBox->stopAllActions();
        Node* name = nameLabel ? nameLabel(bannerNumber) : nullptr;
        if (name) achieveBox->addChild(name, 20);
        const Size win = Director::shared().getWinSize();
        std::vector<FiniteTimeAction*> steps = {
            MoveTo::create(0.3f, {win.width / 2, 0.8f * win.height}),
            DelayTime::create(2),
            MoveTo::create(0.2f, {win.width / 2, 1.2f * win.height}),
        };
        // The name must leave the box before the next banner adds another, so its removal comes
        // right after the box has slid off the top.
        if (name) steps.push_back(CallFunc::create(this, &BaseGamePlayMenuLayer::removeBannerName, name));
        // The number stays at the front of the queue while its banner shows, 2.5 s in all, and is
        // taken off here. After a further second the last step asks for the next one.
        steps.push_back(CallFunc::create(this, &BaseGamePlayMenuLayer::removeObjectAtIndexZero));
        steps.push_back(DelayTime::create(1));
        steps.push_back(CallFunc::create(this, &BaseGamePlayMenuLayer::showMedalUnlockedMessage));
        achieveBox->runAction(Sequence::create(steps));
    }
}

void BaseGamePlayMenuLayer::addTreeShadow() {
    Sprite* shadow = Sprite::create("war-bg-1-treeshadow.png");
    if (!shadow) return;
    const Size win = Director::shared().getWinSize();
    // Hung by its top left corner, which lies outside the screen, so the shadow swings about that
    // point.
    shadow->setAnchorPoint({0, 1});
    shadow->setPosition(-0.1f * win.width, 1.05f * win.height);
    shadow->setScale(creatureScale());
    addChild(shadow, 0);
    // The two turns cancel out, 3 degrees one way and 3 back, so endless repeats do not drift. One
    // round takes 6 + 0.6 + 6 + 0.8 = 13.4 s.
    shadow->runAction(
        RepeatForever::create(Sequence::create({RotateBy::create(6, 3), DelayTime::create(0.6f),
                                                RotateBy::create(6, -3), DelayTime::create(0.8f)})));
}

void BaseGamePlayMenuLayer::removeBannerName(Node* box, Ref* name) {
    if (auto* node = dynamic_cast<Node*>(name)) node->removeFromParent();
}

void BaseGamePlayMenuLayer::removeObjectAtIndexZero() {
    if (medalMessageQueue.empty()) return;
    // Clearing the flag lets showQueuedBanner start again; as long as it is set, no other banner
    // begins.
    isMedalMessageShowing = false;
    medalMessageQueue.pop_front();
}
