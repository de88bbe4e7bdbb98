#pragma once

namespace platform {

/// Decides when the next frame may start so that frames never come faster than the frame rate,
/// whatever the display's refresh rate. A frame that starts late moves the schedule by at most
/// one frame of catch-up, so a stall is not followed by a burst of frames.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond = 60);

    /// Sets the rate (clamped to 1..1000 frames per second); takes effect from the last frame.
    void setFrameRate(int framesPerSecond);
    int frameRate() const { return m_rate; }

    /// Milliseconds still to wait at real time `nowMs` before the next frame is due (0 when due).
    double waitBefore(double nowMs) const;
    /// Records that a frame started at `nowMs`.
    void frameStarted(double nowMs);

private:
    double interval() const { return 1000.0 / m_rate; }

    int m_rate;
    bool m_started = false;
    double m_lastStart = 0;
    double m_nextDue = 0;
};

} // namespace platform
