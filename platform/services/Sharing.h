#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Sharing a text, or a picture file with a text, through the device's share sheet.
class Sharing {
public:
    virtual ~Sharing() = default;

    /// Shares a text; false when it could not be handed over.
    virtual bool shareText(const std::string& text) = 0;
    /// Shares a picture file with a title and a message; false when the file cannot be
    /// read or handed over.
    virtual bool sharePicture(const std::filesystem::path& picture, const std::string& title,
                              const std::string& message) = 0;
};

} // namespace platform
