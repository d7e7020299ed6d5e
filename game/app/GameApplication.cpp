#include "game/app/GameApplication.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

using engine::Director;

bool GameApplication::applicationDidFinishLaunching() {
    Director& director = Director::shared();
    director.setAnimationInterval(1.0 / 60.0);
    director.runWithScene(engine::Scene::create());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director& director = Director::shared();
    director.stopAnimation();
    director.pause();
}

void GameApplication::applicationWillEnterForeground() {
    Director& director = Director::shared();
    director.startAnimation();
    director.resume();
}
