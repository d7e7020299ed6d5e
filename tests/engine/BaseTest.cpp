// Reference counting, property-list values, geometry and the random source.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

using namespace engine;

namespace {

// Counts its live instances so that a test can see the exact moment of deletion. The count is
// static and outlasts a test, so the tests that read it set it to zero first.
struct Counted : Ref {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};

TEST(Ref, AutoreleasedObjectLivesUntilThePoolDrains) {
    // Emptied before the count is zeroed: a Counted left in the shared pool by an earlier test
    // would otherwise die later and take the count to -1.
    AutoreleasePool::shared().drain();
    Counted::alive = 0;
    auto* c = makeAutoreleased<Counted>();
    EXPECT_EQ(Counted::alive, 1);
    // The RefPtr adds its own reference, so the drain gives up the pool's and leaves a count of 1.
    RefPtr<Counted> kept = c;
    AutoreleasePool::shared().drain();
    EXPECT_EQ(Counted::alive, 1) << "kept by a RefPtr";
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept = nullptr;
    EXPECT_EQ(Counted::alive, 0);

    makeAutoreleased<Counted>();
    AutoreleasePool::shared().drain();
    EXPECT_EQ(Counted::alive, 0) << "nothing kept it";
}

TEST(Ref, RefPtrCopiesMovesAndAdopts) {
    Counted::alive = 0;
    {
        // adopt takes over the reference that new hands out instead of adding one, so the copy
        // below makes 2, not 3.
        RefPtr<Counted> a = RefPtr<Counted>::adopt(new Counted());
        RefPtr<Counted> b = a;
        EXPECT_EQ(a->referenceCount(), 2u);
        RefPtr<Counted> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(a->referenceCount(), 2u);
        c = c;  // self-assignment keeps the object
        EXPECT_EQ(a->referenceCount(), 2u);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Ref, WeakPtrReadsNullOnceTheObjectIsGone) {
    auto* c = new Counted();
    WeakPtr<Counted> weak(c);
    EXPECT_EQ(weak.get(), c);
    // Gives back the only reference, which deletes the object; c dangles from here on, so only
    // weak is asked.
    c->release();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(weak.get(), nullptr);
}

TEST(Value, NumbersStoredAsTextReadAsNumbers) {
    struct Case {
        Value v;
        int asInt;
        float asFloat;
        bool asBool;
    } cases[] = {
        {Value("42"), 42, 42.0f, true}, {Value(" -7.5"), -7, -7.5f, true},
        {Value("3abc"), 3, 3.0f, true}, {Value("abc"), 0, 0.0f, false},
        {Value(""), 0, 0.0f, false},    {Value("true"), 0, 0.0f, true},
        {Value(2.9), 2, 2.9f, true},    {Value(true), 1, 1.0f, true},
        {Value(), 0, 0.0f, false},      {Value("99999999999"), INT_MAX, 99999999999.0f, true},
    };
    // Text is read up to the first character that does not fit: "3abc" gives 3, "abc" gives 0.
    // Fractions are cut toward zero, so " -7.5" gives -7, and 99999999999 stops at INT_MAX as an
    // int but keeps its size as a float. "true" is 0 as a number yet true as a bool.
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.asInt(), c.asInt) << c.v.asString();
        EXPECT_FLOAT_EQ(c.v.asFloat(), c.asFloat) << c.v.asString();
        EXPECT_EQ(c.v.asBool(), c.asBool) << c.v.asString();
    }
}

TEST(Value, LookupsThatMissYieldNull) {
    Value dict(ValueMap{{"a", Value(ValueVector{Value(1), Value("2")})}});
    EXPECT_EQ(dict["a"][1].asInt(), 2);
    EXPECT_TRUE(dict["missing"].isNull());
    EXPECT_TRUE(dict["a"][5].isNull());
    // A text key on an array also yields null, so chained lookups need no check between the steps.
    EXPECT_TRUE(dict["a"]["not a dict"].isNull());
    EXPECT_EQ(dict["a"].size(), 2u);
    EXPECT_TRUE(Value(3).asArray().empty());
}

TEST(Geometry, RectContainsAndIntersectsIncludeTheEdges) {
    Rect r(10, 20, 100, 50);
    EXPECT_FLOAT_EQ(r.midX(), 60);
    EXPECT_FLOAT_EQ(r.maxY(), 70);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({110, 70}));
    EXPECT_FALSE(r.containsPoint({110.01f, 70}));
    EXPECT_TRUE(r.intersectsRect(Rect(110, 70, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(111, 0, 5, 5)));
}

TEST(Geometry, LineIntersectionGivesBothParameters) {
    struct Case {
        Vec2 a, b, c, d;
        bool hit;
        float s, t;
        bool segments;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, true, 0.5f, 0.5f, true},
        {{0, 0}, {10, 0}, {20, -5}, {20, 5}, true, 2.0f, 0.5f, false},  // lines cross beyond A-B
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, 0, 0, false},         // parallel
        {{0, 0}, {0, 0}, {0, 1}, {10, 1}, false, 0, 0, false},          // degenerate
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, 0.5f, 0.5f, true},
    };
    for (const auto& c : cases) {
        float s = -1, t = -1;
        EXPECT_EQ(lineIntersect(c.a, c.b, c.c, c.d, &s, &t), c.hit);
        if (c.hit) {
            EXPECT_FLOAT_EQ(s, c.s);
            EXPECT_FLOAT_EQ(t, c.t);
        }
        EXPECT_EQ(segmentIntersect(c.a, c.b, c.c, c.d), c.segments);
    }
}

TEST(Geometry, TransformConcatAndInverse) {
    AffineTransform move{1, 0, 0, 1, 10, 20};
    AffineTransform scale{2, 0, 0, 3, 0, 0};
    AffineTransform both = move.concat(scale);  // scale first, then move
    // (1, 1) scales to (2, 3) and moves to (12, 23); moving first would give (22, 63).
    Vec2 p = both.apply({1, 1});
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 23);
    Vec2 back = both.inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    EXPECT_FLOAT_EQ(distance({0, 0}, {3, 4}), 5);
    EXPECT_FLOAT_EQ(Vec2(0, 1).angle(), kPi / 2);
}

TEST(Random, SeededSourceRepeats) {
    Random& r = Random::shared();
    r.seed(1234);
    uint32_t a[4];
    for (auto& x : a)
        x = r.next();
    r.seed(1234);
    for (auto x : a)
        EXPECT_EQ(r.next(), x);
    for (int i = 0; i < 1000; ++i) {
        float f = r.nextFloat();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
}

}  // namespace
