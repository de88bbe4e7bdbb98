#include "platform/services/LocalPushService.h"

#include "platform/services/LineFile.h"
#include "platform/services/PushRequest.h"
#include "platform/services/RandomId.h"

#include <SDL_log.h>
#include <chrono>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// A token in the form push services give: 8-4-4-4-12 hex digits.
std::string asUuid(const std::string& hex) {
    // Needs at least 20 characters, since `substr` throws when its start lies past the end.
    // `start` brings the id to 32 beforehand.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20, 12);
}

void refusePost(EventQueue<PushEvent>& events, std::string why) {
    SDL_Log("push: post refused: %s", why.c_str());
    // `why` is moved only after it has been logged; the other order would log an emptied string.
    events.push({PushEvent::Kind::PostFailed, std::move(why)});
}

} // namespace

LocalPushService::LocalPushService(bool supported, bool notificationsAvailable,
                                   std::shared_ptr<KeyValueObject> settings,
                                   std::filesystem::path outboxFile,
                                   std::function<std::string()> newId, std::function<double()> now)
    : m_supported(supported), m_notificationsAvailable(notificationsAvailable),
      m_settings(std::move(settings)), m_outboxFile(std::move(outboxFile)),
      m_newId(std::move(newId)), m_now(std::move(now)) {}

bool LocalPushService::start(const std::string& appId, const std::string& projectNumber) {
    if (!m_supported || !m_notificationsAvailable) {
        SDL_Log("push: not available on this device");
        return false;
    }
    if (appId.empty() || projectNumber.empty()) {
        // Still returns true: false is kept for a device that cannot run the service, while bad
        // arguments are reported by the event. `m_appId` is not set on this path.
        m_events.push({PushEvent::Kind::TokenRegistrationFailed,
                       "an application id and a project number are needed"});
        return true;
    }
    m_appId = appId;
    auto token = m_settings->getString(kTokenKey).value_or("");
    if (token.empty()) {
        std::string hex = m_newId ? m_newId() : randomHexId(16);
        // Fits an id of any length to the 32 digits `asUuid` cuts up: `abc` becomes
        // `abc00000-0000-0000-0000-000000000000`, and a longer id loses its tail.
        hex.resize(32, '0');
        token = asUuid(hex);
        m_settings->setString(kTokenKey, token);
        m_settings->flush();
    }
    m_events.push({PushEvent::Kind::TokenRegistered, token});
    return true;
}

void LocalPushService::postNotification(const std::string& jsonText) {
    if (m_appId.empty()) {
        refusePost(m_events, "the push service has not started");
        return;
    }
    auto parsed = PushRequest::parse(jsonText);
    if (const auto* why = std::get_if<std::string>(&parsed)) {
        refusePost(m_events, *why);
        return;
    }
    const auto& request = std::get<PushRequest>(parsed);
    if (request.appId != m_appId) {
        refusePost(m_events, "app_id is not this application's");
        return;
    }
    for (const auto& id : request.playerIds) {
        if (id.empty()) {
            refusePost(m_events, "a recipient has no push token");
            return;
        }
    }
    const auto now = m_now ? static_cast<long long>(m_now())
                           : std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    const nlohmann::json line{{"posted_at_ms", now},
                              {"request", nlohmann::json::parse(jsonText, nullptr, false)}};
    if (!appendLine(m_outboxFile,
                    line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                    kMaxOutboxBytes)) {
        refusePost(m_events, "the outbox cannot be written");
        return;
    }
    m_events.push({PushEvent::Kind::PostSucceeded, {}});
}

} // namespace platform
