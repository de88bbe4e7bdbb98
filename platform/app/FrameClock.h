#pragma once

#include <cstdint>

namespace platform {

/// The millisecond clock the application reads: time since the runtime started. With a fixed
/// frame time every frame counts exactly 1000/60 ms, computed from the frame count so that it
/// stays exact over any number of frames; otherwise it follows the real time.
class FrameClock {
public:
    static constexpr double fixedFrameMilliseconds = 1000.0 / 60.0;

    /// `startMs` is the real time (in ms of the same source later passed to beginFrame) at which
    /// the runtime started.
    FrameClock(bool fixedStep, double startMs);

    /// Marks the start of the next frame at real time `nowMs`.
    void beginFrame(double nowMs);
    /// Milliseconds since start as of the current frame's start (0 before the first frame).
    /// With a fixed step, frame n (counted from 0) reads (n + 1) * 1000 / 60.
    double milliseconds() const { return m_milliseconds; }
    /// Frames begun so far.
    std::uint64_t framesBegun() const { return m_frames; }
    bool fixedStep() const { return m_fixedStep; }

private:
    bool m_fixedStep;
    double m_startMs;
    double m_milliseconds = 0;
    std::uint64_t m_frames = 0;
};

} // namespace platform
