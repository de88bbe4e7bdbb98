#include "platform/services/RecordingAnalytics.h"

#include "platform/services/LineFile.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace platform {

void RecordingAnalytics::screenView(const std::string& screenName) {
    record({"", screenName});
}

void RecordingAnalytics::event(const std::string& category, const std::string& action) {
    record({category, action});
}

void RecordingAnalytics::record(Hit hit) {
    if (!m_logFile.empty()) {
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        nlohmann::json line{{"at_ms", now}};
        if (hit.isScreenView()) {
            line["screen"] = hit.action;
        } else {
            line["category"] = hit.category;
            line["action"] = hit.action;
        }
        appendLine(m_logFile, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                   kMaxLogBytes);
    }
    m_hits.push_back(std::move(hit));
}

} // namespace platform
