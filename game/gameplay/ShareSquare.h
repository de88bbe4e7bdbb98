#pragma once

#include "platform/display/Viewport.h"

/// Where the square share picture lies in a picture of the whole stage: the play-field
/// rectangle (20, 295)-(220, 495), which frames the player's character, mapped through the
/// stage's fit into the picture's pixels. On a screen of the start-up size that is a side of
/// int(200 × pixels per unit) at (int(20 × ppu), (295 + offset) × ppu); after a window resize
/// it stays on the character. It is kept inside the picture.
struct ShareSquare {
    static constexpr float FIELD_X = 20;
    static constexpr float FIELD_Y = 295;
    static constexpr float FIELD_SIDE = 200;

    int x = 0;
    int y = 0;
    /// 0 when the picture has no area.
    int side = 0;

    /// `fit` maps stage units to the picture's pixels; `yOffset` is the play field's offset
    /// on the stage.
    static ShareSquare Of(const platform::Viewport& fit, double yOffset, int pictureWidth,
                          int pictureHeight);
};
