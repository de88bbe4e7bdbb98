/*
 * Records each share before reporting its outcome, so one that is made to fail or names a missing
 * picture is still listed.
 */
#include "platform/services/RecordingSharing.h"

#include <system_error>

namespace platform {

bool RecordingSharing::shareText(const std::string& text) {
    m_shares.push_back({{}, false, text, {}});
    return !m_fail;
}

bool RecordingSharing::sharePicture(const std::filesystem::path& picture, const std::string& title,
                                    const std::string& message) {
    std::error_code ec;
    // With an error code, a file system error yields false instead of an exception.
    const bool exists = std::filesystem::is_regular_file(picture, ec);
    m_shares.push_back({picture, exists, title, message});
    return exists && !m_fail;
}

} // namespace platform
