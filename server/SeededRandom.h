#pragma once

#include <cstdint>
#include <random>

/// The server's one seeded random source (`--seed`): battle ids, targets and the practice
/// bot all draw from it in the order their events come, so the same seed and the same
/// packets give the same battles. Draws are made from the engine's raw bits with our own
/// arithmetic, not the standard distributions, whose results differ between libraries.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}

    /// A real number in [0, 1), 53 bits of resolution.
    double uniformReal();
    /// A whole number in [a, b], both ends included; a must not exceed b.
    int uniformInt(int a, int b);
    /// A positive 31-bit number, 1 to 2^31 - 1.
    std::int32_t positiveId();

private:
    std::mt19937_64 m_engine;
};
