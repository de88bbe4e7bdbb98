#pragma once

namespace platform {

/// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty (y downwards).
struct Matrix2D {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// This transform applied after `inner`: (this ∘ inner)(p) = this(inner(p)).
    Matrix2D operator*(const Matrix2D& inner) const;
    /// Maps a point.
    void apply(double x, double y, double& outX, double& outY) const;
    double determinant() const { return a * d - b * c; }
};

/// A transform in its parts: position, scale and the two skew angles in radians. `skewY` turns
/// the x axis and `skewX` the y axis, so an unskewed transform has skewX == skewY == its
/// rotation (positive turns +x towards +y, clockwise on screen).
struct BoneTransform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double skewX = 0;
    double skewY = 0;

    /// The rotation of the transform's x axis, in radians.
    double rotation() const { return skewY; }

    Matrix2D toMatrix() const;
    /// The exact parts of any matrix (scales are never negative; a flip shows as a skew of pi).
    static BoneTransform fromMatrix(const Matrix2D& m);
};

/// The parts a display object can show (position, rotation, signed scale, no skew): exact for
/// matrices without shear; a mirror becomes a negative y scale.
struct DisplayParts {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;

    static DisplayParts fromMatrix(const Matrix2D& m);
};

} // namespace platform
