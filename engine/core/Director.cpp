#include "engine/core/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/NotificationCenter.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

Director& Director::shared() {
    static Director director;
    return director;
}

Director::Director() {
    // Statics go in the reverse order of their making. The director goes first: when it goes it exits the
    // running scene and drains the pool, and what exits or dies then may still use these (an observer
    // leaving the notification centre, a setting written on exit, a sound stopped), so they are made
    // before it. The queue comes last of them: work still queued holds nodes that use the others.
    AutoreleasePool::shared();
    Random::shared();
    FileUtils::shared();
    NotificationCenter::shared();
    SettingsStore::shared();
    AudioEngine::shared();
    TextureCache::shared();
    SpriteFrameCache::shared();
    MainThreadQueue::shared();
}

Director::~Director() {
    reset();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: no scene given; ignored");
        return;
    }
    if (resetting) {
        log("Director::runWithScene: the director is resetting; the scene is dropped");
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
    if (resetting) {
        log("Director::replaceScene: the director is resetting; the scene is dropped");
        return;
    }
    if (!runningScene) {
        runWithScene(scene);
        return;
    }
    nextScene = scene;
}

void Director::transitionFinished(TransitionScene* transition, Scene* incoming) {
    if (runningScene.get() != transition) return;
    // Kept apart from nextScene: the incoming scene's end-of-entry hook may already have asked for the
    // scene after it.
    finishedIncoming = incoming;
}

void Director::promoteFinishedIncoming() {
    RefPtr<Scene> old = runningScene;
    runningScene = std::move(finishedIncoming);
    finishedIncoming = nullptr;
    if (old) {
        old->onExit();
        old->cleanup();
    }
}

void Director::finishRunningTransition() {
    auto* transition = dynamic_cast<TransitionScene*>(runningScene.get());
    if (!transition) return;
    transition->finish();
    if (finishedIncoming) promoteFinishedIncoming();
}

void Director::setNextScene() {
    if (finishedIncoming) promoteFinishedIncoming();
    if (!nextScene) return;
    RefPtr<Scene> next = std::move(nextScene);
    nextScene = nullptr;
    finishRunningTransition();

    RefPtr<Scene> old = runningScene;
    auto* transition = dynamic_cast<TransitionScene*>(next.get());
    if (next == old || (transition && transition->getInScene() == old.get())) {
        // It would exit and be cleaned up, then come back without its actions and schedules.
        log("Director::replaceScene: the scene is already running; it stays");
        return;
    }
    runningScene = next;
    if (transition) {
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
    scheduler.beginFrame();
    MainThreadQueue::shared().runPending();
    if (!paused) {
        actionManager.update(dt);
        scheduler.update(dt);
    }
    if (nextScene || finishedIncoming) setNextScene();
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
    const bool wasResetting = resetting;
    resetting = true;
    nextScene = nullptr;
    finishedIncoming = nullptr;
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
    resetting = wasResetting;
}

}  // namespace engine
