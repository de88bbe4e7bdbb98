#pragma once

#include "platform/services/RatingPrompt.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

/// The rating prompt of the desktop and of tests: there is no store, so opening the
/// rating page is recorded (counted, and appended to a log file when one is given).
class RecordingRatingPrompt : public RatingPrompt {
public:
    explicit RecordingRatingPrompt(bool supported, std::filesystem::path logFile = {})
        : m_supported(supported), m_logFile(std::move(logFile)) {}

    /// The log is kept under this size, with one older file (see `appendLine`).
    static constexpr std::uintmax_t kMaxLogBytes = 1u << 20;

    bool isSupported() const override { return m_supported; }
    void create(const std::string& storeId, const std::string& title,
                const std::string& message) override;
    bool openRatingPage() override;

    bool created() const { return m_created; }
    const std::string& storeId() const { return m_storeId; }
    const std::string& title() const { return m_title; }
    const std::string& message() const { return m_message; }
    /// How often the rating page was opened.
    int pagesOpened() const { return m_pagesOpened; }

private:
    bool m_supported;
    std::filesystem::path m_logFile;
    bool m_created = false;
    std::string m_storeId;
    std::string m_title;
    std::string m_message;
    int m_pagesOpened = 0;
};

} // namespace platform
