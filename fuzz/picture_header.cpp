// Reading a picture's kind and size from its first bytes must never crash or read past
// them, whatever the bytes, and a size it gives is never negative.
#include "platform/assets/PictureHeader.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto header = platform::PictureHeader::read(bytes, why);
    if (header ? header->width < 0 || header->height < 0 || !why.empty() : why.empty()) {
        std::abort();
    }
    return 0;
}
