// Arbitrary bytes as the localisation table: reading must refuse or accept them without
// crashing, and every lookup in an accepted table must stay inside its rows.

#include "TextLocalized/DataBase.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto table = DataBase::FromXml(bytes, error);
    if (!table) {
        return 0;
    }
    for (int id = -2; id <= 10; ++id) {
        (void)table->Lookup("Text id", id);
        (void)table->Lookup("", id);
    }
    for (const std::string& key : table->Keys()) {
        (void)table->Lookup(key, 1);
        (void)table->Lookup(key, 8);
    }
    return 0;
}
