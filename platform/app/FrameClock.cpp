#include "platform/app/FrameClock.h"

namespace platform {

FrameClock::FrameClock(bool fixedStep, double startMs)
    : m_fixedStep(fixedStep), m_startMs(startMs) {}

void FrameClock::beginFrame(double nowMs) {
    ++m_frames;
    if (m_fixedStep) {
        // Multiply rather than accumulate: a sum of 1000/60 steps drifts, a product does not.
        m_milliseconds = static_cast<double>(m_frames) * 1000.0 / 60.0;
    } else {
        m_milliseconds = nowMs - m_startMs;
    }
}

} // namespace platform
