#pragma once

namespace platform {

/// A point or a vector in some display object's coordinate space.
struct Point {
    float x = 0;
    float y = 0;
};

/// An axis-aligned rectangle; `w` and `h` are never negative for a valid rectangle.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    /// The smallest rectangle holding both.
    Rect united(const Rect& other) const;
};

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The inverse transform; a singular matrix gives the zero matrix (maps all to the origin).
    Matrix inverted() const;
    /// The axis-aligned bounds of `r` after this transform.
    Rect applyToRect(const Rect& r) const;
    /// Scale factor of areas (the absolute determinant's square root).
    float uniformScale() const;
};

/// `outer * inner` applies `inner` first, then `outer`.
Matrix operator*(const Matrix& outer, const Matrix& inner);

} // namespace platform
