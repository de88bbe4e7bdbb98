/*
 * Combines bone poses field by field and turns the result into a matrix, keeping rotation and the
 * two skews apart until that last step.
 */
#include "platform/skeleton/BonePose.h"

namespace platform {

// A keyframe of zero offsets and unit scales gives back the setup pose; setup scale 2 with
// keyframe scale 0.5 gives 1.
BonePose BonePose::appliedTo(const BonePose& setup) const {
    BonePose r;
    r.x = setup.x + x;
    r.y = setup.y + y;
    r.rotation = setup.rotation + rotation;
    r.skewX = setup.skewX + skewX;
    r.skewY = setup.skewY + skewY;
    r.scaleX = setup.scaleX * scaleX;
    r.scaleY = setup.scaleY * scaleY;
    return r;
}

// Angles blend as plain numbers, without taking the shorter way round: 3 to -3 radians at weight
// 0.5 gives 0. The weight is not clamped.
BonePose BonePose::lerp(const BonePose& from, const BonePose& to, double weight) {
    auto mix = [weight](double a, double b) { return a + (b - a) * weight; };
    BonePose r;
    r.x = mix(from.x, to.x);
    r.y = mix(from.y, to.y);
    r.rotation = mix(from.rotation, to.rotation);
    r.skewX = mix(from.skewX, to.skewX);
    r.skewY = mix(from.skewY, to.skewY);
    r.scaleX = mix(from.scaleX, to.scaleX);
    r.scaleY = mix(from.scaleY, to.scaleY);
    return r;
}

Matrix2D BonePose::toMatrix() const {
    BoneTransform t;
    t.x = x;
    t.y = y;
    t.scaleX = scaleX;
    t.scaleY = scaleY;
    t.skewX = rotation + skewX;
    t.skewY = rotation + skewY;
    return t.toMatrix();
}

} // namespace platform
