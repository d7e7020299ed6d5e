// Per-frame updates and interval selectors.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/actions/CallFunc.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// One log shared by the tickers of a test, so that the order of calls across different nodes can
// be compared.
struct Recorder {
    std::vector<std::string> calls;
};

class Ticker : public Node {
public:
    Ticker(Recorder* r, std::string name) : rec(r), name(std::move(name)) {}
    static Ticker* make(Recorder* r, const std::string& name) { return makeAutoreleased<Ticker>(r, name); }

    void update(float) override {
        rec->calls.push_back(name + ".update");
        // An empty std::function throws when called, so the hook is tested first; most tests leave
        // it unset.
        if (onUpdate) onUpdate();
    }
    void tick(float dt) {
        rec->calls.push_back(name + ".tick");
        lastDt = dt;
        // Counted before the hook runs, so onTick already sees the current call in ticks and
        // lastDt.
        ++ticks;
        if (onTick) onTick();
    }
    // A second selector that leaves ticks alone, so a test can hold another registration without
    // disturbing the count.
    void other(float) { rec->calls.push_back(name + ".other"); }

    Recorder* rec;
    std::string name;
    int ticks = 0;
    float lastDt = 0;
    std::function<void()> onTick;
    std::function<void()> onUpdate;
};

class SchedulerTest : public enginetest::EngineTest {
protected:
    // The node joins the scene at once, so what is scheduled on it starts to run; a test that
    // needs a node outside the scene calls Ticker::make itself.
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
    // Scheduled in the order b, a, c, d, unlike the order of creation, so b before d at priority 0
    // shows that ties follow scheduling when read with the order of priorities. The tick of d
    // comes after all updates, even that of a at priority 5.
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
        // The delay takes the place of the first interval: 0.5 s and then 1 s fire at frames 30
        // and 90. With interval 0.25 and repeat 2 the calls come at frames 15, 30 and 45 and then
        // stop, so 600 frames still give 3.
        t->schedule(&Ticker::tick, c.interval, c.repeat, c.delay);
        step(c.frames);
        EXPECT_EQ(t->ticks, c.expectedTicks) << "interval " << c.interval << " repeat " << c.repeat
                                             << " delay " << c.delay << " frames " << c.frames;
        // Removed so that tickers of earlier cases do not keep running through the later ones.
        t->removeFromParent();
    }
}

TEST_F(SchedulerTest, SelectorReceivesTheAccumulatedTime) {
    Ticker* t = add("t");
    t->schedule(&Ticker::tick, 0.1f);
    step(6);
    EXPECT_EQ(t->ticks, 1);
    // Six frames of 1/60 s make 0.1 s. The selector is given that sum, not the 0.0167 s of the
    // last frame.
    EXPECT_NEAR(t->lastDt, 0.1f, 1e-5);
}

TEST_F(SchedulerTest, SchedulingAgainKeepsOneRegistrationAndChangesTheInterval) {
    Ticker* t = add("t");
    t->schedule(&Ticker::tick, 1.0f);
    t->schedule(&Ticker::tick, 0.5f);
    step(60);
    // The new interval fires at frames 30 and 60. The old interval alone would give 1 tick, and
    // two registrations side by side would give 3.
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
        // The timer of u was registered after that of t, so it is still waiting in this pass when
        // it is removed, and it must not fire even once.
        u->unscheduleAllSelectors();  // also a later target in the same pass
    };
    step(3);
    EXPECT_EQ(t->ticks, 1);
    EXPECT_EQ(u->ticks, 0);
}

TEST_F(SchedulerTest, SchedulingInsideACallBackFirstRunsNextFrame) {
    Ticker* t = add("t");
    Ticker* u = add("u");
    // Interval, repeat and delay of 0 mean a single call on the next frame, so u is scheduled just
    // once.
    t->schedule(&Ticker::tick, 0, 0, 0);
    t->onTick = [&] { u->schedule(&Ticker::tick); };
    step();
    EXPECT_EQ(u->ticks, 0);
    step();
    EXPECT_EQ(u->ticks, 1);
}

// Wherever a selector is scheduled, it accumulates time from the frame after the one it was scheduled in
// (or from the next frame when it is scheduled between frames): a 1 s selector always fires 60 frames on.
TEST_F(SchedulerTest, SelectorScheduledAnywhereInAFrameAccumulatesFromTheNextFrame) {
    enum class From { BetweenFrames, CallBackAction, Update, OtherSelector, QueuedCallback };
    const std::pair<From, const char*> cases[] = {
        {From::BetweenFrames, "between frames"},
        {From::CallBackAction, "a call-back action"},
        {From::Update, "a per-frame update"},
        {From::OtherSelector, "another selector's call-back"},
        {From::QueuedCallback, "a queued host callback"},
    };
    for (const auto& [from, what] : cases) {
        int frame = 0;  // the frame now running, or the last one run between frames
        int scheduledIn = -1;
        std::vector<int> firedIn;
        Ticker* other = add("other");
        Ticker* t = add("t");
        // Both hold a timer entry already, t's after other's: other's call-back schedules into a later entry
        // of the same pass.
        other->schedule(&Ticker::other, 100.0f);
        t->schedule(&Ticker::other, 100.0f);
        t->onTick = [&] { firedIn.push_back(frame); };
        auto scheduleNow = [&] {
            // The update and selector hooks call this every frame; only the first call may count,
            // or scheduledIn would move on.
            if (scheduledIn >= 0) return;
            scheduledIn = frame;
            t->schedule(&Ticker::tick, 1.0f);
        };
        auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                // Raised before the loop runs, so a call-back reads the number of the frame it is
                // in. This is why the test does not use step().
                ++frame;
                Director::shared().mainLoop(enginetest::kFrame);
            }
        };
        // After these frames the count is 2. Scheduling between frames records 2 and expects calls
        // at 62 and 122; scheduling within the next frame records 3 and expects 63 and 123.
        run(2);
        switch (from) {
            case From::BetweenFrames:
                scheduleNow();
                break;
            case From::CallBackAction:
                t->runAction(CallFunc::create(scheduleNow));
                break;
            case From::Update:
                other->onUpdate = scheduleNow;
                other->scheduleUpdate();
                break;
            case From::OtherSelector:
                other->onTick = scheduleNow;
                other->schedule(&Ticker::tick);
                break;
            case From::QueuedCallback:
                MainThreadQueue::shared().post(scheduleNow);
                break;
        }
        // Runs up to frame 132, past the second expected call and well short of a third, so the
        // list must match exactly.
        run(130);
        EXPECT_EQ(firedIn, (std::vector<int>{scheduledIn + 60, scheduledIn + 120}))
            << "scheduled from " << what;
        // The hooks refer to variables of this loop pass, so both tickers have to stop running
        // before it ends.
        other->removeFromParent();
        t->removeFromParent();
    }
}

TEST_F(SchedulerTest, SchedulingAgainDuringAFrameKeepsTheAccumulatedTime) {
    Ticker* t = add("t");
    t->schedule(&Ticker::tick, 1.0f);
    step(29);
    // After 29 frames about 0.483 s have gathered. The new 0.5 s interval is set during frame 30,
    // whose own time still counts and completes it. A timer that started afresh would not have
    // fired yet.
    t->runAction(CallFunc::create([t] { t->schedule(&Ticker::tick, 0.5f); }));
    step();
    EXPECT_EQ(t->ticks, 1);  // 30 frames accumulated by the end of the frame in which it was rescheduled
}

TEST_F(SchedulerTest, PausedTargetHoldsItsTimeAndResumes) {
    Ticker* t = add("t");
    t->schedule(&Ticker::tick, 1.0f);
    t->scheduleUpdate();
    step(30);
    t->pauseSchedulerAndActions();
    // Clears the updates logged during the first 30 frames, so that whatever is found afterwards
    // was called during the pause.
    rec.calls.clear();
    step(100);
    EXPECT_TRUE(rec.calls.empty());
    t->resumeSchedulerAndActions();
    // With the 30 frames from before the pause this makes 59, one short of a second. Had the pause
    // counted, the tick would have come already.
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
    // One update and one tick, from the single frame after entering: the five frames spent outside
    // are not made up for.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"t.update", "t.tick"}));
}

}  // namespace
