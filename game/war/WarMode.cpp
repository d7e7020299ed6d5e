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
    scene->setTag(10000);
    scene->addChild(battle, 0, 10001);
    return scene;
}

WarMode* WarMode::create() {
    return createWithInit<WarMode>();
}

bool WarMode::init() {
    return Layer::init();
}
