/*
 * Places a plain button by its centre; a tap is reported when a tracker exists, and the video is
 * asked for either way.
 */
#include "gui/VideoOfferButton.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"

#include "platform/services/Analytics.h"

VideoOfferButton::VideoOfferButton() : PlainButton(WIDTH, HEIGHT, "Video", COLOUR) {
    // On a stage 800 high the centre is 0.7 × 800 + 90 = 650, so the top edge is at 615.
    const float centreY =
        CENTRE_Y_SHARE * static_cast<float>(Scaffold_Mobile::GetStageHeight()) + CENTRE_Y_STEP;
    setPosition(CENTRE_X - WIDTH / 2, centreY - HEIGHT / 2);
    SetOnTriggered(&VideoOfferButton::OnTapped);
}

void VideoOfferButton::OnTapped() {
    if (platform::Analytics* tracker = Scaffold_Mobile::Tracker()) {
        tracker->event(Consts::AD_EVENT, "clicked");
    }
    Scaffold_Mobile::ShowRevardedVideo();
}
