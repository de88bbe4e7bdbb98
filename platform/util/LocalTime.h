#pragma once

namespace platform {

/// A moment as the calendar and the clock on the wall show it.
struct LocalTime {
    int year = 1970;
    /// 1 to 12.
    int month = 1;
    /// 1 to 31.
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// 0 for Sunday to 6 for Saturday.
    int weekday = 4;
};

/// The calendar date and time of `msSince1970` (a wall-clock reading, UTC) in the process's
/// time zone (the `TZ` environment variable, else the system's). Readings outside the years
/// 1970 to 9999 are taken at the nearest end.
LocalTime localTimeOf(double msSince1970);

} // namespace platform
