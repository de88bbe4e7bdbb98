#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

/// Strict number reading for command lines and scripts: the whole text must be the number,
/// with no sign on unsigned values, no spaces, and no overflow.
std::optional<std::uint64_t> parseUnsigned(std::string_view text);

/// A finite decimal real ("12", "-3.5", "1e2"); no leading '+', no spaces.
std::optional<double> parseFiniteReal(std::string_view text);

} // namespace platform
