#include "gameplay/Trail.h"

#include "platform/display/Container.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

std::shared_ptr<Trail> arrowTrail(float x = 100, float y = 200) {
    // The arrow's ribbon: 150 px, white, alpha 0.4 to 0, 10 px wide at the head, 1 px at the tail.
    return std::make_shared<Trail>(nullptr, x, y, 150, 0xFFFFFF, 0xFFFFFF, 0.4f, 0.0f, 10.0f, 1.0f);
}

bool allFinite(const Trail& trail) {
    for (const platform::MeshVertex& v : trail.vertices()) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            return false;
        }
    }
    return true;
}

// Summed area of every triangle of the strip.
float drawnArea(const Trail& trail) {
    const auto& v = trail.vertices();
    const auto& idx = trail.indices();
    float area = 0;
    for (std::size_t k = 0; k + 2 < idx.size(); k += 3) {
        const auto& a = v[static_cast<std::size_t>(idx[k])];
        const auto& b = v[static_cast<std::size_t>(idx[k + 1])];
        const auto& c = v[static_cast<std::size_t>(idx[k + 2])];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Moves the head by (dx, dy) per refresh, `steps` times, one frame of 1/60 s each.
void drag(Trail& trail, float x, float y, float dx, float dy, int steps) {
    for (int i = 1; i <= steps; ++i) {
        trail.UpdatePos(x + dx * static_cast<float>(i), y + dy * static_cast<float>(i));
        trail.Update(1.0 / 60);
    }
}

} // namespace

TEST(TrailTest, ArrowRibbonHasThirtyPointsAndAGradientDownTheUpperHalfOfItsPicture) {
    auto trail =
        std::make_shared<Trail>(nullptr, 0, 0, 150, 0xFF0000, 0x0000FF, 0.6f, 0.0f, 10.0f, 1.0f);
    ASSERT_EQ(trail->DotsCount(), 30);
    ASSERT_EQ(trail->vertices().size(), 58u);
    EXPECT_EQ(trail->indices().size(), 56u * 3);
    EXPECT_FALSE(trail->inheritsAlpha());

    const auto& v = trail->vertices();
    // Pair 0 belongs to point 1 (fraction 1/29), the last pair to the tail (fraction 1).
    EXPECT_NEAR(v[0].r, std::trunc(255 - 255.0f / 29) / 255, 1e-6);
    EXPECT_NEAR(v[0].b, std::trunc(255.0f / 29) / 255, 1e-6);
    EXPECT_NEAR(v[0].a, 0.6f * 28 / 29, 1e-6);
    EXPECT_FLOAT_EQ(v[57].r, 0);
    EXPECT_FLOAT_EQ(v[57].b, 1);
    EXPECT_FLOAT_EQ(v[57].a, 0);
    EXPECT_EQ(v[0].u, 1);
    EXPECT_EQ(v[1].u, 0);
    EXPECT_FLOAT_EQ(v[0].v, 0);
    EXPECT_FLOAT_EQ(v[57].v, 28.0f / 29 / 2);
    for (const auto& vertex : v) {
        EXPECT_LT(vertex.v, 0.5f);
    }
}

TEST(TrailTest, NewRibbonLiesCollapsedOnItsStartAndDrawsNothing) {
    auto trail = arrowTrail(100, 200);
    EXPECT_TRUE(allFinite(*trail));
    EXPECT_FLOAT_EQ(drawnArea(*trail), 0);
    for (const auto& p : trail->Points()) {
        EXPECT_EQ(p.x, 100);
        EXPECT_EQ(p.y, 200);
    }
}

TEST(TrailTest, MovingHeadSpreadsTheRibbonAcrossItsPathWithTaperingWidth) {
    auto trail = arrowTrail(0, 200);
    drag(*trail, 0, 200, 6, 0, 40); // faster than 5 px a frame: a refresh every frame
    const auto& v = trail->vertices();
    ASSERT_TRUE(allFinite(*trail));
    EXPECT_GT(drawnArea(*trail), 0);
    // Point 1 lies 6 px behind the head; moving right, the +90 degree side is up on screen.
    EXPECT_FLOAT_EQ(v[0].x, 234);
    const float halfWidth = (10.0f + (1.0f - 10.0f) / 29) / 2;
    EXPECT_NEAR(v[0].y, 200 - halfWidth, 1e-4);
    EXPECT_NEAR(v[1].y, 200 + halfWidth, 1e-4);
    // At the tail the ribbon is 1 px wide.
    EXPECT_NEAR(v[57].y - v[56].y, 1.0f, 1e-4);
}

TEST(TrailTest, SegmentOfNoLengthTakesTheDirectionOfTheOneBefore) {
    auto trail = arrowTrail(0, 0);
    drag(*trail, 0, 0, 0, 6, 10); // moving down the screen
    // The head stops: timed refreshes repeat the head, so the head segments have no length.
    trail->Update(0.05);
    trail->Update(0.05);
    ASSERT_EQ(trail->Points()[0].y, trail->Points()[1].y);
    ASSERT_TRUE(allFinite(*trail));
    const auto& v = trail->vertices();
    // Still turned across a downward path: both corners level with the point.
    EXPECT_FLOAT_EQ(v[0].y, v[1].y);
    EXPECT_GT(std::abs(v[0].x - v[1].x), 9.0f);
}

TEST(TrailTest, RefreshComesWithTheWaitTimeOrFiveMovedPixels) {
    auto trail = arrowTrail(0, 0);
    trail->SetWaitTime(0.015);

    trail->UpdatePos(4, 0); // within 5 px and before the wait time: no refresh
    trail->Update(0.01);
    EXPECT_EQ(trail->Points()[0].x, 0);
    trail->Update(0.01); // the clock passes 0.015 s
    EXPECT_EQ(trail->Points()[0].x, 4);

    trail->UpdatePos(10, 0); // 6 px away: refreshes at once, whatever the clock
    trail->Update(0.001);
    EXPECT_EQ(trail->Points()[0].x, 10);
    EXPECT_EQ(trail->Points()[1].x, 4);
}

TEST(TrailTest, StillHeadShrinksTheRibbonToNothingAfterOneRefreshPerPoint) {
    auto trail = arrowTrail(0, 0);
    drag(*trail, 0, 0, 6, 0, 30);
    ASSERT_GT(drawnArea(*trail), 0);
    for (int i = 0; i < 28; ++i) {
        trail->Update(0.031);
    }
    EXPECT_GT(drawnArea(*trail), 0);
    trail->Update(0.031); // the 29th refresh
    EXPECT_FLOAT_EQ(drawnArea(*trail), 0);
    EXPECT_TRUE(allFinite(*trail));
}

TEST(TrailTest, HeadMovingAgainAfterALongRestSpreadsTheRibbonAgain) {
    auto trail = arrowTrail(0, 0);
    drag(*trail, 0, 0, 6, 0, 30);
    // Long past the collapse, refreshes of the resting head leave the ribbon as it is.
    for (int i = 0; i < 200; ++i) {
        trail->Update(0.031);
    }
    ASSERT_FLOAT_EQ(drawnArea(*trail), 0);
    const float restX = trail->Points()[0].x;
    trail->UpdatePos(restX + 40, 0);
    trail->Update(0.031);
    EXPECT_FLOAT_EQ(trail->Points()[0].x, restX + 40);
    EXPECT_FLOAT_EQ(trail->Points()[1].x, restX);
    trail->UpdatePos(restX + 80, 0);
    trail->Update(0.031);
    EXPECT_GT(drawnArea(*trail), 0);
}

TEST(TrailTest, TooShortLengthStillKeepsThreePointsAndNonFiniteHeadsAreIgnored) {
    auto trail =
        std::make_shared<Trail>(nullptr, 5, 5, 4, 0xFFFFFF, 0xFFFFFF, 1.0f, 0.0f, 10.0f, 1.0f);
    EXPECT_EQ(trail->DotsCount(), 3);
    EXPECT_EQ(trail->vertices().size(), 4u);
    EXPECT_EQ(trail->indices().size(), 6u);

    trail->UpdatePos(std::nanf(""), 3);
    trail->UpdatePos(20, INFINITY);
    trail->Update(1);
    EXPECT_TRUE(allFinite(*trail));
    EXPECT_EQ(trail->Points()[0].x, 5);
}

TEST(TrailTest, DestroyLeavesTheLayerAndFreesTheGeometry) {
    auto layer = std::make_shared<platform::Container>();
    auto trail = arrowTrail();
    layer->addChild(trail);
    trail->Destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_TRUE(trail->vertices().empty());
    EXPECT_TRUE(trail->indices().empty());
    trail->Update(1); // a stray update after release does nothing
    EXPECT_EQ(trail->DotsCount(), 0);
}
