#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/ActionManager.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"

namespace engine {

class Scene;
class TransitionScene;

// Runs the game: holds the running scene and drives the frame loop.
//
// One frame (mainLoop): run the work other threads queued; advance actions; run per-frame updates in
// priority order, then interval selectors; switch scenes if one was asked for; draw; drain the
// autorelease pool. Touches and keys are dispatched by the host between frames.
class Director {
public:
    static Director& shared();

    // --- scenes -------------------------------------------------------------------------------------
    // The first scene enters at once, without a transition.
    void runWithScene(Scene* scene);
    // Asks for a scene change; it happens at the end of the current (or next) frame's updates. The
    // outgoing scene exits and is cleaned up; a transition scene instead lets the outgoing scene run
    // until it finishes. Asking again while a transition runs first completes that transition. A change
    // asked for while scenes are being switched (from an exit or end-of-entry hook) takes effect at the
    // next switch. A change to the scene that is running now is refused (logged).
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene.get(); }
    bool isSceneChangePending() const { return nextScene != nullptr || finishedIncoming != nullptr; }

    // --- window and timing --------------------------------------------------------------------------
    // Window size in pixels; GL coordinates span it with the origin at the bottom-left.
    Size getWinSize() const { return winSize; }
    void setWinSize(const Size& s) { winSize = s; }
    double getAnimationInterval() const { return animationInterval; }
    void setAnimationInterval(double seconds) { animationInterval = seconds; }
    // The delta of the frame being run (0 before the first frame).
    double getDeltaTime() const { return deltaTime; }
    uint64_t getFrameCount() const { return frames; }
    double getTotalTime() const { return totalTime; }

    // Paused: frames still run queued work, scene changes and drawing, but no actions or schedules.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    // Stopped: mainLoop does nothing at all until started again.
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }
    // Ends the application: frames run nothing from now on, and the host stops calling them (and resets the
    // director, which makes the running scene exit).
    void end();
    bool hasEnded() const { return ended; }

    // --- frame --------------------------------------------------------------------------------------
    void mainLoop(double dt);
    // Drawing is installed by the media layer; frames draw nothing without it.
    void setDrawHook(std::function<void()> hook) { drawHook = std::move(hook); }
    // Whether mainLoop draws (a headless run draws only when it needs a picture).
    void setDrawingEnabled(bool on) { drawingEnabled = on; }
    bool isDrawingEnabled() const { return drawingEnabled; }
    void drawScene();

    Scheduler& getScheduler() { return scheduler; }
    ActionManager& getActionManager() { return actionManager; }
    TouchDispatcher& getTouchDispatcher() { return touchDispatcher; }
    KeypadDispatcher& getKeypadDispatcher() { return keypadDispatcher; }

    // Called by a transition when it has finished: its incoming scene becomes the running scene.
    void transitionFinished(TransitionScene* transition, Scene* incoming);

    // Drops the running scene and every registration, drains the pool and restores the defaults
    // (the window size and the host's drawing choice aside); scene changes asked for while the scenes exit
    // are dropped too. Used at shutdown and between tests.
    void reset();

private:
    Director();
    ~Director();
    void setNextScene();
    void promoteFinishedIncoming();
    void finishRunningTransition();

    Scheduler scheduler;
    ActionManager actionManager;
    TouchDispatcher touchDispatcher;
    KeypadDispatcher keypadDispatcher;

    RefPtr<Scene> runningScene;
    RefPtr<Scene> nextScene;         // the change asked for
    RefPtr<Scene> finishedIncoming;  // the incoming scene of a finished transition, entered, not yet running
    bool resetting = false;

    Size winSize{640, 960};
    double animationInterval = 1.0 / 60.0;
    double deltaTime = 0;
    double totalTime = 0;
    uint64_t frames = 0;
    bool paused = false;
    bool animating = true;
    bool ended = false;
    bool drawingEnabled = true;
    std::function<void()> drawHook;
};

}  // namespace engine
