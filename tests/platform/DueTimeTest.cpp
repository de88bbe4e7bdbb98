// Due times of scheduled notifications in the push service's date form, at a given offset
// and at the process's local offset.

#include "platform/services/DueTime.h"
#include "platform/services/PushRequest.h"

#include "support/TimeZoneGuard.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using platform::formatDueTime;

TEST(DueTime, FormatsTheInstantAtTheOffset) {
    struct Case {
        double ms;
        int offsetMinutes;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "Thu Jan 1 00:00:00 GMT+0000 1970"},
        {1796108709000.0 + 999, 60, "Tue Dec 1 08:05:09 GMT+0100 2026"}, // ms are cut
        {1709269199000.0, -300, "Thu Feb 29 23:59:59 GMT-0500 2024"},    // leap day, back a day
        {1767119400000.0, 330, "Wed Dec 31 00:00:00 GMT+0530 2025"},     // a day ahead
        {1767225600000.0, 825, "Thu Jan 1 13:45:00 GMT+1345 2026"},
        {1772334000000.0, -300, "Sat Feb 28 22:00:00 GMT-0500 2026"}, // back into February
        {1769903999000.0, 0, "Sat Jan 31 23:59:59 GMT+0000 2026"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "Thu Jan 1 00:00:00 GMT+0000 1970"},
    };
    for (const Case& c : cases) {
        const std::string text = formatDueTime(c.ms, c.offsetMinutes);
        EXPECT_EQ(text, c.text) << c.ms << " at " << c.offsetMinutes;
        EXPECT_TRUE(platform::PushRequest::isDueTime(text)) << text;
    }
}

class LocalDueTime : public ::testing::Test {
protected:
    void Zone(const char* tz) { m_zone.Set(tz); }

private:
    TimeZoneGuard m_zone;
};

TEST_F(LocalDueTime, NamesTheOffsetInForceAtTheDueTime) {
    // Central European time with its summer time from the last Sunday of March, spelt out
    // so that no zone database is needed.
    Zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const double now = 1774699200000.0; // Sat Mar 28 2026 12:00 UTC
    const double due = now + 24.0 * 3600 * 1000;
    EXPECT_EQ(platform::localOffsetMinutes(now), 60);
    EXPECT_EQ(platform::localOffsetMinutes(due), 120);
    EXPECT_EQ(platform::formatLocalDueTime(now), "Sat Mar 28 13:00:00 GMT+0100 2026");
    EXPECT_EQ(platform::formatLocalDueTime(due), "Sun Mar 29 14:00:00 GMT+0200 2026");
}

TEST_F(LocalDueTime, FollowsAChangeOfZone) {
    const double at = 1767225600000.0; // Thu Jan 1 2026 00:00 UTC
    Zone("IST-5:30");
    EXPECT_EQ(platform::formatLocalDueTime(at), "Thu Jan 1 05:30:00 GMT+0530 2026");
    Zone("EST5");
    EXPECT_EQ(platform::formatLocalDueTime(at), "Wed Dec 31 19:00:00 GMT-0500 2025");
    Zone("UTC0");
    EXPECT_EQ(platform::formatLocalDueTime(at), "Thu Jan 1 00:00:00 GMT+0000 2026");
}

} // namespace
