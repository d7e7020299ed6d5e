// Cost of one frame: 500 nodes, each running three actions and a scheduled update.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Times Director::mainLoop at a fixed 1/60 s step over one scene, which is built before the timed
// loop and runs on through all its iterations.
class Busy : public Node {
public:
    void update(float dt) override { counter += dt; }
    float counter = 0;
};

void BM_FrameWith500BusyNodes(benchmark::State& state) {
    Director& d = Director::shared();
    d.reset();
    d.setDrawingEnabled(false);
    Scene* scene = Scene::create();
    d.runWithScene(scene);
    for (int i = 0; i < 500; ++i) {
        auto* n = makeAutoreleased<Busy>();
        scene->addChild(n);
        n->scheduleUpdate();
        // The two moves cancel, +10 then -10 over one second, so nodes don't drift however many
        // iterations run.
        n->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0})})));
        n->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
        n->runAction(
            RepeatForever::create(Sequence::create({FadeTo::create(0.3f, 100), FadeTo::create(0.3f, 255)})));
    }
    for (auto _ : state)
        d.mainLoop(1.0 / 60.0);
    // kIsRate divides the iterations by the measured seconds and kInvert flips that, so 1000
    // iterations in 2 s give 0.002, in seconds.
    state.counters["frame_us"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    d.reset();
}
BENCHMARK(BM_FrameWith500BusyNodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
