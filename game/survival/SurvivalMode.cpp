/*
 * Runs a Survival battle from its countdown to the fade to the results page. init resets the
 * counters, fills the creature pools and reads the paths; after the countdown, gameController
 * starts the ordinary tick and the timers of the two special events. Creatures leave a pool when
 * they are sent and return through reloadObjects. The special and bonus events take turns through
 * runningEvent: a starting event stops the ordinary tick, requests made meanwhile wait in
 * awaitingEvents, and a finishing event starts the next one or the tick again.
 */
#include "game/survival/SurvivalMode.h"

#include <cctype>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/Plist.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/battle/PauseMenu.h"
#include "game/battle/Saw.h"
#include "game/pages/MenuPage.h"
#include "game/survival/BonusFlyOne.h"
#include "game/survival/BonusFlyTwo.h"
#include "game/survival/BruteAntSurvival.h"
#include "game/survival/LadyBugOne.h"
#include "game/survival/LadyBugTwo.h"
#include "game/survival/MissionCatalogue.h"
#include "game/survival/MissionFacts.h"
#include "game/survival/Snail.h"
#include "game/survival/SurvivalFood.h"
#include "game/survival/SurvivalGameOver.h"
#include "game/survival/SurvivalModeBackgroudLayer.h"
#include "game/survival/SurvivalModeMenuLayer.h"
#include "game/survival/SurvivalSchedule.h"
#include "game/survival/SurvivalSprinterAnt.h"
#include "game/survival/SurvivalWarriorsAnt.h"
#include "game/war/CoinBettle.h"
#include "game/war/LadyBugThree.h"
#include "game/war/Leaf.h"

using namespace engine;
using namespace SurvivalSchedule;

namespace {

constexpr const char* kWaveFont = "oxu-wave-text.fnt";
constexpr int kShieldDomeTag = 4000;
constexpr int kShieldCaptionTag = 111222;
constexpr int kShieldCountLabelTag = 111223;

// The path tables, by their index in "SurvivalPath.plist".
enum PathTable {
    kWarriorPaths = 0,
    kBrutePairPaths = 1,
    kSpecialBrutePaths = 2,
    kLadyBugOnePaths = 3,
    kLadyBugTwoPaths = 4,
    kLadyBugThreePaths = 5,
    kHolePaths = 6,
    kFlyOnePaths = 7,
    kFlyTwoPaths = 8,
    kSnailPaths = 9,
    // No table of its own but the number of tables above; readPathTables compares the file with
    // it.
    kPathTableCount = 10,
};

Size winSize() {
    return Director::shared().getWinSize();
}

std::string number(int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

// "r-c" cells, separated by commas, each part one or more digits.
bool isPathText(const std::string& path) {
    // Accepts "3-4,3-5" and refuses "3", "3-4-5" or "a-2". The spawning code splits and parses
    // paths without further checks, so whatever enters pathTables has to pass here first.
    if (path.empty()) return false;
    for (const std::string& cell : splitText(path, ',')) {
        const std::vector<std::string> parts = splitText(cell, '-');
        if (parts.size() != 2) return false;
        for (const std::string& part : parts) {
            if (part.empty()) return false;
            // std::isdigit is undefined for negative values other than EOF, hence the cast of a
            // char that may be signed.
            for (char c : part)
                if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        }
    }
    return true;
}

// The first cell of a path, as row and column.
GridCell firstCell(const std::string& path) {
    return parseGridCell(splitText(path, ',').front());
}

WarriorsAntType randomWarriorLook() {
    return randomUint32() % 2 == 0 ? kBlueWarrior : kRedWarrior;
}

}  // namespace

// --- scene and creation -----------------------------------------------------------------------------

Scene* SurvivalMode::scene() {
    Scene* scene = Scene::create();
    scene->setTag(kBattleSceneTag);
    // The backdrop and the HUD may be missing, but without a battle layer the method answers null
    // and the new scene is not used.
    if (SurvivalModeBackgroudLayer* backdrop = SurvivalModeBackgroudLayer::create())
        scene->addChild(backdrop);
    SurvivalMode* battle = create();
    if (!battle) {
        log("SurvivalMode: the battle could not be built; the running scene stays");
        return nullptr;
    }
    battle->setTag(kBattleLayerTag);
    scene->addChild(battle);
    if (SurvivalModeMenuLayer* hud = SurvivalModeMenuLayer::create()) scene->addChild(hud);
    return scene;
}

SurvivalMode* SurvivalMode::create() {
    return createWithInit<SurvivalMode>();
}

bool SurvivalMode::init() {
    if (!BaseGamePlay::init()) return false;
    // With a tick of one second, the time given to patternsAtTick equals the number of ticks. The
    // three intervals must be set before gameController schedules with them.
    tickInterval = 1.0f;
    specialHoleInterval = 30.0f;
    specialBruteInterval = 50.0f;
    shieldPoints = 0;
    killsDuringShield = 0;
    initializeVariables();
    preLoadGameObjects();
    openingCountDown();
    // The results page pays extra coins when this count passes 2, so it has to start at zero in
    // each battle.
    numberOfMissionsAchievedAtOneGameplay = 0;
    Sounds::PlayBackGroundGameMusicSurvival();
    // The pause menu's restart builds a new Survival battle; the objectives page has no Survival page yet.
    PauseMenu::setModeHooks(
        2, {[] { return SurvivalMode::scene(); }, nullptr, &isMissionPageLaunchedFromPauseMenu});
    return true;
}

void SurvivalMode::openingCountDown() {
    // Static, so the lambda below can use the texts without a capture and they still exist when
    // the action runs, after this method has returned.
    static const std::vector<std::string> texts = {"Get Ready", "Tap!"};
    // The delay is one second per text, the time startCountDown needs to show them all. With two
    // texts play starts after 2 s.
    Sequence* opening = Sequence::create({CallFunc::create([this] { startCountDown(texts); }),
                                          DelayTime::create(static_cast<float>(texts.size())),
                                          CallFunc::create(this, &SurvivalMode::startGamePlay)});
    opening->setTag(kCountDownSequenceTag);
    runAction(opening);
}

void SurvivalMode::initializeVariables() {
    // These counters are static and outlive a battle, so without the reset the results page would
    // also count the kills of the battle before.
    totalNoOfAntsKilledByTapping = 0;
    totalNoOfAntsKilledByBomb = 0;
    totalNoOfAntsKilledBySaw = 0;
    totalNoOfAntsKilledByFireBall = 0;
    totalNoOfAntsKilledBySuperFireBall = 0;
    typeOfGamePlayClass = 2;
    Leaf::totalNoOfLeavesDestroyedByBomb = 0;
    Leaf::totalNoOfLeavesDestroyedByTapping = 0;
    totalNoOfLivesRemain = 4;
    CoinBettle::isAnyCoinBeetleKilled = false;
    Bomb::totalNoOfBombUsed = 0;
    Bomb::totalNoOfBombWasted = 0;
    Saw::totalNoOfSawUsed = 0;
    BaseAnts::totalCoinsGivenByBonusFly = 0;
    BaseAnts::totalPointsGivenByBonusFly = 0;
    Snail::totalNoOFFoodGivenBySnail = 0;
    BaseAnts::totalNoOfTimesLadyBugsKilled = 0;
    BaseAnts::totalNoOfTimesBrutesKilled = 0;
    BaseAnts::totalNoOfTimesSprintersKilled = 0;

    tickCount = 0;

    // The nine pools; the War-only pools of the base stay empty.
    for (RefPtr<CreatureArray>* pool :
         {&warriorPool, &sprinterPool, &brutePool, &ladyBugOnePool, &ladyBugTwoPool, &ladyBugThreePool,
          &bonusFlyOnePool, &bonusFlyTwoPool, &snailPool})
        *pool = CreatureArray::create();
    pathTables.clear();
    awaitingEvents.clear();
    specialBrutes = CreatureArray::create();
    creaturesInPlay = CreatureArray::create();
    targets = CreatureArray::create();

    initiateInGameMessages();

    // A spent stock can read -1: only a positive stock is ready.
    SettingsStore& settings = SettingsStore::shared();
    if (settings.getInt("Bomb", 0) > 0) bombState = kWeaponReady;
    if (settings.getInt("Saw", 0) > 0) sawState = kWeaponReady;

    runningEvent = kNoEvent;

    // The stronger upgrade is asked first, so a player who owns both gets the lower threshold of
    // 5000 points.
    shieldThreshold = settings.getBool("SHEILDTIMEPLUS", false) ? 5000
                      : settings.getBool("SHEILDTIME", false)   ? 7500
                                                                : 10000;
    shieldPoints = 0;
    // Whole seconds, in the same order of upgrades. activateShield uses the value both as a
    // duration and as the number of countdown steps.
    shieldLength = settings.getBool("GRUBDEFENDERPLUS", false) ? 20
                   : settings.getBool("GRUBDEFENDER", false)   ? 15
                                                               : 10;
    shieldSecondsLeft = shieldLength;
}

void SurvivalMode::preLoadGameObjects() {
    const Size win = winSize();
    const float m = creatureScale();
    const Vec2 centre(win.width / 2, win.height / 2);

    // The food comes first for two reasons: handleGivenHealth expects it at the front of the
    // targets, and the creatures built below are given this same array.
    if (SurvivalFood* food = SurvivalFood::create()) {
        targets->add(food);
        addChild(food, 0);
    }

    if (Sprite* dome = Sprite::create("zenqo-v2-o-com-foodshield.png")) {
        // The dome waits invisible at five times its raised size, so that activateShield can
        // shrink it onto the food.
        dome->setScale(5 * m);
        dome->setOpacity(0);
        dome->setPosition(centre);
        addChild(dome, 0, kShieldDomeTag);
    }
    if (LabelBMFont* caption = LabelBMFont::create("FOOD SHIELD !", kWaveFont)) {
        caption->setPosition(centre);
        // The caption and the counter wait at a tenth of their size; deActivateShield brings them
        // back to this scale and place.
        caption->setScale(0.1f * m);
        caption->setOpacity(0);
        addChild(caption, 200, kShieldCaptionTag);
    }
    if (LabelBMFont* count = LabelBMFont::create(number(shieldLength), kWaveFont)) {
        count->setPosition(centre);
        count->setScale(0.1f * m);
        count->setOpacity(0);
        addChild(count, 20, kShieldCountLabelTag);
    }

    auto fill = [this](CreatureArray* pool, int count, auto build) {
        for (int i = 0; i < count; ++i) {
            BaseAnts* creature = build();
            // A creature that cannot be built is left out, so a pool may start with fewer than the
            // count asked for.
            if (!creature) continue;
            addChild(creature, 1);
            pool->add(creature);
        }
    };
    CreatureArray* t = targets.get();
    // The look is drawn inside the lambda, so each warrior gets its own colour rather than one for
    // the whole pool.
    fill(warriorPool.get(), 16, [t] { return SurvivalWarriorsAnt::create(randomWarriorLook(), t); });
    fill(sprinterPool.get(), 21, [t] { return SurvivalSprinterAnt::create(t); });
    fill(brutePool.get(), 16, [t] { return BruteAntSurvival::create(t); });
    fill(ladyBugOnePool.get(), 10, [t] { return LadyBugOne::create(t); });
    fill(ladyBugTwoPool.get(), 10, [t] { return LadyBugTwo::create(t); });
    fill(ladyBugThreePool.get(), 10, [t] { return LadyBugThree::create(t); });
    fill(bonusFlyOnePool.get(), 1, [t] { return BonusFlyOne::create(t); });
    fill(bonusFlyTwoPool.get(), 1, [t] { return BonusFlyTwo::create(t); });
    fill(snailPool.get(), 1, [t] { return Snail::create(t); });

    readPathTables();
}

void SurvivalMode::readPathTables() {
    const char* file = "SurvivalPath.plist";
    const Value root = readPlistFile(file)["Root"];
    if (!root.isArray() || root.asArray().empty()) {
        log("SurvivalMode: \"%s\" has no path tables under \"Root\"; nothing is sent along paths", file);
        return;
    }
    for (const Value& table : root.asArray()) {
        std::vector<std::string> paths;
        if (table.isArray()) {
            for (const Value& path : table.asArray()) {
                // An entry that is no string becomes an empty text, which isPathText refuses, so
                // it is logged and left out like a malformed path.
                const std::string text = path.isString() ? path.asString() : std::string();
                if (isPathText(text)) {
                    paths.push_back(text);
                } else {
                    log("SurvivalMode: path \"%s\" of table %zu in \"%s\" does not parse; left out",
                        text.c_str(), pathTables.size(), file);
                }
            }
        }
        if (paths.empty()) log("SurvivalMode: path table %zu of \"%s\" is empty", pathTables.size(), file);
        // An empty table is stored as well, because tables are found by position: dropping table 3
        // would make the snail paths 8 instead of 9.
        pathTables.push_back(std::move(paths));
    }
    // Too few tables are only logged. pathTable answers null for the missing ones and their
    // patterns then send nothing.
    if (pathTables.size() < kPathTableCount)
        log("SurvivalMode: \"%s\" holds %zu of the %d path tables", file, pathTables.size(), kPathTableCount);
}

const std::vector<std::string>* SurvivalMode::pathTable(int index) const {
    if (index < 0 || index >= static_cast<int>(pathTables.size())) return nullptr;
    const std::vector<std::string>& table = pathTables[static_cast<size_t>(index)];
    // A missing and an empty table look the same to callers, and a table they do get has at least
    // one path.
    return table.empty() ? nullptr : &table;
}

std::string SurvivalMode::randomPath(int index) const {
    const std::vector<std::string>* table = pathTable(index);
    // An empty string means that there is no path; callers test for it before they split the
    // result.
    if (!table) return {};
    // pathTable never hands out an empty table, so the remainder is not taken by zero.
    return (*table)[randomUint32() % table->size()];
}

SurvivalModeMenuLayer* SurvivalMode::survivalHud() const {
    return dynamic_cast<SurvivalModeMenuLayer*>(BaseGamePlayMenuLayer::runningHud());
}

// --- countdown, play, pause, back key, end ----------------------------------------------------------

void SurvivalMode::startCountDown(const std::vector<std::string>& texts) {
    gameState = kBattleCountDown;
    const Size win = winSize();
    for (size_t i = 0; i < texts.size(); ++i) {
        LabelBMFont* label = LabelBMFont::create(texts[i], kWaveFont);
        if (!label) continue;
        label->setOpacity(0);
        label->setScale(1.5f * creatureScale());
        label->setPosition(win.width / 2, win.height / 2);
        addChild(label, 3, kCountDownLabelTag);
        // Each label waits its index in seconds and then fades in for one second: "Get Ready" runs
        // from 0 to 1 s and "Tap!" from 1 to 2 s.
        label->runAction(
            Sequence::create({DelayTime::create(static_cast<float>(i)), FadeIn::create(1),
                              CallFunc::create<BaseGamePlay>(this, &SurvivalMode::removeChildNode)}));
    }
}

void SurvivalMode::startGamePlay() {
    RefPtr<SurvivalMode> keep = this;
    takeTouchesAgain();
    gameState = kBattleRunning;
    // gameController sets playStarted. A later call only restores touches and the running state
    // and does not send the first wave again.
    if (playStarted) return;
    if (BaseGamePlayMenuLayer* hud = BaseGamePlayMenuLayer::runningHud()) hud->startCounting();
    gameController();
}

bool SurvivalMode::gameResumeRequest() {
    resumeBattleNodes();
    // A pause during the countdown returns to the countdown, so the waiting opening sequence can
    // still lead to startGamePlay.
    gameState = gameState == kBattlePausedInCountDown ? kBattleCountDown : kBattleRunning;
    takeTouchesAgain();
    if (BaseGamePlayMenuLayer* hud = BaseGamePlayMenuLayer::runningHud()) hud->startCounting();
    Sounds::resumeEffects();
    return true;
}

void SurvivalMode::onEnterTransitionDidFinish() {
    BaseGamePlay::onEnterTransitionDidFinish();
    setKeypadEnabled(true);
}

void SurvivalMode::keyBackClicked() {
    RefPtr<BaseGamePlayMenuLayer> hud = BaseGamePlayMenuLayer::runningHud();
    if (!hud) return;
    Node* pauseMenu = hud->getChildByTag(kPauseMenuTag);
    // The back key toggles the pause: without a menu it pauses, with the menu open it resumes and
    // removes it. While the objectives overlay lies over the menu the key does nothing here.
    if (!pauseMenu) {
        hud->pauseButtonPressed();
    } else if (!pauseMenu->getChildByTag(kObjectivesOverlayTag)) {
        // Held so that removeChild still gets a live node, even if resuming lets go of the menu.
        RefPtr<Node> keepMenu = pauseMenu;
        hud->resumeButtonPressed();
        hud->removeChild(pauseMenu, true);
    }
}

void SurvivalMode::gameOver(GameOverType) {
    // Only the first call ends the battle; a second would bank the coins again and start another
    // fade.
    if (gameState == kBattleOver) return;
    RefPtr<SurvivalMode> keep = this;
    displayMessageGameOver();
    gameState = kBattleOver;
    totalNoOfLivesRemain = static_cast<int>(targets ? targets->count() : 0);
    // For these 3 s the layer lives on, and kills can still be reported. replaceSceneOnGameOver
    // deals with the coins they bring.
    runAction(Sequence::create(
        {DelayTime::create(3), CallFunc::create(this, &SurvivalMode::replaceSceneOnGameOver)}));
    Sounds::stopAllSoundsBackGrounds();
    Sounds::stopAllEffectsInGame();
    BaseGamePlayMenuLayer* hud = BaseGamePlayMenuLayer::runningHud();
    if (!hud) return;
    hud->stopCounting();
    SettingsStore& settings = SettingsStore::shared();
    settings.setInt("NUMBEROFCOINS", settings.getInt("NUMBEROFCOINS", 0) + gameCoins);
    settings.flush();
    // The amount already paid is remembered, so that the later bank adds only the difference: 40
    // now and 45 at the fade give 5 more.
    coinsBanked = gameCoins;
    banked = true;
}

void SurvivalMode::displayMessageGameOver() {
    LabelBMFont* label = LabelBMFont::create("GAME OVER!", kWaveFont);
    if (!label) return;
    const Size win = winSize();
    label->setPosition(win.width / 2, win.height / 2);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setScale(pageScaleX() * 1.4f, pageScaleY() * 1.4f);
    label->setColor({250, 10, 10});
    addChild(label, 3);
}

void SurvivalMode::replaceSceneOnGameOver() {
    RefPtr<SurvivalMode> keep = this;
    setKeypadEnabled(false);
    // Coins that joined the battle after the bank (a saw's last kills can still achieve a paying
    // mission) are banked now, once.
    if (banked && gameCoins > coinsBanked) {
        SettingsStore& settings = SettingsStore::shared();
        settings.setInt("NUMBEROFCOINS", settings.getInt("NUMBEROFCOINS", 0) + gameCoins - coinsBanked);
        settings.flush();
        coinsBanked = gameCoins;
    }
    // The results page reads the counters while it is built. Building it only now includes what
    // was scored during the 3 s wait.
    MenuPage::replaceSceneWithFade(SurvivalGameOver::scene());
}

// --- touches ----------------------------------------------------------------------------------------

bool SurvivalMode::touchBegan(Touch* touch) {
    if (gameState == kBattleOver) return false;
    RefPtr<SurvivalMode> keep = this;
    RefPtr<Touch> keepTouch = touch;
    const Size win = winSize();
    const Vec2 p = touch->getLocation();
    // The control areas are measured in fifteenths of the height. In a 640 x 960 window a row is
    // 64 points: the saw takes touches below 160 and left of 96, the bomb below 160 and right of
    // 544, and the shield sits above the bomb up to 224.
    const float row = win.height / 15;
    const bool rightEdge = 0.85f * win.width < p.x && p.x < win.width;
    if (p.y < 2.5f * row) {
        if (p.x < 0.15f * win.width && sawState == kWeaponReady) {
            sawBegan(touch);
        } else if (rightEdge && bombState == kWeaponReady) {
            bombBegan(touch);
        }
    } else if (rightEdge && p.y < 3.5f * row && shieldState == 1) {
        activateShield();
    }
    // Reached by touches on the control areas too, so a touch that starts a weapon or the shield
    // is also offered as a tap.
    handleTapEvent(touch);
    if (sawState == kWeaponInUse) {
        Node* saw = getChildByTag(kSawTag);
        if (!saw) return false;
        // A touch inside the box of a saw already in use goes to the saw again.
        if (nodeBox(saw).containsPoint(p)) sawReTouch(touch);
    }
    return true;
}

void SurvivalMode::touchMoved(Touch* touch) {
    if (gameState == kBattleOver) return;
    RefPtr<SurvivalMode> keep = this;
    // When bombMoved answers true the touch belongs to the bomb, and the saw does not follow the
    // same finger.
    if (bombState == kWeaponInUse && bombMoved(touch)) return;
    if (sawState == kWeaponInUse) sawMoved(touch);
}

void SurvivalMode::touchEnded(Touch* touch) {
    if (gameState == kBattleOver) return;
    RefPtr<SurvivalMode> keep = this;
    // Here both weapons in use hear of the touch, the bomb first; neither call keeps it from the
    // other.
    if (bombState == kWeaponInUse) bombEnded(touch);
    if (sawState == kWeaponInUse) sawEnded(touch);
}

void SurvivalMode::touchCancelled(Touch* touch) {
    if (gameState == kBattleOver) return;
    RefPtr<SurvivalMode> keep = this;
    if (bombState == kWeaponInUse) bombCancelled(touch);
    if (sawState == kWeaponInUse) sawCancelled(touch);
}

// --- rewards, health and the food shield ------------------------------------------------------------

void SurvivalMode::handleGivenHealth(int amount) {
    // The cast also covers an empty target list: without a food the gift is dropped.
    auto* food = dynamic_cast<SurvivalFood*>(targets ? targets->front() : nullptr);
    if (!food) return;
    const float lives = food->getLives();
    const float health = food->getHealth();
    // The gift stops at the full lives. With 9 lives, a gift of 3 turns health 4 into 7 and health
    // 7 into 9.
    food->setHealth(lives <= health + static_cast<float>(amount) ? lives
                                                                 : health + static_cast<float>(amount));
    // The picture follows upwards too, since it is worked out from the current health and not from
    // the last bite.
    food->updateCakeHealth();
}

void SurvivalMode::handleGivenReward(int coins, int points) {
    RefPtr<SurvivalModeMenuLayer> hud = survivalHud();
    if (!hud) return;
    RefPtr<SurvivalMode> keep = this;
    hud->updateData(coins, points);
    // Points fill the shield only while it is neither ready nor up; the HUD above gets them in
    // every state.
    if (shieldState != 0) return;
    // Penalties count as well: a ladybug that costs 50 points also sets the shield back by 50.
    shieldPoints += points;
    if (shieldPoints < shieldThreshold) return;
    // The surplus is dropped. With a threshold of 10000, a sum of 10150 makes the shield ready and
    // the next filling starts at 0.
    shieldPoints = 0;
    shieldState = 1;
    if (Sprite* icon = hud->getFullShieldIcon()) {
        icon->setOpacity(255);
        // The pulse repeats forever; activateShield stops it.
        icon->runAction(RepeatForever::create(Sequence::create(
            {ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 0.9f), DelayTime::create(0.2f)})));
    }
}

void SurvivalMode::activateShield() {
    SurvivalModeMenuLayer* hud = survivalHud();
    // Without the HUD nothing has changed yet, so the shield stays ready for another touch.
    if (!hud) return;
    const Size win = winSize();
    const float m = creatureScale();
    const float length = static_cast<float>(shieldLength);
    Sprite* icon = hud->getFullShieldIcon();
    if (icon) {
        icon->stopAllActions();
        // The pulse can be stopped at any size between 0.9 and 1.1, so the scale is set back by
        // hand.
        icon->setScale(1.0f);
    }
    Sounds::survivalModeFoodShieldAppearSound();
    shieldState = 2;
    // Cleared as the shield goes up and not as it falls, so the count can still be read when
    // deActivateShield tests the missions.
    killsDuringShield = 0;
    shieldSecondsLeft = shieldLength;
    auto* count = dynamic_cast<LabelBMFont*>(getChildByTag(kShieldCountLabelTag));
    if (count) count->setString(number(shieldSecondsLeft));

    if (Node* dome = getChildByTag(kShieldDomeTag)) {
        // The dome closes in from five times its size, swells to 1.1 and settles, 0.3 s in all.
        dome->runAction(
            Sequence::create({Spawn::create({ScaleTo::create(0.2f, m), FadeTo::create(0.2f, 255)}),
                              ScaleTo::create(0.05f, 1.1f * m), ScaleTo::create(0.05f, m)}));
        // Three pairs of tints and a final white take 0.7 s. Four rounds make 2.8 s, so with a
        // shield of 10 s the dome flashes from 6.8 to 9.6 s and ends in its own colours.
        std::vector<FiniteTimeAction*> flash;
        for (int i = 0; i < 3; ++i) {
            flash.push_back(TintTo::create(0.1f, 255, 64, 64));
            flash.push_back(TintTo::create(0.1f, 255, 135, 76));
        }
        flash.push_back(TintTo::create(0.1f, 255, 255, 255));
        dome->runAction(
            Sequence::create({DelayTime::create(length - 3.2f), Repeat::create(Sequence::create(flash), 4)}));
        // Three warning sounds one second apart; with a shield of 10 s they come at 6.8, 7.8 and
        // 8.8 s.
        dome->runAction(Sequence::create(
            {DelayTime::create(length - 3.2f), CallFunc::create(this, &SurvivalMode::sheildTimeFinished),
             DelayTime::create(1), CallFunc::create(this, &SurvivalMode::sheildTimeFinished),
             DelayTime::create(1), CallFunc::create(this, &SurvivalMode::sheildTimeFinished)}));
    }
    if (icon) icon->setOpacity(50);
    // The end is timed on the layer and not on the dome, so the shield also falls when the dome's
    // picture could not be loaded.
    runAction(Sequence::create(
        {DelayTime::create(length), CallFunc::create(this, &SurvivalMode::deActivateShield)}));

    Node* caption = getChildByTag(kShieldCaptionTag);
    if (caption) {
        caption->setOpacity(255);
        // A relative move, which counts on the caption standing in the centre; deActivateShield
        // puts it back there.
        caption->runAction(Sequence::create(
            {Spawn::create({ScaleTo::create(0.2f, m), MoveBy::create(0.2f, {0, 0.3f * win.height})}),
             ScaleTo::create(0.2f, 1.5f * m), ScaleTo::create(0.2f, m)}));
    }
    if (count) {
        count->setOpacity(255);
        // The steps begin after 0.6 s of entrance. With 10 s the label changes at 1.6, 2.6 and so
        // on, and reads 1 when the shield falls. The last step to 0 comes after the label has
        // faded out.
        count->runAction(Sequence::create(
            {Spawn::create({ScaleTo::create(0.2f, m), MoveBy::create(0.2f, {0, 0.2f * win.height})}),
             ScaleTo::create(0.2f, 1.5f * m), ScaleTo::create(0.2f, m),
             Repeat::create(Sequence::create({DelayTime::create(1),
                                              CallFunc::create(this, &SurvivalMode::changeFoodShieldTime)}),
                            static_cast<unsigned>(shieldLength))}));
    }
}

void SurvivalMode::changeFoodShieldTime() {
    --shieldSecondsLeft;
    if (auto* count = dynamic_cast<LabelBMFont*>(getChildByTag(kShieldCountLabelTag)))
        count->setString(number(shieldSecondsLeft));
}

void SurvivalMode::sheildTimeFinished() {
    Sounds::survivalModeFoodShieldDisappearSound();
}

void SurvivalMode::deActivateShield() {
    RefPtr<SurvivalMode> keep = this;
    // From here bites count again and points fill the next shield, including any that the mission
    // test below brings.
    shieldState = 0;
    Sounds::survivalModeFoodShieldGayebSound();
    const Size win = winSize();
    const float m = creatureScale();
    if (Node* dome = getChildByTag(kShieldDomeTag))
        dome->runAction(Spawn::create({ScaleTo::create(0.2f, 5 * m), FadeTo::create(0.2f, 0)}));
    // Faded first, then shrunk and moved to the centre, so the player does not see the labels
    // return to their waiting place.
    for (int tag : {kShieldCaptionTag, kShieldCountLabelTag})
        if (Node* label = getChildByTag(tag))
            label->runAction(Sequence::create({FadeTo::create(0.2f, 0), ScaleTo::create(0.1f, 0.1f * m),
                                               MoveTo::create(0.2f, {win.width / 2, win.height / 2})}));
    testMissions(MissionMoment::ShieldDown, 0);
}

// --- kill accounting --------------------------------------------------------------------------------

void SurvivalMode::testMissions(MissionMoment moment, int batch) {
    RefPtr<SurvivalModeMenuLayer> hud = survivalHud();
    if (!hud) return;
    MissionFacts facts = currentMissionFacts(this, hud.get());
    // The batch is the caller's number: the kills of a bomb, saw or kill report, and 0 for the
    // other moments.
    facts.batch = batch;
    MissionCatalogue::test(moment, facts, this, hud.get());
}

void SurvivalMode::weaponTerminationMessage(WeaPonsType type, const std::vector<std::string>& kills,
                                            Vec2 where) {
    if (!BaseGamePlayMenuLayer::runningHud()) return;
    RefPtr<SurvivalMode> keep = this;
    const int n = static_cast<int>(kills.size());
    switch (type) {
        case kBombEvent:
        case kSawEvent: {
            const bool bomb = type == kBombEvent;
            (bomb ? totalNoOfAntsKilledByBomb : totalNoOfAntsKilledBySaw) += n;
            // A bomb without a single kill counts as wasted.
            if (bomb && n == 0) ++Bomb::totalNoOfBombWasted;
            if (n > 2) {
                // Pays 15 points for each kill beyond the second: 3 kills give 15, 5 give 45.
                const int bonus = 15 * n - 30;
                handleGivenReward(0, bonus);
                displayMessage(where, "+" + number(bonus), 1, 3);
            }
            testMissions(bomb ? MissionMoment::BombReport : MissionMoment::SawReport, n);
            break;
        }
        case kTapEvent:
            totalNoOfAntsKilledByTapping += n;
            if (n > 1) {
                displayMessage(where, "COMBO +" + number(30 * n), 2, 3);
                handleGivenReward(0, 15 * n);
            }
            break;
        default:
            // Other weapons add to no counter here, but their kills still count towards the bonus
            // events below.
            break;
    }
    killsTowardFlyOne += n;
    killsTowardFlyTwo += n;
    killsTowardSnail += n;
    // The limit must be passed and not just met. Kills above it are dropped with the reset, so one
    // large report asks for the fly once.
    if (killsTowardFlyOne > kKillsForFlyOne) {
        killsTowardFlyOne = 0;
        bonusFlyOneEventOccure();
    }
    // When one report passes several limits, the requests come in the order fly one, snail, fly
    // two. Once the first is running, the others wait in the queue.
    if (killsTowardSnail > kKillsForSnail) {
        killsTowardSnail = 0;
        bonusFoodSnailEventOccure();
    }
    if (killsTowardFlyTwo > kKillsForFlyTwo) {
        killsTowardFlyTwo = 0;
        bonusFlyTwoEventOccure();
    }
    testMissions(MissionMoment::KillReport, n);
    // Added after the kill missions were tested, so their test sees the shield kills of earlier
    // reports only.
    if (shieldState == 2) killsDuringShield += n;
}

// --- returns ----------------------------------------------------------------------------------------

void SurvivalMode::takeBack(CreatureArray* pool, BaseAnts* creature) {
    RefPtr<BaseAnts> keep = creature;
    // Added to the pool before it leaves the creatures in play, so that a list owns it throughout.
    // The contains test keeps a creature that is handed back twice from standing in the pool twice
    // and being sent on two paths.
    if (pool && !pool->contains(creature)) pool->add(creature);
    if (creaturesInPlay) creaturesInPlay->remove(creature);
}

void SurvivalMode::reloadObjects(SurvivalWarriorsAnt* creature) {
    takeBack(warriorPool.get(), creature);
}

void SurvivalMode::reloadObjects(SurvivalSprinterAnt* creature) {
    RefPtr<SurvivalMode> keep = this;
    takeBack(sprinterPool.get(), creature);
    testMissions(MissionMoment::SprinterReturn, 0);
}

void SurvivalMode::reloadObjects(BruteAntSurvival* creature) {
    RefPtr<SurvivalMode> keep = this;
    takeBack(brutePool.get(), creature);
    // remove answers true only for a brute of the special event, so ordinary brutes never end it.
    // The last one to return does.
    if (specialBrutes && specialBrutes->remove(creature) && specialBrutes->empty())
        finishExecutionOfSpecialBruteEvent();
    testMissions(MissionMoment::BruteReturn, 0);
}

void SurvivalMode::reloadObjects(LadyBugOne* creature) {
    RefPtr<SurvivalMode> keep = this;
    takeBack(ladyBugOnePool.get(), creature);
    testMissions(MissionMoment::LadyBugOneReturn, 0);
}

void SurvivalMode::reloadObjects(LadyBugTwo* creature) {
    takeBack(ladyBugTwoPool.get(), creature);
}

void SurvivalMode::reloadObjects(LadyBugThree* creature) {
    takeBack(ladyBugThreePool.get(), creature);
}

void SurvivalMode::reloadObjects(BonusFlyOne* creature) {
    RefPtr<SurvivalMode> keep = this;
    // The pool holds a single fly, so it must be back before the event finishes: the next event
    // starts inside that call and may need this same fly.
    takeBack(bonusFlyOnePool.get(), creature);
    bonusFlyOneEventFinish();
    testMissions(MissionMoment::BonusFlyReturn, 0);
}

void SurvivalMode::reloadObjects(BonusFlyTwo* creature) {
    RefPtr<SurvivalMode> keep = this;
    takeBack(bonusFlyTwoPool.get(), creature);
    bonusFlyTwoEventFinish();
    testMissions(MissionMoment::BonusFlyReturn, 0);
}

void SurvivalMode::reloadObjects(Snail* creature) {
    RefPtr<SurvivalMode> keep = this;
    // Back in its pool before the finish, as with the flies, since a queued snail event may start
    // at once.
    takeBack(snailPool.get(), creature);
    bonusFoodSnailEventFinish();
    testMissions(MissionMoment::SnailReturn, 0);
}

// --- spawning ---------------------------------------------------------------------------------------

void SurvivalMode::startOnPath(BaseAnts* creature, const std::string& path) {
    RefPtr<BaseAnts> keep = creature;
    creature->startActivityAtGrid(path);
}

BaseAnts* SurvivalMode::sendCreature(CreatureArray* pool, const std::string& path, float delay) {
    // An empty pool answers null, which the bonus events take as a reason to finish at once.
    if (!pool || pool->empty()) return nullptr;
    // Taken into a RefPtr before it leaves the pool, which may hold the last other reference.
    RefPtr<BaseAnts> creature = pool->front();
    pool->removeFront();
    // Counted as in play from now on, even while it still waits for a delayed start.
    creaturesInPlay->add(creature);
    // A negative delay starts the creature inside this call; zero or more goes through an action
    // of the layer.
    if (delay < 0) {
        startOnPath(creature, path);
    } else {
        // The lambda holds its own reference to the creature and its own copy of the path, so both
        // are still there when the delay is over.
        runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this, creature, path] {
                                        startOnPath(creature, path);
                                    })}));
    }
    return creature;
}

void SurvivalMode::gameController() {
    RefPtr<SurvivalMode> keep = this;
    playStarted = true;
    // The first tick is run by hand, because the schedule would deliver it only after a full
    // interval.
    normalEventSchedule(0);
    schedule(&SurvivalMode::normalEventSchedule, tickInterval);
    schedule(&SurvivalMode::specialHoleSchedule, specialHoleInterval);
    schedule(&SurvivalMode::specialBruteSchedule, specialBruteInterval);
}

void SurvivalMode::normalEventSchedule(float) {
    RefPtr<SurvivalMode> keep = this;
    runningEvent = kNoEvent;
    // The time is worked out from the ticks and not from a clock. While an event has the tick
    // unscheduled it stands still, and the waves go on afterwards where they stopped.
    const TickPatterns p = patternsAtTick(static_cast<int>(static_cast<float>(tickCount) * tickInterval));
    if (p.warriors) warriorPattern();
    if (p.hole) normalHolePattern();
    if (p.ladyBugOne) ladyBugOnePattern();
    if (p.ladyBugTwo) ladyBugTwoPattern();
    if (p.ladyBugThree) ladyBugThreePattern();
    if (p.brutes) normalBrutePattern();
    ++tickCount;
}

template <class Creature>
bool SurvivalMode::sendGrowingPool(CreatureArray* pool, const std::string& path, float delay) {
    // An empty pool grows by one creature, which stays with the battle and is handed back to the
    // pool like the others.
    if (pool->empty()) {
        Creature* creature = Creature::create(targets);
        if (!creature) return false;
        addChild(creature, 1);
        pool->add(creature);
    }
    return sendCreature(pool, path, delay) != nullptr;
}

template <class LadyBug>
void SurvivalMode::sendLadyBugGroup(CreatureArray* pool, int level, int table) {
    // One path for the whole group: its members follow each other half a second apart, a group of
    // three at 0, 0.5 and 1 s.
    const std::string path = randomPath(table);
    if (path.empty()) return;
    for (int i = 0; i < ladyBugGroupSize(level); ++i)
        if (!sendGrowingPool<LadyBug>(pool, path, 0.5f * static_cast<float>(i))) return;
}

void SurvivalMode::warriorPattern() {
    const int n = warriorWaveSize(takeLevel(warriorLevel, kWarriorLevelCap));
    if (!pathTable(kWarriorPaths)) return;
    for (int i = 0; i < n; ++i) {
        // Each warrior draws its own path, so a wave arrives from several sides.
        const std::string path = randomPath(kWarriorPaths);
        if (warriorPool->empty()) {
            // The wave ends here; the pool has grown by one for the next wave.
            if (SurvivalWarriorsAnt* warrior = SurvivalWarriorsAnt::create(randomWarriorLook(), targets)) {
                addChild(warrior, 1);
                warriorPool->add(warrior);
            }
            return;
        }
        // Starts are 0.2 s apart; the fifth warrior sets out after 0.8 s.
        sendCreature(warriorPool, path, 0.2f * static_cast<float>(i));
    }
}

void SurvivalMode::normalHolePattern() {
    const std::string path = randomPath(kHolePaths);
    if (path.empty()) return;
    // Paths in the tables have passed isPathText, so there is a first cell to take.
    const std::string cell = splitText(path, ',').front();
    if (checkGridForHole(cell)) {
        const GridCell c = parseGridCell(cell);
        // createHole takes the column first, while the cell is written row first.
        createHole(c.column, c.row, 3.0f);
    }
    // The sprinters come whether or not a hole opened.
    for (int i = 0; i < 3; ++i)
        if (!sendGrowingPool<SurvivalSprinterAnt>(sprinterPool, path, 0.5f * static_cast<float>(i))) return;
}

void SurvivalMode::normalBrutePattern() {
    if (!pathTable(kBrutePairPaths)) return;
    for (int i = 0; i < 2; ++i) {
        // The two brutes draw their paths separately and set out at the same time.
        const std::string path = randomPath(kBrutePairPaths);
        if (brutePool->empty()) {
            // As with the warriors, a new brute only refills the pool, and this pattern sends no
            // more.
            if (BruteAntSurvival* brute = BruteAntSurvival::create(targets)) {
                addChild(brute, 1);
                brutePool->add(brute);
            }
            return;
        }
        sendCreature(brutePool, path);
    }
}

void SurvivalMode::ladyBugOnePattern() {
    sendLadyBugGroup<LadyBugOne>(ladyBugOnePool, takeLevel(ladyBugOneLevel, kLadyBugOneLevelCap),
                                 kLadyBugOnePaths);
}

void SurvivalMode::ladyBugTwoPattern() {
    sendLadyBugGroup<LadyBugTwo>(ladyBugTwoPool, takeLevel(ladyBugTwoLevel, kLadyBugTwoLevelCap),
                                 kLadyBugTwoPaths);
}

void SurvivalMode::ladyBugThreePattern() {
    sendLadyBugGroup<LadyBugThree>(ladyBugThreePool, takeLevel(ladyBugThreeLevel, kLadyBugThreeLevelCap),
                                   kLadyBugThreePaths);
}

// --- the special events -----------------------------------------------------------------------------

void SurvivalMode::specialHoleSchedule(float) {
    RefPtr<SurvivalMode> keep = this;
    // Each firing stops its own timer, and the end of the event starts it again. The 30 s
    // therefore run from the end of one special hole event, not from its start.
    unschedule(&SurvivalMode::specialHoleSchedule);
    if (runningEvent != kNoEvent) {
        // The queued request replaces the timer; nothing is lost while another event runs.
        awaitingEvents.push_back(kAwaitSpecialHole);
        return;
    }
    // Ordinary waves pause during the event. eventFinished starts them again.
    unschedule(&SurvivalMode::normalEventSchedule);
    startSpecialHoleEvent();
}

void SurvivalMode::startSpecialHoleEvent() {
    RefPtr<SurvivalMode> keep = this;
    runningEvent = kSpecialHoleEvent;
    const int level = takeLevel(specialHoleLevel, kSpecialHoleLevelCap);
    const float seconds = specialHoleSeconds(level);
    if (!pathTable(kHolePaths)) {
        // With no path to use the event ends at once; otherwise the ordinary waves would stay
        // stopped.
        finishExecutionOfSpecialHoleEvent();
        return;
    }
    std::vector<std::string> paths;
    for (int i = 0; i < specialHoleCount(level); ++i) {
        // The path is kept even where no hole may open, so the sprinters can still use it.
        paths.push_back(randomPath(kHolePaths));
        const std::string cell = splitText(paths.back(), ',').front();
        if (checkGridForHole(cell)) {
            const GridCell c = parseGridCell(cell);
            createHole(c.column, c.row, seconds);
        }
    }
    for (int i = 0; i < specialHoleSprinters(level); ++i) {
        // Unlike the ordinary pattern this one does not grow the pool: the event sends the
        // sprinters it finds and no more.
        if (sprinterPool->empty()) break;
        // The remainder needs at least one path, so specialHoleCount must not be 0 for a level
        // that has sprinters.
        sendCreature(sprinterPool, paths[randomUint32() % paths.size()], 0.5f * static_cast<float>(i));
    }
    // The event lasts as long as its holes and does not wait for the sprinters, some of which may
    // still be in play when it ends.
    runAction(Sequence::create({DelayTime::create(seconds),
                                CallFunc::create(this, &SurvivalMode::finishExecutionOfSpecialHoleEvent)}));
}

void SurvivalMode::finishExecutionOfSpecialHoleEvent() {
    schedule(&SurvivalMode::specialHoleSchedule, specialHoleInterval);
    eventFinished();
}

void SurvivalMode::specialBruteSchedule(float) {
    RefPtr<SurvivalMode> keep = this;
    // A one-shot timer like that of the special holes, started again when the event finishes.
    unschedule(&SurvivalMode::specialBruteSchedule);
    if (runningEvent != kNoEvent) {
        awaitingEvents.push_back(kAwaitSpecialBrute);
        return;
    }
    unschedule(&SurvivalMode::normalEventSchedule);
    startSpecialBruteEvent();
}

void SurvivalMode::startSpecialBruteEvent() {
    RefPtr<SurvivalMode> keep = this;
    runningEvent = kSpecialBruteEvent;
    const int level = takeLevel(specialBruteLevel, kSpecialBruteLevelCap);
    if (pathTable(kSpecialBrutePaths)) {
        for (int i = 0; i < specialBruteCount(level); ++i) {
            // The event makes do with the brutes left in the pool.
            if (brutePool->empty()) break;
            const std::string path = randomPath(kSpecialBrutePaths);
            RefPtr<BaseAnts> brute = brutePool->front();
            brutePool->removeFront();
            // Listed as a special brute before it starts, so reloadObjects recognises it however
            // soon it comes back.
            specialBrutes->add(brute);
            creaturesInPlay->add(brute);
            startOnPath(brute, path);
        }
    }
    // An event that obtained no brute has nothing to wait for.
    if (specialBrutes->empty()) finishExecutionOfSpecialBruteEvent();
}

void SurvivalMode::finishExecutionOfSpecialBruteEvent() {
    // The next 50 s start only now, when the last special brute is back or none could be sent.
    schedule(&SurvivalMode::specialBruteSchedule, specialBruteInterval);
    eventFinished();
}

void SurvivalMode::eventFinished() {
    // Waiting events go before the ordinary waves. runningEvent is left set until the queue is
    // empty, so a new request made in between joins the end of the queue.
    if (!awaitingEvents.empty()) {
        handleAwaitingEvent();
        return;
    }
    runningEvent = kNoEvent;
    // The tick returns after one full interval, so there is a short pause before the next wave.
    schedule(&SurvivalMode::normalEventSchedule, tickInterval);
}

// --- the bonus events -------------------------------------------------------------------------------

void SurvivalMode::bonusFlyOneEventOccure() {
    if (runningEvent != kNoEvent) {
        awaitingEvents.push_back(kAwaitFlyOne);
        return;
    }
    // Past the check above no event is running, so the ordinary tick is the thing to stop before
    // the fly sets out.
    unschedule(&SurvivalMode::normalEventSchedule);
    bonusFlyOneEventStart();
}

void SurvivalMode::bonusFlyOneEventStart() {
    runningEvent = kFlyOneEvent;
    const std::string path = randomPath(kFlyOnePaths);
    // Nothing would report the end of an event without a fly, so it is finished here. Otherwise
    // the event ends when the fly is handed back.
    if (path.empty() || !sendCreature(bonusFlyOnePool, path)) bonusFlyOneEventFinish();
}

void SurvivalMode::bonusFlyOneEventFinish() {
    eventFinished();
}

void SurvivalMode::bonusFlyTwoEventOccure() {
    if (runningEvent != kNoEvent) {
        awaitingEvents.push_back(kAwaitFlyTwo);
        return;
    }
    unschedule(&SurvivalMode::normalEventSchedule);
    bonusFlyTwoEventStart();
}

void SurvivalMode::bonusFlyTwoEventStart() {
    runningEvent = kFlyTwoEvent;
    const std::string path = randomPath(kFlyTwoPaths);
    // As for the first fly: a missing path or an empty pool ends the event straight away.
    if (path.empty() || !sendCreature(bonusFlyTwoPool, path)) bonusFlyTwoEventFinish();
}

void SurvivalMode::bonusFlyTwoEventFinish() {
    eventFinished();
}

void SurvivalMode::bonusFoodSnailEventOccure() {
    // The snail waits its turn like the flies, so a bonus never overlaps a special event.
    if (runningEvent != kNoEvent) {
        awaitingEvents.push_back(kAwaitSnail);
        return;
    }
    unschedule(&SurvivalMode::normalEventSchedule);
    bonusFoodSnailEventStart();
}

void SurvivalMode::bonusFoodSnailEventStart() {
    runningEvent = kSnailEvent;
    const std::string path = randomPath(kSnailPaths);
    // The event stays open until the snail returns to its pool, whichever way its walk ends.
    if (path.empty() || !sendCreature(snailPool, path)) bonusFoodSnailEventFinish();
}

void SurvivalMode::bonusFoodSnailEventFinish() {
    eventFinished();
}

void SurvivalMode::handleAwaitingEvent() {
    if (awaitingEvents.empty()) return;
    const int code = awaitingEvents.front();
    // Removed before the event starts, because one that cannot run finishes at once and comes back
    // here through eventFinished. Each pass takes one code out, so such a chain comes to an end.
    awaitingEvents.pop_front();
    switch (code) {
        case kAwaitSpecialHole:
            // The start methods are called directly. The methods that take requests would find
            // runningEvent still set and put the event back in the queue.
            startSpecialHoleEvent();
            break;
        case kAwaitSpecialBrute:
            startSpecialBruteEvent();
            break;
        case kAwaitFlyOne:
            bonusFlyOneEventStart();
            break;
        case kAwaitFlyTwo:
            bonusFlyTwoEventStart();
            break;
        case kAwaitSnail:
            bonusFoodSnailEventStart();
            break;
        default:
            log("SurvivalMode: no event has the code %d", code);
            // A code without an event moves on to the next one or to the ordinary tick, so the
            // battle does not stand still.
            eventFinished();
            break;
    }
}
