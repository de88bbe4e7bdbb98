#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

/// Checked reads of the fields of a JSON object; every failure throws SkeletonFormatError with
/// `where` and the field's name in the message.
class JsonFields {
public:
    JsonFields(const nlohmann::json& object, std::string where);

    /// A finite number, or `fallback` when the field is absent.
    double number(const char* field, double fallback) const;
    /// A whole number, required.
    int integer(const char* field) const;
    /// A whole number, or `fallback` when absent.
    int integer(const char* field, int fallback) const;
    bool boolean(const char* field, bool fallback) const;
    /// A non-empty string, required.
    std::string name(const char* field) const;
    /// A string, or `fallback` when absent.
    std::string text(const char* field, const std::string& fallback) const;
    bool has(const char* field) const;
    /// A required array (or, with `optional`, an empty one when absent).
    const nlohmann::json& array(const char* field, bool optional = false) const;
    /// A required object (or, with `optional`, an empty one when absent).
    const nlohmann::json& object(const char* field, bool optional = false) const;

    const std::string& where() const { return m_where; }
    [[noreturn]] void fail(const std::string& message) const;
    /// Throws SkeletonFormatError for `message` at `where`.
    [[noreturn]] static void failAt(const std::string& where, const std::string& message);

private:
    const nlohmann::json* find(const char* field) const;

    const nlohmann::json& m_object;
    std::string m_where;
};

} // namespace platform
