// The interval-action protocol and the actions built on it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Records every t it is given.
class Probe : public ActionInterval {
public:
    // Autoreleased, so a test can hand the result straight to runAction or a composite without
    // releasing it.
    static Probe* create(float d, std::vector<float>* out) {
        auto* p = new Probe(d, out);
        p->autorelease();
        return p;
    }
    // A copy writes to the same vector as the original, so values from both would be mixed in call
    // order.
    Probe* clone() const override { return create(duration, out); }
    void update(float t) override { out->push_back(t); }

private:
    Probe(float d, std::vector<float>* out) : ActionInterval(d), out(out) {}
    // Not owned: the vector must outlive each step in which the action can still run.
    std::vector<float>* out;
};

class ActionTest : public enginetest::EngineTest {
protected:
    // The node goes into the scene at once because actions on a node outside it do not advance.
    // The scene holds the node, so the returned pointer is good until the node is removed.
    Node* node() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
};

TEST_F(ActionTest, FirstStepGivesZeroThenElapsedOverDuration) {
    std::vector<float> ts;
    node()->runAction(Probe::create(0.05f, &ts));
    // 0.05 s is three frames of 1/60 s, so steps one to four give 0, 1/3, 2/3 and 1. The fifth
    // step shows that a finished action gets no further update.
    step(5);
    ASSERT_EQ(ts.size(), 4u);
    EXPECT_FLOAT_EQ(ts[0], 0.0f);
    EXPECT_NEAR(ts[1], 1.0f / 3, 1e-4);
    EXPECT_NEAR(ts[2], 2.0f / 3, 1e-4);
    EXPECT_FLOAT_EQ(ts[3], 1.0f);
}

// Even with no duration to divide by, the action must report both 0 and 1, one per step, and stay
// in the running count between them.
TEST_F(ActionTest, ZeroDurationFinishesOnTheSecondStep) {
    std::vector<float> ts;
    Node* n = node();
    n->runAction(Probe::create(0, &ts));
    step();
    EXPECT_EQ(ts, std::vector<float>{0.0f});
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(ts, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(n->numberOfRunningActions(), 0u) << "removed in the frame it finished";
}

TEST_F(ActionTest, ActionOfNFramesEndsOnTheNthStepAfterItsFirst) {
    for (float seconds : {0.5f, 1.0f, 2.7f, 10.0f, 0.15f}) {
        Node* n = node();
        std::vector<float> ts;
        // The 0.4/0.6 split puts the joint between frames for some lengths: 0.15 s is 9 frames,
        // with the joint at 3.6. Time left over at the joint has to pass to the second child, or
        // the whole would end late.
        n->runAction(
            Sequence::create({Probe::create(seconds * 0.4f, &ts), Probe::create(seconds * 0.6f, &ts)}));
        // Rounded, not truncated, so that a product a hair under a whole number does not lose a
        // frame.
        const int frames = static_cast<int>(std::lround(seconds * 60));
        step(frames);
        EXPECT_EQ(n->numberOfRunningActions(), 1u) << seconds;
        step();
        EXPECT_EQ(n->numberOfRunningActions(), 0u) << seconds;
        EXPECT_FLOAT_EQ(ts.back(), 1.0f);
        n->removeFromParent();
    }
}

// Children and runs that end on a frame's boundary complete in that frame, whatever the frame time: the
// composite's clock reaches them with the same slack a whole action has.
TEST_F(ActionTest, ChildOfNFramesEndsOnTheNthStepWhateverTheFrameTime) {
    for (double dt : {1.0 / 60, 1.0 / 50, 1.0 / 40, 0.1}) {
        for (int k = 1; k <= 30; ++k) {
            SCOPED_TRACE(testing::Message() << "frame " << dt << " s, child of " << k << " frames");
            // The cast can round up: 0.1 becomes a float slightly above 0.1, so after one 0.1 s
            // frame the elapsed time is a hair short of d. Without slack in the comparison the
            // child would end one frame late.
            const float d = static_cast<float>(k * dt);
            Node* n = node();
            // Shared with the call-backs by reference; it is the loop counter below, so each
            // call-back records the frame in which it ran.
            int frame = 0;
            std::vector<int> sequence, repeat;
            std::vector<float> spawned;
            // The trailing delay puts the call-back at a joint inside the sequence, not at the
            // sequence's own end.
            n->runAction(
                Sequence::create({DelayTime::create(d), CallFunc::create([&] { sequence.push_back(frame); }),
                                  DelayTime::create(1)}));
            n->runAction(Repeat::create(
                Sequence::create({DelayTime::create(d), CallFunc::create([&] { repeat.push_back(frame); })}),
                3));
            // The delay makes the spawn three times as long as the probe, so the probe's end also
            // falls inside its composite.
            n->runAction(Spawn::create({Probe::create(d, &spawned), DelayTime::create(3 * d)}));
            // Frame 0 is the step at t = 0, so frame f has f * dt behind it. Running to 3 * k
            // gives the repeat time for its three runs.
            for (frame = 0; frame <= 3 * k; ++frame) {
                Director::shared().mainLoop(dt);
                // Both sides of the boundary are checked: not complete one frame before it,
                // complete on it.
                if (frame == k - 1) {
                    EXPECT_LT(spawned.back(), 1.0f);
                }
                if (frame == k) {
                    EXPECT_FLOAT_EQ(spawned.back(), 1.0f);
                }
            }
            EXPECT_EQ(sequence, std::vector<int>{k});
            EXPECT_EQ(repeat, (std::vector<int>{k, 2 * k, 3 * k}));
            // With a small k the sequence is still in its last delay here; removing the node ends
            // it before the locals its call-backs refer to go out of scope.
            n->removeFromParent();
        }
    }
}

// A call-back that stops its node's actions stops the rest of whatever composite holds it.
TEST_F(ActionTest, ACallBackThatStopsTheActionsStopsTheRestOfItsComposite) {
    struct Case {
        const char* name;
        // Builds the composite under test from two call-backs: one that stops the node's actions
        // and one that must then not run.
        std::function<Action*(FiniteTimeAction* stop, FiniteTimeAction* after)> make;
    } cases[] = {
        {"sequence",
         [](auto* stop, auto* after) {
             return Sequence::create({DelayTime::create(0.05f), stop, after});
         }},
        {"repeat",
         [](auto* stop, auto* after) {
             return Repeat::create(Sequence::create({DelayTime::create(0.05f), stop, after}), 3);
         }},
        {"repeat forever",
         [](auto* stop, auto* after) {
             return RepeatForever::create(Sequence::create({DelayTime::create(0.05f), stop, after}));
         }},
        {"spawn",
         [](auto* stop, auto* after) {
             // Both branches reach their call-back in the same frame, and the stopping one is
             // listed first. The spawn must therefore check for a stop between its children, not
             // only between frames.
             return Spawn::create({Sequence::create({DelayTime::create(0.05f), stop}),
                                   Sequence::create({DelayTime::create(0.05f), after})});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = node();
        int after = 0;
        n->runAction(
            c.make(CallFunc::create([n] { n->stopAllActions(); }), CallFunc::create([&] { ++after; })));
        // Far more than the 0.05 s needed to reach the stop, and enough for three full runs, so a
        // composite that carried on would raise the count.
        step(20);
        EXPECT_EQ(after, 0);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

TEST_F(ActionTest, MoveScaleRotateFadeTintLandOnTheirTargets) {
    Node* n = node();
    n->setPosition(10, 10);
    n->runAction(Spawn::create({MoveTo::create(0.5f, {110, 210}), ScaleTo::create(0.5f, 2, 3),
                                RotateBy::create(0.5f, 90), FadeTo::create(0.5f, 100),
                                TintTo::create(0.5f, 255, 0, 128)}));
    step(16);  // t = 15/30
    EXPECT_NEAR(n->getPositionX(), 60, 0.01);
    EXPECT_NEAR(n->getScaleY(), 2, 0.001);
    // Now 36 steps in all, past the 31 that 0.5 s needs. The checks on position, opacity and
    // colour are exact because the last update has t = 1 and must land on the target itself.
    step(20);
    EXPECT_EQ(n->getPosition(), Vec2(110, 210));
    EXPECT_FLOAT_EQ(n->getScaleX(), 2);
    EXPECT_FLOAT_EQ(n->getScaleY(), 3);
    EXPECT_FLOAT_EQ(n->getRotation(), 90);
    EXPECT_EQ(n->getOpacity(), 100);
    EXPECT_EQ(n->getColor(), (Color3B{255, 0, 128}));

    // Starts from the end state above, so relative actions show what they build on: scale 2 and 3
    // times 0.5 gives 1 and 1.5, and blue 128 + 200 = 328 is held at 255.
    n->runAction(Sequence::create({MoveBy::create(0.1f, {-10, 0}), ScaleBy::create(0.1f, 0.5f),
                                   RotateTo::create(0.1f, -90), FadeOut::create(0.1f),
                                   TintBy::create(0.1f, -255, 100, 200)}));
    step(40);
    EXPECT_EQ(n->getPosition(), Vec2(100, 210));
    EXPECT_FLOAT_EQ(n->getScaleX(), 1);
    EXPECT_FLOAT_EQ(n->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(n->getRotation(), -90);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(n->getColor(), (Color3B{0, 100, 255})) << "clamped";
}

TEST_F(ActionTest, RotateToTakesTheShortWayWhateverTheTurnsBetween) {
    struct Case {
        float from, to, halfway;
    } cases[] = {
        {90, -90, 0},    // half a turn either way: back through 0
        {350, 10, 0},    // across 0
        {0, 720, 720},   // two whole turns apart: the same angle, no turn
        {0, 900, 810},   // two and a half turns: half a turn
        {30, 390, 390},  // 390 is 30: no turn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        Node* n = node();
        n->setRotation(c.from);
        n->runAction(RotateTo::create(0.5f, c.to));
        step(16);  // t = 15/30
        // The halfway values show that whole turns are taken up at the start, so that the sweep
        // ends on the given number. 350 to 10 runs as -10 to 10 and passes 0; 0 to 900 runs as 720
        // to 900 and passes 810.
        EXPECT_NEAR(n->getRotation(), c.halfway, 0.01);
        step(20);
        EXPECT_FLOAT_EQ(n->getRotation(), c.to);
        n->removeFromParent();
    }
}

// Each move sets both coordinates from its own start. The first would bring x to 15 after ten
// steps, but the second, added later and so run later in the step, writes x = 0 over it.
TEST_F(ActionTest, OfTwoOverlappingMovesTheLaterOneSetsThePosition) {
    Node* n = node();
    n->runAction(MoveTo::create(1.0f, {100, 0}));
    n->runAction(MoveTo::create(1.0f, {0, 100}));
    step(10);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    EXPECT_GT(n->getPositionY(), 0);
}

TEST_F(ActionTest, SequenceCompletesShortChildrenInOrderWithinOneStep) {
    std::vector<std::string> order;
    Node* n = node();
    // The text pointer is captured by value because the parameter is gone when the call-back runs;
    // the vector is captured by reference and outlives the action.
    auto mark = [&](const char* s) { return CallFunc::create([&order, s] { order.push_back(s); }); };
    n->runAction(
        Sequence::create({mark("a"), MoveTo::create(0.001f, {5, 5}), mark("b"), DelayTime::create(0.002f),
                          mark("c"), MoveTo::create(0.1f, {50, 50}), mark("d")}));
    step();  // t = 0: only what starts at 0
    EXPECT_EQ(order, std::vector<std::string>{"a"});
    step();  // 1/60 s crosses the two short children and the calls between them
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    // The two short children use 0.003 s of the 0.01667 s frame, leaving 0.01367 s of the 0.1 s
    // move: 5 + 45 * 0.1367 is about 11.15.
    const float expected = 5 + 45 * ((1.0f / 60 - 0.003f) / 0.1f);
    EXPECT_NEAR(n->getPositionX(), expected, 0.01)
        << "the move starts where the first ended, with the time left";
}

TEST_F(ActionTest, SequenceTotalTimeIsExact) {
    Node* n = node();
    int done = 0;
    n->runAction(Sequence::create(
        {DelayTime::create(0.25f), DelayTime::create(0.25f), CallFunc::create([&] { ++done; })}));
    step(30);  // first step is t = 0, so 0.5 s has passed after 31 steps
    EXPECT_EQ(done, 0);
    step();
    EXPECT_EQ(done, 1);
}

TEST_F(ActionTest, RepeatRunsItsChildTheGivenNumberOfTimes) {
    Node* n = node();
    int calls = 0;
    n->runAction(
        Repeat::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })}), 3));
    // Three runs need 0.3 s, about 19 steps; the rest would expose a fourth run.
    step(100);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);

    n->setPosition(0, 0);
    n->runAction(Repeat::create(MoveBy::create(0.5f, {10, 0}), 2));
    step(200);
    EXPECT_FLOAT_EQ(n->getPositionX(), 20) << "each run starts where the last ended";
}

TEST_F(ActionTest, RepeatForeverRunsChildrenShorterThanAFrameEveryFrame) {
    Node* n = node();
    int calls = 0;
    n->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.001f), CallFunc::create([&] { ++calls; })})));
    step(10);
    // The first step is t = 0, so nine steps have time to pass, and each must finish at least one
    // run. How many runs fit into a frame is left open.
    EXPECT_GE(calls, 9);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, BlinkRestoresVisibilityAtTheEnd) {
    Node* n = node();
    n->runAction(Blink::create(1.0f, 5));
    std::set<bool> seen;
    // The blink ends on step 61, so the last steps also show that the node stays visible
    // afterwards.
    for (int i = 0; i < 70; ++i) {
        step();
        seen.insert(n->isVisible());
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(n->isVisible());
}

TEST_F(ActionTest, CallBackRunsDuringAStepNeverInsideRunAction) {
    Node* n = node();
    bool called = false;
    n->runAction(CallFunc::create([&] { called = true; }));
    EXPECT_FALSE(called);
    step();
    EXPECT_TRUE(called);
}

// A target for member call-backs in each accepted form. It only notes what it was given and holds
// no reference, so it does not affect the lifetimes the tests check.
class Owner : public Node {
public:
    void plain() { ++plainCalls; }
    void withNode(Node* n) { seenNode = n; }
    void withData(Node* n, Ref* data) { seenData = data; }
    // Drops the scene's reference while the owner's own call-back is still on the stack.
    void removeSelf() { removeFromParent(); }
    int plainCalls = 0;
    Node* seenNode = nullptr;
    Ref* seenData = nullptr;
};

TEST_F(ActionTest, CallBacksReceiveNodeAndDataAndKeepThemAlive) {
    Node* n = node();
    WeakPtr<Owner> weakOwner;
    WeakPtr<Node> weakData;
    // Filled later, while the action still runs, so that the owner can be read after the action
    // has let go of it. The data gets no such reference, which lets its release be seen.
    RefPtr<Owner> observedOwner;
    Node* rawData = nullptr;
    {
        auto* owner = makeAutoreleased<Owner>();
        auto* data = Node::create();
        weakOwner = WeakPtr<Owner>(owner);
        weakData = WeakPtr<Node>(data);
        // Kept only to compare addresses once the object is gone; it must not be dereferenced.
        rawData = data;
        n->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create(owner, &Owner::plain),
                                       CallFunc::create(owner, &Owner::withNode),
                                       CallFunc::create(owner, &Owner::withData, data)}));
    }
    step(3);  // the pool has drained: only the action keeps owner and data
    ASSERT_NE(weakOwner.get(), nullptr);
    ASSERT_NE(weakData.get(), nullptr);
    observedOwner = weakOwner.get();
    // The delay of 0.1 s ends on step 7, so the three steps above stop short of the call-backs and
    // these ten pass them.
    step(10);
    EXPECT_EQ(observedOwner->plainCalls, 1);
    EXPECT_EQ(observedOwner->seenNode, n);
    EXPECT_EQ(observedOwner->seenData, rawData);
    EXPECT_EQ(weakData.get(), nullptr) << "released with the finished action";
}

TEST_F(ActionTest, NodeRemovingItselfInItsOwnCallBackStaysAliveThroughIt) {
    auto* owner = makeAutoreleased<Owner>();
    scene->addChild(owner);
    WeakPtr<Owner> weak(owner);
    // The removal happens on the first step. It must also end this sequence before its move
    // starts, since the call-back's hold on the owner would otherwise keep it alive.
    owner->runAction(
        Sequence::create({CallFunc::create(owner, &Owner::removeSelf), MoveTo::create(1, {9, 9})}));
    std::vector<float> ts;
    // Added second, so its turn comes later in the same step; not even t = 0 may reach it.
    owner->runAction(Probe::create(1, &ts));
    step();
    EXPECT_EQ(weak.get(), nullptr) << "removed, stopped and released once its call-back returned";
    EXPECT_TRUE(ts.empty()) << "cleanup stopped the other action before its turn";
}

TEST_F(ActionTest, StopByTagAndLookUp) {
    Node* n = node();
    auto* move = MoveTo::create(1, {100, 0});
    move->setTag(800);
    n->runAction(move);
    EXPECT_EQ(n->getActionByTag(800), move);
    EXPECT_EQ(n->getActionByTag(801), nullptr);
    n->stopActionByTag(800);
    EXPECT_EQ(n->getActionByTag(800), nullptr);
    // Stopped before its first step, the move must leave the position untouched.
    step(5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* n = Node::create();
    n->runAction(MoveTo::create(0.1f, {60, 0}));
    // Much longer than the 0.1 s move: had time counted outside the scene, x would already be 60.
    // The same number of steps after entry then completes it.
    step(20);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    scene->addChild(n);
    step(20);
    EXPECT_FLOAT_EQ(n->getPositionX(), 60);
}

TEST_F(ActionTest, CloneRunsIndependently) {
    Node* a = node();
    Node* b = node();
    auto* seq = Sequence::create({MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.1f, {0, 10})});
    a->runAction(seq);
    // Cloned after the original was started but before any step. Shared progress or a shared start
    // position would make one node's move disturb the other's.
    b->runAction(seq->clone());
    step(30);
    EXPECT_EQ(a->getPosition(), Vec2(10, 10));
    EXPECT_EQ(b->getPosition(), Vec2(10, 10));
}

}  // namespace

namespace {

// Gives each test a sprite and four frames cut from one small texture, and reports which of them
// is showing.
class AnimateTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Image img;
        img.width = img.height = 4;
        // 4 x 4 pixels of four bytes, all white. The pictures look alike, so tests tell them apart
        // by frame and not by colour.
        img.rgba.assign(64, 255);
        Texture2D* t = TextureCache::shared().addImage("anim-test", img);
        for (int i = 0; i < 4; ++i)
            frames.push_back(SpriteFrame::create(t, Rect(i, 0, 1, 1)));
        sprite = Sprite::createWithSpriteFrame(frames[0]);
        scene->addChild(sprite);
    }
    // Undoes SetUp in reverse: the frames let go of the texture before the cache is emptied, and
    // the base class closes last.
    void TearDown() override {
        frames.clear();
        TextureCache::shared().removeAll();
        EngineTest::TearDown();
    }
    // Index of the first frame the sprite reports as displayed, or -1 if it shows none of them.
    int shownIndex() const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (sprite->isFrameDisplayed(frames[i])) return static_cast<int>(i);
        return -1;
    }
    // Owning references, since autoreleased frames would otherwise depend on something else to
    // survive the steps.
    std::vector<RefPtr<SpriteFrame>> frames;
    // Owned by the scene, so valid only while the sprite stays in it.
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, PlaysOnceAndLeavesTheLastFrame) {
    std::vector<SpriteFrame*> raw(frames.begin(), frames.end());
    sprite->runAction(Animate::create(Animation::create(raw, 0.1f)));  // 0.4 s
    std::vector<int> seen;
    // The animation takes 24 frames; the remaining steps show that the last picture stays. Only
    // changes are recorded, so a return to picture 0 would add an entry.
    for (int i = 0; i < 40; ++i) {
        step();
        if (seen.empty() || seen.back() != shownIndex()) seen.push_back(shownIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, FramesChangeOnTheirBoundaryWhateverTheFrameTime) {
    std::vector<SpriteFrame*> raw(frames.begin(), frames.end());
    for (double dt : {1.0 / 60, 1.0 / 50, 0.1}) {
        for (int k = 1; k <= 20; ++k) {
            SCOPED_TRACE(testing::Message() << "frame " << dt << " s, " << k << " frames a picture");
            // The previous round left picture 3 showing.
            sprite->setDisplayFrame(frames[0]);
            sprite->runAction(Animate::create(Animation::create(raw, static_cast<float>(k * dt))));
            for (int f = 0; f <= 4 * k; ++f) {
                Director::shared().mainLoop(dt);
                // With k = 5, steps 0 to 4 show picture 0 and step 5 shows picture 1. Step 4 * k
                // is the end of the animation, where f / k is 4 and the last picture, 3, must
                // stay.
                ASSERT_EQ(shownIndex(), std::min(3, f / k)) << "step " << f;
            }
        }
    }
}

TEST_F(AnimateTest, LoopsUnderRepeatForever) {
    std::vector<SpriteFrame*> raw(frames.begin(), frames.end());
    sprite->runAction(RepeatForever::create(Animate::create(Animation::create(raw, 0.1f))));
    std::vector<int> seen;
    for (int i = 0; i < 60; ++i) {
        step();
        if (seen.empty() || seen.back() != shownIndex()) seen.push_back(shownIndex());
    }
    // Sixty steps cover frames 0 to 59, with a change every 6. The loop restarts on frames 24 and
    // 48, and frame 54 brings the last change, to picture 1; the next would come on frame 60.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
}

}  // namespace
