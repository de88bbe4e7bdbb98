/*
 * Combines a base, the frame count or system time, and an accumulated shift into one cached
 * reading. The constructor, beginFrame and move all end in update, which recomputes and clamps it,
 * so the reading holds still between those calls.
 */
#include "platform/app/WallClock.h"

#include <algorithm>
#include <chrono>

namespace platform {

WallClock::WallClock(bool fixedStep, double systemNowMs, double startMs)
    : m_fixedStep(fixedStep), m_lastSystemMs(systemNowMs) {
    const double start = startMs >= 0 ? startMs : systemNowMs;
    // When following the system clock the base is an offset: a start of 5000 at system time 2000
    // stores 3000, so system time 2100 reads 5100.
    m_base = fixedStep ? start : start - systemNowMs;
    update(systemNowMs);
}

void WallClock::beginFrame(double systemNowMs) {
    ++m_framesBegun;
    m_lastSystemMs = systemNowMs;
    update(systemNowMs);
}

void WallClock::move(double deltaMs) {
    m_moved += deltaMs;
    // Reusing the last system time makes the reading change by the shift alone.
    update(m_lastSystemMs);
}

void WallClock::update(double systemNowMs) {
    double reading = 0;
    if (m_fixedStep) {
        // Frame 0 is the first frame begun. A product, not a running sum: no drift.
        const std::uint64_t frame = m_framesBegun == 0 ? 0 : m_framesBegun - 1;
        reading = m_base + static_cast<double>(frame) * 1000.0 / 60.0;
    } else {
        reading = systemNowMs + m_base;
    }
    m_milliseconds = std::clamp(reading + m_moved, 0.0, maxMilliseconds);
}

double WallClock::systemMilliseconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

} // namespace platform
