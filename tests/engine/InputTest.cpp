// Touch and back-key dispatch.
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace engine;

namespace {

// A layer that records what it receives and can be told what to answer and do.
class Probe : public Layer {
public:
    static Probe* make(std::vector<std::string>* log, const std::string& name, bool claims = true) {
        auto* p = makeAutoreleased<Probe>();
        p->Layer::init();
        p->log = log;
        p->name = name;
        p->claims = claims;
        return p;
    }
    bool touchBegan(Touch* t) override {
        log->push_back(name + ".began" + std::to_string(t->getID()));
        // Runs in the middle of a dispatch, before the answer is given, so a test can change
        // delegates or the scene at that point.
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(Touch* t) override { log->push_back(name + ".moved" + std::to_string(t->getID())); }
    void touchEnded(Touch* t) override {
        log->push_back(name + ".ended" + std::to_string(t->getID()));
        // Keeps the Touch past the end of its dispatch, so a test can read its locations
        // afterwards.
        lastTouch = t;
    }
    void touchCancelled(Touch* t) override {
        log->push_back(name + ".cancelled" + std::to_string(t->getID()));
    }
    void keyBackClicked() override {
        log->push_back(name + ".back");
        if (onBack) onBack();
    }

    std::vector<std::string>* log = nullptr;
    std::string name;
    bool claims = true;
    std::function<void()> onBegan, onBack;
    RefPtr<Touch> lastTouch;
};

class InputTest : public enginetest::EngineTest {
protected:
    Probe* add(const std::string& name, int priority, bool swallows = true, bool claims = true) {
        Probe* p = Probe::make(&log, name, claims);
        // Set before addChild, because an enabled layer registers with the dispatcher on entering
        // the running scene, with the priority and swallowing it has by then.
        p->setTouchPriority(priority);
        p->setSwallowsTouches(swallows);
        p->setTouchEnabled(true);
        scene->addChild(p);
        return p;
    }
    TouchDispatcher& touches() { return Director::shared().getTouchDispatcher(); }
    std::vector<std::string> log;
};

// menu is added second but has the lower priority value, so it is asked first; claiming with
// swallowing on, it also keeps the moves and the end to itself.
TEST_F(InputTest, LowerPriorityFirstAndASwallowedClaimStopsThere) {
    add("layer", 0);
    add("menu", kMenuTouchPriority);
    add("late", 0);
    touches().touchBegan(1, {5, 5});
    touches().touchMoved(1, {6, 6});
    touches().touchEnded(1, {7, 7});
    EXPECT_EQ(log, (std::vector<std::string>{"menu.began1", "menu.moved1", "menu.ended1"}));
}

// a swallows but does not claim, so the touch goes on; b claims without swallowing; c does both,
// so d is not asked. Equal priorities are asked in the order added.
TEST_F(InputTest, UnclaimedTouchGoesOnAndOnlyClaimersHearTheRest) {
    add("a", 0, true, false);
    add("b", 0, false, true);
    add("c", 0, true, true);
    add("d", 0, true, true);
    touches().touchBegan(1, {5, 5});
    touches().touchEnded(1, {5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"a.began1", "b.began1", "c.began1", "b.ended1", "c.ended1"}));
}

TEST_F(InputTest, TouchesKeepTheirIdentityAndGlLocationsWhileDown) {
    Probe* p = add("p", 0);
    touches().touchBegan(1, {10, 20});
    touches().touchBegan(2, {30, 40});
    touches().touchMoved(1, {11, 21});
    touches().touchEnded(2, {31, 41});
    RefPtr<Touch> second = p->lastTouch;
    EXPECT_EQ(second->getID(), 2);
    EXPECT_EQ(second->getLocation(), Vec2(31, 41));
    EXPECT_EQ(second->getStartLocation(), Vec2(30, 40));
    touches().touchEnded(1, {12, 22});
    // The previous location is that of the move, (11, 21), not the start at (10, 20).
    EXPECT_EQ(p->lastTouch->getPreviousLocation(), Vec2(11, 21));
    EXPECT_EQ(log, (std::vector<std::string>{"p.began1", "p.began2", "p.moved1", "p.ended2", "p.ended1"}));
    touches().touchEnded(9, {0, 0});  // never began: ignored
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(InputTest, AddingIsIdempotentAndChangesDuringADispatchWaitForItsEnd) {
    Probe* a = add("a", 0, false);
    // Already registered through add, so this must change nothing; a second entry would log
    // a.began1 twice. a does not swallow, otherwise b's silence would prove nothing.
    touches().addTargetedDelegate(a, a, 0, false);
    Probe* b = add("b", 0, false);
    Probe* late = Probe::make(&log, "late");
    a->onBegan = [&] {
        touches().removeDelegate(b);                           // b hears nothing more
        touches().addTargetedDelegate(late, late, -5, false);  // late first hears the next touch
    };
    touches().touchBegan(1, {0, 0});
    EXPECT_EQ(log, std::vector<std::string>{"a.began1"});
    a->onBegan = nullptr;
    log.clear();
    touches().touchBegan(2, {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"late.began2", "a.began2"}));
    // late is in no scene whose exit would unregister it, so the test does.
    touches().removeDelegate(late);
}

TEST_F(InputTest, DelegateThatRemovesItsLayerStaysAliveThroughTheCall) {
    Probe* p = add("p", 0);
    WeakPtr<Probe> weak(p);
    // The scene's reference goes while the layer is still inside touchBegan, which has yet to read
    // claims and is running a function the layer itself holds.
    p->onBegan = [&] { p->removeFromParent(); };
    touches().touchBegan(1, {0, 0});
    // The frame's drain drops the reference left from Probe::make; the claimed touch must not keep
    // the layer alive.
    step();
    EXPECT_TRUE(weak.expired());
    touches().touchEnded(1, {0, 0});  // its claimer is gone: nothing to call
}

TEST_F(InputTest, BackKeyReachesEveryDelegateInRegistrationOrder) {
    Probe* a = Probe::make(&log, "a");
    Probe* b = Probe::make(&log, "b");
    Probe* c = Probe::make(&log, "c");
    for (Probe* p : {a, b, c}) {
        p->setKeypadEnabled(true);
        scene->addChild(p);
    }
    // b is removed after the dispatch has begun and must be passed over without c losing its turn.
    a->onBack = [&] { b->removeFromParent(); };
    Director::shared().getKeypadDispatcher().dispatchBackKey();
    EXPECT_EQ(log, (std::vector<std::string>{"a.back", "c.back"}));
    c->setKeypadEnabled(false);
    log.clear();
    Director::shared().getKeypadDispatcher().dispatchBackKey();
    EXPECT_EQ(log, std::vector<std::string>{"a.back"});
}

TEST_F(InputTest, LayerRegistersOnlyWhileRunning) {
    Probe* p = Probe::make(&log, "p");
    p->setTouchEnabled(true);
    EXPECT_FALSE(touches().hasDelegate(p));
    scene->addChild(p);
    EXPECT_TRUE(touches().hasDelegate(p));
    // p can still be asked about afterwards: no frame has run, so the pool holds it.
    p->removeFromParent();
    EXPECT_FALSE(touches().hasDelegate(p));
}

}  // namespace
