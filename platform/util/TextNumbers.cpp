/*
 * Parses numbers with std::from_chars, which ignores the locale, and gives nullopt unless the
 * whole text was used.
 */
#include "platform/util/TextNumbers.h"

#include <charconv>
#include <cmath>

namespace platform {

std::optional<std::uint64_t> parseUnsigned(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12a" stops at the "a", so ptr falls short of end; 18446744073709551616 is one past the
    // maximum and sets ec.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseFiniteReal(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace platform
