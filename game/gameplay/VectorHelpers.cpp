/*
 * Converts between 2D vectors and angles in degrees, shifts a vector at random and measures
 * distances. Both angle conversions negate y, so one reverses the other.
 */
#include "gameplay/VectorHelpers.h"

#include "platform/util/Random.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

} // namespace

void VectorHelpers::setAngle(b2Vec2& v, double degrees) {
    const double radians = degrees / degreesPerRadian;
    v.Set(static_cast<float>(std::cos(radians)), static_cast<float>(-std::sin(radians)));
}

double VectorHelpers::getAngle(const b2Vec2& v) {
    // Without this test a zero vector whose x is negative zero would give half a turn instead of
    // 0.
    if (v.x == 0.0f && v.y == 0.0f) {
        return 0.0;
    }
    return std::atan2(-static_cast<double>(v.y), static_cast<double>(v.x)) * degreesPerRadian;
}

void VectorHelpers::AddRandom(b2Vec2& v, double d) {
    platform::Random& random = platform::Random::shared();
    // A draw of 0.75 with d = 4 gives (1.5 - 1) * 4 = 2.
    const double dx = (random.uniformReal() * 2.0 - 1.0) * d;
    const double dy = (random.uniformReal() * 2.0 - 1.0) * d;
    v.x += static_cast<float>(dx);
    v.y += static_cast<float>(dy);
}

double VectorHelpers::DistanceTo(const b2Vec2& from, const b2Vec2& to) {
    return std::hypot(static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y));
}
