#pragma once

#include "pets/Rig.h"

#include <string>

namespace content::pets {

/// Where the joints of a four-legged pet sit, in skeleton units (y down, origin on the ground
/// under the pet, which faces right).
struct QuadrupedShape {
    double bodyX = 0; // body bone from the origin
    double bodyY = -12;
    double shoulderX = 6; // front leg joints, from the body bone
    double hipX = -6;     // back leg joints, from the body bone
    double legY = 3;      // height of the leg joints, from the body bone
    double neckX = 10;    // head bone, from the body bone
    double neckY = -6;
    double tailX = -10; // tail bone, from the body bone
    double tailY = -3;
    double shadowRx = 14; // half width of the ground shadow
    double runSwing = 30; // leg swing while running, degrees
    double runBob = 1.6;  // body bounce while running
    double runDuration = 0.42;
    double lookUp = -20; // head turn of "look_up", degrees (negative: nose up)
    double far = 1.6;    // how far behind the near legs the far legs stand
};

/// The drawings of a four-legged pet; legs hang from their joint down to the ground.
struct QuadrupedArt {
    PartArt body;
    PartArt head;
    PartArt tail;
    PartArt frontLeg;
    PartArt backLeg;
};

/// A leg drawing `length` long from its joint to the sole, `width` thick, with a paw (or a hoof).
PartArt legArt(const std::string& name, double length, double width, Rgb fur, Rgb paw,
               bool hoof = false);
/// A copy of `part` under `name`, shaded darker: the far side of a pair.
PartArt farSide(const PartArt& part, const std::string& name, double darkness = 0.28);

/// Adds bones root, body, head, tail, leg_front, leg_front_far, leg_back, leg_back_far, their
/// slots (shadow, far legs, tail, body, near legs, head) and the animations "look_up" (the
/// default: standing, breathing, looking up now and then) and "run". With `nestedHead` set the
/// head bone holds that skeleton instead of the head picture. Further slots added by the caller
/// are drawn in front.
void buildQuadruped(Rig& rig, SkeletonBuilder& skeleton, const std::string& prefix,
                    const QuadrupedShape& shape, const QuadrupedArt& art,
                    const std::string& nestedHead = "");

/// A soft ground shadow part `rx` wide on each side.
PartArt shadowArt(const std::string& name, double rx);

} // namespace content::pets
