#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A skeleton pack, skeleton description or atlas description that breaks the format; the
/// message names the item at fault.
class SkeletonFormatError : public std::runtime_error {
public:
    explicit SkeletonFormatError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace platform
