#pragma once

#include <box2d/b2_math.h>

/// Helpers on the physics engine's 2D vector that several parts of the game use. Angles are
/// degrees counted counter-clockwise on screen, with y pointing down.
class VectorHelpers {
public:
    VectorHelpers() = delete;

    /// Makes `v` the unit vector at `degrees`: (cos a, -sin a).
    static void setAngle(b2Vec2& v, double degrees);
    /// The direction of `v` in degrees, in (-180, 180]; 0 for the zero vector.
    static double getAngle(const b2Vec2& v);
    /// Moves each coordinate of `v` by a random amount of at most `d` either way (x drawn
    /// first, then y, from the shared random source).
    static void AddRandom(b2Vec2& v, double d);
    /// The distance between the two points.
    static double DistanceTo(const b2Vec2& from, const b2Vec2& to);
};
