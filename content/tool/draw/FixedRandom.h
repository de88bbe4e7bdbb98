#pragma once

#include <cstdint>

namespace content {

/// A small seeded generator (xorshift) for scattering details: the same seed gives the same
/// picture and the same sound on every run and every machine.
class FixedRandom {
public:
    explicit FixedRandom(std::uint32_t seed) : m_state(seed == 0 ? 0x9E3779B9u : seed) {}

    /// Uniform in [0, 1).
    double next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return (m_state >> 8) * (1.0 / 16777216.0);
    }
    /// Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t m_state;
};

} // namespace content
