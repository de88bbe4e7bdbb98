#pragma once

#include "platform/services/PushService.h"

#include <string>
#include <vector>

namespace platform {

/// The push service for tests: records the start and every posted request. A request
/// that is not a sound notification request fails as it would with the real service;
/// the test can make every post fail, and can raise any event itself.
class FakePushService : public PushService {
public:
    explicit FakePushService(std::string token = "fake-push-token") : m_token(std::move(token)) {}

    void setSupported(bool supported) { m_supported = supported; }
    void setNotificationsAvailable(bool available) { m_available = available; }
    /// While set, every post fails.
    void setPostsFail(bool fail) { m_postsFail = fail; }
    /// Queues an event as if the service had raised it.
    void raise(PushEvent event) { m_events.push(std::move(event)); }

    bool isSupported() const override { return m_supported; }
    bool notificationsAvailable() const override { return m_available; }
    bool start(const std::string& appId, const std::string& projectNumber) override;
    void postNotification(const std::string& jsonText) override;

    bool started() const { return m_started; }
    const std::string& appId() const { return m_appId; }
    const std::string& projectNumber() const { return m_projectNumber; }
    /// Every text posted, accepted or not, in order.
    const std::vector<std::string>& posted() const { return m_posted; }

private:
    std::string m_token;
    bool m_supported = true;
    bool m_available = true;
    bool m_postsFail = false;
    bool m_started = false;
    std::string m_appId;
    std::string m_projectNumber;
    std::vector<std::string> m_posted;
};

} // namespace platform
