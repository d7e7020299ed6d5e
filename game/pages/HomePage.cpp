#include "game/pages/HomePage.h"

#include "engine/base/Log.h"

using namespace engine;

Scene* HomePage::scene() {
    HomePage* page = create();
    if (!page) {
        log("HomePage: the page could not be built; the running scene stays");
        return nullptr;
    }
    Scene* s = Scene::create();
    s->addChild(page);
    return s;
}

HomePage* HomePage::create() { return createWithInit<HomePage>(); }

bool HomePage::init() {
    if (!FreeGiftLayer::init()) return false;
    freeGiftCoinLabelTag = 9898;
    freeGiftBannerStyle.leaveSeconds = 0.3f;
    collectWaitingPointsOnBuild();
    return true;
}
