/*
 * Puts a recording layer in the place of the War battle, so a test can drive single creatures and
 * read back what they asked of it. The overridden operations append to calls, reports or returns
 * and leave the game's own versions unrun. SetUp clears the static counters and loads the art,
 * buildWar makes the scene and starts play, and place then needs the layer buildWar made. Time in
 * the records comes from clock, which warStep alone advances, so frames run with a plain step() do
 * not move it.
 */
#include "WarFixture.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/media/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/LabelBMFont.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/Hole.h"
#include "game/war/BruteAnt.h"
#include "game/war/CoinBettle.h"
#include "game/war/LadyBugThree.h"
#include "game/war/Leaf.h"
#include "game/war/LeprechaunBettle.h"
#include "game/war/Queen.h"
#include "game/war/SpikyAnt.h"
#include "game/war/SprinterAnt.h"
#include "game/war/WarriorsAnt.h"

using namespace engine;
using namespace battletest;

namespace wartest {

// --- WarBattle --------------------------------------------------------------------------------------

WarBattle* WarBattle::create() {
    return createWithInit<WarBattle>();
}

bool WarBattle::init() {
    // The base layer alone: the creatures a test places are the only ones, and no wave comes.
    if (!BaseGamePlay::init()) return false;
    // WarMode::init is passed over, so the arrays that place() and returned() work on are made
    // here.
    targets = CreatureArray::create();
    creaturesInPlay = CreatureArray::create();
    holePool = HoleArray::create();
    initiateInGameMessages();
    return true;
}

// Goes straight to the running state without calling the War version, so nothing of the normal
// battle start happens.
void WarBattle::startGamePlay() {
    takeTouchesAgain();
    gameState = kBattleRunning;
}

// The call arrives by value, so callers leave the time out and it is stamped here on the copy that
// is stored.
void WarBattle::record(Call call) {
    call.at = clock;
    calls.push_back(call);
}

std::vector<WarBattle::Call> WarBattle::callsOf(const std::string& what) const {
    std::vector<Call> found;
    for (const Call& c : calls)
        if (c.what == what) found.push_back(c);
    return found;
}

bool WarBattle::createFireBall(Vec2 point, int n) {
    record({"create", n, 0, point, {}});
    // The slot's node is made once: a second create for the same n adds a record but no second
    // node. The point is only recorded, the node is not moved there.
    if (!getChildByTag(kFireballTagBase + n)) addChild(Node::create(), 0, kFireballTagBase + n);
    return true;
}

bool WarBattle::throwFireBall(int n, float angle) {
    record({"throw", n, angle, {}, {}});
    // True only while the slot holds a node. After create 2, remove 2, throw 2 the answer is
    // false, yet all three calls are on record.
    return getChildByTag(kFireballTagBase + n) != nullptr;
}

void WarBattle::removeFireBall(int n) {
    record({"remove", n, 0, {}, {}});
    if (Node* fireball = getChildByTag(kFireballTagBase + n)) removeChild(fireball, true);
}

void WarBattle::executeSpreadAntAttack(Leaf* leaf, Rect box, int count, int patternType) {
    // The pattern type travels in the float field that holds the angle for a throw, and the count
    // in n.
    record({"spread-leaf", count, static_cast<float>(patternType), {}, box});
}

void WarBattle::executeSpreadAntAttack(Queen* queen, Rect box, int count, int spreadType) {
    record({"spread-queen", count, static_cast<float>(spreadType), {}, box});
}

void WarBattle::throwShockWave(Vec2 point) {
    record({"wave", 0, 0, point, {}});
}

void WarBattle::gameOver(GameOverType type) {
    // Only noted: the battle state stays as it was, so a test can go on stepping afterwards.
    record({"over", type, 0, {}, {}});
}

void WarBattle::weaponTerminationMessage(WeaPonsType type, bool touched) {
    // The third value tells the two overloads apart: false here, true for the one that brings the
    // list of kills.
    reports.push_back({type, touched, false, {}, {}});
}

void WarBattle::weaponTerminationMessage(WeaPonsType type, const std::vector<std::string>& kills,
                                         Vec2 where) {
    reports.push_back({type, false, true, kills, where});
}

// Each overload passes its kind as text, because returned() sees no more than a BaseAnts pointer.
void WarBattle::reloadObjects(WarriorsAnt* creature) {
    returned(creature, "WarriorsAnt");
}

void WarBattle::reloadObjects(SpikyAnt* creature) {
    returned(creature, "SpikyAnt");
}

void WarBattle::reloadObjects(SprinterAnt* creature) {
    returned(creature, "SprinterAnt");
}

void WarBattle::reloadObjects(BruteAnt* creature) {
    returned(creature, "BruteAnt");
}

void WarBattle::reloadObjects(CoinBettle* creature) {
    returned(creature, "CoinBettle");
}

void WarBattle::reloadObjects(LeprechaunBettle* creature) {
    returned(creature, "LeprechaunBettle");
    // Must follow returned(), which has just pushed the entry that back() reaches.
    returns.back().tapped = creature->noOfTimesTapped;
}

void WarBattle::reloadObjects(LadyBugThree* creature) {
    returned(creature, "LadyBugThree");
}

void WarBattle::reloadObjects(Leaf* leaf) {
    returned(leaf, "Leaf");
}

// Copies the state at the moment of return, since the creature may change later. The record's
// plain pointer does not keep the creature alive. The creature leaves the list in play but is not
// detached from its parent here.
void WarBattle::returned(BaseAnts* creature, const char* kind) {
    returns.push_back({kind, creature, creature->state, clock});
    if (creaturesInPlay) creaturesInPlay->remove(creature);
}

bool shows(const Sprite* sprite, const char* frame) {
    return sprite->isFrameDisplayed(SpriteFrameCache::shared().spriteFrameByName(frame));
}

// The pattern takes one int, and numbering runs from 1 to count inclusive; a count of 0 gives
// false. Names are cut at 63 characters by the buffer.
bool showsOneOf(const Sprite* sprite, const char* pattern, int count) {
    for (int i = 1; i <= count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        if (shows(sprite, name)) return true;
    }
    return false;
}

// --- the fixture ------------------------------------------------------------------------------------

void WarTest::SetUp() {
    BattleTest::SetUp();
    // Statics outlive a test, so tallies left by one would otherwise be counted in the next.
    BaseAnts::totalNoOfTimesBrutesKilled = BaseAnts::totalNoOfTimesSprintersKilled = 0;
    BaseAnts::totalNoOfTimesLadyBugsKilled = 0;
    Leaf::totalNoOfLeavesDestroyedByBomb = Leaf::totalNoOfLeavesDestroyedByTapping = 0;
    CoinBettle::isAnyCoinBeetleKilled = false;
    BaseGamePlay::totalNoOfCoinBeetleKilledInAPattern = 0;
    BaseGamePlay::gameControlPointer = 0;
    LeprechaunBettle::totalNoOftimesLeprechaunTapped = 0;
    Queen::isQueenKilledOnlyUsingWeapon = true;
    // The Queen's life bar and blood stain, at the sizes of the art.
    const struct {
        const char* name;
        int w, h;
    } images[] = {{"zenqo-v2-0-ui-timeline-life.png", 72, 72},
                  {"zenqo-v2-0-ui-timeline-bar-life.png", 315, 22},
                  {"zenqo-v2-0-ui-timeline-bar-armor.png", 315, 22},
                  {"zenqo-v2-0-ui-timeline-bar-3.png", 420, 36},
                  {"queen-blood.png", 220, 180}};
    for (const auto& image : images) {
        Image picture;
        picture.width = image.w;
        picture.height = image.h;
        // Four bytes of 255 a pixel, opaque white: the 72 by 72 picture takes 20736 bytes.
        picture.rgba.assign(static_cast<size_t>(image.w) * image.h * 4, 255);
        TextureCache::shared().addImage(image.name, picture);
    }
    FileUtils::shared().addSearchPath(OXU_ASSET_DIR);
    // Needs the search path added above. A sheet that yields no frames is a fatal failure, and
    // googletest then skips the test body.
    for (const char* sheet : {"zenqo-v2-0-char-all-ants.plist", "zenqo-v2-0-char-blueant.plist",
                              "zenqo-v2-0-char-leaf.plist", "zenqo-v2-0-char-wave.plist"})
        ASSERT_GT(SpriteFrameCache::shared().addSpriteFramesWithFile(sheet), 0u) << sheet;
}

// A failed ASSERT leaves this method only, so the calling test runs on, possibly with war still
// null.
void WarTest::buildWar() {
    scene = Scene::create();
    scene->setTag(kBattleSceneTag);
    scene->addChild(TestBackdrop::create());
    war = WarBattle::create();
    ASSERT_NE(war, nullptr);
    scene->addChild(war, 0, kBattleLayerTag);
    hud = TestHud::create();
    ASSERT_NE(hud, nullptr);
    scene->addChild(hud);
    Director::shared().runWithScene(scene);
    war->startGamePlay();
}

void WarTest::warStep(int frames) {
    for (int i = 0; i < frames; ++i) {
        step();
        // Advanced after the step, so what is called during the first frame is stamped 0.
        if (war) war->clock += kFrame;
    }
}

Touch* WarTest::touchAt(Vec2 p) {
    // Ids count up from 1. The touches list holds a reference, which keeps the returned plain
    // pointer valid while the fixture lives.
    RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch(static_cast<int>(touches.size()) + 1));
    touch->setStart(p);
    touches.push_back(touch);
    return touch.get();
}

void WarTest::place(BaseAnts* creature, Vec2 at, int state) {
    ASSERT_NE(creature, nullptr);
    // A creature that already has a parent stays under it, so one can be placed again.
    if (!creature->getParent()) war->addChild(creature, 1);
    war->creaturesInPlay->add(creature);
    creature->setPosition(at);
    // Moved along with the position, so no distance from an earlier spot remains between the two.
    creature->lastPosition = at;
    creature->setScale(creatureScale());
    creature->state = state;
}

std::vector<WarTest::Floating> WarTest::floatingLabels() const {
    std::vector<Floating> found;
    // Looks at direct children only; a label nested deeper is not found.
    for (const auto& child : war->getChildren())
        if (auto* label = dynamic_cast<LabelBMFont*>(child.get()))
            found.push_back({label->getString(), label->getColor()});
    return found;
}

std::vector<std::string> WarTest::floatingTexts() const {
    std::vector<std::string> found;
    for (const Floating& f : floatingLabels())
        found.push_back(f.text);
    return found;
}

bool WarTest::effectPlayed(const std::string& file) const {
    const auto files = effectsPlayed();
    return std::find(files.begin(), files.end(), file) != files.end();
}

}  // namespace wartest
