/*
 * Records screen views and events through one path, `record`, which writes the optional log line
 * and then stores the hit in memory. A screen view is a hit with an empty category. A failing log
 * does not lose the hit from memory.
 */
#include "platform/services/RecordingAnalytics.h"

#include "platform/services/LineFile.h"

#include <SDL_log.h>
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
        std::string error;
        const bool written = appendLine(
            m_logFile, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
            kMaxLogBytes, &error);
        // One line when the log stops working, not one per hit.
        if (!written && !m_logFailing) {
            SDL_Log("analytics: %s; hits are kept in memory only until it can be written",
                    error.c_str());
        }
        // Cleared by a successful write, so a later failure is reported again.
        m_logFailing = !written;
    }
    // Comes last because the move empties `hit`, whose fields the log line above still reads.
    m_hits.push_back(std::move(hit));
}

} // namespace platform
