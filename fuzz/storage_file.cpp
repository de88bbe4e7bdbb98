// Reading a key-value object file must never crash, whatever the bytes; what it
// accepts must survive being written and read again unchanged.
#include "platform/storage/KeyValueFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::KeyValueFile;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto first = KeyValueFile::read(bytes);
    const auto* values = std::get_if<platform::StorageValues>(&first);
    if (values == nullptr) {
        return 0;
    }
    const std::string written = KeyValueFile::write(*values);
    const auto second = KeyValueFile::read(written);
    const auto* again = std::get_if<platform::StorageValues>(&second);
    if (again == nullptr || KeyValueFile::write(*again) != written) {
        std::abort();
    }
    return 0;
}
