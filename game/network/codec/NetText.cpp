/*
 * Makes arriving bytes valid UTF-8 of bounded length. `Clean` copies each sequence that
 * `validSequence` accepts, puts U+FFFD in place of each byte it refuses, and lets
 * `PrefixAtCharacter` choose the cut. `PacketWriter` uses that last step alone for texts going
 * out.
 */
#include "network/codec/NetText.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence that starts `text`, or 0 when it is not one
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t validSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte's range depends on the lead: after E0 anything below A0 would be
        // overlong, and after ED anything above 9F would be a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut off by the end of the text is refused before
    // its missing bytes are touched.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string NetText::Clean(std::string_view bytes, std::size_t limit, bool& changed) {
    std::string text;
    text.reserve(bytes.size() < limit ? bytes.size() : limit);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = validSequence(bytes.substr(at));
        if (length == 0) {
            text += kReplacement;
            changed = true;
            // Only one byte is skipped, so E2 82 41 becomes two U+FFFD and then a plain "A".
            ++at;
        } else {
            text += bytes.substr(at, length);
            at += length;
        }
        // Stops early on long input, but only once the text is over the limit: the cut below needs
        // that excess to see that something was lost.
        if (text.size() > limit) {
            break;
        }
    }
    const std::size_t kept = PrefixAtCharacter(text, limit);
    if (kept < text.size()) {
        text.resize(kept);
        changed = true;
    }
    return text;
}

std::size_t NetText::PrefixAtCharacter(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text.size();
    }
    std::size_t cut = limit;
    // `text[cut]` is the first byte to be dropped; a continuation byte there means a character
    // straddles the cut. For 61 C3 A9 with limit 2 the cut steps back from A9 to C3 and 1 is
    // returned.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u) {
        --cut;
    }
    return cut;
}
