#pragma once

#include "platform/display/TouchEvent.h"

#include <cstdint>
#include <functional>
#include <map>

namespace platform {

/// Turns mouse and finger input into touches with phases. The mouse (left button) is touch
/// id 0; each finger gets the smallest free id from 1 while it is down. A move counts only
/// while its touch is down, and an up only ends a touch that began. Positions pass through
/// unchanged (window pixels).
class TouchTranslator {
public:
    using Sink = std::function<void(TouchPhase phase, float x, float y, int id)>;

    explicit TouchTranslator(Sink sink);

    void mouseDown(float x, float y);
    void mouseMove(float x, float y);
    void mouseUp(float x, float y);
    bool mouseIsDown() const { return m_mouseDown; }

    void fingerDown(std::int64_t finger, float x, float y);
    void fingerMove(std::int64_t finger, float x, float y);
    void fingerUp(std::int64_t finger, float x, float y);
    int fingersDown() const { return static_cast<int>(m_fingers.size()); }

private:
    int freeFingerId() const;

    Sink m_sink;
    bool m_mouseDown = false;
    float m_mouseX = 0;
    float m_mouseY = 0;
    std::map<std::int64_t, int> m_fingers;
};

} // namespace platform
