/*
 * Converts typed key-value data to and from a versioned JSON document in which each entry holds a
 * type name and a value. Reading limits the nesting, checks the outer structure and version, then
 * converts each entry by its declared type; the first fault refuses the whole document, so a
 * caller never gets part of the values. Writing takes the reverse path, and both sides must agree
 * on the type names and on the texts used for special reals.
 */
#include "platform/storage/KeyValueFile.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform {

namespace {

using nlohmann::json;

// The format nests four levels (document, values, entry, list); anything deeper is
// not ours and is refused before it is built.
constexpr int kMaxDepth = 4;

// Reals that JSON has no number for are written as these texts.
json realToJson(double value) {
    // JSON output would turn a non-finite number into null, which realFromJson refuses, so these
    // values have to travel as text.
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    return value;
}

std::optional<double> realFromJson(const json& j) {
    // Whole numbers are accepted too, so 3 reads as 3.0. Of the texts, only the three that
    // realToJson writes are understood.
    if (j.is_number()) {
        return j.get<double>();
    }
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        if (text == "nan") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (text == "inf") {
            return std::numeric_limits<double>::infinity();
        }
        if (text == "-inf") {
            return -std::numeric_limits<double>::infinity();
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> intFromJson(const json& j) {
    // The library also counts unsigned numbers as integers, so this test comes first; reading a
    // huge unsigned value as signed could wrap into range. 2147483647 passes, 2147483648 does not,
    // and 1.0 is refused because it is stored as a real.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(v);
        }
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v >= std::numeric_limits<std::int32_t>::min() &&
            v <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(v);
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> uintFromJson(const json& j) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v <= std::numeric_limits<std::uint32_t>::max()) {
            return static_cast<std::uint32_t>(v);
        }
    } else if (j.is_number_integer() && j.get<std::int64_t>() == 0) {
        return 0u;
    }
    return std::nullopt;
}

std::optional<bool> boolFromJson(const json& j) {
    if (j.is_boolean()) {
        return j.get<bool>();
    }
    return std::nullopt;
}

std::optional<std::string> stringFromJson(const json& j) {
    if (j.is_string()) {
        return j.get<std::string>();
    }
    return std::nullopt;
}

template <typename T, typename Convert>
std::optional<std::vector<T>> listFromJson(const json& j, Convert convert) {
    if (!j.is_array()) {
        return std::nullopt;
    }
    std::vector<T> out;
    out.reserve(j.size());
    for (const auto& element : j) {
        auto v = convert(element);
        // One bad element refuses the whole list, so elements are never dropped silently. An empty
        // list is valid.
        if (!v) {
            return std::nullopt;
        }
        out.push_back(*v);
    }
    return out;
}

template <typename T> std::optional<StorageValue> wrap(std::optional<T> v) {
    if (!v) {
        return std::nullopt;
    }
    // Names the alternative outright, so the variant cannot pick another type by conversion.
    return StorageValue{std::in_place_type<T>, std::move(*v)};
}

std::optional<StorageValue> valueFromJson(ValueType type, const json& j) {
    // The declared type decides, not the look of the JSON: 1 is valid as Int, UInt or Real but not
    // as Bool.
    switch (type) {
    case ValueType::Int:
        return wrap(intFromJson(j));
    case ValueType::UInt:
        return wrap(uintFromJson(j));
    case ValueType::Real:
        return wrap(realFromJson(j));
    case ValueType::Bool:
        return wrap(boolFromJson(j));
    case ValueType::String:
        return wrap(stringFromJson(j));
    case ValueType::IntList:
        return wrap(listFromJson<std::int32_t>(j, intFromJson));
    case ValueType::UIntList:
        return wrap(listFromJson<std::uint32_t>(j, uintFromJson));
    case ValueType::RealList:
        return wrap(listFromJson<double>(j, realFromJson));
    case ValueType::BoolList:
        return wrap(listFromJson<bool>(j, boolFromJson));
    case ValueType::StringList:
        return wrap(listFromJson<std::string>(j, stringFromJson));
    }
    return std::nullopt;
}

json valueToJson(const StorageValue& value) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            // Reals, alone or in lists, need realToJson for the values JSON lacks. The elements of
            // vector<bool> are proxies, so they are copied out one by one as plain bools. Other
            // types convert directly.
            if constexpr (std::is_same_v<T, double>) {
                return realToJson(v);
            } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                json list = json::array();
                for (double d : v) {
                    list.push_back(realToJson(d));
                }
                return list;
            } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
                json list = json::array();
                for (bool b : v) {
                    list.push_back(b);
                }
                return list;
            } else {
                return v;
            }
        },
        value);
}

KeyValueFile::Error refuse(std::string reason) {
    return KeyValueFile::Error{std::move(reason)};
}

} // namespace

std::variant<StorageValues, KeyValueFile::Error> KeyValueFile::read(std::string_view bytes) {
    bool tooDeep = false;
    const json::parser_callback_t limitDepth = [&tooDeep](int depth, json::parse_event_t event,
                                                          json&) {
        // The depth counts the enclosing containers: the document opens at 0, values at 1, an
        // entry at 2, its list at 3, and the list's elements arrive at 4. Anything starting at 5
        // trips the limit.
        if (depth > kMaxDepth &&
            (event == json::parse_event_t::object_start ||
             event == json::parse_event_t::array_start || event == json::parse_event_t::value)) {
            // Returning false only discards the element while parsing goes on, so the flag has to
            // remember that it happened.
            tooDeep = true;
            return false;
        }
        return true;
    };
    const json doc = json::parse(bytes.begin(), bytes.end(), limitDepth, false);
    if (doc.is_discarded()) {
        return refuse("not valid JSON");
    }
    if (tooDeep) {
        return refuse("nested deeper than the format allows");
    }
    if (!doc.is_object()) {
        return refuse("the document is not an object");
    }
    const auto format = doc.find("format");
    // Only integers count as a version; a real such as 1.0 is refused here.
    if (format == doc.end() || !format->is_number_integer()) {
        return refuse("no format version");
    }
    if (format->get<std::int64_t>() != kFormatVersion) {
        return refuse("format version " + format->dump() + " is not " +
                      std::to_string(kFormatVersion));
    }
    const auto values = doc.find("values");
    if (values == doc.end() || !values->is_object()) {
        return refuse("no values object");
    }
    StorageValues out;
    for (const auto& [key, entry] : values->items()) {
        // Exactly two members, with both names present, means an entry with extra members is
        // refused.
        if (!entry.is_object() || entry.size() != 2 || !entry.contains("type") ||
            !entry.contains("value") || !entry["type"].is_string()) {
            return refuse("key \"" + key + "\" is not a {type, value} entry");
        }
        const auto type = typeFromName(entry["type"].get_ref<const std::string&>());
        if (!type) {
            return refuse("key \"" + key + "\" has an unknown type");
        }
        auto value = valueFromJson(*type, entry["value"]);
        if (!value) {
            return refuse("key \"" + key + "\" does not hold a valid " +
                          std::string(typeName(*type)));
        }
        out.emplace(key, std::move(*value));
    }
    return out;
}

std::string KeyValueFile::write(const StorageValues& values) {
    json entries = json::object();
    for (const auto& [key, value] : values) {
        // Pairs that start with a text make the braces an object rather than an array.
        entries[key] = json{{"type", typeName(typeOf(value))}, {"value", valueToJson(value)}};
    }
    const json doc{{"format", kFormatVersion}, {"values", std::move(entries)}};
    // Indents with one tab per level and keeps non-ASCII text as it is. Bytes that are not valid
    // UTF-8 become the replacement character instead of throwing, so such a text does not read
    // back unchanged.
    return doc.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

} // namespace platform
