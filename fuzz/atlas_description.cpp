// Reading a texture folder's page description must never crash, whatever the bytes: a bad
// description gives no result and an error naming the file.
#include "platform/assets/AtlasDescription.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto description = platform::AtlasDescription::parse(text, "fuzz.json", error);
    if (!description && error.empty()) {
        std::abort(); // a refusal must say why
    }
    if (description) {
        (void)description->fitsPage(64, 64, "fuzz.json", error);
    }
    return 0;
}
