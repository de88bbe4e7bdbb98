/*
 * Keeps the state of the mouse button and of each finger that is down, and reports begins, moves
 * and ends to the sink from inside the call that caused them. Input for a touch that is not down
 * is dropped, so the sink sees a Began before the Moved and Ended of its id.
 */
#include "platform/app/TouchTranslator.h"

namespace platform {

TouchTranslator::TouchTranslator(Sink sink) : m_sink(std::move(sink)) {}

void TouchTranslator::mouseDown(float x, float y) {
    // A release lost while the window was away (e.g. focus moved mid-press) must not leave
    // the old touch open: end it where it was last seen before the new one begins.
    if (m_mouseDown) {
        m_sink(TouchPhase::Ended, m_mouseX, m_mouseY, 0);
    }
    m_mouseDown = true;
    m_mouseX = x;
    m_mouseY = y;
    m_sink(TouchPhase::Began, x, y, 0);
}

void TouchTranslator::mouseMove(float x, float y) {
    if (!m_mouseDown) {
        return;
    }
    // Remembered so that mouseDown can end a stale touch here.
    m_mouseX = x;
    m_mouseY = y;
    m_sink(TouchPhase::Moved, x, y, 0);
}

void TouchTranslator::mouseUp(float x, float y) {
    if (!m_mouseDown) {
        return;
    }
    m_mouseDown = false;
    m_sink(TouchPhase::Ended, x, y, 0);
}

int TouchTranslator::freeFingerId() const {
    int id = 1;
    bool taken = true;
    while (taken) {
        taken = false;
        for (const auto& [finger, used] : m_fingers) {
            if (used == id) {
                taken = true;
                ++id;
                // The map is ordered by finger, not id, so each new candidate needs a full rescan:
                // with ids stored as 2, 1, candidate 1 matches second, and only a restart finds 2
                // taken and yields 3.
                break;
            }
        }
    }
    return id;
}

void TouchTranslator::fingerDown(std::int64_t finger, float x, float y) {
    const auto it = m_fingers.find(finger);
    if (it != m_fingers.end()) {
        m_sink(TouchPhase::Ended, x, y, it->second);
        // Frees the id for reuse; emplace would also leave an existing entry unchanged.
        m_fingers.erase(it);
    }
    const int id = freeFingerId();
    m_fingers.emplace(finger, id);
    m_sink(TouchPhase::Began, x, y, id);
}

void TouchTranslator::fingerMove(std::int64_t finger, float x, float y) {
    const auto it = m_fingers.find(finger);
    if (it != m_fingers.end()) {
        m_sink(TouchPhase::Moved, x, y, it->second);
    }
}

void TouchTranslator::fingerUp(std::int64_t finger, float x, float y) {
    const auto it = m_fingers.find(finger);
    if (it == m_fingers.end()) {
        return;
    }
    const int id = it->second;
    m_fingers.erase(it);
    m_sink(TouchPhase::Ended, x, y, id);
}

} // namespace platform
