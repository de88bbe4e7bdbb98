/*
 * Finds a picture's kind and size from raw bytes, without decoding it. The leading signature
 * selects the reader: a PNG has its size at fixed offsets, while a JPEG's must be found by walking
 * from segment to segment. When no size is found, `why` is set and nothing is returned.
 */
#include "platform/assets/PictureHeader.h"

namespace platform {

namespace {

// The caller must have checked that `count` bytes exist from `at` on. The bytes 0x01 0x2C give 1 *
// 256 + 44 = 300; the unsigned cast keeps bytes of 0x80 and above from counting as negative.
long bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    long value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

// The first chunk of a PNG is IHDR: length, "IHDR", width and height as 32-bit numbers.
std::optional<PictureHeader> readPng(std::string_view bytes, std::string& why) {
    // The signature takes 8 bytes, and the length, type, width and height take 4 each: 24 in all.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        why = "no PNG header";
        return std::nullopt;
    }
    return PictureHeader{PictureHeader::Kind::Png, bigEndian(bytes, 16, 4),
                         bigEndian(bytes, 20, 4)};
}

// A start-of-frame marker (C0-CF, but not C4, C8 or CC) holds precision, height and width.
bool isStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> readJpeg(std::string_view bytes, std::string& why) {
    // Starts behind the two-byte start marker that the caller has already matched.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            break;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length field
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) { // end of picture or of the header
            break;
        }
        const auto length = static_cast<std::size_t>(bigEndian(bytes, at + 2, 2));
        if (length < 2) {
            break;
        }
        if (isStartOfFrame(marker)) {
            // Marker 2, length 2, precision 1, height 2 and width 2 make the 9 bytes that must be
            // present.
            if (at + 9 > bytes.size()) {
                break;
            }
            return PictureHeader{PictureHeader::Kind::Jpeg, bigEndian(bytes, at + 7, 2),
                                 bigEndian(bytes, at + 5, 2)};
        }
        // The length includes its own two bytes but not the marker's: a segment at 2 with length
        // 16 is followed by one at 20. Each step moves forward, so the walk ends.
        at += 2 + length;
    }
    why = "no JPEG frame header";
    return std::nullopt;
}

} // namespace

std::optional<PictureHeader> PictureHeader::read(std::string_view bytes, std::string& why) {
    // substr shortens itself to what is there, so input under 8 bytes simply compares unequal.
    if (bytes.substr(0, kPngSignature.size()) == kPngSignature) {
        return readPng(bytes, why);
    }
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8) {
        return readJpeg(bytes, why);
    }
    why = "not a PNG or JPEG picture";
    return std::nullopt;
}

} // namespace platform
