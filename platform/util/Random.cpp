/*
 * Turns the raw 64-bit outputs of a Mersenne Twister into integers and reals; both conversions
 * draw through next() and so advance the same sequence.
 */
#include "platform/util/Random.h"

#include <chrono>
#include <limits>
#include <utility>

namespace platform {

Random::Random(std::uint64_t seed) : m_seed(seed), m_engine(seed) {}

void Random::reseed(std::uint64_t seed) {
    m_seed = seed;
    m_engine.seed(seed);
}

std::uint64_t Random::next() {
    return m_engine();
}

int Random::uniformInt(int a, int b) {
    if (a > b) {
        std::swap(a, b);
    }
    // Widening to 64 bits first keeps b - a from overflowing int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a)) + 1;
    // Reject the top partial bucket so every value in the span is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw = next();
    // For 1 to 6, span is 6 and max % 6 is 3, so the top four draws are redrawn; one call may use
    // up several outputs.
    while (draw >= limit) {
        draw = next();
    }
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(draw % span));
}

double Random::uniformReal() {
    constexpr double unit = 1.0 / 9007199254740992.0; // 2^-53
    // The 53 bits kept fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * unit;
}

Random& Random::shared() {
    static Random instance(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return instance;
}

} // namespace platform
