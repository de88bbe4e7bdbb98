/*
 * Checks the geometry that fits a 960-wide stage into a window. stageHeightFor() derives the stage
 * height from the screen's aspect, showAllViewport() scales and centres the stage, and the
 * resulting Viewport converts points in both directions.
 */
#include "platform/display/Viewport.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Viewport, StageHeightFollowsTheScreenAspect) {
    struct Case {
        int w, h, expected;
    };
    // The aspect table of the 960-wide stage; sizes in pixels of real screens too.
    for (const Case& c : {Case{16, 9, 540}, Case{2, 1, 480}, Case{20, 9, 432}, Case{16, 10, 600},
                          Case{4, 3, 720}, Case{1920, 1080, 540}, Case{2400, 1080, 432},
                          Case{2960, 1440, 467}, Case{1280, 800, 600}}) {
        // The height is 960 * h / w as a whole number: 2960 by 1440 gives 467.03, so 467.
        EXPECT_EQ(stageHeightFor(960, c.w, c.h), c.expected) << c.w << ":" << c.h;
    }
    // A screen without width or height gives 0 instead of a division by zero.
    EXPECT_EQ(stageHeightFor(960, 0, 100), 0);
    EXPECT_EQ(stageHeightFor(960, 100, 0), 0);
}

TEST(Viewport, ShowAllFitsCentresAndLetterboxes) {
    struct Case {
        float stageH;
        int winW, winH;
        Viewport expected;
    };
    for (const Case& c : {
             Case{540, 960, 540, {0, 0, 960, 540, 1}},
             Case{540, 1920, 1080, {0, 0, 1920, 1080, 2}},
             // Wider window: bars left and right.
             Case{540, 1200, 540, {120, 0, 960, 540, 1}},
             // Taller window: bars top and bottom.
             Case{540, 960, 720, {0, 90, 960, 540, 1}},
             Case{480, 480, 480, {0, 120, 480, 240, 0.5f}},
         }) {
        // The smaller of the two ratios is the scale. For 1200 by 540 these are 1.25 and 1, so the
        // stage stays 960 wide and (1200 - 960) / 2 = 120 is left on each side.
        const Viewport v = showAllViewport(960, c.stageH, c.winW, c.winH);
        EXPECT_FLOAT_EQ(v.scale, c.expected.scale);
        EXPECT_FLOAT_EQ(v.x, c.expected.x);
        EXPECT_FLOAT_EQ(v.y, c.expected.y);
        EXPECT_FLOAT_EQ(v.width, c.expected.width);
        EXPECT_FLOAT_EQ(v.height, c.expected.height);
    }
    EXPECT_EQ(showAllViewport(960, 540, 0, 0).scale, 0);
}

TEST(Viewport, MapsWindowPixelsToStageUnitsAndBack) {
    const Viewport v = showAllViewport(960, 540, 1200, 1080); // scale 1.25, bars of 202.5 px
    const Point stage = v.windowToStage({0, 202.5f});
    EXPECT_FLOAT_EQ(stage.x, 0);
    EXPECT_FLOAT_EQ(stage.y, 0);
    // The stage is 540 * 1.25 = 675 pixels high, so its bottom edge lies at 202.5 + 675 = 877.5.
    const Point corner = v.windowToStage({1200, 877.5f});
    EXPECT_FLOAT_EQ(corner.x, 960);
    EXPECT_FLOAT_EQ(corner.y, 540);
    // The stage centre must land on the window centre: 480 * 1.25 = 600 and 270 * 1.25 + 202.5 =
    // 540.
    const Point back = v.stageToWindow({480, 270});
    EXPECT_FLOAT_EQ(back.x, 600);
    EXPECT_FLOAT_EQ(back.y, 540);
}
