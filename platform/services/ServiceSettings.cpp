/*
 * Loads the switches and the video length from a storage object, writing a default back wherever
 * the stored value cannot be used, and flushes once at the end.
 */
#include "platform/services/ServiceSettings.h"

#include <cmath>

namespace platform {

namespace {

bool flag(KeyValueObject& object, const char* key, bool fallback) {
    if (const auto value = object.getBool(key)) {
        return *value;
    }
    object.setBool(key, fallback);
    return fallback;
}

} // namespace

ServiceSettings ServiceSettings::load(KeyValueObject& object) {
    ServiceSettings s;
    // The fallback is the member's own initial value, so the defaults are kept in one place, the
    // struct.
    s.gamesServiceSupported = flag(object, kGamesServiceSupported, s.gamesServiceSupported);
    s.pushSupported = flag(object, kPushSupported, s.pushSupported);
    s.notificationsAvailable = flag(object, kNotificationsAvailable, s.notificationsAvailable);
    s.analyticsSupported = flag(object, kAnalyticsSupported, s.analyticsSupported);
    s.ratingSupported = flag(object, kRatingSupported, s.ratingSupported);
    const auto seconds = object.getReal(kVideoSeconds);
    // 600 is accepted, while 0, 601 or NaN is overwritten in storage with the default 5.0.
    if (seconds && std::isfinite(*seconds) && *seconds > 0 && *seconds <= 600) {
        s.videoSeconds = *seconds;
    } else {
        object.setReal(kVideoSeconds, s.videoSeconds);
    }
    object.flush();
    return s;
}

} // namespace platform
