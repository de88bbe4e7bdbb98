#include "BadPacketLog.h"

bool BadPacketLog::Admit(std::int64_t now) {
    if (m_logged < LOGGED_LINES) {
        ++m_logged;
        return true;
    }
    if (m_suppressed == 0) {
        m_since = now;
    }
    ++m_suppressed;
    return false;
}

std::size_t BadPacketLog::TakeSuppressed(std::int64_t now, bool final) {
    if (m_suppressed == 0 || (!final && now - m_since < SUMMARY_MS)) {
        return 0;
    }
    const std::size_t count = m_suppressed;
    m_suppressed = 0;
    return count;
}
