/*
 * Fits the stage into a window and converts points between the two by one uniform scale and an
 * offset.
 */
#include "platform/display/Viewport.h"

#include <algorithm>
#include <cstdint>

namespace platform {

Point Viewport::windowToStage(Point window) const {
    // Scale 0 marks a viewport without area, so the origin is returned instead of dividing by
    // zero.
    if (scale <= 0) {
        return {0, 0};
    }
    return {(window.x - x) / scale, (window.y - y) / scale};
}

Point Viewport::stageToWindow(Point stage) const {
    return {x + stage.x * scale, y + stage.y * scale};
}

Viewport showAllViewport(float stageWidth, float stageHeight, int windowWidth, int windowHeight) {
    Viewport v;
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        v.scale = 0;
        return v;
    }
    // A 960x540 stage in a 1920x1200 window gives min(2, 2.22) = 2, so it covers 1920x1080 with
    // bars of 60 pixels above and below.
    v.scale = std::min(static_cast<float>(windowWidth) / stageWidth,
                       static_cast<float>(windowHeight) / stageHeight);
    v.width = stageWidth * v.scale;
    v.height = stageHeight * v.scale;
    v.x = (static_cast<float>(windowWidth) - v.width) / 2;
    v.y = (static_cast<float>(windowHeight) - v.height) / 2;
    return v;
}

int stageHeightFor(int stageWidth, int screenWidth, int screenHeight) {
    if (stageWidth <= 0 || screenWidth <= 0 || screenHeight <= 0) {
        return 0;
    }
    // stageWidth / (screenWidth / screenHeight), cut: exact in 64-bit integers.
    return static_cast<int>(static_cast<std::int64_t>(stageWidth) * screenHeight / screenWidth);
}

} // namespace platform
