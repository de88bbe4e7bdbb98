/*
 * Converts the touch's current and previous stage positions into an object's own coordinates,
 * afresh on each call.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObject.h"

namespace platform {

Point TouchEvent::location(const DisplayObject& space) const {
    return space.globalToLocal({stageX, stageY});
}

Point TouchEvent::previousLocation(const DisplayObject& space) const {
    return space.globalToLocal({previousX, previousY});
}

} // namespace platform
