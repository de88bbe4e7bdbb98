#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

/// Counts and sums that are saved or shown stop at their type's limits instead of wrapping:
/// a counter pinned at the top is wrong by a little, one that wraps is wrong by everything
/// (a negative wallet pays for nothing; a save version back at 0 loses to every older one).
template <typename T> T SaturatedSum(T a, T b) {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
    const std::int64_t sum = static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b);
    if (sum > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    if (sum < static_cast<std::int64_t>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    return static_cast<T>(sum);
}

/// One more, unless the counter is at its type's largest value.
template <typename T> void SaturatedIncrement(T& counter) {
    if (counter < std::numeric_limits<T>::max()) {
        ++counter;
    }
}
