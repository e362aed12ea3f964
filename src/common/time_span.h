/*
 * Stores a length of time as one integer and computes totals and components from it on demand. The
 * factories share one conversion from a unit count to ticks, and the operators return new spans
 * instead of changing their operands. Subtraction is made of negation and addition and so inherits
 * their limits.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

// A signed length of time in ticks of 100 ns. Lengths that do not fit stop at the ends of the range.
class time_span {
public:
    // Each unit builds on the one before, up to 864,000,000,000 ticks for a day. An hour already
    // exceeds 32 bits, so the type must stay 64 bits wide.
    static constexpr std::int64_t ticks_per_millisecond = 10'000;
    static constexpr std::int64_t ticks_per_second = 1000 * ticks_per_millisecond;
    static constexpr std::int64_t ticks_per_minute = 60 * ticks_per_second;
    static constexpr std::int64_t ticks_per_hour = 60 * ticks_per_minute;
    static constexpr std::int64_t ticks_per_day = 24 * ticks_per_hour;

    constexpr time_span() = default;
    // Explicit, so that a bare number is not silently taken for ticks.
    constexpr explicit time_span(std::int64_t ticks)
        : m_ticks(ticks)
    {
    }

    // Counts may be fractional or negative and are rounded to the nearest tick: 0.25 seconds are
    // 2,500,000 ticks.
    static time_span from_milliseconds(double count) { return from_units(count, ticks_per_millisecond); }
    static time_span from_seconds(double count) { return from_units(count, ticks_per_second); }
    static time_span from_minutes(double count) { return from_units(count, ticks_per_minute); }
    static time_span from_hours(double count) { return from_units(count, ticks_per_hour); }
    static time_span from_days(double count) { return from_units(count, ticks_per_day); }

    std::int64_t ticks() const { return m_ticks; }
    // The totals express the whole length in one unit: 90 minutes are 1.5 total hours, whereas
    // `hours()` gives 1 and `minutes()` gives 30.
    double total_milliseconds() const { return static_cast<double>(m_ticks) / ticks_per_millisecond; }
    double total_seconds() const { return static_cast<double>(m_ticks) / ticks_per_second; }
    double total_minutes() const { return static_cast<double>(m_ticks) / ticks_per_minute; }
    double total_hours() const { return static_cast<double>(m_ticks) / ticks_per_hour; }
    double total_days() const { return static_cast<double>(m_ticks) / ticks_per_day; }

    // The components, each with the sign of the whole.
    int days() const { return static_cast<int>(m_ticks / ticks_per_day); }
    // The remainder first removes the larger units. Division cuts towards zero, so -26 hours are
    // -1 day and -2 hours.
    int hours() const { return static_cast<int>(m_ticks % ticks_per_day / ticks_per_hour); }
    int minutes() const { return static_cast<int>(m_ticks % ticks_per_hour / ticks_per_minute); }
    int seconds() const { return static_cast<int>(m_ticks % ticks_per_minute / ticks_per_second); }

    // "05:30:00" or "1.00:00:00", followed by seven decimals when there is a fraction of a second.
    std::string to_string() const;

    time_span operator-() const;
    time_span operator+(time_span other) const;
    time_span operator-(time_span other) const { return *this + -other; }
    // Compares the signed ticks and brings `==` with it, so 60 seconds equal one minute, and -2
    // hours come before 1 hour.
    auto operator<=>(const time_span&) const = default;

private:
    static time_span from_units(double count, std::int64_t ticks_per_unit);

    std::int64_t m_ticks = 0;
};
