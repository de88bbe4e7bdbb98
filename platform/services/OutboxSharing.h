#pragma once

#include "platform/services/Sharing.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The desktop stand-in of sharing: each share becomes numbered files in an outbox
/// folder, `share-0001.txt` with its text and, for a picture, a copy of the picture as
/// `share-0001.<its extension>`. The copy is taken at once, so the game may replace its
/// picture file afterwards. A file already in the outbox is never written over.
class OutboxSharing : public Sharing {
public:
    explicit OutboxSharing(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    bool shareText(const std::string& text) override;
    bool sharePicture(const std::filesystem::path& picture, const std::string& title,
                      const std::string& message) override;

    const std::filesystem::path& folder() const { return m_folder; }

    /// The number in an outbox file name `share-<digits>[.ext]`; none for other names and for
    /// numbers too long to be ours.
    static std::optional<std::int64_t> numberOf(const std::string& fileName);

private:
    // Numbers of more digits than this are no outbox's; they are skipped, not wrapped.
    static constexpr std::size_t kMaxDigits = 15;

    /// One past the highest number in the outbox.
    std::string nextStem() const;
    bool writeText(const std::string& stem, const std::string& text) const;

    std::filesystem::path m_folder;
};

} // namespace platform
