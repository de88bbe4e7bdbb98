// The vector helpers: angles counter-clockwise on a y-down screen, distance, and a random
// offset that stays within its bound and repeats with the seed.

#include "gameplay/VectorHelpers.h"

#include "platform/util/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// With y pointing down, 90 degrees is (0, -1). The vector starts as (7, 7) to show that setAngle
// replaces it with a unit vector and keeps no length.
TEST(SpineVector, AnglesAreCounterClockwiseOnScreen) {
    struct Case {
        double degrees;
        float x;
        float y;
    };
    const Case cases[] = {
        {0, 1, 0}, {90, 0, -1}, {180, -1, 0}, {-90, 0, 1}, {45, 0.70710678f, -0.70710678f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        b2Vec2 v(7, 7);
        VectorHelpers::setAngle(v, c.degrees);
        EXPECT_NEAR(v.x, c.x, 1e-6);
        EXPECT_NEAR(v.y, c.y, 1e-6);
        EXPECT_NEAR(VectorHelpers::getAngle(v), c.degrees, 1e-4);
    }
    // Left and down by equal amounts lies between 180 and 270, reported as -135. A zero vector has
    // no direction and gives 0.
    EXPECT_NEAR(VectorHelpers::getAngle(b2Vec2(-2, 2)), -135, 1e-9);
    EXPECT_EQ(VectorHelpers::getAngle(b2Vec2(0, 0)), 0);
}

// The bound of 3 holds for each axis separately, so the offset itself can be longer than 3.
TEST(SpineVector, DistanceAndRandomOffset) {
    EXPECT_DOUBLE_EQ(VectorHelpers::DistanceTo(b2Vec2(1, 1), b2Vec2(4, 5)), 5);

    platform::Random::shared().reseed(99);
    std::vector<b2Vec2> first;
    for (int i = 0; i < 200; ++i) {
        b2Vec2 v(10, 20);
        VectorHelpers::AddRandom(v, 3);
        EXPECT_LE(std::abs(v.x - 10), 3.0f);
        EXPECT_LE(std::abs(v.y - 20), 3.0f);
        first.push_back(v);
    }
    EXPECT_NE(first[0].x, first[1].x) << "the offsets vary";
    // Reseeding must come directly before the repeated call: another draw from the shared
    // generator in between would shift the sequence.
    platform::Random::shared().reseed(99);
    b2Vec2 again(10, 20);
    VectorHelpers::AddRandom(again, 3);
    EXPECT_EQ(again.x, first[0].x);
    EXPECT_EQ(again.y, first[0].y);
}
