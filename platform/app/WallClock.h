#pragma once

#include <cstdint>

namespace platform {

/// The date-and-time clock of the application: milliseconds since 1970-01-01 00:00 UTC, as of
/// the current frame's start. It counts what lasts hours and days (presents, reminders, free
/// tries), where the frame clock counts seconds of play.
///
/// Normally it follows the system clock it is given each frame. With a fixed frame time it is
/// a simulation: frame n reads the start value plus exactly n * 1000/60 ms, whatever the
/// system clock says. Either way the start value can be set, and `move` shifts this and every
/// later reading forwards or back. Readings stay within 0 .. `maxMilliseconds`.
class WallClock {
public:
    static constexpr double fixedFrameMilliseconds = 1000.0 / 60.0;
    /// 9999-12-31 23:59:59.999 UTC: the last moment a calendar date of four digits names.
    static constexpr double maxMilliseconds = 253402300799999.0;

    /// `systemNowMs` is the system clock at start; `startMs`, when not negative, is the value
    /// the clock reads at frame 0 instead of it.
    WallClock(bool fixedStep, double systemNowMs, double startMs = -1);

    /// Marks the start of the next frame, the system clock reading `systemNowMs`.
    void beginFrame(double systemNowMs);
    /// Shifts the clock by `deltaMs` (negative: back), from the current reading on.
    void move(double deltaMs);
    /// The reading as of the current frame's start (before the first frame: the start value).
    double milliseconds() const { return m_milliseconds; }

    /// The system clock in milliseconds since 1970.
    static double systemMilliseconds();

private:
    void update(double systemNowMs);

    bool m_fixedStep;
    /// Fixed step: the reading at frame 0. Otherwise: what is added to the system clock.
    double m_base;
    double m_lastSystemMs;
    double m_moved = 0;
    std::uint64_t m_framesBegun = 0;
    double m_milliseconds = 0;
};

} // namespace platform
