#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// A stored 64-bit value narrowed to a packet field: clamped to the field's range, not cut.
template <typename T> T saturate(std::int64_t value) {
    return static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(),
                                                   std::numeric_limits<T>::max()));
}
