#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The MD5 digest of the bytes of `text` (UTF-8 as given), as 32 lower-case hex digits;
/// empty (with a log line) only where the crypto library offers no MD5.
std::string md5Hex(std::string_view text);

} // namespace platform
