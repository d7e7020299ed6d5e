/*
 * Runs what both battle modes share: it routes touches to the weapons or the creatures, pauses and
 * ends the battle, and shows explosions, holes and floating texts. A touch in the bottom strip
 * starts the saw or the bomb, and one above it is put to every creature in play, with the result
 * going to `weaponTerminationMessage`. Weapons are children found again by tag, and `bombState`
 * and `sawState` decide whether later touches reach them. `gameState` guards the pause and end
 * requests. Many methods hold a reference to an object while calling it, because the call may
 * remove that object from the scene.
 */
#include "game/battle/BaseGamePlay.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/app/WeaponSkin.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/battle/Hole.h"
#include "game/battle/Saw.h"

using namespace engine;

int BaseGamePlay::totalNoOfAntsKilledByTapping = 0;
int BaseGamePlay::totalNoOfAntsKilledByBomb = 0;
int BaseGamePlay::totalNoOfAntsKilledBySaw = 0;
int BaseGamePlay::totalNoOfAntsKilledByFireBall = 0;
int BaseGamePlay::totalNoOfAntsKilledBySuperFireBall = 0;
int BaseGamePlay::totalNoOfLivesRemain = 0;
int BaseGamePlay::gameControlPointer = 0;
// The value 1 means War; the creatures treat any other value as Survival, so it must be set before
// they update or attack.
int BaseGamePlay::typeOfGamePlayClass = 0;
int BaseGamePlay::totalNoOfCoinBeetleInvokedInAPattern = 0;
int BaseGamePlay::totalNoOfCoinBeetleKilledInAPattern = 0;

namespace {

constexpr const char* kWaveFont = "oxu-wave-text.fnt";
constexpr const char* kBonusFont = "oxu-bonus-text.fnt";

Size winSize() {
    return Director::shared().getWinSize();
}

std::string kindText(int kind) {
    // Sixteen characters hold any 32-bit int: at most ten digits, a sign and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", kind);
    return text;
}

}  // namespace

BaseGamePlay* BaseGamePlay::runningBattleLayer() {
    Scene* scene = Director::shared().getRunningScene();
    // The cast also gives null when the running scene has no child with this tag, so callers
    // outside a battle get null.
    return scene ? dynamic_cast<BaseGamePlay*>(scene->getChildByTag(kBattleLayerTag)) : nullptr;
}

bool BaseGamePlay::init() {
    if (!Layer::init()) return false;
    // Emptied first because `bombAnimationLoad` appends while `bombAnimationAction` uses the front
    // entry; otherwise a second init would keep showing the earlier skin.
    animations.clear();
    bombAnimationLoad();
    return true;
}

std::vector<std::string> BaseGamePlay::splitString(const std::string& text, char separator) const {
    return splitText(text, separator);
}

// --- touches ----------------------------------------------------------------------------------------

bool BaseGamePlay::touchBegan(Touch* touch) {
    RefPtr<Touch> keepTouch = touch;
    const Size win = winSize();
    const Vec2 p = touch->getLocation();
    // At a width of 1000 a column is 100: x below 200 is the saw's area, and x between 700 and
    // 1000 is the bomb's. A touch in the strip between them does nothing.
    const float column = win.width / 10;
    if (p.y < weaponStripTop()) {
        if (p.x < 2 * column) {
            // A saw that is not ready ignores the touch, and the creatures are not asked either,
            // since the strip belongs to the weapons.
            if (sawState == kWeaponReady) sawBegan(touch);
        } else if (8 * column - column < p.x && p.x < 11 * column - column) {
            if (bombState == kWeaponReady) bombBegan(touch);
        }
    } else {
        handleTapEvent(touch);
    }
    // Checked after the branches above, so a saw created by this very touch also receives it when
    // it lies under the finger. A tap above the strip can therefore both hit creatures and take
    // hold of the saw.
    if (sawState == kWeaponInUse) {
        Node* saw = getChildByTag(kSawTag);
        if (saw && nodeBox(saw).containsPoint(p)) sawReTouch(touch);
    }
    return true;
}

void BaseGamePlay::touchMoved(Touch* touch) {
    // No check is made here of which touch started which weapon; with both in use, both receive
    // the touch and have to tell by its identity.
    if (bombState == kWeaponInUse) bombMoved(touch);
    if (sawState == kWeaponInUse) sawMoved(touch);
}

void BaseGamePlay::touchEnded(Touch* touch) {
    if (bombState == kWeaponInUse) bombEnded(touch);
    if (sawState == kWeaponInUse) sawEnded(touch);
}

void BaseGamePlay::handleTapEvent(Touch* touch) {
    // Killing the last creature may end the battle and take this layer down while the loop is
    // still running.
    RefPtr<BaseGamePlay> keep = this;
    std::vector<std::string> kills;
    const Vec2 where = touch->getLocation();
    bool touched = false;
    if (creaturesInPlay) {
        // Killed creatures hand themselves back (and leave the array) while the tap asks the others.
        for (const auto& creature : creaturesInPlay->snapshot()) {
            const int answer = creature->handleCollisionEvent(touch);
            if (answer > 0) {
                kills.push_back(kindText(answer));
            } else if (answer == 0) {
                touched = true;
            }
        }
    }
    // Kills take precedence over mere touches: answers of -1, 0 and 3 report the single kind "3".
    // With no kill, the flag tells a touched creature from a complete miss.
    if (!kills.empty()) {
        weaponTerminationMessage(kTapEvent, kills, where);
    } else {
        weaponTerminationMessage(kTapEvent, touched);
    }
}

// --- bomb -------------------------------------------------------------------------------------------

void BaseGamePlay::weaponCouldNotBeBuilt(WeaPonsType type) {
    // Both messages may lead to code that drops this layer, and the weapon's state is still needed
    // afterwards.
    RefPtr<BaseGamePlay> keep = this;
    weaponTerminationMessage(type, false);
    if (BaseGamePlayMenuLayer* hud = BaseGamePlayMenuLayer::runningHud()) {
        RefPtr<Node> keepHud = hud;
        hud->weaponTerminationMessage(type, false);
    }
    // Without a HUD to do it, the weapon is made ready again here.
    int& weaponState = type == kBombEvent ? bombState : sawState;
    // Changes the state only if it is still in use, so a state already set by one of the messages
    // is left alone.
    if (weaponState == kWeaponInUse) weaponState = kWeaponReady;
}

void BaseGamePlay::bombBegan(Touch* touch) {
    // Set before the build, because `weaponCouldNotBeBuilt` gives back only a weapon that is
    // marked as in use.
    bombState = kWeaponInUse;
    RefPtr<Bomb> bomb = Bomb::create(touch, creaturesInPlay);
    if (!bomb) {
        log("BaseGamePlay: the bomb could not be built; it goes back unspent");
        weaponCouldNotBeBuilt(kBombEvent);
        return;
    }
    // The tag is how the move, end and cancel handlers find the bomb; no pointer to it is stored.
    bomb->setTag(kBombTag);
    // Called before the bomb is added, so it has no parent yet during this call.
    bomb->weaponTouchBegan(touch);
    addChild(bomb, 2);
}

// The bomb handlers hold the bomb while it runs: a release, a cancel or the pause removes it from this
// layer in the middle of the call.
bool BaseGamePlay::bombMoved(Touch* touch) {
    RefPtr<Bomb> bomb = dynamic_cast<Bomb*>(getChildByTag(kBombTag));
    // Without a bomb on the layer the answer is false, the same as when the bomb itself answers
    // false.
    return bomb ? bomb->weaponTouchMoved(touch) : false;
}

void BaseGamePlay::bombEnded(Touch* touch) {
    if (RefPtr<Bomb> bomb = dynamic_cast<Bomb*>(getChildByTag(kBombTag))) bomb->weaponTouchEnded(touch);
}

void BaseGamePlay::bombCancelled(Touch* touch) {
    if (RefPtr<Bomb> bomb = dynamic_cast<Bomb*>(getChildByTag(kBombTag))) bomb->weaponTouchCancelled(touch);
}

void BaseGamePlay::bombCancelled() {
    if (RefPtr<Bomb> bomb = dynamic_cast<Bomb*>(getChildByTag(kBombTag))) {
        // Cancelling may make the bomb let go of its touch, so the touch is held here for the
        // length of the call.
        RefPtr<Touch> owner = bomb->owningTouch;
        bomb->weaponTouchCancelled(owner);
    }
}

void BaseGamePlay::bombAnimationLoad() {
    const char* skinFrames = "bomb-normal-%d.png";
    using enum WeaponSkin;
    // The smiley key is read first here, while the blast sound in `Sounds` reads candy first; the
    // order matters only when several keys are true.
    switch (selectedWeaponSkin({SmileyFace, Candy, ChainsawAndSpikyBomb})) {
        case SmileyFace:
            skinFrames = "bomb-smily-%d.png";
            break;
        case Candy:
            skinFrames = "bomb-candy-%d.png";
            break;
        case ChainsawAndSpikyBomb:
            skinFrames = "bomb-spiky-%d.png";
            break;
        case Normal:
            break;
    }
    std::vector<std::string> names;
    for (int i = 1; i <= 3; ++i) {
        char name[64];
        // The chosen pattern must contain exactly one `%d`, since it is used as the format: the
        // candy pattern with i = 2 becomes "bomb-candy-2.png".
        std::snprintf(name, sizeof name, skinFrames, i);
        names.push_back(name);
    }
    // The fourth frame and the crater are common to all skins. Repeating the crater three times
    // keeps it in view for 0.3 seconds.
    names.push_back("bomb-common-4.png");
    for (int i = 0; i < 3; ++i)
        names.push_back("bomb-crater.png");

    std::vector<SpriteFrame*> frames;
    for (const std::string& name : names) {
        SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
        if (!frame) log("BaseGamePlay: no explosion frame \"%s\"", name.c_str());
        frames.push_back(frame);
    }
    // Seven frames of 0.1 seconds make 0.7 seconds, the time after which `bombAnimationAction`
    // removes the blast; change the two together.
    animations.emplace_back(Animation::create(frames, 0.1f));
}

void BaseGamePlay::bombAnimationAction(Vec2 where) {
    // The normal skin's first frame is merely the starting picture; the animation then puts the
    // selected skin's frames in its place.
    if (Sprite* blast = Sprite::createWithSpriteFrameName("bomb-normal-1.png")) {
        blast->setPosition(where);
        blast->setScale(1.5f * creatureScale());
        addChild(blast, 0);
        if (!animations.empty()) blast->runAction(Animate::create(animations.front()));
        // 0.5 seconds of waiting and 0.2 of fading match the animation's 0.7, so the fade falls on
        // the last two crater frames.
        blast->runAction(Sequence::create({DelayTime::create(0.5f), FadeOut::create(0.2f),
                                           CallFunc::create(this, &BaseGamePlay::removeChildNode)}));
    }
    // The whole battle scene pulses for 0.5 s.
    if (Scene* scene = Director::shared().getRunningScene()) {
        // One pulse takes 0.1 seconds, and the fifth ends at scale 1.0. It runs on the scene,
        // which `pauseBattleNodes` does not touch.
        scene->runAction(Repeat::create(
            Sequence::create({ScaleTo::create(0.05f, 1.05f), ScaleTo::create(0.05f, 1.0f)}), 5));
    }
}

// --- saw --------------------------------------------------------------------------------------------

void BaseGamePlay::sawBegan(Touch* touch) {
    // As with the bomb, the state is set before the build so that a failure can return the saw.
    sawState = kWeaponInUse;
    RefPtr<Saw> saw = Saw::create(touch, creaturesInPlay);
    if (!saw) {
        log("BaseGamePlay: the saw could not be built; it goes back unspent");
        weaponCouldNotBeBuilt(kSawEvent);
        return;
    }
    saw->setTag(kSawTag);
    // Unlike `bombBegan`, this does not hand the touch to the weapon; `touchBegan` does so
    // afterwards if the touch lies within the saw's box.
    addChild(saw, 2);
}

// Like the bomb's, the saw handlers hold the saw while it runs.
void BaseGamePlay::sawReTouch(Touch* touch) {
    if (RefPtr<Saw> saw = dynamic_cast<Saw*>(getChildByTag(kSawTag))) saw->weaponTouchBegan(touch);
}

void BaseGamePlay::sawMoved(Touch* touch) {
    if (RefPtr<Saw> saw = dynamic_cast<Saw*>(getChildByTag(kSawTag))) saw->weaponTouchMoved(touch);
}

void BaseGamePlay::sawEnded(Touch* touch) {
    if (RefPtr<Saw> saw = dynamic_cast<Saw*>(getChildByTag(kSawTag))) saw->weaponTouchEnded(touch);
}

void BaseGamePlay::sawCancelled(Touch* touch) {
    if (RefPtr<Saw> saw = dynamic_cast<Saw*>(getChildByTag(kSawTag))) saw->weaponTouchCancelled(touch);
}

// --- pause and end ----------------------------------------------------------------------------------

void BaseGamePlay::pauseBattleNodes() {
    pauseSchedulerAndActions();
    // Works on a copy holding references, so a child that changes the list while being paused
    // cannot disturb the loop. The layer and its direct children are covered; deeper nodes depend
    // on how a child pauses.
    for (const auto& child : std::vector<RefPtr<Node>>(getChildren()))
        child->pauseSchedulerAndActions();
}

void BaseGamePlay::resumeBattleNodes() {
    resumeSchedulerAndActions();
    for (const auto& child : std::vector<RefPtr<Node>>(getChildren()))
        child->resumeSchedulerAndActions();
}

void BaseGamePlay::takeTouchesAgain() {
    setTouchPriority(0);
    setSwallowsTouches(true);
    // Touches go off first so that they are switched on anew even if they were on already, with
    // the priority and swallowing set just before.
    setTouchEnabled(false);
    setTouchEnabled(true);
}

bool BaseGamePlay::gamePauseRequest() {
    // A second pause must not get through: it would turn a pause during the countdown into a pause
    // while running, and the way to resume would be lost.
    if (gameState == kBattlePausedInCountDown || gameState == kBattlePausedWhileRunning ||
        gameState == kBattleOver)
        return false;
    RefPtr<BaseGamePlay> keep = this;
    pauseBattleNodes();
    // Remembers which phase was interrupted, so that resuming can return to the countdown or to
    // the running battle. It is set before the bomb is cancelled, so code reached from there
    // already sees a paused game.
    gameState = gameState == kBattleCountDown ? kBattlePausedInCountDown : kBattlePausedWhileRunning;
    setTouchEnabled(false);
    if (BaseGamePlayMenuLayer* hud = BaseGamePlayMenuLayer::runningHud()) hud->stopCounting();
    // A dragged bomb goes back unspent; a saw in use stays, paused with the other children.
    if (bombState == kWeaponInUse) bombCancelled();
    Sounds::pauseEffects();
    // The medal effect is stopped outright, so it does not come back when the paused effects
    // resume.
    Sounds::removeSounds();
    return true;
}

bool BaseGamePlay::gameOverRequest() {
    // A paused battle, one in its countdown and one already over all refuse, so the end is
    // accepted once per battle.
    if (gameState != kBattleRunning) return false;
    // Pauses just the layer and not its children, unlike `pauseBattleNodes`, so actions running on
    // creatures and labels can play on.
    pauseSchedulerAndActions();
    gameState = kBattleOver;
    setTouchEnabled(false);
    return true;
}

// --- holes, grid, rewards ---------------------------------------------------------------------------

void BaseGamePlay::createHole(int column, int row, float seconds) {
    const Vec2 point = gridCellToPoint(column, row);
    // Twelve tags per row keep the cells apart for columns 1 to 12: column 5 in row 3 gives 2 * 12
    // + 5 = 29 above the base.
    const int tag = (row - 1) * 12 + column + kHoleTagBase;
    // An open hole in the same cell is closed first, so the tag leads to the new one. The
    // reference keeps the old hole alive while it takes itself away.
    if (RefPtr<Hole> open = dynamic_cast<Hole*>(getChildByTag(tag))) open->goBackToIdle();

    RefPtr<Hole> hole = Hole::create();
    if (!hole) {
        log("BaseGamePlay: no hole at %d-%d", row, column);
        return;
    }
    hole->setTag(tag);
    addChild(hole, 0);
    hole->appearHole(point);
    // The timer runs on this layer, so a pause holds the hole open; its call keeps the hole alive even
    // when another hole has replaced it by then.
    runAction(
        Sequence::create({DelayTime::create(seconds), CallFunc::create(hole.get(), &Hole::dissappearHole)}));
}

// Tests whether the cell's point lies on the screen; it does not look for a hole that is already
// open there.
bool BaseGamePlay::checkGridForHole(const std::string& cell) {
    const GridCell c = parseGridCell(cell);
    return isGridPointOnScreen(gridCellToPoint(c.column, c.row));
}

void BaseGamePlay::handleGivenReward(int coins, int points) {
    // Without a running HUD the reward is dropped, since nothing is stored on this layer.
    if (BaseGamePlayMenuLayer* hud = BaseGamePlayMenuLayer::runningHud()) {
        RefPtr<Node> keep = hud;
        hud->updateData(coins, points);
    }
}

// Takes bombs, saws and coins, while the two-number overload takes coins and points; the number of
// arguments alone selects the meaning.
void BaseGamePlay::handleGivenReward(int bombs, int saws, int coins) {
    if (BaseGamePlayMenuLayer* hud = BaseGamePlayMenuLayer::runningHud()) {
        RefPtr<Node> keep = hud;
        hud->updateData(bombs, saws, coins);
    }
}

// --- wave messages and floating texts ---------------------------------------------------------------

void BaseGamePlay::initiateInGameMessages() {
    // A row's index is the category given to `displayMessage`, so rows cannot be moved without
    // changing the callers. The rows of empty texts keep the later indexes in place.
    static const std::array<std::array<const char*, 3>, 20> table = {{
        {"", "", ""},
        {"", "", ""},
        {"Wipe them Out", "Time to Strike", "Incoming Ants!"},
        {"Collect em Coins!", "Coin Overload", "Just tap n Collect!"},
        {"", "", ""},
        {"Stay Strong", "Get Ready to Rumble", "Do not get run over!"},
        {"Collect em Coins!", "Coin Overload", "Just tap n Collect!"},
        {"", "", ""},
        {"Stay Strong", "Get Ready to Rumble", "Do not get run over!"},
        {"Tis ur Lucky Break", "Get a load of this!", "Feelin Lucky?"},
        {"", "", ""},
        {"Keep it Together", "For Blood and Honor!", "Give no Quarter"},
        {"Collect em Coins!", "Coin Overload", "Just tap n Collect!"},
        {"", "", ""},
        {"Do not Lose Hope", "Stand your Ground", "Prepare Yourself!"},
        {"Collect em Coins!", "Coin Overload", "Just tap n Collect!"},
        {"", "", ""},
        {"The end draws Near!", "Ready your Weapons!", "Show no mercy!"},
        {"This ur Lucky Break", "Get a load of this!", "Feeling Lucky?"},
        {"Behold the Queen!", "Can you defeat her?", "Hell hath no fury!"},
    }};
    for (size_t c = 0; c < table.size(); ++c)
        for (size_t i = 0; i < 3; ++i)
            inGameMessages[c][i] = table[c][i];
}

void BaseGamePlay::removeChildNode(Node* node) {
    // The parent check lets a node that has already been taken off, or moved elsewhere, pass
    // without effect. Several labels and the blast end their actions with this call.
    if (node && node->getParent() == this) removeChild(node, true);
}

void BaseGamePlay::displayMessage(int category) {
    if (category < 0 || category >= static_cast<int>(inGameMessages.size())) {
        log("BaseGamePlay: no wave message category %d", category);
        return;
    }
    // Picks one of the row's three texts. They come from `initiateInGameMessages`, which therefore
    // has to run before the first message.
    const std::string& text = inGameMessages[category][randomUint32() % 3];
    LabelBMFont* label = LabelBMFont::create(text, kWaveFont);
    if (!label) return;
    const Size win = winSize();
    label->setPosition(win.width / 2, win.height / 2);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setScale(pageScaleX() * 1.2f, pageScaleY() * 1.2f);
    // Starts almost invisible; fading in, holding and fading out take a second each, so the label
    // is gone after 3 seconds.
    label->setOpacity(20);
    addChild(label, 3);
    label->runAction(Sequence::create({FadeTo::create(1, 255), DelayTime::create(1), FadeTo::create(1, 50),
                                       CallFunc::create(this, &BaseGamePlay::removeChildNode)}));
}

void BaseGamePlay::displayMessage(Vec2 where, const std::string& text, int size, int style) {
    // Style 2 alone uses the wave font; the others share the bonus font.
    LabelBMFont* label = LabelBMFont::create(text, style == 2 ? kWaveFont : kBonusFont);
    if (!label) return;
    label->setPosition(where);
    label->setScale(creatureScale());  // the same for every size
    addChild(label, 3);

    const Size win = winSize();
    // The goal of the flying styles: in a 960 by 640 window it is (480, 608), at the top centre.
    const Vec2 scoreBar(0.5f * win.width, 0.95f * win.height);
    CallFunc* remove = CallFunc::create(this, &BaseGamePlay::removeChildNode);
    switch (style) {
        case 0:
        case 4:
            // Styles 0 and 4 stay in place and fade for half a second.
            label->runAction(Sequence::create({FadeTo::create(0.5f, 150), remove}));
            break;
        case 1:
            // Flies at a steady 500 points per second, so a label 250 points away arrives after
            // 0.5 seconds. The default style covers the same way at 100 per second, in 2.5.
            label->runAction(
                Sequence::create({MoveTo::create(where.distance(scoreBar) / 500, scoreBar), remove}));
            break;
        case 2:
        case 3:
            // The red tint and the font are all that set style 2 apart from style 3; both rise by
            // a tenth of the window's height while fading.
            if (style == 2) label->setColor({250, 16, 16});
            label->runAction(
                Sequence::create({Spawn::create({MoveTo::create(0.5f, {where.x, where.y + 0.1f * win.height}),
                                                 FadeTo::create(0.5f, 150)}),
                                  remove}));
            break;
        default:
            label->runAction(
                Sequence::create({MoveTo::create(where.distance(scoreBar) / 100, scoreBar), remove}));
            break;
    }
}

void BaseGamePlay::displayBonusChainMessage(Vec2 where, const std::string& text) {
    // Keeps a single chain label on the layer: a fast chain replaces the text instead of stacking
    // labels. The removal comes before the build, so the old label goes even if no new one can be
    // made.
    if (Node* old = getChildByTag(kBonusChainLabelTag)) removeChild(old, true);
    LabelBMFont* label = LabelBMFont::create(text, kBonusFont);
    if (!label) return;
    label->setPosition(where);
    label->setScale(creatureScale());
    addChild(label, 3, kBonusChainLabelTag);
    label->runAction(Sequence::create({DelayTime::create(0.5f), FadeTo::create(0.1f, 150),
                                       CallFunc::create(this, &BaseGamePlay::removeChildNode)}));
}
