#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// The kinds of value a key-value object holds. The order matches `StorageValue`'s
/// alternatives, so `static_cast<ValueType>(value.index())` names a value's kind.
enum class ValueType {
    Int,
    UInt,
    Real,
    Bool,
    String,
    IntList,
    UIntList,
    RealList,
    BoolList,
    StringList,
};

/// One stored value: signed and unsigned 32-bit integers, 64-bit reals, flags, texts
/// and lists of each. The kind is kept with the value, so a key written as unsigned
/// reads back as unsigned and never as a signed integer or a real.
using StorageValue = std::variant<std::int32_t, std::uint32_t, double, bool, std::string,
                                  std::vector<std::int32_t>, std::vector<std::uint32_t>,
                                  std::vector<double>, std::vector<bool>, std::vector<std::string>>;

/// All keys of one object, in key order.
using StorageValues = std::map<std::string, StorageValue>;

/// The kind of a value.
inline ValueType typeOf(const StorageValue& value) {
    return static_cast<ValueType>(value.index());
}

/// The kind's name as the file writes it ("int", "uint_list", ...).
std::string_view typeName(ValueType type);

/// The kind named by a file's type name, or none for an unknown name.
std::optional<ValueType> typeFromName(std::string_view name);

} // namespace platform
