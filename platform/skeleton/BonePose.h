#pragma once

#include "platform/skeleton/Transform2D.h"

namespace platform {

/// A bone's pose relative to its parent: position, rotation and skews (radians), scales.
struct BonePose {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double skewX = 0;
    double skewY = 0;
    double scaleX = 1;
    double scaleY = 1;

    /// The pose a keyframe gives on top of a setup pose: offsets added, scales multiplied.
    BonePose appliedTo(const BonePose& setup) const;
    /// Straight blend: `from` at weight 0, `to` at weight 1.
    static BonePose lerp(const BonePose& from, const BonePose& to, double weight);
    /// The pose as a matrix (the skews are added to the rotation).
    Matrix2D toMatrix() const;
};

} // namespace platform
