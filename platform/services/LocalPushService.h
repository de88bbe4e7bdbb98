#pragma once

#include "platform/services/PushService.h"
#include "platform/storage/KeyValueObject.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// The desktop stand-in of the push service. The device token is drawn once per
/// install and kept in the settings object. A posted request is checked as the real
/// service would check it and, when it is sound, appended as one JSON line to the
/// outbox file, stamped with the wall clock `now` (ms since 1970; the system clock when none
/// is given); nothing is ever delivered.
class LocalPushService : public PushService {
public:
    LocalPushService(bool supported, bool notificationsAvailable,
                     std::shared_ptr<KeyValueObject> settings, std::filesystem::path outboxFile,
                     std::function<std::string()> newId = {}, std::function<double()> now = {});

    bool isSupported() const override { return m_supported; }
    bool notificationsAvailable() const override { return m_notificationsAvailable; }
    bool start(const std::string& appId, const std::string& projectNumber) override;
    void postNotification(const std::string& jsonText) override;

    const std::filesystem::path& outboxFile() const { return m_outboxFile; }

    /// The outbox is kept under this size, with one older file (see `appendLine`).
    static constexpr std::uintmax_t kMaxOutboxBytes = 1u << 20;

    /// Key of the device token in the settings object.
    static constexpr const char* kTokenKey = "push.deviceToken";

private:
    bool m_supported;
    bool m_notificationsAvailable;
    std::shared_ptr<KeyValueObject> m_settings;
    std::filesystem::path m_outboxFile;
    std::function<std::string()> m_newId;
    std::function<double()> m_now;
    std::string m_appId; // empty until started
};

} // namespace platform
