#pragma once

#include "gui/PlainButton.h"

#include <memory>

/// Stands in for the scores screen's rewarded-video strip while that strip offers nothing: a
/// plain "Video" button left of the button row that asks for a video as the strip's button
/// does. A completed video pays through the application object.
class VideoOfferButton : public PlainButton {
public:
    static constexpr float WIDTH = 90;
    static constexpr float HEIGHT = 70;
    /// The centre, in stage units: x, and y as a share of the stage height plus a step.
    static constexpr float CENTRE_X = 220;
    static constexpr float CENTRE_Y_SHARE = 0.7f;
    static constexpr float CENTRE_Y_STEP = 90;
    static constexpr std::uint32_t COLOUR = 0x6633CC;

    /// Placed with its centre at (220, 0.7 × stage height + 90).
    VideoOfferButton();

private:
    /// Reports the tap to analytics, then asks for a video (nothing when none is ready).
    static void OnTapped();
};
