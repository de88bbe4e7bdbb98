#include "platform/skeleton/Bone.h"

#include <cmath>

namespace platform {

void Bone::setPositionOffset(double x, double y) {
    // A non-finite offset from code would poison every pose after it.
    m_offsetX = std::isfinite(x) ? x : 0;
    m_offsetY = std::isfinite(y) ? y : 0;
}

} // namespace platform
