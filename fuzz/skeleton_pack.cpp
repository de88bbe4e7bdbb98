// Reading a skeleton pack or a separately given skeleton description must never crash,
// whatever the bytes: a broken pack is reported as a format error naming the item, and
// nothing else may escape.
#include "platform/skeleton/SkeletonFormatError.h"
#include "platform/skeleton/SkeletonParser.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)platform::SkeletonParser::parsePack(text);
    } catch (const platform::SkeletonFormatError&) {
    }
    try {
        (void)platform::SkeletonParser::parseDescription(text);
    } catch (const platform::SkeletonFormatError&) {
    }
    return 0;
}
