#include "gameplay/rules/TargetPlacement.h"

#include "platform/util/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Difficulty = TargetPlacement::Difficulty;

Difficulty AfterSteps(int steps) {
    return TargetPlacement::ForTarget(steps);
}

// Each step takes 0.03 from both factors, starting at 1.0 and 0.7. Position stops at zero: after
// 23 steps it is 0.7 - 0.69 = 0.01, and the 24th would give -0.02. Size has no such stop and
// reaches -0.2 at target 40.
TEST(TargetPlacementTest, DifficultyStepsFromTheRoundStart) {
    struct Case {
        int target;
        double size;
        double pos;
    };
    const Case cases[] = {
        {1, 0.97, 0.67}, {2, 0.94, 0.64}, {23, 0.31, 0.01}, {24, 0.28, 0.0}, {40, -0.2, 0.0},
    };
    for (const Case& c : cases) {
        const Difficulty d = AfterSteps(c.target);
        EXPECT_NEAR(d.size, c.size, 1e-9) << "target " << c.target;
        EXPECT_NEAR(d.pos, c.pos, 1e-9) << "target " << c.target;
        EXPECT_GE(d.pos, 0.0);
    }
}

TEST(TargetPlacementTest, GoalsFollowTheFormulasWithTheDrawsInOrder) {
    platform::Random random(42);
    platform::Random replay(42);
    const double p = 0.67;
    const FieldPoint normal = TargetPlacement::NormalGoal(p, random);
    const double rx = replay.uniformReal();
    const double ry = replay.uniformReal();
    EXPECT_FLOAT_EQ(normal.x, static_cast<float>(300 + rx * 620 * (1 - p)));
    EXPECT_FLOAT_EQ(normal.y, static_cast<float>(340 - ry * 250 * (1 - p)));

    const FieldPoint gold = TargetPlacement::GoldGoal(random);
    const double gx = replay.uniformReal();
    const double gy = replay.uniformReal();
    EXPECT_FLOAT_EQ(gold.x, static_cast<float>(250 + gx * 670));
    EXPECT_FLOAT_EQ(gold.y, static_cast<float>(340 - gy * 250));

    const FieldPoint invis = TargetPlacement::InvisGoal(p, random);
    const double ix = replay.uniformReal();
    const double iy = replay.uniformReal();
    EXPECT_FLOAT_EQ(invis.x, static_cast<float>(250 + ix * 670 * (1 - p)));
    EXPECT_FLOAT_EQ(invis.y, static_cast<float>(340 - iy * 250 * (1 - p)));
}

TEST(TargetPlacementTest, NormalGoalBandsNarrowWithThePositionFactor) {
    platform::Random random(7);
    for (int i = 0; i < 2000; ++i) {
        const FieldPoint first = TargetPlacement::NormalGoal(0.67, random);
        EXPECT_GE(first.x, 300.0f);
        EXPECT_LT(first.x, 504.61f);
        EXPECT_GT(first.y, 257.49f);
        EXPECT_LE(first.y, 340.0f);
        const FieldPoint late = TargetPlacement::NormalGoal(0.0, random);
        EXPECT_GE(late.x, 300.0f);
        EXPECT_LT(late.x, 920.0f);
        EXPECT_GT(late.y, 90.0f);
        EXPECT_LE(late.y, 340.0f);
    }
}

TEST(TargetPlacementTest, FixPosMovesBothCoordinatesOnce) {
    struct Case {
        FieldPoint in;
        FieldPoint out;
    };
    const Case cases[] = {
        {{300, 300}, {550, 190}}, // right and up
        {{599, 201}, {849, 91}},  // just inside both first moves
        {{600, 200}, {350, 310}}, // left and down
        {{900, 100}, {650, 210}}, // far right, high
        {{250, 340}, {500, 230}}, // band's bottom left corner
        {{200, 90}, {450, 200}},  // above the band: down
        {{420, 230}, {670, 120}}, // moved target may still be close; not tested again
    };
    for (const Case& c : cases) {
        const FieldPoint out = TargetPlacement::FixPos(c.in);
        EXPECT_FLOAT_EQ(out.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_FLOAT_EQ(out.y, c.out.y) << c.in.x << "," << c.in.y;
    }
}

// The limit itself is not too close: exactly 150 px passes.
TEST(TargetPlacementTest, TooCloseMeansUnder150Pixels) {
    EXPECT_TRUE(TargetPlacement::TooClose({100, 100}, {200, 200}));  // 141 px
    EXPECT_FALSE(TargetPlacement::TooClose({100, 100}, {250, 100})); // 150 px
    EXPECT_FALSE(TargetPlacement::TooClose({100, 100}, {300, 300}));
}

// The lower bounds follow 40 + 40 * size: size 0.97 gives 78.8 and size 0.01 gives 40.4. At target
// 67 size is -1.01, which would put the low end at -0.4, so the floor has to take over.
TEST(TargetPlacementTest, RingHeightBandAndItsFloor) {
    platform::Random random(3);
    for (int i = 0; i < 2000; ++i) {
        const double first = TargetPlacement::DrawRingHeight(AfterSteps(1).size, random);
        EXPECT_GE(first, 78.8 - 1e-9);
        EXPECT_LT(first, 80.0);
        const double at33 = TargetPlacement::DrawRingHeight(AfterSteps(33).size, random);
        EXPECT_GE(at33, 40.4 - 1e-9);
        const double share = TargetPlacement::DrawCoreShare(random);
        EXPECT_GE(share, 0.25);
        EXPECT_LT(share, 0.6);
    }
    // From the 67th target the formula would give zero or less; the floor holds, finite.
    for (int target : {66, 67, 100, 1000}) {
        for (int i = 0; i < 200; ++i) {
            const double h = TargetPlacement::DrawRingHeight(AfterSteps(target).size, random);
            EXPECT_TRUE(std::isfinite(h));
            EXPECT_GE(h, TargetPlacement::MIN_RING_HEIGHT) << "target " << target;
            EXPECT_LT(h, 80.0);
        }
    }
}

// NaN fails every ordered comparison, so a check that merely rejects values below or above a limit
// would let it through. Infinity and 1e9 show that height has an upper limit too.
TEST(TargetPlacementTest, OutsideSizesAreCheckedBeforeUse) {
    EXPECT_TRUE(TargetPlacement::ValidRingHeight(60));
    EXPECT_FALSE(TargetPlacement::ValidRingHeight(0));
    EXPECT_FALSE(TargetPlacement::ValidRingHeight(-5));
    EXPECT_FALSE(TargetPlacement::ValidRingHeight(std::nan("")));
    EXPECT_FALSE(TargetPlacement::ValidRingHeight(INFINITY));
    EXPECT_FALSE(TargetPlacement::ValidRingHeight(1e9));
    EXPECT_TRUE(TargetPlacement::ValidCoreShare(0.5));
    EXPECT_FALSE(TargetPlacement::ValidCoreShare(0));
    EXPECT_FALSE(TargetPlacement::ValidCoreShare(1.5));
    EXPECT_FALSE(TargetPlacement::ValidCoreShare(std::nan("")));
}

} // namespace
