#pragma once

#include <functional>

namespace platform {

/// What the stand-in video network shows while a video plays: a full-screen picture
/// with a close button. Kept apart from the network's logic so that the logic can run
/// with or without a display.
class VideoScreen {
public:
    virtual ~VideoScreen() = default;

    /// Shows the screen; `onCloseRequested` is called when the player presses close.
    /// The callback only records the wish: the network closes the screen at its next
    /// update, never inside the touch handler.
    virtual void open(std::function<void()> onCloseRequested) = 0;
    /// Shows how far the video has played (0 to 1) and the seconds still to go.
    virtual void setProgress(double fraction, double secondsLeft) = 0;
    /// Takes the screen away.
    virtual void close() = 0;
};

} // namespace platform
