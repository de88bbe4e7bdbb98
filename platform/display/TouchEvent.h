#pragma once

#include "platform/display/Geometry.h"

#include <memory>

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One phase of one touch, delivered to the touched object first and then to each of its
/// parents up to the root. Positions are in stage units.
class TouchEvent {
public:
    TouchPhase phase = TouchPhase::Began;
    /// Stays the same for all phases of one finger (or the mouse).
    int id = 0;
    float stageX = 0;
    float stageY = 0;
    /// The position of the previous phase of this touch (equal to the current one at Began).
    float previousX = 0;
    float previousY = 0;
    /// The object hit when the touch began; it keeps receiving the touch's later phases.
    std::shared_ptr<DisplayObject> target;
    /// The object whose listener is running now.
    DisplayObject* currentTarget = nullptr;

    /// The touch position in `space`'s own coordinates.
    Point location(const DisplayObject& space) const;
    Point previousLocation(const DisplayObject& space) const;
    /// The parents of the current object will not see this event.
    void stopPropagation() { m_stopped = true; }
    bool stopped() const { return m_stopped; }

private:
    bool m_stopped = false;
};

} // namespace platform
