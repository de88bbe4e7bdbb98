#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The one seeded random source of the program. Every draw the game makes goes through the
/// shared instance, so a run with the same seed (and a fixed frame time) repeats exactly.
/// The draws are computed from the raw 64-bit engine output with our own arithmetic rather than
/// the standard distributions, whose results differ between standard libraries.
class Random {
public:
    /// A source started from `seed`.
    explicit Random(std::uint64_t seed);

    /// Restarts the sequence from `seed`.
    void reseed(std::uint64_t seed);
    /// The seed the current sequence started from.
    std::uint64_t seed() const { return m_seed; }

    /// A whole number in [a, b], both ends included, each equally likely; the bounds may come in
    /// either order.
    int uniformInt(int a, int b);
    /// A real number in [0, 1), 53 bits of resolution.
    double uniformReal();
    /// The next raw 64 bits of the engine.
    std::uint64_t next();

    /// The process-wide source (seeded from the clock until the runtime reseeds it).
    static Random& shared();

private:
    std::uint64_t m_seed;
    std::mt19937_64 m_engine;
};

} // namespace platform
