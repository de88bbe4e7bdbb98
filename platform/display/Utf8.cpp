/*
 * Steps through UTF-8 text by code point; length() relies on codePointLength() returning at least
 * 1 inside the text, so its loop always advances.
 */
#include "platform/display/Utf8.h"

namespace platform::utf8 {

std::size_t codePointLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t len = 1;
    // 0xC0, 0xC1 and 0xF5 upwards never start a valid sequence and keep length 1, as do stray
    // continuation bytes.
    if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
    } else if (lead >= 0xE0) {
        len = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC2) {
        len = 2;
    }
    if (pos + len > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < len; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return len;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += codePointLength(text, pos)) {
        ++count;
    }
    return count;
}

} // namespace platform::utf8
