#pragma once

#include "platform/services/Sharing.h"

#include <filesystem>
#include <string>

namespace platform {

/// The desktop stand-in of sharing: each share becomes numbered files in an outbox
/// folder, `share-0001.txt` with its text and, for a picture, a copy of the picture as
/// `share-0001.<its extension>`. The copy is taken at once, so the game may replace its
/// picture file afterwards.
class OutboxSharing : public Sharing {
public:
    explicit OutboxSharing(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    bool shareText(const std::string& text) override;
    bool sharePicture(const std::filesystem::path& picture, const std::string& title,
                      const std::string& message) override;

    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::string nextStem() const;
    bool writeText(const std::string& stem, const std::string& text) const;

    std::filesystem::path m_folder;
};

} // namespace platform
