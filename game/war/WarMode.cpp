#include "game/war/WarMode.h"

#include "engine/base/Log.h"

using namespace engine;

Scene* WarMode::scene() {
    WarMode* battle = create();
    if (!battle) {
        log("WarMode: the battle could not be built; the running scene stays");
        return nullptr;
    }
    Scene* scene = Scene::create();
    scene->setTag(kBattleSceneTag);
    scene->addChild(battle, 0, kBattleLayerTag);
    return scene;
}

WarMode* WarMode::create() {
    return createWithInit<WarMode>();
}

bool WarMode::init() {
    return BaseGamePlay::init();
}

bool WarMode::createFireBall(Vec2 point, int n) {
    return false;
}

bool WarMode::throwFireBall(int n, float angle) {
    return false;
}

void WarMode::removeFireBall(int n) {}

void WarMode::executeSpreadAntAttack(Leaf* leaf, Rect box, int count, int patternType) {}

void WarMode::executeSpreadAntAttack(Queen* queen, Rect box, int count, int spreadType) {}

void WarMode::throwShockWave(Vec2 point) {}

void WarMode::reloadObjects(Leaf* leaf) {}
