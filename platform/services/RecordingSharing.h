#pragma once

#include "platform/services/Sharing.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// Sharing for tests: records every share; the test can make shares fail.
class RecordingSharing : public Sharing {
public:
    struct Share {
        std::filesystem::path picture; ///< empty for a text share
        bool pictureExisted = false;   ///< whether the file was there when shared
        std::string title;             ///< the text, for a text share
        std::string message;
    };

    void setSharesFail(bool fail) { m_fail = fail; }

    bool shareText(const std::string& text) override;
    bool sharePicture(const std::filesystem::path& picture, const std::string& title,
                      const std::string& message) override;

    const std::vector<Share>& shares() const { return m_shares; }

private:
    bool m_fail = false;
    std::vector<Share> m_shares;
};

} // namespace platform
