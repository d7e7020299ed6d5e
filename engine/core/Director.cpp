#include "engine/core/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

Director& Director::shared() {
    static Director director;
    return director;
}

Director::Director() {
    // The pool must outlive the director, which drains it when it goes.
    AutoreleasePool::shared();
}

Director::~Director() {
    reset();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: no scene given; ignored");
        return;
    }
    if (runningScene) {
        replaceScene(scene);
        return;
    }
    runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: no scene given; the running scene stays");
        return;
    }
    if (!runningScene) {
        runWithScene(scene);
        return;
    }
    // A transition that finished this frame has a scene waiting: it becomes the running one first.
    if (nextSceneEntered) promoteEnteredScene();
    nextScene = scene;
}

void Director::transitionFinished(TransitionScene* transition, Scene* incoming) {
    if (runningScene.get() != transition) return;
    nextScene = incoming;
    nextSceneEntered = true;
}

void Director::promoteEnteredScene() {
    RefPtr<Scene> old = runningScene;
    runningScene = nextScene;
    nextScene = nullptr;
    nextSceneEntered = false;
    if (old) {
        old->onExit();
        old->cleanup();
    }
}

void Director::finishRunningTransition() {
    auto* transition = dynamic_cast<TransitionScene*>(runningScene.get());
    if (!transition) return;
    transition->finish();
    if (nextSceneEntered) promoteEnteredScene();
}

void Director::setNextScene() {
    if (nextSceneEntered) {
        promoteEnteredScene();
        return;
    }
    RefPtr<Scene> next = std::move(nextScene);
    nextScene = nullptr;
    finishRunningTransition();

    RefPtr<Scene> old = runningScene;
    runningScene = next;
    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        // The outgoing scene keeps running under the transition until it finishes.
        transition->setOutScene(old.get());
        next->onEnter();
        return;
    }
    if (old) {
        old->onExit();
        old->cleanup();
    }
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::mainLoop(double dt) {
    if (!animating || ended) return;
    deltaTime = dt;
    MainThreadQueue::shared().runPending();
    if (!paused) {
        actionManager.update(dt);
        scheduler.update(dt);
    }
    if (nextScene) setNextScene();
    if (drawingEnabled) drawScene();
    AutoreleasePool::shared().drain();
    totalTime += dt;
    ++frames;
}

void Director::drawScene() {
    if (drawHook) drawHook();
}

void Director::end() {
    if (ended) return;
    ended = true;
    log("Director: the application ends");
}

void Director::reset() {
    nextScene = nullptr;
    nextSceneEntered = false;
    if (runningScene) {
        RefPtr<Scene> old = std::move(runningScene);
        if (auto* transition = dynamic_cast<TransitionScene*>(old.get())) transition->abandon();
        old->onExit();
        old->cleanup();
    }
    actionManager.removeAllActions();
    scheduler.unscheduleAll();
    touchDispatcher.removeAllDelegates();
    keypadDispatcher.removeAllDelegates();
    touchDispatcher.setDispatchEvents(true);
    keypadDispatcher.setDispatchEvents(true);
    MainThreadQueue::shared().clear();
    AutoreleasePool::shared().drain();
    animationInterval = 1.0 / 60.0;
    deltaTime = totalTime = 0;
    frames = 0;
    paused = ended = false;
    animating = true;
    drawingEnabled = true;
}

}  // namespace engine
