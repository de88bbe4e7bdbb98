#include "platform/services/RecordingRatingPrompt.h"

#include "platform/services/LineFile.h"

#include <SDL_log.h>
#include <chrono>
#include <nlohmann/json.hpp>

namespace platform {

void RecordingRatingPrompt::create(const std::string& storeId, const std::string& title,
                                   const std::string& message) {
    m_created = m_supported;
    m_storeId = storeId;
    m_title = title;
    m_message = message;
}

bool RecordingRatingPrompt::openRatingPage() {
    if (!m_created) {
        return false;
    }
    ++m_pagesOpened;
    SDL_Log("rating: the store's rating page for %s would open now", m_storeId.c_str());
    if (!m_logFile.empty()) {
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        const nlohmann::json line{{"at_ms", now}, {"store_id", m_storeId}};
        appendLine(m_logFile, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                   kMaxLogBytes);
    }
    return true;
}

} // namespace platform
