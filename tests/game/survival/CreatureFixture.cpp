/*
 * Sets up a running Survival battle with one scene, one layer and one food, and logs what
 * creatures and tap handling send back to the layer. Rewards and gifts are logged and then passed
 * on to the game's own handlers, while reports, returns and game overs end in the log. A test
 * calls buildSurvival first, because place, replaceFood and the label helpers all work on the
 * layer it creates. The log vectors grow until a test clears them, so a loop over cases has to
 * empty the ones it counts.
 */
#include "CreatureFixture.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/media/AudioEngine.h"

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/LabelBMFont.h"
#include "game/battle/Hole.h"
#include "game/survival/BonusFlyOne.h"
#include "game/survival/BonusFlyTwo.h"
#include "game/survival/BruteAntSurvival.h"
#include "game/survival/LadyBugOne.h"
#include "game/survival/LadyBugTwo.h"
#include "game/survival/Snail.h"
#include "game/survival/SurvivalSprinterAnt.h"
#include "game/survival/SurvivalWarriorsAnt.h"

using namespace engine;

namespace survivaltest {

// --- CreatureBattle ---------------------------------------------------------------------------------

CreatureBattle* CreatureBattle::create() {
    return createWithInit<CreatureBattle>();
}

bool CreatureBattle::init() {
    // The base only: the controller's own initialisation builds pools and schedules that these tests
    // leave out.
    if (!BaseGamePlay::init()) return false;
    targets = CreatureArray::create();
    creaturesInPlay = CreatureArray::create();
    holePool = HoleArray::create();
    return true;
}

void CreatureBattle::startGamePlay() {
    gameState = kBattleRunning;
}

// The log entry is written before the game's handler runs, so it holds the amounts exactly as the
// creature passed them.
void CreatureBattle::handleGivenReward(int coins, int points) {
    rewards.push_back({coins, points});
    BaseGamePlay::handleGivenReward(coins, points);
}

// Forwarding lets a gift really change the food's health, so a test can compare the amount given
// with what the food took.
void CreatureBattle::handleGivenHealth(int amount) {
    gifts.push_back(amount);
    SurvivalMode::handleGivenHealth(amount);
}

// Counts calls instead of setting a flag, so a battle ended twice shows as 2.
void CreatureBattle::gameOver(GameOverType type) {
    ++gameOvers;
    gameState = kBattleOver;
}

void CreatureBattle::weaponTerminationMessage(WeaPonsType type, bool touched) {
    reports.push_back({type, touched, false, {}});
}

// Both overloads fill the same list; withKills tells them apart. The position is dropped, and
// touched stays false here whatever was hit.
void CreatureBattle::weaponTerminationMessage(WeaPonsType type, const std::vector<std::string>& kills,
                                              Vec2 where) {
    reports.push_back({type, false, true, kills});
}

void CreatureBattle::reloadObjects(BruteAntSurvival* creature) {
    returned(creature, "BruteAntSurvival");
}
void CreatureBattle::reloadObjects(LadyBugOne* creature) {
    returned(creature, "LadyBugOne");
}
void CreatureBattle::reloadObjects(LadyBugTwo* creature) {
    returned(creature, "LadyBugTwo");
}
void CreatureBattle::reloadObjects(BonusFlyOne* creature) {
    returned(creature, "BonusFlyOne");
}
void CreatureBattle::reloadObjects(BonusFlyTwo* creature) {
    returned(creature, "BonusFlyTwo");
}
void CreatureBattle::reloadObjects(Snail* creature) {
    returned(creature, "Snail");
}
void CreatureBattle::reloadObjects(SurvivalWarriorsAnt* creature) {
    returned(creature, "SurvivalWarriorsAnt");
}
void CreatureBattle::reloadObjects(SurvivalSprinterAnt* creature) {
    returned(creature, "SurvivalSprinterAnt");
}

// The entry copies state and position first, because onReturn may send the creature off again and
// change both. The creature is out of creaturesInPlay before the callback runs, and nothing here
// puts it back if it is restarted.
void CreatureBattle::returned(BaseAnts* creature, const char* kind) {
    returns.push_back({kind, creature, creature->state, creature->getPosition()});
    if (creaturesInPlay) creaturesInPlay->remove(creature);
    if (onReturn) onReturn(creature);
}

std::vector<CreatureBattle::Return> CreatureBattle::returnsOf(const std::string& kind) const {
    std::vector<Return> found;
    for (const Return& r : returns)
        if (r.kind == kind) found.push_back(r);
    return found;
}

// --- the fixture ------------------------------------------------------------------------------------

void SurvivalCreatureTest::SetUp() {
    SurvivalTest::SetUp();
    // A fixed seed gives each test the same sequence of draws on every run.
    Random::shared().seed(7);
    AudioEngine::shared().clearRecord();
    BaseGamePlay::typeOfGamePlayClass = 2;
    // These totals are static and outlive a test, so they are zeroed here for tests that compare
    // them with exact counts.
    BaseAnts::totalCoinsGivenByBonusFly = BaseAnts::totalPointsGivenByBonusFly = 0;
    BaseAnts::totalNoOfTimesLadyBugsKilled = BaseAnts::totalNoOfTimesBrutesKilled = 0;
    BaseAnts::totalNoOfTimesSprintersKilled = 0;
    Snail::totalNoOFFoodGivenBySnail = 0;
    SurvivalFood::foodLife = SurvivalFood::foodHealth = 0;
}

// A failed ASSERT leaves only this function, not the test that called it.
void SurvivalCreatureTest::buildSurvival() {
    scene = Scene::create();
    scene->setTag(kBattleSceneTag);
    survival = CreatureBattle::create();
    ASSERT_NE(survival, nullptr);
    scene->addChild(survival, 0, kBattleLayerTag);
    Director::shared().runWithScene(scene);
    survival->startGamePlay();
    replaceFood();
}

void SurvivalCreatureTest::replaceFood() {
    // A null food means none is on the layer yet. A test that builds a second scene must null it
    // first, or the new layer is asked to remove the old layer's food.
    if (food) survival->removeChild(food, true);
    // The array is emptied and refilled rather than replaced, so the pointer handed to creatures
    // leads to the new food.
    survival->targets->clear();
    food = SurvivalFood::create();
    ASSERT_NE(food, nullptr);
    survival->targets->add(food);
    survival->addChild(food, 0);
}

Touch* SurvivalCreatureTest::touchAt(Vec2 p) {
    RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch(static_cast<int>(touches.size()) + 1));
    touch->setStart(p);
    // The vector keeps a reference for the life of the fixture, which is what keeps the returned
    // raw pointer valid.
    touches.push_back(touch);
    return touch.get();
}

void SurvivalCreatureTest::place(BaseAnts* creature, Vec2 at, int state) {
    ASSERT_NE(creature, nullptr);
    // A creature that already has a parent is not added again, so one can be placed repeatedly.
    if (!creature->getParent()) survival->addChild(creature, 1);
    survival->creaturesInPlay->add(creature);
    creature->setPosition(at);
    creature->lastPosition = at;
    creature->setScale(creatureScale());
    creature->state = state;
}

// Looks at direct children of the layer only, in child order; tests read the last entry as the
// newest text. Red means exactly 250, 16, 16.
std::vector<SurvivalCreatureTest::Floating> SurvivalCreatureTest::floatingLabels() const {
    std::vector<Floating> found;
    for (const auto& child : survival->getChildren())
        if (auto* label = dynamic_cast<LabelBMFont*>(child.get())) {
            const Color3B c = label->getColor();
            found.push_back({label->getString(), label->getFntFile(), c.r == 250 && c.g == 16 && c.b == 16});
        }
    return found;
}

std::vector<std::string> SurvivalCreatureTest::floatingTexts() const {
    std::vector<std::string> found;
    for (const Floating& f : floatingLabels())
        found.push_back(f.text);
    return found;
}

std::vector<std::string> SurvivalCreatureTest::effectsPlayed() const {
    std::vector<std::string> files;
    for (const auto& e : AudioEngine::shared().record().effects)
        files.push_back(e.file);
    return files;
}

bool SurvivalCreatureTest::effectPlayed(const std::string& file) const {
    const auto files = effectsPlayed();
    return std::find(files.begin(), files.end(), file) != files.end();
}

bool SurvivalCreatureTest::shows(const Sprite* sprite, const std::string& frame) {
    return sprite->isFrameDisplayed(SpriteFrameCache::shared().spriteFrameByName(frame));
}

}  // namespace survivaltest
