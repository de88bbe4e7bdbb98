/*
 * Turns the fields of one JSON object into checked C++ values. The readers look a field up through
 * `find`, which separates absent from present. A fallback covers absence only: a field that is
 * there with the wrong type, JSON null included, throws. The object is held by reference and
 * `array` and `object` hand out references into it, so the JSON must outlive both this reader and
 * those results.
 */
#include "platform/skeleton/JsonFields.h"

#include "platform/skeleton/SkeletonFormatError.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {
// A static, because `array` returns a reference that must stay valid after the call; a local empty
// list would dangle.
const nlohmann::json& emptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}
const nlohmann::json& emptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
} // namespace

JsonFields::JsonFields(const nlohmann::json& object, std::string where)
    : m_object(object), m_where(std::move(where)) {
    // Without this check a list or a number would pass for an object with no fields, since `find`
    // on a non-object finds nothing, and fallbacks would hide the mistake.
    if (!object.is_object()) {
        fail("is not an object");
    }
}

void JsonFields::fail(const std::string& message) const {
    failAt(m_where, message);
}

void JsonFields::failAt(const std::string& where, const std::string& message) {
    throw SkeletonFormatError(where + ": " + message);
}

// The pointer leads into the JSON itself. A field set to null still gives a non-null pointer, so
// it counts as present.
const nlohmann::json* JsonFields::find(const char* field) const {
    auto it = m_object.find(field);
    return it == m_object.end() ? nullptr : &*it;
}

bool JsonFields::has(const char* field) const {
    return find(field) != nullptr;
}

double JsonFields::number(const char* field, double fallback) const {
    const nlohmann::json* value = find(field);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        fail(std::string("'") + field + "' is not a number");
    }
    const double result = value->get<double>();
    if (!std::isfinite(result)) {
        fail(std::string("'") + field + "' is not finite");
    }
    return result;
}

int JsonFields::integer(const char* field) const {
    if (!has(field)) {
        fail(std::string("'") + field + "' is missing");
    }
    // Presence is settled above, so the 0 passed here is never the result.
    return integer(field, 0);
}

int JsonFields::integer(const char* field, int fallback) const {
    const nlohmann::json* value = find(field);
    if (value == nullptr) {
        return fallback;
    }
    const double n = number(field, 0);
    // Works on the double, so 3.0 is accepted as 3 and 3.5 is refused. The range must be checked
    // before the cast, as converting a double outside int's range is undefined behaviour.
    if (n != std::floor(n) || n < std::numeric_limits<int>::min() ||
        n > std::numeric_limits<int>::max()) {
        fail(std::string("'") + field + "' is not a whole number");
    }
    return static_cast<int>(n);
}

bool JsonFields::boolean(const char* field, bool fallback) const {
    const nlohmann::json* value = find(field);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        fail(std::string("'") + field + "' is not true or false");
    }
    return value->get<bool>();
}

std::string JsonFields::name(const char* field) const {
    const nlohmann::json* value = find(field);
    if (value == nullptr) {
        fail(std::string("'") + field + "' is missing");
    }
    // `text` does the type check; its fallback is not reached because absence has already thrown.
    std::string result = text(field, "");
    if (result.empty()) {
        fail(std::string("'") + field + "' is empty");
    }
    return result;
}

std::string JsonFields::text(const char* field, const std::string& fallback) const {
    const nlohmann::json* value = find(field);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        fail(std::string("'") + field + "' is not a string");
    }
    return value->get<std::string>();
}

const nlohmann::json& JsonFields::array(const char* field, bool optional) const {
    const nlohmann::json* value = find(field);
    if (value == nullptr && optional) {
        return emptyArray();
    }
    // `fail` throws, so a null `value` never reaches the dereference below. `optional` excuses an
    // absent field, not one of another type.
    if (value == nullptr || !value->is_array()) {
        fail(std::string("'") + field + "' is not a list");
    }
    return *value;
}

const nlohmann::json& JsonFields::object(const char* field, bool optional) const {
    const nlohmann::json* value = find(field);
    if (value == nullptr && optional) {
        return emptyObject();
    }
    if (value == nullptr || !value->is_object()) {
        fail(std::string("'") + field + "' is not an object");
    }
    return *value;
}

} // namespace platform
