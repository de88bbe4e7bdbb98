/*
 * Composes affine matrices and converts them to and from position, scale and angles.
 */
#include "platform/skeleton/Transform2D.h"

#include <cmath>

namespace platform {

Matrix2D Matrix2D::operator*(const Matrix2D& inner) const {
    Matrix2D r;
    r.a = a * inner.a + c * inner.b;
    r.b = b * inner.a + d * inner.b;
    r.c = a * inner.c + c * inner.d;
    r.d = b * inner.c + d * inner.d;
    // The inner offset passes through the outer axes before the outer offset is added: outer scale
    // 2 and tx 5 with inner tx 3 give 11.
    r.tx = a * inner.tx + c * inner.ty + tx;
    r.ty = b * inner.tx + d * inner.ty + ty;
    return r;
}

void Matrix2D::apply(double x, double y, double& outX, double& outY) const {
    outX = a * x + c * y + tx;
    outY = b * x + d * y + ty;
}

Matrix2D BoneTransform::toMatrix() const {
    Matrix2D m;
    m.a = scaleX * std::cos(skewY);
    m.b = scaleX * std::sin(skewY);
    m.c = -scaleY * std::sin(skewX);
    m.d = scaleY * std::cos(skewX);
    m.tx = x;
    m.ty = y;
    return m;
}

BoneTransform BoneTransform::fromMatrix(const Matrix2D& m) {
    BoneTransform t;
    t.x = m.tx;
    t.y = m.ty;
    t.scaleX = std::hypot(m.a, m.b);
    t.scaleY = std::hypot(m.c, m.d);
    t.skewY = std::atan2(m.b, m.a);
    // The negated c undoes the sign in toMatrix.
    t.skewX = std::atan2(-m.c, m.d);
    return t;
}

DisplayParts DisplayParts::fromMatrix(const Matrix2D& m) {
    DisplayParts p;
    p.x = m.tx;
    p.y = m.ty;
    p.scaleX = std::hypot(m.a, m.b);
    // A mirrored x axis becomes a half turn with y mirrored: a = -1, d = 1 gives rotation pi,
    // scaleX 1 and scaleY -1.
    p.rotation = std::atan2(m.b, m.a);
    // For rotation·scale the determinant is scaleX·scaleY, which recovers a mirrored y axis.
    p.scaleY = p.scaleX > 0 ? m.determinant() / p.scaleX : std::hypot(m.c, m.d);
    return p;
}

} // namespace platform
