/*
 * Sets the process's time zone for each case and checks the calendar fields that a millisecond
 * time gives there, including times outside the supported range, which are held at its two ends.
 */
#include "platform/util/LocalTime.h"

#include "support/TimeZoneGuard.h"

#include <gtest/gtest.h>

namespace {

// Runs the test body in a time zone of its own and puts the process's back afterwards.
class LocalTimeTest : public ::testing::Test {
protected:
    void Zone(const char* tz) { m_zone.Set(tz); }

private:
    TimeZoneGuard m_zone;
};

TEST_F(LocalTimeTest, DatesFollowTheProcesssTimeZone) {
    struct Case {
        const char* tz;
        double ms;
        platform::LocalTime expected;
    };
    // The last field is the weekday with Sunday as 0, so Tuesday 14 November 2023 gives 2. In
    // these zone strings a minus means east of Greenwich: JST-9 turns 22:13 into 7:13 the next
    // day.
    const Case cases[] = {
        {"UTC", 1700000000000.0, {2023, 11, 14, 22, 13, 20, 2}},
        {"UTC", 1700000000999.0, {2023, 11, 14, 22, 13, 20, 2}},  // whole seconds, cut
        {"JST-9", 1700000000000.0, {2023, 11, 15, 7, 13, 20, 3}}, // nine hours east
        {"UTC", 0, {1970, 1, 1, 0, 0, 0, 4}},
        {"UTC", -5000, {1970, 1, 1, 0, 0, 0, 4}},     // before 1970
        {"UTC", 1e18, {9999, 12, 31, 23, 59, 59, 5}}, // past 9999
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + std::to_string(c.ms));
        Zone(c.tz);
        const platform::LocalTime t = platform::localTimeOf(c.ms);
        EXPECT_EQ(t.year, c.expected.year);
        EXPECT_EQ(t.month, c.expected.month);
        EXPECT_EQ(t.day, c.expected.day);
        EXPECT_EQ(t.hour, c.expected.hour);
        EXPECT_EQ(t.minute, c.expected.minute);
        EXPECT_EQ(t.second, c.expected.second);
        EXPECT_EQ(t.weekday, c.expected.weekday);
    }
}

} // namespace
