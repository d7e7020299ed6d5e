// Named notifications.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;

namespace {

// Registers listeners with the shared notification centre, posts to them and counts what arrives.
// A Listener counts its calls, remembers the last Integer it was given and can run a hook, which
// lets a test change the registrations in the middle of a post. The fixture owns the listeners
// that make returns and unregisters them before the base teardown.
class Listener : public Ref {
public:
    void heard(Ref* object) {
        ++count;
        // A post without an object, or with one of another type, leaves lastValue as it was.
        if (auto* i = dynamic_cast<Integer*>(object)) lastValue = i->getValue();
        if (onHeard) onHeard();
    }
    int count = 0;
    int lastValue = 0;
    std::function<void()> onHeard;
};

class NotificationTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        // The centre outlives each test, so registrations left behind would carry over into the
        // next one.
        for (auto& l : listeners)
            center().removeAllObservers(l.get());
        EngineTest::TearDown();
    }
    Listener* make() {
        // adopt takes over the reference that new created. Callers get a borrowed pointer that the
        // list keeps valid.
        listeners.push_back(RefPtr<Listener>::adopt(new Listener()));
        return listeners.back().get();
    }
    NotificationCenter& center() { return NotificationCenter::shared(); }
    std::vector<RefPtr<Listener>> listeners;
};

TEST_F(NotificationTest, PostReachesObserversOfTheNameOnceEach) {
    Listener* a = make();
    Listener* b = make();
    center().addObserver(a, &Listener::heard, "BuyCoinsNotification");
    center().addObserver(a, &Listener::heard, "BuyCoinsNotification");  // one registration per name
    center().addObserver(b, &Listener::heard, "test");
    center().postNotification("BuyCoinsNotification", Integer::create(3));
    EXPECT_EQ(a->count, 1);
    EXPECT_EQ(a->lastValue, 3);
    EXPECT_EQ(b->count, 0);
}

TEST_F(NotificationTest, ObserversMayRemoveThemselvesAndOthersDuringAPost) {
    Listener* a = make();
    Listener* b = make();
    Listener* c = make();
    for (Listener* l : {a, b, c})
        center().addObserver(l, &Listener::heard, "test");
    // a is registered first, so it removes b before b's turn in the same post. c must still be
    // reached.
    a->onHeard = [&] {
        center().removeObserver(a, "test");
        center().removeAllObservers(b);
    };
    center().postNotification("test");
    EXPECT_EQ(a->count, 1);
    EXPECT_EQ(b->count, 0);
    EXPECT_EQ(c->count, 1);
    center().postNotification("test");
    EXPECT_EQ(a->count, 1);
    EXPECT_EQ(c->count, 2);
}

// Posts from its own destructor, as an object that announces its end might.
class Announcer : public Listener {
public:
    // While this runs the object may still be registered, so the post can come across its own
    // dying target.
    ~Announcer() override { NotificationCenter::shared().postNotification("test"); }
};

TEST_F(NotificationTest, DestroyedTargetIsNeverCalled) {
    auto* gone = new Listener();
    center().addObserver(gone, &Listener::heard, "test");
    // Registration does not keep the target alive, so this release destroys it.
    gone->release();
    Listener* a = make();
    center().addObserver(a, &Listener::heard, "test");
    center().postNotification("test");
    EXPECT_EQ(a->count, 1);
    EXPECT_EQ(center().observerCount(), 1u);

    // Nor one that is being destroyed: calling it would revive it and destroy it a second time.
    auto* dying = new Announcer();
    // Listener is named explicitly because the pointer is an Announcer while the method belongs to
    // Listener.
    center().addObserver<Listener>(dying, &Listener::heard, "test");
    dying->release();
    // The second call came from the post in the Announcer's destructor.
    EXPECT_EQ(a->count, 2);
    EXPECT_EQ(center().observerCount(), 1u);
}

TEST_F(NotificationTest, ObserverWithAnObjectHearsOnlyThatObject) {
    Listener* a = make();
    RefPtr<Integer> mine = Integer::create(1);
    center().addObserver(a, &Listener::heard, "n", mine.get());
    center().postNotification("n", Integer::create(2));
    EXPECT_EQ(a->count, 0);
    center().postNotification("n", mine.get());
    // A post that names no object also reaches an observer registered for a particular one, which
    // brings the count to 2.
    center().postNotification("n");
    EXPECT_EQ(a->count, 2);
}

}  // namespace
