#pragma once

#include "platform/storage/KeyValueObject.h"

namespace platform {

/// What the desktop stand-ins of the outside services offer, as settings of a storage
/// object. Missing keys get their defaults and are written back, so the file shows every
/// switch there is to edit.
struct ServiceSettings {
    bool gamesServiceSupported = true;
    bool pushSupported = true;
    bool notificationsAvailable = true;
    bool analyticsSupported = true;
    bool ratingSupported = true;
    double videoSeconds = 5.0;

    /// Reads the settings, filling in and storing the defaults of missing or unusable
    /// keys.
    static ServiceSettings load(KeyValueObject& object);

    static constexpr const char* kGamesServiceSupported = "gamesService.supported";
    static constexpr const char* kPushSupported = "push.supported";
    static constexpr const char* kNotificationsAvailable = "push.notificationsAvailable";
    static constexpr const char* kAnalyticsSupported = "analytics.supported";
    static constexpr const char* kRatingSupported = "rating.supported";
    static constexpr const char* kVideoSeconds = "rewardedVideo.seconds";
};

} // namespace platform
