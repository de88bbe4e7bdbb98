#pragma once

#include <cstddef>
#include <string_view>

namespace platform::utf8 {

/// The byte length of the code point starting at `text[pos]` (1 for a stray or broken
/// byte, so malformed input is stepped over, never read past its end).
std::size_t codePointLength(std::string_view text, std::size_t pos);
/// The number of code points (broken bytes count one each).
std::size_t length(std::string_view text);

} // namespace platform::utf8
