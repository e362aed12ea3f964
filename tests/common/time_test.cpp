/*
 * Checks dates and time spans against known calendar facts: ISO texts in and out, the ends of the
 * calendar, rounding to Unix seconds and the present time. Only the last test starts a runtime,
 * because it alone needs a clock that it can set and move.
 */
#include "common/helpers.h"
#include "engine/runtime.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(time, iso_texts_read_back_exactly)
{
    // Covers both ends of the calendar, a moment before 1970 and the smallest step, 100 ns. A text
    // without Z must come back without it, so the value remembers which kind it was.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T17:05:09.25Z", "1969-12-31T23:59:59.0000001Z",
             "9999-12-31T23:59:59.9999999"})
        EXPECT_EQ(date_time::parse_iso8601(text).value().to_iso8601(), text);

    EXPECT_EQ(date_time().to_iso8601(), "0001-01-01T00:00:00");
    // Taking 2:30 from 01:00 lands on the previous day. Digits after the seventh are cut off.
    EXPECT_EQ(date_time::parse_iso8601("2024-01-01T01:00:00.123456789+02:30").value().to_iso8601(),
        "2023-12-31T22:30:00.1234567Z");
}

TEST(time, malformed_iso_texts_are_refused)
{
    for (const char* text : {"", "2024", "2023-02-29", "0000-01-01", "2024-00-10", "2024-1-1", "2024-01-01T24:00:00",
             "2024-01-01T10:00", "2024-01-01T10:00:00.", "2024-01-01T10:00:00Zx", "-024-01-01"})
        EXPECT_FALSE(date_time::parse_iso8601(text)) << text;
}

TEST(time, the_calendar_knows_leap_years_and_weekdays)
{
    // The last second of 2024, a leap year, so it falls on day 366 and one second more starts
    // again at day 1.
    const date_time last_second = date_time::from_unix_seconds(1'735'689'599);
    EXPECT_EQ(last_second.to_string(), "12/31/2024 23:59:59");
    EXPECT_EQ(last_second.day_of_year(), 366);
    EXPECT_EQ(last_second.day_of_week(), date_time::weekday::tuesday);
    EXPECT_EQ(last_second.add_seconds(1).day_of_year(), 1);
    EXPECT_EQ((last_second - date_time()).days(), 739'250);
    EXPECT_EQ(time_span::from_hours(-5.5).to_string(), "-05:30:00");
}

TEST(time, absurd_values_stop_at_the_ends_of_the_calendar)
{
    EXPECT_EQ(date_time::from_unix_seconds(std::numeric_limits<std::int64_t>::max()).year(), 9999);
    EXPECT_EQ(date_time::from_unix_milliseconds(std::numeric_limits<std::int64_t>::min()), date_time());
    EXPECT_EQ(helpers::unix_epoch.add_days(1e300).year(), 9999);
    // Not a number has no end to stop at, so it adds nothing.
    EXPECT_EQ(helpers::unix_epoch.add_seconds(std::numeric_limits<double>::quiet_NaN()), helpers::unix_epoch);
}

TEST(time, unix_seconds_round_halves_to_even)
{
    // Halves go to the even neighbour: both 1.5 and 2.5 become 2, and -1.5 becomes -2.
    const std::pair<double, int> cases[] = {{1.5, 2}, {2.5, 2}, {2.6, 3}, {-1.5, -2}, {1'800'000'000.5, 1'800'000'000}};
    for (const auto& [seconds, whole] : cases)
        EXPECT_EQ(helpers::to_long(helpers::unix_epoch.add_seconds(seconds)), whole);
}

TEST(time, now_follows_the_device_clock)
{
    engine::runtime runtime({.unix_time = 1'000'000});
    runtime.move_clock(60);
    EXPECT_EQ(helpers::to_long(date_time::utc_now()), 1'000'060);
}

} // namespace
