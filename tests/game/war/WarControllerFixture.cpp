#include "WarControllerFixture.h"

#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "game/war/Leaf.h"
#include "game/war/WarModeBackgroudLayer.h"

using namespace engine;
using namespace battletest;

namespace wartest {

double warClock = 0;

// --- StubCreature -----------------------------------------------------------------------------------

StubCreature* StubCreature::create(CreatureArray* targets, int kind) {
    auto* creature = new StubCreature(targets);
    if (!creature->initWithSpriteFrameName("test-ant.png")) {
        delete creature;
        return nullptr;
    }
    creature->autorelease();
    creature->kind = kind;
    // Blue ants arrive with a negative kind, so they get no tag here and cannot be found by one.
    if (kind > 0) creature->setTag(kind);
    // Parks the creature at (704, 1440), outside the 640 x 960 screen.
    creature->setPosition(1.1f * 640, 1.5f * 960);
    return creature;
}

void StubCreature::startActivityAtGrid(const std::string& path) {
    starts.push_back({warClock, path, {}});
    state = kCreatureWalking;
}

void StubCreature::startActivityAtPosition(Vec2 start, Vec2) {
    starts.push_back({warClock, "", start});
    state = kCreatureWalking;
}

// --- StubWar ----------------------------------------------------------------------------------------

StubWar* StubWar::create() {
    return createWithInit<StubWar>();
}

void StubWar::gameController() {
    // The list sizes, the number and the track must be read before the base call, which may change
    // them. The wave's type is then the list that shrank: if patternLists[4] drops from 14 to 13,
    // type is 5; if none shrinks, it stays 0.
    std::array<size_t, 6> before{};
    for (int i = 0; i < 6; ++i)
        before[i] = patternLists[i].size();
    const int number = isGamePlayStarted ? gameControlPointer : 1;
    const std::string music = AudioEngine::shared().record().track;
    WarMode::gameController();
    int type = 0;
    for (int i = 0; i < 6; ++i)
        if (patternLists[i].size() < before[i]) type = i + 1;
    waves.push_back({number, type, currentNormalPatternType, music, warClock});
}

void StubWar::setPatterns(const WavePattern& pattern, int count) {
    for (auto& list : patternLists)
        list.assign(count, pattern);
}

BaseAnts* StubWar::buildCreature(int kind) {
    return StubCreature::create(targets, kind);
}

BaseAnts* StubWar::buildBlueAnt(int number) {
    return StubCreature::create(targets, -number);
}

BaseAnts* StubWar::buildLeaf() {
    return Leaf::create();
}

void StubWar::prepareLeaf(BaseAnts* leaf, int patternType, int antsPerLeaf) {
    calls.push_back({"leaf", leaf, static_cast<float>(patternType), antsPerLeaf});
}

void StubWar::startQueen(BaseAnts* queen, int spreadType) {
    calls.push_back({"queen", queen, 0, spreadType});
}

bool StubWar::requestFireBall(BaseAnts* blueAnt, float angle) {
    calls.push_back({"fireball", blueAnt, angle, 0});
    return true;
}

void StubWar::startShockWave(Vec2 point) {
    // The point is squeezed into the shared record: x in value, y cut to a whole number in extra.
    calls.push_back({"shockwave", nullptr, point.x, static_cast<int>(point.y)});
}

// --- the fixture ------------------------------------------------------------------------------------

void WarControllerTest::SetUp() {
    WarTest::SetUp();
    // The clock is a global, so without this a test would inherit the previous one's time.
    warClock = 0;
}

void WarControllerTest::buildStubWar() {
    scene = Scene::create();
    scene->setTag(kBattleSceneTag);
    scene->addChild(WarModeBackgroudLayer::create());
    stub = StubWar::create();
    ASSERT_NE(stub, nullptr);
    scene->addChild(stub, 0, kBattleLayerTag);
    warHud = WarModeMenuLayer::create();
    ASSERT_NE(warHud, nullptr);
    scene->addChild(warHud);
    Director::shared().runWithScene(scene);
}

void WarControllerTest::tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        step();
        // Advancing after the step stamps events with their frame's starting time.
        warClock += gametest::kFrame;
    }
}

}  // namespace wartest
