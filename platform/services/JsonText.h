#pragma once

#include <string>
#include <string_view>

namespace platform {

/// `text` as a JSON string literal, quotes included ("a\"b" for a"b). Bytes that are
/// not valid UTF-8 become U+FFFD rather than failing.
std::string jsonQuote(std::string_view text);

} // namespace platform
