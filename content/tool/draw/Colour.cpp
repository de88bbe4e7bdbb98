/*
 * Works out darker, lighter and blended colours channel by channel.
 */
#include "draw/Colour.h"

#include <algorithm>

namespace content {

Colour Colour::shade(double factor) const {
    if (factor <= 1.0) {
        return {r * factor, g * factor, b * factor, a};
    }
    // A factor of 1.25 goes a quarter of the way to white; 2 or more gives full white.
    const double t = std::min(factor - 1.0, 1.0);
    return mix(Colour{1, 1, 1, a}, t);
}

Colour Colour::mix(const Colour& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
            a + (other.a - a) * t};
}

} // namespace content
