/*
 * Turns a millisecond instant into date text by shifting it by the offset and splitting the result
 * as if it were UTC. The local variant first asks the C library for the offset at that same
 * instant. Both paths share one conversion to whole seconds, which maps non-finite input to 0.
 */
#include "platform/services/DueTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace platform {

namespace {

constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Whole seconds since 1970 of `ms`, kept inside what a date can show.
long long WholeSeconds(double ms) {
    if (!std::isfinite(ms)) {
        return 0;
    }
    constexpr double kLimit = 253402300799.0; // 9999-12-31 23:59:59
    // Floor, not truncation: -1 ms becomes second -1, the last second of 1969.
    return static_cast<long long>(std::floor(std::clamp(ms / 1000.0, -kLimit, kLimit)));
}

} // namespace

std::string formatDueTime(double ms, int offsetMinutes) {
    using namespace std::chrono;
    const sys_seconds local{seconds{WholeSeconds(ms) + static_cast<long long>(offsetMinutes) * 60}};
    // Flooring to the day keeps the time of day non-negative before 1970 too.
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{local - day};
    const weekday wd{day};
    // The sign is printed apart from the digits: -30 gives "-0030", whereas -30 / 60 alone would
    // lose it.
    const int absOffset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;

    char text[64];
    std::snprintf(text, sizeof text, "%s %s %u %02d:%02d:%02d GMT%c%02d%02d %04d",
                  kWeekdays[wd.c_encoding()], kMonths[static_cast<unsigned>(date.month()) - 1],
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), offsetMinutes < 0 ? '-' : '+',
                  absOffset / 60, absOffset % 60, static_cast<int>(date.year()));
    return text;
}

int localOffsetMinutes(double ms) {
    const long long whole = WholeSeconds(ms);
    // Where time_t is narrower than long long, the cast below would change the value.
    if (whole < std::numeric_limits<std::time_t>::min() ||
        whole > std::numeric_limits<std::time_t>::max()) {
        return 0;
    }
    const std::time_t at = static_cast<std::time_t>(whole);
    std::tm local{};
    tzset(); // the zone may have been changed (TZ) since the last look-up
    if (localtime_r(&at, &local) == nullptr) {
        return 0;
    }
    // tm_gmtoff counts seconds east of UTC, so 3600 becomes 60.
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::string formatLocalDueTime(double ms) {
    return formatDueTime(ms, localOffsetMinutes(ms));
}

} // namespace platform
