// The battlefield grid, path texts and the path sampler.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/core/Director.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/PathSampler.h"

using namespace engine;
using namespace battletest;

namespace {

struct CellCase {
    const char* cell;
    bool onScreen;
    Vec2 point;
};

}  // namespace

TEST_F(BattleTest, GridCornersAreOnScreenAndTheirOuterNeighboursAreNot) {
    buildBattle();
    const CellCase cases[] = {
        {"2-2", true, {W() / 20, H() / 30}},          {"16-11", true, {W() - W() / 20, H() - H() / 30}},
        {"1-6", false, {4.5f * W() / 10, -H() / 30}}, {"17-6", false, {4.5f * W() / 10, H() + H() / 30}},
        {"8-1", false, {-W() / 20, 6.5f * H() / 15}}, {"8-12", false, {W() + W() / 20, 6.5f * H() / 15}},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(battle->checkGridForHole(c.cell), c.onScreen);
        const GridCell cell = parseGridCell(c.cell);
        const Vec2 p = gridCellToPoint(cell.column, cell.row);
        EXPECT_NEAR(p.x, c.point.x, 1e-3);
        EXPECT_NEAR(p.y, c.point.y, 1e-3);
    }
}

TEST_F(BattleTest, TheOutermostCellsAreOnScreenOnEveryWindow) {
    buildBattle();
    // Window sizes on which the points of the edge cells round a hair past the bounds (965, 980 and
    // 1930 high) besides plain ones.
    const Size windows[] = {{640, 960}, {640, 965}, {480, 980}, {1080, 1930}, {241, 241}};
    for (const Size& win : windows) {
        Director::shared().setWinSize(win);
        for (int row = 1; row <= 17; ++row) {
            for (int column = 1; column <= 12; ++column) {
                const std::string cell = std::to_string(row) + "-" + std::to_string(column);
                const bool inside = row >= 2 && row <= 16 && column >= 2 && column <= 11;
                EXPECT_EQ(battle->checkGridForHole(cell), inside)
                    << win.width << "x" << win.height << " " << cell;
            }
        }
    }
}

TEST_F(BattleTest, SplittingKeepsEveryPieceAndMalformedCellsReadZero) {
    buildBattle();
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(battle->splitString("5-", '-'), (Pieces{"5", ""}));
    EXPECT_EQ(battle->splitString("a,,b", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(battle->splitString("", ','), (Pieces{""}));
    EXPECT_EQ(battle->splitString("17-6,12-6,", ','), (Pieces{"17-6", "12-6", ""}));

    TestAnt* ant = TestAnt::create(battle->targets, kWarriorKind, 1, 100);
    EXPECT_EQ(ant->SplitString("a,,b", ','), (Pieces{"a", "", "b"}));
    // "5-" and "5" (no hyphen) both read column 0; garbage reads row 0 too; none reads out of range.
    const Vec2 column0 = gridCellToPoint(0, 5);
    for (const char* cell : {"5-", "5"}) {
        const GridCell c = parseGridCell(cell);
        EXPECT_EQ(c.row, 5) << cell;
        EXPECT_EQ(c.column, 0) << cell;
    }
    const GridCell garbage = parseGridCell("x");
    EXPECT_EQ(garbage.row, 0);
    EXPECT_EQ(garbage.column, 0);

    PointArray* two = ant->ConvertGirdsArrayToPointsArray(ant->SplitString("17-6,12-6", ','));
    ASSERT_EQ(two->count(), 2u);
    EXPECT_EQ(two->points[0], Vec2(4.5f * W() / 10, 15.5f * H() / 15));
    EXPECT_EQ(two->points[1], Vec2(4.5f * W() / 10, 10.5f * H() / 15));
    PointArray* one = ant->ConvertGirdsArrayToPointsArray(ant->SplitString("5-", ','));
    ASSERT_EQ(one->count(), 1u);
    EXPECT_EQ(one->points[0], column0);
}

namespace {

// Runs a sampler on a node frame by frame and collects what it queued.
struct SamplerRun {
    std::vector<Vec2> samples;
    int frames = 0;
    bool nodeMoved = false;
};

}  // namespace

TEST_F(BattleTest, SamplerQueuesOnePointAFrameAlongTheSplineAndNeverMovesItsNode) {
    buildBattle();
    const Vec2 A(100, 800), B(100, 200);
    auto run = [&](PointArray* points, float duration) {
        SamplerRun result;
        Node* node = Node::create();
        node->setPosition(500, 500);
        battle->addChild(node);
        RefPtr<PathSampler> sampler = PathSampler::create(duration, points);
        sampler->setTag(kPathActionTag);
        node->runAction(sampler);
        while (node->getActionByTag(kPathActionTag) && result.frames < 200) {
            step();
            ++result.frames;
            result.nodeMoved |= node->getPosition() != Vec2(500, 500);
        }
        result.samples.assign(sampler->samples.begin(), sampler->samples.end());
        return result;
    };

    // One point: a segment time of 1 and every sample that point.
    PointArray* single = PointArray::create();
    single->add(A);
    SamplerRun one = run(single, 0.5f);
    EXPECT_NEAR(one.frames, 31, 1);  // t = 0, then 1/60 s steps until 0.5 s have passed
    EXPECT_EQ(one.samples.size(), static_cast<size_t>(one.frames));
    for (const Vec2& s : one.samples)
        EXPECT_LT(s.distance(A), 1e-3);  // the spline's weights sum to 1 up to rounding

    // Two points over 1 s: the first sample is A exactly, the samples run to B in the first half and
    // stay near B (overshooting a little, away from A) in the second, and the last is B exactly.
    PointArray* pair = PointArray::create();
    pair->add(A);
    pair->add(B);
    SamplerRun two = run(pair, 1.0f);
    EXPECT_FALSE(two.nodeMoved);
    ASSERT_EQ(two.samples.size(), static_cast<size_t>(two.frames));
    ASSERT_NEAR(two.frames, 61, 1);
    EXPECT_EQ(two.samples.front(), A);
    EXPECT_EQ(two.samples.back(), B);
    for (size_t i = 1; i < 30; ++i)
        EXPECT_LT(two.samples[i].y, two.samples[i - 1].y) << i;  // heading from A to B
    for (size_t i = 31; i < two.samples.size(); ++i) {
        EXPECT_NEAR(two.samples[i].x, 100, 1e-3);
        EXPECT_LE(two.samples[i].y, B.y + 1e-3) << i;         // at or beyond B,
        EXPECT_GT(two.samples[i].y, B.y - 0.04f * 600) << i;  // never far
    }

    // Zero duration: one sample at t = 0 and one at t = 1, finished in the second frame.
    PointArray* still = PointArray::create();
    still->add(B);
    still->add(B);
    SamplerRun zero = run(still, 0);
    EXPECT_EQ(zero.frames, 2);
    EXPECT_EQ(zero.samples, (std::vector<Vec2>{B, B}));
}

TEST_F(BattleTest, SamplerCopySharesThePointsWithItsOwnQueue) {
    PointArray* pair = PointArray::create();
    pair->add({0, 0});
    pair->add({0, 100});
    RefPtr<PathSampler> sampler = PathSampler::create(2, pair);
    sampler->samples.push_back({1, 1});
    RefPtr<PathSampler> copy = sampler->clone();
    EXPECT_EQ(copy->getControlPoints(), pair);
    EXPECT_FLOAT_EQ(copy->getDuration(), 2);
    EXPECT_FLOAT_EQ(copy->getTension(), 0.5f);
    EXPECT_TRUE(copy->samples.empty());
    EXPECT_EQ(PathSampler::create(1, PointArray::create()), nullptr);
    EXPECT_TRUE(logged("at least one point"));
}
