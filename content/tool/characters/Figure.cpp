/*
 * Places eyes and mouth by scaling fractions with the head radius: at radius 26 the default near
 * eye has x = 2 + 0.6 * 26 = 17.6.
 */
#include "characters/Figure.h"

namespace content {

brush::Pt Figure::eye(int which) const {
    const brush::Pt c = headCentre();
    const double r = headRadius;
    return {c.x + (which == 0 ? eyeBackX : eyeFrontX) * r, c.y + eyeY * r * headSquash};
}

brush::Pt Figure::mouthAt() const {
    const brush::Pt c = headCentre();
    return {c.x + mouthX * headRadius, c.y + mouthY * headRadius * headSquash};
}

} // namespace content
