#pragma once

// Where an arrow shot now would fly, stepped as the physics engine steps it: lets bots and
// scripted runs let go of the bow when the shot will meet the target.

#include <box2d/b2_math.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shot {

constexpr double kStep = 1.0 / 30.0;
constexpr double kGravity = 10.0;
constexpr double kArrowMass = std::numbers::pi / 36.0; // a circle of 1/6 m, density 1

/// Where an arrow shot at `angle` (degrees, negative up) from `start` (m) crosses `x` (px):
/// its y in px, or a large number when it falls to the ground first.
inline double PredictY(double angle, b2Vec2 start, double x) {
    const double elevation = -angle * std::numbers::pi / 180.0;
    const double strength = std::max(0.4, -angle / 89.0 * 2.5);
    double vx = std::cos(elevation) * strength / kArrowMass;
    double vy = -std::sin(elevation) * strength / kArrowMass;
    double px = start.x;
    double py = start.y;
    for (int i = 0; i < 400; ++i) {
        vy += kGravity * kStep;
        px += vx * kStep;
        py += vy * kStep;
        if (px * 30 >= x) {
            return py * 30;
        }
        if (py * 30 > 440) {
            break;
        }
    }
    return 1e9;
}

/// Whether a shot at `angle` from `start` (m) meets a target hanging at (`x`, `y`) px: it
/// crosses the target's left edge at or above the ring's middle.
inline bool Meets(double angle, b2Vec2 start, double x, double y) {
    return PredictY(angle, start, x - 14) <= y;
}

} // namespace shot
