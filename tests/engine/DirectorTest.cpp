// The frame loop and scene changes.
#include <gtest/gtest.h>

#include <thread>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/TransitionScene.h"

using namespace engine;

namespace {

// Writes the calls it receives, prefixed with its name, to a log that several layers can share, so
// one vector shows the order across scenes. The log is a bare pointer that onExit still writes
// through, so it must be set before the layer enters and outlive its exit.
class Recording : public Layer {
public:
    // The layer is autoreleased: unless a parent or a RefPtr takes it, it dies when the pool
    // drains at the end of the next frame.
    static Recording* make(std::vector<std::string>* log, const std::string& name) {
        auto* r = makeAutoreleased<Recording>();
        r->Layer::init();
        r->log = log;
        r->name = name;
        return r;
    }
    void onEnter() override {
        Layer::onEnter();
        log->push_back(name + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        log->push_back(name + ".ready");
    }
    void onExit() override {
        Layer::onExit();
        log->push_back(name + ".exit");
    }
    void update(float) override { log->push_back(name + ".update"); }
    void tick(float) { log->push_back(name + ".tick"); }
    void keyBackClicked() override { log->push_back(name + ".back"); }
    bool touchBegan(Touch*) override {
        log->push_back(name + ".touch");
        return true;
    }
    std::vector<std::string>* log = nullptr;
    std::string name;
};

Scene* sceneWith(Layer* layer) {
    Scene* s = Scene::create();
    s->addChild(layer);
    return s;
}

// A scene that runs a call-back when it exits or when its entry has finished.
class Hooked : public Scene {
public:
    static Hooked* make() {
        auto* s = makeAutoreleased<Hooked>();
        s->init();
        return s;
    }
    // The base class goes first, so a scene change asked for by the hook arrives while the
    // director is still switching scenes.
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        if (onReady) onReady();
    }
    void onExit() override {
        Scene::onExit();
        if (onLeave) onLeave();
    }
    std::function<void()> onReady, onLeave;
};

class DirectorTest : public enginetest::EngineTest {
protected:
    std::vector<std::string> log;  // outlives the scenes, which log their exit at tear-down
};

TEST_F(DirectorTest, FrameRunsQueuedWorkThenActionsThenUpdatesThenSelectorsThenDrains) {
    Recording* r = Recording::make(&log, "r");
    scene->addChild(r);
    log.clear();
    r->scheduleUpdate();
    r->schedule(&Recording::tick);
    r->runAction(CallFunc::create([&] { log.push_back("action"); }));
    MainThreadQueue::shared().post([&] { log.push_back("queued"); });
    // Kept by nothing but the pool, so the pool is not empty when the draw hook looks; its size of
    // 0 after the step shows that the drain comes after drawing.
    makeAutoreleased<Node>();
    Director::shared().setDrawHook([&] {
        log.push_back("draw");
        EXPECT_GT(AutoreleasePool::shared().size(), 0u);
    });
    Director::shared().setDrawingEnabled(true);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "action", "r.update", "r.tick", "draw"}));
    EXPECT_EQ(AutoreleasePool::shared().size(), 0u);
    // The hook writes to this fixture's log, which it must not outlast on the shared director.
    Director::shared().setDrawHook({});
}

TEST_F(DirectorTest, PausedDirectorRunsNoActionsOrSchedulesAndStoppedDoesNothing) {
    Recording* r = Recording::make(&log, "r");
    scene->addChild(r);
    log.clear();
    r->scheduleUpdate();
    Director::shared().pause();
    MainThreadQueue::shared().post([&] { log.push_back("queued"); });
    // Three frames log one entry: the queue is served while paused, and the update, due in each of
    // them, does not run.
    step(3);
    EXPECT_EQ(log, std::vector<std::string>{"queued"});
    Director::shared().resume();
    Director::shared().stopAnimation();
    log.clear();
    MainThreadQueue::shared().post([&] { log.push_back("queued"); });
    // Once stopped, even the queue waits. The posted work is held, not dropped, and runs in the
    // first frame after the restart, ahead of the update.
    step(3);
    EXPECT_TRUE(log.empty());
    Director::shared().startAnimation();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "r.update"}));
}

TEST_F(DirectorTest, ReplaceWithoutTransitionHappensAfterTheFrameUpdates) {
    Recording* a = Recording::make(&log, "a");
    scene->addChild(a);
    Recording* b = Recording::make(&log, "b");
    Scene* next = sceneWith(b);
    log.clear();
    a->scheduleUpdate();
    Director::shared().replaceScene(next);
    EXPECT_EQ(Director::shared().getRunningScene(), scene) << "nothing changes until the frame runs";
    // The switch comes after the updates of the same frame, so a still gets its update, then exits
    // before b enters. Without a fade, b's entry is finished in that frame too.
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.update", "a.exit", "b.enter", "b.ready"}));
    EXPECT_EQ(Director::shared().getRunningScene(), next);
}

TEST_F(DirectorTest, FadeRunsBothScenesThenHandsOver) {
    Recording* a = Recording::make(&log, "a");
    a->setTouchEnabled(true);
    a->setKeypadEnabled(true);
    scene->addChild(a);
    Recording* b = Recording::make(&log, "b");
    b->setTouchEnabled(true);
    b->setKeypadEnabled(true);
    Scene* next = sceneWith(b);
    a->schedule(&Recording::tick);
    b->schedule(&Recording::tick);
    log.clear();

    auto* fade = TransitionFade::create(0.5f, next);
    Director::shared().replaceScene(fade);
    // This frame starts the fade: a ticks before the switch, then b enters. There is no a.exit, as
    // a stays running under the fade, and no b.ready until the end.
    step();
    EXPECT_EQ(Director::shared().getRunningScene(), fade);
    EXPECT_EQ(log, (std::vector<std::string>{"a.tick", "b.enter"}))
        << "the incoming scene enters at the start";
    log.clear();

    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.tick", "b.tick"})) << "both run during the fade";
    auto& touches = Director::shared().getTouchDispatcher();
    touches.touchBegan(1, {10, 10});
    touches.touchEnded(1, {10, 10});
    Director::shared().getKeypadDispatcher().dispatchBackKey();
    EXPECT_EQ(log.size(), 2u) << "no touch or key during the fade";

    // The fade began in the first frame, and one more has passed. These 28 bring it to 29/60 s,
    // just short of 0.5 s; the next frame is the 30th and ends it.
    step(28);
    EXPECT_EQ(Director::shared().getRunningScene(), fade);
    log.clear();
    step();  // 0.5 s after the start
    EXPECT_EQ(log, (std::vector<std::string>{"a.tick", "b.tick", "a.exit", "b.ready"}));
    EXPECT_EQ(Director::shared().getRunningScene(), next);
    log.clear();
    touches.touchBegan(2, {10, 10});
    Director::shared().getKeypadDispatcher().dispatchBackKey();
    EXPECT_EQ(log, (std::vector<std::string>{"b.touch", "b.back"}));
    touches.touchCancelled(2, {10, 10});
}

TEST_F(DirectorTest, NewSceneChangeDuringAFadeCompletesTheFadeFirst) {
    scene->addChild(Recording::make(&log, "a"));
    Scene* second = sceneWith(Recording::make(&log, "b"));
    RefPtr<Scene> third = sceneWith(Recording::make(&log, "c"));  // kept across frames until it is used
    log.clear();
    Director::shared().replaceScene(TransitionFade::create(0.5f, second));
    // The first of these frames starts the fade and four advance it by 4/60 s, so it is far from
    // done when the next change is asked for.
    step(5);
    Director::shared().replaceScene(TransitionFade::create(0.5f, third));
    step();
    // b.enter is left from the first frame. The fade that was cut short then ends in its usual
    // order, a.exit and b.ready, before c enters, so b is fully in place as the outgoing scene of
    // the second fade.
    EXPECT_EQ(log, (std::vector<std::string>{"b.enter", "a.exit", "b.ready", "c.enter"}));
    step(40);
    EXPECT_EQ(Director::shared().getRunningScene(), third);
    EXPECT_EQ(log.back(), "c.ready");
}

// A scene asked for from the hooks that run while scenes switch (the outgoing scene's exit, the incoming
// one's end of entry) is not lost, with a fade or without.
TEST_F(DirectorTest, SceneAskedForWhileScenesSwitchFollows) {
    struct Case {
        const char* name;
        bool fade, fromExit;
    } cases[] = {
        {"exit, no fade", false, true},
        {"entry finished, no fade", false, false},
        {"exit at the end of a fade", true, true},
        {"entry finished at the end of a fade", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Held here because the switch lets the scenes go, while the hooks are still cleared
        // through these pointers at the end of the round.
        RefPtr<Hooked> from = Hooked::make();
        Director::shared().replaceScene(from);
        step();
        ASSERT_EQ(Director::shared().getRunningScene(), from.get());
        RefPtr<Hooked> to = Hooked::make();
        RefPtr<Scene> after = Scene::create();
        auto ask = [&] { Director::shared().replaceScene(after); };
        (c.fromExit ? from->onLeave : to->onReady) = ask;
        Director::shared().replaceScene(c.fade ? static_cast<Scene*>(TransitionFade::create(0.5f, to))
                                               : to.get());
        // Enough for the starting frame, the 30 of the fade and the change asked for at its end.
        step(40);
        EXPECT_EQ(Director::shared().getRunningScene(), after.get());
        EXPECT_TRUE(after->isRunning());
        // The hooks refer to this round's after, so they are emptied before it goes out of scope.
        from->onLeave = to->onReady = nullptr;
    }
}

// A scene exiting while the director resets may ask for another: none runs after the reset, during a
// fade or not.
TEST_F(DirectorTest, ResetLeavesNoSceneEvenWhenAnExitAsksForOne) {
    for (bool duringAFade : {false, true}) {
        SCOPED_TRACE(duringAFade ? "during a fade" : "a running scene");
        RefPtr<Hooked> s = Hooked::make();
        Director::shared().replaceScene(s);
        step();
        RefPtr<Scene> other = Scene::create();
        s->onLeave = [&] { Director::shared().replaceScene(other); };
        if (duringAFade) {
            Director::shared().replaceScene(TransitionFade::create(0.5f, Scene::create()));
            step(5);
            // Touch dispatch is off during a fade, so this confirms that the reset below
            // interrupts one.
            ASSERT_FALSE(Director::shared().getTouchDispatcher().isDispatchingEvents());
        }
        Director::shared().reset();
        EXPECT_EQ(Director::shared().getRunningScene(), nullptr);
        EXPECT_FALSE(Director::shared().isSceneChangePending());
        EXPECT_FALSE(other->isRunning());
        EXPECT_FALSE(s->isRunning());
        // The interrupted fade does not reach the end at which it would turn touches back on, so
        // the reset has to do it.
        EXPECT_TRUE(Director::shared().getTouchDispatcher().isDispatchingEvents());
        s->onLeave = nullptr;
        Director::shared().runWithScene(Scene::create());
    }

    // The outgoing scene resets the director as it exits at the end of a fade: the incoming scene, taken
    // out by the reset, never hears that its entry finished.
    RefPtr<Hooked> from = Hooked::make(), to = Hooked::make();
    Director::shared().replaceScene(from);
    step();
    bool ready = false;
    from->onLeave = [] { Director::shared().reset(); };
    to->onReady = [&] { ready = true; };
    Director::shared().replaceScene(TransitionFade::create(0.5f, to));
    step(40);
    EXPECT_FALSE(ready);
    EXPECT_EQ(Director::shared().getRunningScene(), nullptr);
    from->onLeave = nullptr;
    Director::shared().runWithScene(Scene::create());
}

TEST_F(DirectorTest, NullSceneOrTheRunningSceneIsRefusedAndTheRunningSceneStays) {
    Director::shared().replaceScene(nullptr);
    step();
    EXPECT_EQ(Director::shared().getRunningScene(), scene);
    EXPECT_TRUE(logged("no scene"));
    EXPECT_EQ(TransitionFade::create(0.5f, nullptr), nullptr);

    // Going to the scene that runs, directly or through a fade, would exit it and clean it up.
    Node* spinner = Node::create();
    scene->addChild(spinner);
    spinner->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    for (bool fade : {false, true}) {
        logLines.clear();
        Director::shared().replaceScene(fade ? static_cast<Scene*>(TransitionFade::create(0.5f, scene))
                                             : scene);
        step(40);
        EXPECT_EQ(Director::shared().getRunningScene(), scene) << fade;
        EXPECT_TRUE(scene->isRunning()) << fade;
        EXPECT_EQ(spinner->numberOfRunningActions(), 1u) << fade;
        EXPECT_TRUE(logged("already running")) << fade;
    }
}

// Something that, when its scene exits, uses the singletons a page uses: it stops observing, writes a
// setting and logs.
class UsesSingletonsOnExit : public Layer {
public:
    void heard(Ref*) {}
    void onExit() override {
        NotificationCenter::shared().removeAllObservers(this);
        SettingsStore::shared().setInt("EXITS", SettingsStore::shared().getInt("EXITS") + 1);
        log("a layer exits");
        Layer::onExit();
    }
};

// The process ends with a scene still running. The director goes first, and what the scene touches as it
// exits is still there (the sanitizer build reports it otherwise).
TEST_F(DirectorTest, AtExitTheRunningSceneExitsBeforeTheEngineSingletonsGo) {
    // This style runs the test program anew in the child process up to the statement below, rather
    // than going on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit destroys the static objects but does not run TearDown, so the scene is still
    // running when they go. The layer's exit then needs the notification center, the settings and
    // the log sink. The sink owns a heap string, so a log call after the sink's destruction would
    // touch freed memory.
    EXPECT_EXIT(
        {
            setLogSink([kept = std::string(100, '.')](const std::string&) {});  // held on the heap
            auto* layer = makeAutoreleased<UsesSingletonsOnExit>();
            layer->init();
            scene->addChild(layer);
            NotificationCenter::shared().addObserver(layer, &UsesSingletonsOnExit::heard, "test");
            SettingsStore::shared().setInt("EXITS", 0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(DirectorTest, QueuedWorkFromOtherThreadsRunsNextFrameInArrivalOrder) {
    std::vector<int> order;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(
            [&order, i] { MainThreadQueue::shared().post([&order, i] { order.push_back(i); }); });
    // The posts are all made once the threads are joined, yet order is still empty: posting runs
    // nothing, and only the stepping thread touches the vector, so it needs no lock.
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(order.empty());
    MainThreadQueue::shared().post([&] {
        MainThreadQueue::shared().post([&] { order.push_back(99); });  // waits for the next frame
    });
    step();
    // The outer call ran in this frame too, but its inner post went to the next one. The count is
    // checked rather than the sequence, as the threads may post in any order.
    EXPECT_EQ(order.size(), 4u);
    step();
    EXPECT_EQ(order.back(), 99);
}

}  // namespace
