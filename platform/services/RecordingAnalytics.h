#pragma once

#include "platform/services/Analytics.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// The analytics tracker of the desktop and of tests: every hit is kept in memory and,
/// when a log file is given, appended to it as one JSON line.
class RecordingAnalytics : public Analytics {
public:
    struct Hit {
        std::string category; ///< empty for a screen view
        std::string action;   ///< the screen's name for a screen view
        bool isScreenView() const { return category.empty(); }
        friend bool operator==(const Hit&, const Hit&) = default;
    };

    /// Keeps hits in memory only.
    RecordingAnalytics() = default;
    /// The log file is kept under this size; older lines roll over to one older file.
    static constexpr std::uintmax_t kMaxLogBytes = 1u << 20;

    /// Also appends every hit to `logFile`.
    explicit RecordingAnalytics(std::filesystem::path logFile) : m_logFile(std::move(logFile)) {}

    void screenView(const std::string& screenName) override;
    void event(const std::string& category, const std::string& action) override;

    /// Every hit so far, in order.
    const std::vector<Hit>& hits() const { return m_hits; }
    void clear() { m_hits.clear(); }

private:
    void record(Hit hit);

    std::filesystem::path m_logFile;
    std::vector<Hit> m_hits;
    bool m_logFailing = false;
};

} // namespace platform
