/*
 * Translates between value kinds and the names files use for them, through one table indexed by
 * the enum.
 */
#include "platform/storage/StorageValue.h"

#include <array>

namespace platform {

namespace {

// The order must follow `ValueType`: "real" at index 2 is `ValueType::Real`. Both lookups depend
// on it.
constexpr std::array<std::string_view, 10> kTypeNames = {
    "int",      "uint",      "real",      "bool",      "string",
    "int_list", "uint_list", "real_list", "bool_list", "string_list",
};

} // namespace

std::string_view typeName(ValueType type) {
    return kTypeNames.at(static_cast<std::size_t>(type));
}

std::optional<ValueType> typeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        if (kTypeNames[i] == name) {
            return static_cast<ValueType>(i);
        }
    }
    return std::nullopt;
}

} // namespace platform
