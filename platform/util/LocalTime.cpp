/*
 * Converts a millisecond timestamp to local calendar fields by way of `localtime_r`.
 */
#include "platform/util/LocalTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace platform {

LocalTime localTimeOf(double msSince1970) {
    // 9999-12-31 23:59:59 UTC; NaN reads as 1970.
    constexpr double lastSecond = 253402300799.0;
    // Rounds down to whole seconds: 1999 ms gives 1.
    const double seconds = std::isnan(msSince1970) ? 0 : std::floor(msSince1970 / 1000.0);
    // Clamping comes before the cast, since converting an out-of-range double to an integer is
    // undefined.
    const auto stamp = static_cast<std::time_t>(std::clamp(seconds, 0.0, lastSecond));
    std::tm fields{};
    LocalTime local;
    if (localtime_r(&stamp, &fields) == nullptr) {
        return local;
    }
    // `tm_year` counts from 1900 and `tm_mon` from 0.
    local.year = fields.tm_year + 1900;
    local.month = fields.tm_mon + 1;
    local.day = fields.tm_mday;
    local.hour = fields.tm_hour;
    local.minute = fields.tm_min;
    local.second = fields.tm_sec;
    local.weekday = fields.tm_wday;
    return local;
}

} // namespace platform
