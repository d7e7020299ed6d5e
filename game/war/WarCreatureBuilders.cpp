// How the War battle layer builds its creatures and asks particular ones to act: the blue ants at their
// posts, the pools' creatures, the Queen and the leaves, each built with the battle's targets; a leaf
// made ready for its wave, the Queen's entrance, a blue ant's fireball and the Queen's shock wave.
#include "engine/base/Log.h"
#include "game/battle/BaseAnts.h"
#include "game/war/BlueAnts.h"
#include "game/war/BruteAnt.h"
#include "game/war/CoinBettle.h"
#include "game/war/LadyBugThree.h"
#include "game/war/Leaf.h"
#include "game/war/LeprechaunBettle.h"
#include "game/war/Queen.h"
#include "game/war/ShockWave.h"
#include "game/war/SpikyAnt.h"
#include "game/war/SprinterAnt.h"
#include "game/war/WarMode.h"
#include "game/war/WarriorsAnt.h"

using namespace engine;

BaseAnts* WarMode::buildCreature(int kind) {
    switch (kind) {
        case kWarriorKind:
            return WarriorsAnt::create(kRedWarrior, targets);
        case kSprinterKind:
            return SprinterAnt::create(targets);
        case kBruteKind:
            return BruteAnt::create(targets);
        case kSpikyKind:
            return SpikyAnt::create(targets);
        case kCoinBeetleKind:
            return CoinBettle::create(targets);
        case kLadyBugThreeKind:
            return LadyBugThree::create(targets);
        case kLeprechaunBeetleKind:
            return LeprechaunBettle::create(targets);
        case kQueenKind:
            return Queen::create(targets);
        default:
            log("WarMode: no creature of kind %d can be built", kind);
            return nullptr;
    }
}

BaseAnts* WarMode::buildBlueAnt(int number) {
    BlueAnts* blueAnt = BlueAnts::create(targets);
    if (blueAnt) blueAnt->setBlueAntsNo(number);
    return blueAnt;
}

BaseAnts* WarMode::buildLeaf() {
    return Leaf::create();
}

void WarMode::prepareLeaf(BaseAnts* creature, int patternType, int antsPerLeaf) {
    if (auto* leaf = dynamic_cast<Leaf*>(creature)) {
        leaf->patternType = patternType;
        leaf->setNoOfAntsHaveToCreateOnBreak(antsPerLeaf);
    }
}

void WarMode::startQueen(BaseAnts* creature, int spreadType) {
    if (auto* queen = dynamic_cast<Queen*>(creature)) queen->startQueenActivity(spreadType);
}

bool WarMode::requestFireBall(BaseAnts* blueAnt, float angle) {
    auto* thrower = dynamic_cast<BlueAnts*>(blueAnt);
    return thrower && thrower->fireBallThrowRequest(angle);
}

void WarMode::startShockWave(Vec2 point) {
    if (ShockWave* wave = ShockWave::create(targets)) {
        wave->activateShockWave();
        addChild(wave, 0);
    }
}
