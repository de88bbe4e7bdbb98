#include "platform/app/FramePacer.h"

#include <algorithm>

namespace platform {

FramePacer::FramePacer(int framesPerSecond) : m_rate(std::clamp(framesPerSecond, 1, 1000)) {}

void FramePacer::setFrameRate(int framesPerSecond) {
    m_rate = std::clamp(framesPerSecond, 1, 1000);
    if (m_started) {
        m_nextDue = m_lastStart + interval();
    }
}

double FramePacer::waitBefore(double nowMs) const {
    if (!m_started) {
        return 0;
    }
    return std::max(0.0, m_nextDue - nowMs);
}

void FramePacer::frameStarted(double nowMs) {
    // Keep the schedule on its grid while a frame is late by less than one interval; beyond
    // that, start a new grid from now rather than rushing frames to catch up.
    if (!m_started || nowMs - m_nextDue > interval()) {
        m_nextDue = nowMs;
    }
    m_started = true;
    m_lastStart = nowMs;
    m_nextDue += interval();
}

} // namespace platform
