#include "SeededRandom.h"

#include <cmath>

double SeededRandom::uniformReal() {
    constexpr double unit = 1.0 / 9007199254740992.0; // 2^-53
    return static_cast<double>(m_engine() >> 11) * unit;
}

int SeededRandom::uniformInt(int a, int b) {
    const double span = static_cast<double>(b) - a + 1;
    return a + static_cast<int>(std::floor(uniformReal() * span));
}

std::int32_t SeededRandom::positiveId() {
    // 31 bits of the engine; zero is not an id, so it becomes the top value.
    const auto id = static_cast<std::int32_t>(m_engine() >> 33);
    return id == 0 ? 0x7FFFFFFF : id;
}
