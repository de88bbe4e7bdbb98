#pragma once

#include "platform/services/EventQueue.h"

#include <string>

namespace platform {

/// What the push service reports, between frames.
struct PushEvent {
    enum class Kind {
        TokenRegistered,         ///< `text` is the device token
        TokenRegistrationFailed, ///< `text` says why
        AlertDismissed,
        NotificationReceived,   ///< a notification arrived while the game ran; `text` is it
        OpenedFromNotification, ///< the game was brought up by a notification
        PostSucceeded,
        PostFailed, ///< `text` says why
    };
    Kind kind;
    std::string text;
};

/// Push notifications: the device's token, and scheduled notifications posted as JSON
/// requests. Events are delivered by `update()`, once per frame.
class PushService {
public:
    virtual ~PushService() = default;

    virtual bool isSupported() const = 0;
    /// Whether the user allows notifications on this device.
    virtual bool notificationsAvailable() const = 0;
    /// Starts the service for an application; `TokenRegistered` (or
    /// `TokenRegistrationFailed`) follows. False when it cannot start.
    virtual bool start(const std::string& appId, const std::string& projectNumber) = 0;
    /// Posts a notification request; `PostSucceeded` or `PostFailed` follows.
    virtual void postNotification(const std::string& jsonText) = 0;

    void setHandler(EventQueue<PushEvent>::Handler handler) {
        m_events.setHandler(std::move(handler));
    }
    /// Delivers the events queued since the previous update.
    void update() { m_events.deliver(); }

protected:
    EventQueue<PushEvent> m_events;
};

} // namespace platform
