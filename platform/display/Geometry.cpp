/*
 * Implements the rectangle and matrix arithmetic that the display list uses to combine, invert and
 * measure transforms.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

// An empty rectangle still counts by its position: uniting with a default one pulls in the origin.
Rect Rect::united(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    const float r = std::max(right(), other.right());
    const float b = std::max(bottom(), other.bottom());
    return {left, top, r - left, b - top};
}

// Inverts the 2x2 part, then sends the old translation back through it. For scale 2 and tx 10 the
// result is scale 0.5 and tx -5, so 20 maps back to 5.
Matrix Matrix::inverted() const {
    const float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        return {0, 0, 0, 0, 0, 0};
    }
    const float ia = d / det;
    const float ib = -b / det;
    const float ic = -c / det;
    const float id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Takes the extremes of all four corners, since rotation or a negative scale can make any of them
// the outermost; width and height so stay non-negative.
Rect Matrix::applyToRect(const Rect& r) const {
    const Point corners[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                              apply({r.right(), r.bottom()})};
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Scales of 2 and 8 give sqrt(16) = 4.
float Matrix::uniformScale() const {
    return std::sqrt(std::fabs(a * d - b * c));
}

Matrix operator*(const Matrix& o, const Matrix& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

} // namespace platform
