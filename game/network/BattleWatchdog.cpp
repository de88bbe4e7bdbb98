#include "network/BattleWatchdog.h"

bool BattleWatchdog::Update(double dt, bool running) {
    if (!m_armed) {
        return false;
    }
    if (!running) {
        m_armed = false;
        return false;
    }
    m_silence += dt;
    if (m_silence <= SILENCE_LIMIT) {
        return false;
    }
    m_armed = false;
    return true;
}
