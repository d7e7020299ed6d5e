// Per-frame updates and interval selectors.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

struct Recorder {
    std::vector<std::string> calls;
};

class Ticker : public Node {
public:
    Ticker(Recorder* r, std::string name) : rec(r), name(std::move(name)) {}
    static Ticker* make(Recorder* r, const std::string& name) { return makeAutoreleased<Ticker>(r, name); }

    void update(float) override { rec->calls.push_back(name + ".update"); }
    void tick(float dt) {
        rec->calls.push_back(name + ".tick");
        lastDt = dt;
        ++ticks;
        if (onTick) onTick();
    }
    void other(float) { rec->calls.push_back(name + ".other"); }

    Recorder* rec;
    std::string name;
    int ticks = 0;
    float lastDt = 0;
    std::function<void()> onTick;
};

class SchedulerTest : public enginetest::EngineTest {
protected:
    Ticker* add(const std::string& name) {
        Ticker* t = Ticker::make(&rec, name);
        scene->addChild(t);
        return t;
    }
    Recorder rec;
};

TEST_F(SchedulerTest, UpdatesRunInPriorityOrderThenInScheduleOrder) {
    Ticker* a = add("a");
    Ticker* b = add("b");
    Ticker* c = add("c");
    Ticker* d = add("d");
    b->scheduleUpdateWithPriority(0);
    a->scheduleUpdateWithPriority(5);
    c->scheduleUpdateWithPriority(-3);
    d->scheduleUpdateWithPriority(0);
    d->schedule(&Ticker::tick);
    step();
    EXPECT_EQ(rec.calls,
              (std::vector<std::string>{"c.update", "b.update", "d.update", "a.update", "d.tick"}));
}

TEST_F(SchedulerTest, IntervalFiresWhenTheAccumulatedTimeReachesIt) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        int frames;
        int expectedTicks;
    } cases[] = {
        {1.0f, kRepeatForever, 0, 59, 0},
        {1.0f, kRepeatForever, 0, 60, 1},
        {1.0f, kRepeatForever, 0, 180, 3},
        {0.5f, kRepeatForever, 0, 30, 1},
        {0.0f, kRepeatForever, 0, 7, 7},  // every frame
        {0.25f, 2, 0, 600, 3},            // 1 + repeat times in all
        {0.0f, 0, 2.0f, 119, 0},          // once, after a delay
        {0.0f, 0, 2.0f, 120, 1},
        {0.0f, 0, 2.0f, 600, 1},
        {1.0f, kRepeatForever, 0.5f, 90, 2},  // at 0.5 s, then 1.5 s
    };
    for (const auto& c : cases) {
        Ticker* t = add("t");
        t->schedule(&Ticker::tick, c.interval, c.repeat, c.delay);
        step(c.frames);
        EXPECT_EQ(t->ticks, c.expectedTicks) << "interval " << c.interval << " repeat " << c.repeat
                                             << " delay " << c.delay << " frames " << c.frames;
        t->removeFromParent();
    }
}

TEST_F(SchedulerTest, SelectorReceivesTheAccumulatedTime) {
    Ticker* t = add("t");
    t->schedule(&Ticker::tick, 0.1f);
    step(6);
    EXPECT_EQ(t->ticks, 1);
    EXPECT_NEAR(t->lastDt, 0.1f, 1e-5);
}

TEST_F(SchedulerTest, SchedulingAgainKeepsOneRegistrationAndChangesTheInterval) {
    Ticker* t = add("t");
    t->schedule(&Ticker::tick, 1.0f);
    t->schedule(&Ticker::tick, 0.5f);
    step(60);
    EXPECT_EQ(t->ticks, 2);
    EXPECT_TRUE(t->isScheduled(&Ticker::tick));
    EXPECT_FALSE(t->isScheduled(&Ticker::other));
}

TEST_F(SchedulerTest, UnschedulingInsideTheCallBackIsSafe) {
    Ticker* t = add("t");
    Ticker* u = add("u");
    t->schedule(&Ticker::tick);
    u->schedule(&Ticker::tick);
    t->onTick = [&] {
        t->unschedule(&Ticker::tick);
        u->unscheduleAllSelectors();  // also a later target in the same pass
    };
    step(3);
    EXPECT_EQ(t->ticks, 1);
    EXPECT_EQ(u->ticks, 0);
}

TEST_F(SchedulerTest, SchedulingInsideACallBackFirstRunsNextFrame) {
    Ticker* t = add("t");
    Ticker* u = add("u");
    t->schedule(&Ticker::tick, 0, 0, 0);
    t->onTick = [&] { u->schedule(&Ticker::tick); };
    step();
    EXPECT_EQ(u->ticks, 0);
    step();
    EXPECT_EQ(u->ticks, 1);
}

TEST_F(SchedulerTest, PausedTargetHoldsItsTimeAndResumes) {
    Ticker* t = add("t");
    t->schedule(&Ticker::tick, 1.0f);
    t->scheduleUpdate();
    step(30);
    t->pauseSchedulerAndActions();
    rec.calls.clear();
    step(100);
    EXPECT_TRUE(rec.calls.empty());
    t->resumeSchedulerAndActions();
    step(29);
    EXPECT_EQ(t->ticks, 0);
    step(1);
    EXPECT_EQ(t->ticks, 1);
}

TEST_F(SchedulerTest, NodeOutsideTheSceneHoldsItsSchedulesUntilItEnters) {
    Ticker* t = Ticker::make(&rec, "t");
    t->scheduleUpdate();
    t->schedule(&Ticker::tick);
    step(5);
    EXPECT_TRUE(rec.calls.empty());
    scene->addChild(t);
    step();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"t.update", "t.tick"}));
}

}  // namespace
