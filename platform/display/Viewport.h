#pragma once

#include "platform/display/Geometry.h"

namespace platform {

/// Where the stage appears in the window: the stage rectangle scaled uniformly by `scale`
/// with its top-left corner at (x, y), in window pixels.
struct Viewport {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float scale = 1;

    Point windowToStage(Point window) const;
    Point stageToWindow(Point stage) const;
};

/// Show-all fit: the largest uniform scale at which the stage fits the window, centred,
/// with bars on the two sides that are left over. A window or stage without area gives
/// scale 0.
Viewport showAllViewport(float stageWidth, float stageHeight, int windowWidth, int windowHeight);

/// The height of a stage `stageWidth` wide on a screen of that size: stageWidth divided by
/// the aspect (width / height), cut to a whole number; computed exactly in integers, so 16:9
/// gives 540 for 960. A screen without area gives 0.
int stageHeightFor(int stageWidth, int screenWidth, int screenHeight);

} // namespace platform
