#pragma once

#include <string>
#include <string_view>

/// The request that schedules one reminder notification through the push service: the
/// application's push id, the body of a text key in English, Russian and Ukrainian (whatever
/// the current language), the device's push token as the one recipient (an empty text until
/// the push service has registered one) and the due time in local time.
class ReminderRequest {
public:
    /// The request as JSON text, due at `dueMs` (wall clock, ms since 1970).
    static std::string Build(std::string_view textKey, double dueMs);
};
