#include "characters/Figure.h"

namespace content {

brush::Pt Figure::eye(int which) const {
    const brush::Pt c = headCentre();
    const double r = headRadius;
    return {c.x + (which == 0 ? 0.14 : 0.6) * r, c.y + 0.06 * r * headSquash};
}

brush::Pt Figure::mouthAt() const {
    const brush::Pt c = headCentre();
    return {c.x + 0.44 * headRadius, c.y + 0.5 * headRadius * headSquash};
}

} // namespace content
