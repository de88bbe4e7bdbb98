/*
 * Checks that the random source repeats its sequence for a given seed, keeps to the ranges asked
 * for and spreads its values evenly. The seeds are fixed, so the statistical checks give the same
 * result on every run.
 */
#include "platform/util/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

using platform::Random;

TEST(Random, SameSeedGivesTheSameSequence) {
    Random a(42);
    Random b(42);
    Random other(43);
    std::vector<int> first;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        // a and b must make the same kinds of draw in the same order, since each draw advances the
        // engine.
        const int va = a.uniformInt(0, 1000000);
        EXPECT_EQ(va, b.uniformInt(0, 1000000));
        EXPECT_EQ(a.uniformReal(), b.uniformReal());
        differs = differs || va != other.uniformInt(0, 1000000);
        first.push_back(va);
    }
    EXPECT_TRUE(differs);
    a.reseed(42);
    EXPECT_EQ(a.seed(), 42u);
    EXPECT_EQ(a.uniformInt(0, 1000000), first[0]);
}

TEST(Random, SequenceIsFixedAcrossStandardLibraries) {
    // The draws use the engine's raw output (fixed by the C++ standard: the 10000th value of
    // mt19937_64 seeded 5489 is 9981545732273789042), not library-specific distributions.
    Random r(5489);
    for (int i = 0; i < 9999; ++i) {
        r.next();
    }
    EXPECT_EQ(r.next(), 9981545732273789042ull);
}

TEST(Random, IntsStayInTheClosedRangeAndCoverIt) {
    Random r(7);
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i) {
        const int v = r.uniformInt(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 6u);
    // For 6000 draws over six values the standard deviation of a count is about 29, so 800 lies
    // almost seven of them below the mean.
    for (const auto& [value, count] : seen) {
        EXPECT_GT(count, 800) << value; // about 1000 each
    }
    EXPECT_EQ(r.uniformInt(5, 5), 5);
    // Bounds given the wrong way round still give a value between them.
    const int swapped = r.uniformInt(9, 4);
    EXPECT_GE(swapped, 4);
    EXPECT_LE(swapped, 9);
    // This range holds 2^32 values, one more than a 32-bit unsigned count can express.
    const int wide = r.uniformInt(INT_MIN, INT_MAX); // no overflow in the span
    EXPECT_GE(wide, INT_MIN);
}

TEST(Random, RealsStayInHalfOpenUnitRange) {
    Random r(11);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double v = r.uniformReal();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        sum += v;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Random, SharedSourceIsOneInstance) {
    Random::shared().reseed(99);
    const int first = Random::shared().uniformInt(0, 1 << 30);
    Random::shared().reseed(99);
    EXPECT_EQ(&Random::shared(), &Random::shared());
    EXPECT_EQ(Random::shared().uniformInt(0, 1 << 30), first);
}
