#include "network/NetStats.h"

void NetStats::CountSent(std::int16_t type, std::size_t bytes) {
    ++m_sent[type];
    ++m_current.packetsOut;
    m_current.bytesOut += bytes;
}

void NetStats::CountReceived(std::int16_t type, std::size_t bytes) {
    ++m_received[type];
    ++m_current.packetsIn;
    m_current.bytesIn += bytes;
}

void NetStats::Advance(double dt) {
    m_secondTime += dt;
    if (m_secondTime >= 1.0) {
        // A frame longer than a second closes one second; the seconds it skipped were quiet.
        m_lastSecond = m_secondTime >= 2.0 ? Rate{} : m_current;
        m_current = Rate{};
        m_secondTime = 0;
    }
}
