/*
 * Runs a War battle from its scene to the results page: it builds the creatures, plays the waves,
 * reads the touches, counts the kills and banks the coins. gameController starts a wave, and the
 * pattern it runs schedules the next call, so the waves form a chain that ends with the Queen.
 * Creatures circulate: they leave a pool, join creaturesInPlay and come back through
 * reloadObjects. Kill reports feed the rewards, the super fireball's meter and the medal tests.
 * init has to reset the variables before it builds any creature, because the creatures are built
 * with the lists made there.
 */
#include "game/war/WarMode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/ParticleSystem.h"
#include "game/app/GameGlobals.h"
#include "game/app/SaturatingAdd.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/battle/Fireballs.h"
#include "game/battle/Hole.h"
#include "game/battle/Saw.h"
#include "game/battle/SuperFireballs.h"
#include "game/pages/MenuPage.h"
#include "game/war/BruteAnt.h"
#include "game/war/CoinBettle.h"
#include "game/war/LadyBugThree.h"
#include "game/war/Leaf.h"
#include "game/war/LeprechaunBettle.h"
#include "game/war/Queen.h"
#include "game/war/SpikyAnt.h"
#include "game/war/SprinterAnt.h"
#include "game/war/WarModeBackgroudLayer.h"
#include "game/war/WarModeGameOver.h"
#include "game/war/WarModeMenuLayer.h"
#include "game/war/WarriorsAnt.h"

using namespace engine;

int gameType = 0;
int medalCountInGameOver = 0;
// Seconds of play, raised by a one-second timer that starts with the first wave and stops in
// gameOver.
int WarModeGameTime = 0;
// Sum of the bonuses of closed tap chains. It is kept apart from the coins: closing a chain adds
// to this sum and pays nothing into the battle.
int WarMode::chainBonus = 0;
int WarMode::warModeGameOverType = 0;

namespace {

constexpr const char* kWaveFont = "oxu-wave-text.fnt";
constexpr int kQueenSpreadType = 1;

Size winSize() {
    return Director::shared().getWinSize();
}

// The pattern must hold exactly one conversion for an int. Text beyond 63 characters is cut off
// and does not overflow the buffer.
std::string format(const char* pattern, int n) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

// A uniformly random whole number in [low, high], both included.
int randomBetween(int low, int high) {
    // A range without width answers low. Otherwise the remainder is added to low: for 3 to 7 the
    // width is 5, and remainders 0 to 4 give 3 to 7.
    if (high <= low) return low;
    return low + static_cast<int>(randomUint32() % static_cast<uint32_t>(high - low + 1));
}

// The creatures of the pools, their counts and z-orders.
struct PoolPlan {
    int kind;
    int count;
};
// Starting sizes, not limits: takeFromPool builds another creature when a pool has run empty.
constexpr PoolPlan kPools[] = {
    {kWarriorKind, 30},         {kSprinterKind, 20},   {kSpikyKind, 8},
    {kBruteKind, 18},           {kCoinBeetleKind, 30}, {kLadyBugThreeKind, 10},
    {kLeprechaunBeetleKind, 2},
};
// Leaves are not topped up during the battle. When their pool is empty, leafSubPattern sends fewer
// than the wave asked for.
constexpr int kLeaves = 40;

// The kinds of a mix, in the order they are taken.
constexpr int kMixKinds[5] = {kWarriorKind, kSprinterKind, kBruteKind, kSpikyKind, kCoinBeetleKind};

}  // namespace

// --- the scene ---------------------------------------------------------------------------------------

Scene* WarMode::scene() {
    // All three layers are built before the scene is made, so a failure returns null without
    // leaving a half-filled scene. The references hold the layers until the scene has them as
    // children.
    RefPtr<WarModeBackgroudLayer> backdrop = WarModeBackgroudLayer::create();
    RefPtr<WarMode> battle = create();
    RefPtr<WarModeMenuLayer> hud = battle ? WarModeMenuLayer::create() : nullptr;
    if (!backdrop || !battle || !hud) {
        log("WarMode: the battle could not be built; the running scene stays");
        return nullptr;
    }
    Scene* scene = Scene::create();
    scene->setTag(kBattleSceneTag);
    scene->addChild(backdrop);
    scene->addChild(battle, 0, kBattleLayerTag);
    scene->addChild(hud);
    return scene;
}

WarMode* WarMode::create() {
    return createWithInit<WarMode>();
}

// Null when no HUD is running or when the running one is not War's, so callers have to test the
// answer.
WarModeMenuLayer* WarMode::warHud() {
    return dynamic_cast<WarModeMenuLayer*>(BaseGamePlayMenuLayer::runningHud());
}

bool WarMode::init() {
    if (!BaseGamePlay::init()) return false;
    // Has to come before preLoadGameObjects, which puts its creatures into the pools and target
    // list created here.
    initializeVariables();
    preLoadGameObjects();
    // Static because the lambda below runs after init has returned and reads the list without
    // capturing it.
    static const std::vector<std::string> opening = {"The Battle Begins", "2", "1", "Tap!"};
    // One second is allowed for each text, so the four texts hold startGamePlay back for 4
    // seconds.
    Sequence* countDown = Sequence::create({CallFunc::create([this] { startCountDown(opening); }),
                                            DelayTime::create(static_cast<float>(opening.size())),
                                            CallFunc::create(this, &WarMode::startGamePlay)});
    countDown->setTag(kCountDownSequenceTag);
    runAction(countDown);
    medalCountInGameOver = 0;
    WarModeGameTime = 0;
    Sounds::stopAllSoundsBackGrounds();
    Sounds::stopAllEffectsInGame();
    return true;
}

void WarMode::onEnterTransitionDidFinish() {
    BaseGamePlay::onEnterTransitionDidFinish();
    // Switched on here and not in init, so the back key has no effect on the battle until the
    // scene's transition is over.
    setKeypadEnabled(true);
}

// The kill and weapon counters are static and outlive the layer. Without this reset a new battle
// would begin with the last one's numbers, and medal tests such as the one for 200 tap kills would
// pass too early.
void WarMode::initializeVariables() {
    gameType = 1;
    LeprechaunBettle::totalNoOftimesLeprechaunTapped = 0;
    totalNoOfAntsKilledByTapping = 0;
    totalNoOfAntsKilledByBomb = 0;
    totalNoOfAntsKilledBySaw = 0;
    totalNoOfAntsKilledByFireBall = 0;
    totalNoOfAntsKilledBySuperFireBall = 0;
    typeOfGamePlayClass = 1;  // before the colourful ladybugs are built: they read it
    Leaf::totalNoOfLeavesDestroyedByBomb = 0;
    Leaf::totalNoOfLeavesDestroyedByTapping = 0;
    Queen::isQueenKilledOnlyUsingWeapon = true;
    // Matches the four blue ants built by preLoadGameObjects. gameOver replaces it with the number
    // still in targets.
    totalNoOfLivesRemain = 4;
    CoinBettle::isAnyCoinBeetleKilled = false;
    Bomb::totalNoOfBombUsed = 0;
    Bomb::totalNoOfBombWasted = 0;
    Saw::totalNoOfSawUsed = 0;
    totalNoOfCoinBeetleInvokedInAPattern = 0;
    totalNoOfCoinBeetleKilledInAPattern = 0;
    chainBonus = 0;

    for (RefPtr<CreatureArray>* pool :
         {&warriorPool, &sprinterPool, &brutePool, &spikyPool, &coinBeetlePool, &ladyBugThreePool,
          &leprechaunPool, &leafPool, &targets, &creaturesInPlay})
        *pool = CreatureArray::create();
    holePool = HoleArray::create();
    swipeTouches.clear();
    swipeStartPoints.clear();
    // The list of a type sits at index type - 1. The lists are loaded afresh for each battle
    // because a pattern is removed from its list when it is played.
    for (int type = kEasy; type <= kLeprechaunBonus; ++type)
        patternLists[type - 1] = WavePatterns::load(type);

    initiateInGameMessages();
    SettingsStore& settings = SettingsStore::shared();
    // A missing setting counts as an empty stock. Only a weapon in the ready state answers a touch
    // in its corner, so one that is in stock has to be made ready here.
    if (settings.getInt("Bomb", 0) != 0) bombState = kWeaponReady;
    if (settings.getInt("Saw", 0) != 0) sawState = kWeaponReady;
    // 0 while the meter charges, 1 when the super fireball is ready, 2 once it is thrown. Fireball
    // kills charge the meter only at 0.
    superFireBallState = 0;
    currentNormalPatternType = kNoPatternYet;
}

void WarMode::preLoadGameObjects() {
    const Size win = winSize();
    // The posts lie at 27, 42, 57 and 72 per cent of the width. Number and post both come from i,
    // so an ant that can't be built leaves a gap and does not shift the others.
    for (int i = 0; i < 4; ++i) {
        BaseAnts* blueAnt = buildBlueAnt(i + 1);
        if (!blueAnt) continue;
        blueAnt->setPosition((1.5f * i + 2.7f) * win.width / 10, win.height / 15);
        targets->add(blueAnt);
        addChild(blueAnt, 0);
    }
    for (const PoolPlan& plan : kPools) {
        CreatureArray* pool = poolOf(plan.kind);
        for (int i = 0; i < plan.count; ++i) {
            BaseAnts* creature = buildCreature(plan.kind);
            if (!creature) break;  // logged by the builder; the pool builds more when a wave needs them
            addChild(creature, 1);
            pool->add(creature);
        }
    }
    // There is one Queen and she belongs to no pool. She is a child of the layer from the start,
    // and callQueen finds her by this tag.
    if (BaseAnts* queen = buildCreature(kQueenKind)) {
        queen->setTag(kQueenKind);
        addChild(queen, 1);
    }
    // A single super fireball serves the whole battle. It is found again by its tag, both when the
    // meter is full and when it is thrown.
    if (SuperFireballs* superFireball = SuperFireballs::create(creaturesInPlay)) {
        superFireball->setTag(kSuperFireballTag);
        addChild(superFireball, 2);
    }
    for (int i = 0; i < kLeaves; ++i) {
        BaseAnts* leaf = buildLeaf();
        if (!leaf) break;
        addChild(leaf, 2);
        leafPool->add(leaf);
    }
}

// --- countdown, play, time, resume, back key --------------------------------------------------------

void WarMode::startCountDown(const std::vector<std::string>& texts) {
    gameState = kBattleCountDown;
    const Size win = winSize();
    for (size_t i = 0; i < texts.size(); ++i) {
        LabelBMFont* label = LabelBMFont::create(texts[i], kWaveFont);
        if (!label) continue;
        label->setOpacity(0);
        label->setScale(1.5f * creatureScale());
        label->setPosition(win.width / 2, 0.4f * win.height);
        label->setTag(kCountDownLabelTag);
        addChild(label, 3);
        // Label i waits i seconds, fades in for one second and is then removed, so the texts
        // follow one another. In the opening, \"1\" has index 2 and shows from second 2 to second
        // 3. A label that can't be made leaves its second blank.
        label->runAction(Sequence::create({DelayTime::create(static_cast<float>(i)), FadeIn::create(1),
                                           CallFunc::create<BaseGamePlay>(this, &WarMode::removeChildNode)}));
    }
}

void WarMode::startGamePlay() {
    takeTouchesAgain();
    gameState = kBattleRunning;
    // gameController sets this flag on its first call. Without the test, a second call of this
    // method would start a second chain of waves beside the first.
    if (isGamePlayStarted) return;
    gameController();
    startCountingWar();
}

void WarMode::startCountingWar() {
    schedule(&WarMode::timeCountLabelSchedulerWar, 1.0f);
}

void WarMode::timeCountLabelSchedulerWar(float) {
    ++WarModeGameTime;
}

bool WarMode::gameResumeRequest() {
    resumeBattleNodes();
    // A pause taken during the countdown goes back to the countdown. Play then begins when the
    // resumed countdown sequence reaches startGamePlay.
    gameState = gameState == kBattlePausedInCountDown ? kBattleCountDown : kBattleRunning;
    takeTouchesAgain();
    Sounds::resumeEffects();
    return true;
}

// The key works as a switch: it pauses when no pause menu is open, and resumes and removes the
// menu when one is. Without a HUD it does nothing.
void WarMode::keyBackClicked() {
    RefPtr<BaseGamePlayMenuLayer> hud = BaseGamePlayMenuLayer::runningHud();
    if (!hud) return;
    Node* pauseMenu = hud->getChildByTag(kPauseMenuTag);
    if (!pauseMenu) {
        hud->pauseButtonPressed();
        return;
    }
    if (pauseMenu->getChildByTag(kObjectivesOverlayTag)) return;  // the page over it takes the key
    hud->resumeButtonPressed();
    hud->removeChild(pauseMenu, true);
}

// --- touches ----------------------------------------------------------------------------------------

bool WarMode::touchBegan(Touch* touch) {
    // After the end the touch is still claimed, but nothing is done with it.
    if (gameState == kBattleOver) return true;
    // The layer and the touch are held to the end of the method, whatever references the handlers
    // below let go.
    RefPtr<WarMode> keep = this;
    RefPtr<Touch> keepTouch = touch;
    const Size win = winSize();
    const Vec2 p = touch->getLocation();
    const float row = win.height / 15;
    // The strip at the bottom has three parts. On a width of 1000, a touch left of 150 goes to the
    // saw, one right of 850 to the bomb, and one between them is recorded as a possible swipe. A
    // corner touch whose weapon isn't ready is not recorded.
    if (p.y < weaponStripTop()) {
        if (p.x < win.width / 10 + win.width / 20) {
            if (sawState == kWeaponReady) sawBegan(touch);
        } else if (p.x > win.width - win.width / 10 - win.width / 20 && p.x < win.width) {
            if (bombState == kWeaponReady) bombBegan(touch);
        } else if (!(sawState == kWeaponInUse && !getChildByTag(kSawTag))) {
            // A touch that the layer is not going to claim is not kept either.
            if (std::find(swipeTouches.begin(), swipeTouches.end(), touch) == swipeTouches.end()) {
                // The two lists run in parallel: a touch and its start point share an index, so an
                // entry has to be added to or removed from both together.
                swipeTouches.emplace_back(touch);
                swipeStartPoints.push_back(p);
            }
        }
    } else {
        // The throwing area is the right 15 per cent of the screen, from the strip up to 3.5 rows;
        // on a height of 480 a row is 32, so it ends at 112. The same touch then goes on to count
        // as a tap.
        if (p.y < 3.5f * row && p.x > 0.85f * win.width && p.x < win.width && superFireBallState == 1)
            throwSuperFireBall();
        handleTapEvent(touch);
    }
    // Tested after the handlers, so a saw that one of them has just put in use is covered too. If
    // the state says in use but the node is gone, the touch is not claimed.
    if (sawState == kWeaponInUse) {
        Node* saw = getChildByTag(kSawTag);
        if (!saw) return false;
        if (nodeBox(saw).containsPoint(p)) sawReTouch(touch);
    }
    return true;
}

void WarMode::touchMoved(Touch* touch) {
    if (gameState == kBattleOver) return;
    RefPtr<WarMode> keep = this;
    // A move that the bomb takes does not reach the saw.
    if (bombState == kWeaponInUse && bombMoved(touch)) return;
    if (sawState == kWeaponInUse) sawMoved(touch);
}

void WarMode::touchEnded(Touch* touch) {
    if (gameState == kBattleOver) return;
    RefPtr<WarMode> keep = this;
    RefPtr<Touch> keepTouch = touch;
    if (bombState == kWeaponInUse) bombEnded(touch);
    if (sawState == kWeaponInUse) sawEnded(touch);
    auto found = std::find(swipeTouches.begin(), swipeTouches.end(), touch);
    // Touches that did not begin in the middle of the strip are not in the list and can't become
    // swipes.
    if (found == swipeTouches.end()) return;
    const size_t index = static_cast<size_t>(found - swipeTouches.begin());
    // The start point is copied and both entries are erased before the swipe is handled, so the
    // touch is forgotten even when it turns out too short.
    const Vec2 start = swipeStartPoints[index];
    swipeTouches.erase(found);
    swipeStartPoints.erase(swipeStartPoints.begin() + static_cast<long>(index));
    const Vec2 end = touch->getLocation();
    // The least length is 20 units on a screen 480 units high. With a height of 960 and a retina
    // scale of 1 it is 40; with a scale of 2 it is 20. Only swipes that end higher than they began
    // count.
    const float shortest = winSize().height * 20 / (scaleForRetinaDevice * 480.0f);
    if (end.y > start.y && start.distance(end) > shortest) handleSwipeEvent(start, end);
}

void WarMode::touchCancelled(Touch* touch) {
    if (gameState == kBattleOver) return;
    RefPtr<WarMode> keep = this;
    if (bombState == kWeaponInUse) bombCancelled(touch);
    if (sawState == kWeaponInUse) sawCancelled(touch);
    auto found = std::find(swipeTouches.begin(), swipeTouches.end(), touch);
    if (found == swipeTouches.end()) return;
    // The start point goes first because its index is worked out from found, which is no longer
    // valid once swipeTouches has been changed.
    swipeStartPoints.erase(swipeStartPoints.begin() + (found - swipeTouches.begin()));
    swipeTouches.erase(found);
}

// The first blue ant whose box the swipe meets gets the request and the search ends there, even if
// that ant refuses. The loop walks a snapshot, so changes to targets don't disturb it.
void WarMode::handleSwipeEvent(Vec2 start, Vec2 end) {
    for (const auto& blueAnt : targets->snapshot()) {
        const Size size = blueAnt->getContentSize();
        const float w = size.width * blueAnt->getScaleX();
        const float h = size.height * blueAnt->getScaleY();
        const Vec2 at = blueAnt->getPosition();
        // The box begins at the ant's lower edge and is four times its height, so swipes beginning
        // above the ant count too. An ant 40 high at y 32 gets a box from 12 to 172.
        const Rect box(at.x - w / 2, at.y - h / 2, w, 4 * h);
        if (doesLineStart(start, end, box) || box.containsPoint(start)) {
            // The angle is in radians, with 0 to the right and half of pi straight up. touchEnded
            // passes only upward swipes, so it lies between 0 and pi.
            requestFireBall(blueAnt, std::atan2(end.y - start.y, end.x - start.x));
            return;
        }
    }
}

// Tells whether the segment crosses a side of the box; after two crossings the other sides are
// skipped. A segment wholly inside crosses none and answers false, which is why handleSwipeEvent
// also tests the start point.
bool WarMode::doesLineStart(Vec2 start, Vec2 end, const Rect& box) {
    const Vec2 bottomLeft(box.minX(), box.minY()), bottomRight(box.maxX(), box.minY());
    const Vec2 topLeft(box.minX(), box.maxY()), topRight(box.maxX(), box.maxY());
    int crossed = 0;
    if (segmentIntersect(start, end, topLeft, topRight)) ++crossed;
    if (segmentIntersect(start, end, bottomLeft, bottomRight)) ++crossed;
    if (crossed <= 1 && segmentIntersect(start, end, bottomLeft, topLeft)) ++crossed;
    if (crossed <= 1 && segmentIntersect(start, end, bottomRight, topRight)) ++crossed;
    return crossed > 0;
}

// --- scoring ----------------------------------------------------------------------------------------

void WarMode::weaponTerminationMessage(WeaPonsType type, const std::vector<std::string>& kills, Vec2 where) {
    // Without the War HUD the whole report is dropped, the kill counts included.
    WarModeMenuLayer* hud = warHud();
    if (!hud) return;
    RefPtr<WarMode> keep = this;
    RefPtr<Node> keepHud = hud;
    const Size win = winSize();
    const int n = static_cast<int>(kills.size());
    // This count runs from one choice of the normal pattern type to the next, while the totals
    // below cover the whole battle.
    noOfAntsKilled += n;
    switch (type) {
        case kTapEvent:
            totalNoOfAntsKilledByTapping += n;
            // A report lengthens the chain by one, however many ants the tap killed.
            ++tapChain;
            displayBonusChainMessage({win.width / 2, 0.85f * win.height},
                                     format("Bonus Chain 15 x %d", tapChain));
            if (n > 1) {
                displayMessage(where, format("COMBO +%d", 30 * n), 2, 3);
                handleGivenReward(0, 15 * n);
            }
            tapKillMedals();
            break;
        case kBombEvent:
        case kSawEvent:
            if (type == kBombEvent) {
                totalNoOfAntsKilledByBomb += n;
                // A bomb that killed nothing counts as wasted, which the TBOMBING medal test
                // reads.
                if (n == 0) ++Bomb::totalNoOfBombWasted;
            } else {
                totalNoOfAntsKilledBySaw += n;
            }
            if (n > 2) {
                // The bonus begins with the third kill: two kills pay nothing, three pay 15 and
                // five pay 45.
                const int bonus = 15 * (n - 2);
                handleGivenReward(0, bonus);
                displayMessage(where, format("+%d", bonus), 1, 3);
            }
            if (type == kBombEvent) bombKillMedals();
            break;
        case kFireballEvent:
            totalNoOfAntsKilledByFireBall += n;
            if (superFireBallState != 0) return;  // neither a charge nor a medal test
            chargeSuperFireBall(n);
            fireKillMedals();
            break;
        case kSuperFireballEvent:
            totalNoOfAntsKilledBySuperFireBall += n;
            // Fireball kills can charge the meter again from here on.
            superFireBallState = 0;
            break;
    }
    weaponKillMedals();
}

void WarMode::chargeSuperFireBall(int kills) {
    WarModeMenuLayer* hud = warHud();
    if (!hud || !hud->superFireBallMeter) return;
    ProgressTimer* meter = hud->superFireBallMeter;
    // Sixteen kills fill an empty meter. One kill adds 6.25 per cent and four add 25. A full meter
    // sets the state to 1, which stops further charging.
    meter->setPercentage(meter->getPercentage() + static_cast<float>(kills) / 16.0f * 100.0f);
    if (meter->getPercentage() >= 100) createSuperFireBall();
}

// This form reports whether something was touched, not what was killed. A hit lengthens the tap
// chain and a miss closes it.
void WarMode::weaponTerminationMessage(WeaPonsType type, bool touched) {
    const Size win = winSize();
    if (touched) {
        ++tapChain;
        displayBonusChainMessage({win.width / 2, 0.85f * win.height},
                                 format("Bonus Chain 15 x %d", tapChain));
    } else {
        // A chain of one earns nothing when it is closed. A chain of four shows and records 4
        // times 15, which is 60.
        if (tapChain >= 2) {
            const int bonus = 15 * tapChain;
            displayMessage({win.width / 2, 0.85f * win.height}, format("+%d", bonus), 3, 5);
            chainBonus += bonus;
        }
        tapChain = 0;
    }
    if (type == kSuperFireballEvent) superFireBallState = 0;
}

// --- fireballs --------------------------------------------------------------------------------------

bool WarMode::createFireBall(Vec2 point, int n) {
    // Raises the fireball by 70 units of a 480-unit screen, so the gap keeps its proportion on
    // other heights. With a height of 960, a retina scale of 2 and a multiplier of 1 it is 70.
    const float lift = winSize().height * 70 / (scaleForRetinaDevice * 480.0f) * newScaleMultiplier;
    Fireballs* fireball = Fireballs::create(creaturesInPlay, {point.x, point.y + lift});
    if (!fireball) return false;  // logged by the fireball
    // throwFireBall and removeFireBall look the fireball up by this sum, so the same n has to be
    // used in all three calls.
    fireball->setTag(kFireballTagBase + n);
    addChild(fireball, 0);
    return true;
}

bool WarMode::throwFireBall(int n, float angle) {
    RefPtr<Fireballs> fireball = dynamic_cast<Fireballs*>(getChildByTag(kFireballTagBase + n));
    if (!fireball) return false;
    // A waiting fireball has z-order 0. In flight it is drawn above the creatures at 1 and the
    // leaves at 2.
    reorderChild(fireball, 3);
    fireball->activateFireball(angle);
    return true;
}

void WarMode::removeFireBall(int n) {
    if (RefPtr<Fireballs> fireball = dynamic_cast<Fireballs*>(getChildByTag(kFireballTagBase + n)))
        fireball->weaponsReturn();
}

bool WarMode::createSuperFireBall() {
    Node* superFireball = getChildByTag(kSuperFireballTag);
    WarModeMenuLayer* hud = warHud();
    if (!superFireball || !hud) return false;
    Sounds::superFireballReadySound();
    superFireBallState = 1;
    const Size win = winSize();
    // Waits at the middle of the width, just below the lower edge of the screen, until it is
    // thrown.
    superFireball->setPosition(win.width / 2, -win.height / 16);
    if (hud->superFireBallSlot)
        hud->superFireBallSlot->runAction(RepeatForever::create(Sequence::create(
            {ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 0.9f), DelayTime::create(0.2f)})));
    return true;
}

bool WarMode::throwSuperFireBall() {
    RefPtr<SuperFireballs> superFireball = dynamic_cast<SuperFireballs*>(getChildByTag(kSuperFireballTag));
    if (!superFireball) return false;
    superFireball->activateSuperFireball();
    superFireBallState = 2;
    if (WarModeMenuLayer* hud = warHud()) {
        if (hud->superFireBallSlot) {
            hud->superFireBallSlot->stopAllActions();
            // The pulse may have been stopped halfway, between 0.9 and 1.1, so the scale is put
            // back by hand.
            hud->superFireBallSlot->setScale(1.0f);
        }
        SettingsStore& settings = SettingsStore::shared();
        // The meter restarts with a head start of 50, 25 or 0 per cent, which leaves 8, 12 or 16
        // fireball kills to the next full charge. The larger one is tested first, so it wins when
        // both settings are held.
        if (hud->superFireBallMeter)
            hud->superFireBallMeter->setPercentage(settings.getBool("HOTTERSTUFF", false) ? 50
                                                   : settings.getBool("HOTSTUFF", false)  ? 25
                                                                                          : 0);
    }
    return true;
}

// --- the wave schedule ------------------------------------------------------------------------------

void WarMode::gameController() {
    if (!isGamePlayStarted) {
        // Waves are numbered from 1, and the first one has to choose a normal pattern type.
        gameControlPointer = 1;
        decideNormalPatternType = true;
        isGamePlayStarted = true;
    }
    RefPtr<WarModeMenuLayer> hud = warHud();
    if (!hud) return;
    RefPtr<WarMode> keep = this;
    const int wave = gameControlPointer;
    // Has to run before the pattern starts: the test at wave 4 compares the coin beetle counts of
    // wave 3, and executingTheSelectedNormalPattern sets those to zero.
    waveStartMedals(wave);
    displayMessage(wave);
    hud->changePatternNumber(wave);
    if (wave >= 19) {
        // The Queen's wave: the counter stays, and no later wave is scheduled.
        decideNormalPatternType = true;
        callQueen(kQueenSpreadType);
        musicController(currentMusicPatternType, kQueenWave);
    } else if (wave % 3 != 0) {
        // Normal waves come in pairs between the bonus waves. Waves 1 and 2 share a type, wave 3
        // is a bonus, and wave 4 chooses again for itself and wave 5. The counter moves on before
        // the pattern runs, which is why the log line further down takes one off to name the wave.
        gameControlPointer = wave + 1;
        const int type =
            decideNormalPatternType ? decideWhichTypeOfNormalPatternToCall() : currentNormalPatternType;
        decideNormalPatternType = false;
        musicController(currentMusicPatternType, type);
        currentNormalPatternType = type;
        randomlyPickAndRunAPatternOfType(type);
    } else {
        decideNormalPatternType = true;
        // Waves 9 and 18 bring leprechauns; the other multiples of three below 19, which are 3, 6,
        // 12 and 15, bring coins.
        const int type = wave == 9 || wave == 18 ? kLeprechaunBonus : kCoinBonus;
        gameControlPointer = wave + 1;
        randomlyPickAndRunAPatternOfType(type);
        musicController(currentMusicPatternType, type);
    }
}

int WarMode::decideWhichTypeOfNormalPatternToCall() {
    const int type =
        WaveSchedule::nextNormalPatternType(currentNormalPatternType, noOfAntsKilled, noOfAntsInvoked);
    // Both counts restart after the choice, so the next one judges only what happened since this
    // one.
    noOfAntsInvoked = 0;
    noOfAntsKilled = 0;
    return type;
}

// The first argument is not used; the comparison is with the member. A new type that maps to the
// music already chosen changes nothing, so the piece is not restarted.
void WarMode::musicController(int, int newType) {
    const int music = WaveSchedule::musicTypeOf(newType);
    if (music == currentMusicPatternType) return;
    currentMusicPatternType = music;
    schedule(&WarMode::soundFadeOut);
}

// Lowers the volume by 0.01 a call, about 100 calls from full volume, then starts the new piece
// and hands over to soundFadeIn. The piece is read when silence is reached, so if the type changes
// during the fade, the latest one is played.
void WarMode::soundFadeOut(float) {
    AudioEngine& audio = AudioEngine::shared();
    const float volume = audio.getBackgroundMusicVolume();
    if (volume > 0) {
        audio.setBackgroundMusicVolume(std::max(0.0f, volume - 0.01f));
        return;
    }
    audio.setBackgroundMusicVolume(0);
    switch (currentMusicPatternType) {
        case kEasy:
            Sounds::warModeEasyMediumBackGroundSound();
            break;
        case kHard:
            Sounds::warModeHardInsaneBackGroundSound();
            break;
        case kCoinBonus:
            Sounds::warModeNormalBonusPatternBackGroundSound();
            break;
        case kLeprechaunBonus:
            Sounds::warModeLeprichaunBackGroundSound();
            break;
        case kQueenWave:
            Sounds::warModeBossBackGroundSound();
            break;
        default:
            break;
    }
    unschedule(&WarMode::soundFadeOut);
    schedule(&WarMode::soundFadeIn);
}

void WarMode::soundFadeIn(float) {
    AudioEngine& audio = AudioEngine::shared();
    // With the music switched off the target is 0, so the first call already meets it and ends the
    // fade.
    const float target = SettingsStore::shared().getBool("isMusicBgOff", false) ? 0.0f : 1.0f;
    const float volume = audio.getBackgroundMusicVolume();
    if (volume >= target) {
        audio.setBackgroundMusicVolume(target);
        unschedule(&WarMode::soundFadeIn);
        return;
    }
    audio.setBackgroundMusicVolume(std::min(1.0f, volume + 0.01f));
}

void WarMode::randomlyPickAndRunAPatternOfType(int type) {
    // Other types have no list, and the index type - 1 would fall outside the array.
    if (type < kEasy || type > kLeprechaunBonus) return;
    std::vector<WavePattern>& list = patternLists[type - 1];
    if (list.empty()) {
        log("WarMode: no unplayed pattern of type %d is left; wave %d sends nothing and no wave follows",
            type, gameControlPointer - 1);
        return;
    }
    const size_t index = randomUint32() % list.size();
    // Moved out before the erase, which shifts the later entries. Removing it means that no
    // pattern is played twice in a battle.
    const WavePattern pattern = std::move(list[index]);
    list.erase(list.begin() + static_cast<long>(index));
    executingTheSelectedNormalPattern(pattern, type);
}

void WarMode::executingTheSelectedNormalPattern(const WavePattern& pattern, int type) {
    totalNoOfCoinBeetleInvokedInAPattern = 0;
    totalNoOfCoinBeetleKilledInAPattern = 0;
    // The start time of the current entry, in seconds from now. Entries lasting 5 and 8 seconds
    // start at 2 and 7, which leaves t at 15 and brings the next wave at 21.
    float t = 2.0f;
    for (const WaveEntry& entry : pattern) {
        switch (entry.kind) {
            case WaveEntry::kAnts:
                normalSubPattern(type, entry.paths, entry.count, entry.interval, t);
                break;
            case WaveEntry::kLeaves:
                leafSubPattern(type, entry.paths, entry.count, entry.interval, t, entry.extra);
                break;
            case WaveEntry::kCoinBonus:
                normalBonusSubPattern(entry.paths, entry.count, entry.extra, entry.interval, t);
                break;
            case WaveEntry::kLeprechaunBonus:
                leprechaunBonusSubPattern(entry.paths, entry.count, entry.interval, t);
                break;
        }
        t += entry.duration;
    }
    // The next wave is set by time alone and does not wait for this wave's creatures to be gone.
    runAction(Sequence::create({DelayTime::create(t + 6), CallFunc::create(this, &WarMode::gameController)}));
}

void WarMode::normalSubPattern(int type, const std::vector<std::string>& paths, int ants, float interval,
                               float t) {
    for (const std::string& path : paths) {
        // The first cell of a path is the text before its first comma, or the whole path when it
        // has none. It decides whether the path gets a hole.
        const std::string first = path.substr(0, path.find(','));
        if (!checkGridForHole(first)) continue;
        const GridCell cell = parseGridCell(first);
        // For t of 2 and ten ants at 0.5 second this gives 9, which is later than the tenth ant's
        // start at 7.5.
        createHole(cell.column, cell.row, 2 * t + static_cast<float>(ants) * interval);
    }
    sendCreatures(loadIntermediateAntsArray(ants, type), paths, interval, t, true);
}

void WarMode::leafSubPattern(int type, const std::vector<std::string>& paths, int leaves, float interval,
                             float t, int antsPerLeaf) {
    std::vector<RefPtr<BaseAnts>> taken;
    for (int j = 0; j < leaves && !leafPool->empty(); ++j) {
        RefPtr<BaseAnts> leaf = leafPool->front();
        // A leaf learns its pattern type and its number of ants before it is sent, since it is the
        // leaf that later breaks. The leaves of one entry are prepared alike, so they go out
        // unshuffled.
        prepareLeaf(leaf, type, antsPerLeaf);
        leafPool->removeFront();
        taken.push_back(leaf);
    }
    sendCreatures(std::move(taken), paths, interval, t, false);
}

void WarMode::normalBonusSubPattern(const std::vector<std::string>& paths, int coinBeetles, int ladyBugs,
                                    float interval, float t) {
    // Added and not assigned, because a pattern may hold several bonus entries. The sum starts
    // from zero with the pattern.
    totalNoOfCoinBeetleInvokedInAPattern += coinBeetles;
    std::vector<RefPtr<BaseAnts>> taken;
    for (int i = 0; i < coinBeetles; ++i)
        if (BaseAnts* creature = takeFromPool(kCoinBeetleKind)) taken.emplace_back(creature);
    for (int i = 0; i < ladyBugs; ++i)
        if (BaseAnts* creature = takeFromPool(kLadyBugThreeKind)) taken.emplace_back(creature);
    sendCreatures(std::move(taken), paths, interval, t, true);
}

void WarMode::leprechaunBonusSubPattern(const std::vector<std::string>& paths, int leprechauns,
                                        float interval, float t) {
    std::vector<RefPtr<BaseAnts>> taken;
    for (int i = 0; i < leprechauns; ++i)
        if (BaseAnts* creature = takeFromPool(kLeprechaunBeetleKind)) taken.emplace_back(creature);
    sendCreatures(std::move(taken), paths, interval, t, true);
}

void WarMode::sendCreatures(std::vector<RefPtr<BaseAnts>> creatures, const std::vector<std::string>& paths,
                            float interval, float t, bool shuffled) {
    // With no paths the random choice below would take a remainder by zero.
    if (paths.empty()) return;
    for (int j = 0; !creatures.empty(); ++j) {
        const size_t pick = shuffled ? randomUint32() % creatures.size() : 0;
        RefPtr<BaseAnts> creature = creatures[pick];
        creatures.erase(creatures.begin() + static_cast<long>(pick));
        // The creature joins the list at once, so creaturesInPlay also holds those still waiting
        // for their start.
        creaturesInPlay->add(creature);
        const std::string path = paths[randomUint32() % paths.size()];
        // Creature j starts at t + 1 + j times the interval: with t at 2 and 0.5 second between
        // them, at 3, 3.5, 4 and so on. The callback holds a reference to the creature and its own
        // copy of the path, as both locals are gone by then.
        runAction(
            Sequence::create({DelayTime::create(t + 1 + static_cast<float>(j) * interval),
                              CallFunc::create([creature, path] { creature->startActivityAtGrid(path); })}));
    }
}

// Null for a kind without a pool here, such as the Queen. Leaves have a pool of their own that is
// not reached by kind.
CreatureArray* WarMode::poolOf(int kind) const {
    switch (kind) {
        case kWarriorKind:
            return warriorPool;
        case kSprinterKind:
            return sprinterPool;
        case kBruteKind:
            return brutePool;
        case kSpikyKind:
            return spikyPool;
        case kCoinBeetleKind:
            return coinBeetlePool;
        case kLadyBugThreeKind:
            return ladyBugThreePool;
        case kLeprechaunBeetleKind:
            return leprechaunPool;
        default:
            return nullptr;
    }
}

// Null when the kind has no pool or a new creature can't be built. The creature taken is in
// neither list until the caller adds it to creaturesInPlay.
BaseAnts* WarMode::takeFromPool(int kind) {
    CreatureArray* pool = poolOf(kind);
    if (!pool) return nullptr;
    if (pool->empty()) {
        BaseAnts* built = buildCreature(kind);
        if (!built) return nullptr;
        addChild(built, 1);
        pool->add(built);
    }
    // Held while the pool drops its own reference.
    RefPtr<BaseAnts> creature = pool->front();
    pool->removeFront();
    return creature.get();  // a child of this layer, which keeps it
}

// Entry k of the mix is the number wanted of kind k in kMixKinds: 3, 0, 1, 0, 0 takes three
// warriors and one brute. A creature that can't be had is left out, so the result may be shorter
// than the mix.
void WarMode::addMix(std::vector<RefPtr<BaseAnts>>& taken, const WaveSchedule::Mix& mix) {
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < mix[k]; ++i)
            if (BaseAnts* creature = takeFromPool(kMixKinds[k])) taken.emplace_back(creature);
}

std::vector<RefPtr<BaseAnts>> WarMode::loadIntermediateAntsArray(int ants, int patternType) {
    const WaveSchedule::Mix mix = WaveSchedule::normalWaveMix(ants, patternType);
    // Counts what the mix asks for, since the next choice of pattern type weighs the kills against
    // this number.
    noOfAntsInvoked += WaveSchedule::antsOf(mix);
    std::vector<RefPtr<BaseAnts>> taken;
    addMix(taken, mix);
    return taken;
}

// The Queen's pointer is not used; it only selects this overload, which draws on her own mixes.
std::vector<RefPtr<BaseAnts>> WarMode::loadIntermediateAntsArray(Queen*, int ants, int spreadType) {
    const WaveSchedule::Mix mix = WaveSchedule::queenMix(ants, spreadType);
    noOfAntsInvoked += WaveSchedule::queenMixAntsSent(ants, spreadType);
    std::vector<RefPtr<BaseAnts>> taken;
    addMix(taken, mix);
    return taken;
}

void WarMode::spreadFromBox(std::vector<RefPtr<BaseAnts>> creatures, const Rect& box) {
    // Cut to whole numbers because randomBetween works with them.
    const int minX = static_cast<int>(box.minX()), midX = static_cast<int>(box.midX());
    const int maxX = static_cast<int>(box.maxX());
    const int minY = static_cast<int>(box.minY()), midY = static_cast<int>(box.midY());
    const Vec2 centre(box.midX(), box.midY());
    for (int k = 0; !creatures.empty(); ++k) {
        const size_t pick = randomUint32() % creatures.size();
        RefPtr<BaseAnts> creature = creatures[pick];
        creatures.erase(creatures.begin() + static_cast<long>(pick));
        creaturesInPlay->add(creature);
        // Creatures are placed by turns in the left and the right half, and in the lower half of
        // the box's height. With x from 100 to 200, the first lands between 100 and 150 and the
        // second between 150 and 200. Unlike in sendCreatures, they start at once.
        const int x = k % 2 == 0 ? randomBetween(minX, midX) : randomBetween(midX, maxX);
        const int y = randomBetween(minY, midY);
        creature->startActivityAtPosition({static_cast<float>(x), static_cast<float>(y)}, centre);
    }
}

void WarMode::executeSpreadAntAttack(Leaf*, Rect box, int count, int patternType) {
    RefPtr<WarMode> keep = this;
    spreadFromBox(loadIntermediateAntsArray(count, patternType), box);
}

void WarMode::executeSpreadAntAttack(Queen* queen, Rect box, int count, int spreadType) {
    RefPtr<WarMode> keep = this;
    spreadFromBox(loadIntermediateAntsArray(queen, count, spreadType), box);
}

void WarMode::callQueen(int spreadType) {
    Sounds::queenEntranceSpeech();
    auto* queen = dynamic_cast<BaseAnts*>(getChildByTag(kQueenKind));
    if (!queen) {
        log("WarMode: there is no Queen to call; the last wave brings nothing");
        return;
    }
    // She joins the list before she is started, so she is already in play when her activity
    // begins.
    creaturesInPlay->add(queen);
    startQueen(queen, spreadType);
}

void WarMode::throwShockWave(Vec2 point) {
    startShockWave(point);
    if (ParticleSystem* particles = ParticleSystem::create("queen-shockwave-particle.plist")) {
        particles->setScale(pageScaleX() * newScaleMultiplier, pageScaleY() * newScaleMultiplier);
        particles->setPosition(point);
        // The particle node leaves the layer by itself when its effect is over, so nothing here
        // has to keep track of it.
        particles->setAutoRemoveOnFinish(true);
        addChild(particles, 0);
    }
}

// --- pools ------------------------------------------------------------------------------------------

void WarMode::returnToPool(CreatureArray* pool, BaseAnts* creature) {
    if (!creature) return;
    RefPtr<BaseAnts> keep = creature;
    // A creature handed back twice is stored once. Otherwise the pool could give the same creature
    // out for two places in a wave.
    if (pool && !pool->contains(creature)) pool->add(creature);
    if (creaturesInPlay) creaturesInPlay->remove(creature);
}

// The overload is chosen by the pointer's type when the caller is compiled, so each creature class
// passes itself and lands in its own pool.
void WarMode::reloadObjects(WarriorsAnt* creature) {
    returnToPool(warriorPool, creature);
}

void WarMode::reloadObjects(SpikyAnt* creature) {
    returnToPool(spikyPool, creature);
}

void WarMode::reloadObjects(SprinterAnt* creature) {
    returnToPool(sprinterPool, creature);
}

void WarMode::reloadObjects(BruteAnt* creature) {
    returnToPool(brutePool, creature);
}

void WarMode::reloadObjects(Hole* hole) {
    // Holes are not part of creaturesInPlay, so they bypass returnToPool.
    if (hole && holePool && !holePool->contains(hole)) holePool->add(hole);
}

void WarMode::reloadObjects(CoinBettle* creature) {
    returnToPool(coinBeetlePool, creature);
}

void WarMode::reloadObjects(LadyBugThree* creature) {
    returnToPool(ladyBugThreePool, creature);
}

void WarMode::reloadObjects(LeprechaunBettle* creature) {
    RefPtr<WarMode> keep = this;
    leprechaunReturnMedals(creature);
    returnToPool(leprechaunPool, creature);
}

void WarMode::reloadObjects(Leaf* leaf) {
    RefPtr<WarMode> keep = this;
    returnToPool(leafPool, leaf);
    leafReturnMedals();
}

// --- the end ----------------------------------------------------------------------------------------

void WarMode::gameOver(GameOverType type) {
    unschedule(&WarMode::timeCountLabelSchedulerWar);
    // The end is handled once. A second call would test the medals and bank the coins again.
    if (gameState == kBattleOver) return;
    RefPtr<WarMode> keep = this;
    gameState = kBattleOver;
    warModeGameOverType = type;
    switch (type) {
        case kQueenSlain:
            displayMessageGameOver(type);
            Sounds::queenDeathSound();
            break;
        case kLastDefenderFellLateInWar:
            displayMessageGameOver(type);
            Sounds::queenVictorySpeech();
            queenDefeatMedals();
            break;
        case kLastDefenderFell:
            displayMessageGameOver(type);
            break;
    }
    // Counted before the medal tests, because one of them asks for 1 to 3 survivors.
    totalNoOfLivesRemain = static_cast<int>(targets ? targets->count() : 0);
    // Medal rewards are paid into the battle here, ahead of the banking below, so that their coins
    // can be part of it.
    checkIfMedalsAreAchievedAfterGameOver(type);
    RefPtr<BaseGamePlayMenuLayer> hud = BaseGamePlayMenuLayer::runningHud();
    if (!hud) return;
    hud->stopCounting();
    // Leaves the closing message on the screen for 5 seconds before the results page.
    runAction(
        Sequence::create({DelayTime::create(5), CallFunc::create(this, &WarMode::replaceSceneOnGameOver)}));
    SettingsStore& settings = SettingsStore::shared();
    settings.setInt("NUMBEROFCOINS", saturatingAdd(settings.getInt("NUMBEROFCOINS", 0), gameCoins));
    settings.flush();
    // Remembers what has been stored. If 120 coins are banked now and the battle holds 135 when
    // the scene is replaced, only the other 15 are added then.
    coinsBanked = gameCoins;
    Sounds::stopAllSoundsBackGrounds();
}

void WarMode::displayMessageGameOver(GameOverType type) {
    struct Line {
        const char* text;
        // y is a share of the screen's height and factor multiplies the page scale: 0.55 on a
        // height of 480 puts the line at 264.
        float y, factor;
    };
    std::vector<Line> lines;
    switch (type) {
        case kQueenSlain:
            lines = {{"Victory!!!", 0.55f, 1.2f},
                     {"Congratulations! ", 0.5f, 0.7f},
                     {"You have Slain the Queen!", 0.45f, 0.7f}};
            break;
        case kLastDefenderFellLateInWar:
            lines = {{"DEFEAT", 0.55f, 1.2f}, {"The Queen Reigns Supreme!", 0.45f, 0.9f}};
            break;
        case kLastDefenderFell:
            lines = {{"DEFEAT", 0.55f, 1.2f}, {"Besieged by the Army!", 0.45f, 1.0f}};
            break;
        default:
            return;
    }
    const Size win = winSize();
    for (const Line& line : lines) {
        LabelBMFont* label = LabelBMFont::create(line.text, kWaveFont);
        if (!label) continue;
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(win.width / 2, line.y * win.height);
        label->setScale(pageScaleX() * line.factor, pageScaleY() * line.factor);
        // Both kinds of defeat are shown in red, while a victory keeps the font's own colour.
        if (type != kQueenSlain) label->setColor({250, 10, 10});
        addChild(label, 3);
    }
}

void WarMode::replaceSceneOnGameOver() {
    // Switched off first, so that the back key can't open the pause menu while the scene is fading
    // out.
    setKeypadEnabled(false);
    // Coins that joined the battle in its last seconds are banked now, each coin once.
    if (gameCoins > coinsBanked) {
        SettingsStore& settings = SettingsStore::shared();
        settings.setInt("NUMBEROFCOINS",
                        saturatingAdd(settings.getInt("NUMBEROFCOINS", 0), gameCoins - coinsBanked));
        settings.flush();
        coinsBanked = gameCoins;
    }
    MenuPage::replaceSceneWithFade(WarModeGameOver::scene());
}
