#pragma once

#include <string>

namespace platform {

/// The due time of a scheduled notification in the push service's date form,
/// "Www Mmm d HH:MM:SS GMT+hhmm yyyy" (e.g. "Tue Dec 1 08:05:09 GMT+0100 2026"): English
/// names whatever the locale, the day without a leading zero, the instant `ms` (milliseconds
/// since 1970, UTC, cut to the whole second) shown at `offsetMinutes` east of UTC.
std::string formatDueTime(double ms, int offsetMinutes);

/// The offset from UTC in minutes east that the process's time zone has in force at the
/// instant `ms`, as the C library tells it (0 when it cannot).
int localOffsetMinutes(double ms);

/// `formatDueTime` at the local offset in force at that instant, so that a due time across a
/// daylight-saving change names its own offset.
std::string formatLocalDueTime(double ms);

} // namespace platform
