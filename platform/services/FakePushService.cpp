/*
 * Answers starts and posts by queueing events, so outcomes arrive on delivery rather than from the
 * call itself. A refused start leaves the earlier state untouched and queues nothing.
 */
#include "platform/services/FakePushService.h"

#include "platform/services/PushRequest.h"

namespace platform {

bool FakePushService::start(const std::string& appId, const std::string& projectNumber) {
    if (!m_supported || !m_available) {
        return false;
    }
    m_started = true;
    m_appId = appId;
    m_projectNumber = projectNumber;
    m_events.push({PushEvent::Kind::TokenRegistered, m_token});
    return true;
}

void FakePushService::postNotification(const std::string& jsonText) {
    m_posted.push_back(jsonText);
    auto parsed = PushRequest::parse(jsonText);
    // Checked first, so a malformed request reports its own reason even while posts are set to
    // fail.
    if (const auto* why = std::get_if<std::string>(&parsed)) {
        m_events.push({PushEvent::Kind::PostFailed, *why});
    } else if (m_postsFail || !m_started) {
        m_events.push({PushEvent::Kind::PostFailed, "the post failed"});
    } else {
        m_events.push({PushEvent::Kind::PostSucceeded, {}});
    }
}

} // namespace platform
