/*
 * Runs a timed change between two scenes. Entering blocks touch and key dispatch, starts the tick
 * and enters the incoming scene; the tick adds up time until finish() takes the outgoing scene
 * down and reports to the director. abandon() instead takes both scenes down. Drawing depends on
 * getProgress(), which picks the scene to show and, for the fade, the opacity of the colour laid
 * over it.
 */
#include "engine/scene/TransitionScene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Renderer.h"

namespace engine {

bool TransitionScene::initWithDuration(float seconds, Scene* incoming) {
    if (!incoming || !Scene::init()) return false;
    duration = std::max(0.0f, seconds);
    inScene = incoming;
    return true;
}

float TransitionScene::getProgress() const {
    // The zero duration is caught before the division below. A finished transition reports 1
    // whatever time has elapsed, so one cut short shows the incoming scene.
    if (finished || duration <= 0) return 1.0f;
    return static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director& d = Director::shared();
    d.getTouchDispatcher().setDispatchEvents(false);
    d.getKeypadDispatcher().setDispatchEvents(false);
    elapsed = 0;
    schedule(&TransitionScene::tick);
    inScene->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director& d = Director::shared();
    d.getTouchDispatcher().setDispatchEvents(true);
    d.getKeypadDispatcher().setDispatchEvents(true);
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    outScene = nullptr;
}

void TransitionScene::visit(Renderer& renderer, const DrawState& parent) const {
    // At exactly 0.5 the incoming scene is shown, which is also where the fade is fully opaque and
    // hides the switch.
    const Scene* shown = getProgress() < 0.5f && outScene ? outScene.get() : inScene.get();
    if (shown) shown->visit(renderer, parent);
}

void TransitionScene::tick(float dt) {
    elapsed += dt;
    // The small allowance absorbs rounding in the summed frame times, which could otherwise cost
    // one more frame. A zero duration finishes on the first tick.
    if (elapsed + 1e-6 >= duration) finish();
}

void TransitionScene::finish() {
    if (finished) return;
    // Set before the callbacks below, so that a nested finish() returns at once.
    finished = true;
    unschedule(&TransitionScene::tick);
    // A reference of its own keeps the incoming scene alive through the callbacks, even if
    // abandon() empties the member meanwhile.
    RefPtr<Scene> keepIn = inScene;
    if (RefPtr<Scene> out = std::move(outScene)) {
        out->onExit();
        out->cleanup();
    }
    // The outgoing scene's exit may have reset the director, which took the incoming scene out again.
    if (!keepIn->isRunning()) return;
    keepIn->onEnterTransitionDidFinish();
    Director::shared().transitionFinished(this, keepIn.get());
}

void TransitionScene::abandon() {
    // Makes a later finish() do nothing.
    finished = true;
    for (RefPtr<Scene>* s : {&outScene, &inScene}) {
        if (RefPtr<Scene> scene = std::move(*s)) {
            // A scene that is not running gets no onExit, but is still cleaned up.
            if (scene->isRunning()) scene->onExit();
            scene->cleanup();
        }
    }
}

TransitionFade* TransitionFade::create(float seconds, Scene* incoming, Color3B color) {
    auto* t = new TransitionFade();
    if (!t->initWithDuration(seconds, incoming)) {
        delete t;
        log("TransitionFade: no incoming scene");
        return nullptr;
    }
    t->fadeColor = color;
    t->autorelease();
    return t;
}

void TransitionFade::visit(Renderer& renderer, const DrawState& parent) const {
    TransitionScene::visit(renderer, parent);
    DrawState overlay = parent;
    overlay.color = fadeColor;
    overlay.opacity = getOverlayOpacity();
    // The rectangle has the size of the render target and no texture, so the empty texture
    // rectangle is ignored. At zero opacity drawRect returns without drawing.
    renderer.drawRect(nullptr, {{0, 0}, renderer.getTargetSize()}, {}, overlay, kBlendAlpha);
}

uint8_t TransitionFade::getOverlayOpacity() const {
    const float p = getProgress();
    // Progress 0.25 and 0.75 both give 0.5, which becomes 127.5 + 0.5 = 128; progress 0.5 gives
    // 255. The added 0.5 rounds to the nearest step.
    const float a = p < 0.5f ? p * 2 : (1 - p) * 2;
    return static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace engine
