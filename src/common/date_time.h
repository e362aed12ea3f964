#pragma once

#include "common/time_span.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A calendar date and time from year 1 (the default) to year 9999, in ticks of 100 ns. Arithmetic stops at the ends
// of that range. Whether it is UTC shows only in its ISO text; comparisons ignore it.
class date_time {
public:
    enum class weekday { sunday, monday, tuesday, wednesday, thursday, friday, saturday };

    static constexpr std::int64_t unix_epoch_ticks = 719'162 * time_span::ticks_per_day;
    static constexpr std::int64_t max_ticks = 3'652'059 * time_span::ticks_per_day - 1;

    constexpr date_time() = default;
    constexpr explicit date_time(std::int64_t ticks, bool utc = true)
        : m_ticks(ticks < 0 ? 0 : (ticks > max_ticks ? max_ticks : ticks))
        , m_utc(utc)
    {
    }

    static date_time from_utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static date_time from_unix_seconds(std::int64_t seconds);
    static date_time from_unix_milliseconds(std::int64_t milliseconds);

    // The device's clock. Rules of the game use the network clock instead.
    static date_time utc_now();
    static date_time local_now();

    // Accepts a date, optionally with a time, a fraction and "Z" or an offset, which is converted to UTC.
    static std::optional<date_time> parse_iso8601(std::string_view text);

    // "2024-03-09T17:05:00.25Z", without the fraction when it is zero and without the "Z" unless it is UTC.
    std::string to_iso8601() const;

    // "03/09/2024 17:05:00"
    std::string to_string() const;

    std::int64_t ticks() const { return m_ticks; }
    bool is_utc() const { return m_utc; }
    std::int64_t unix_milliseconds() const { return (m_ticks - unix_epoch_ticks) / time_span::ticks_per_millisecond; }

    int year() const;
    int month() const;
    int day() const;
    int day_of_year() const;
    weekday day_of_week() const;
    time_span time_of_day() const { return time_span(m_ticks % time_span::ticks_per_day); }
    date_time date() const { return *this - time_of_day(); }

    date_time add_seconds(double count) const { return *this + time_span::from_seconds(count); }
    date_time add_hours(double count) const { return *this + time_span::from_hours(count); }
    date_time add_days(double count) const { return *this + time_span::from_days(count); }

    date_time operator+(time_span span) const { return date_time((time_span(m_ticks) + span).ticks(), m_utc); }
    date_time operator-(time_span span) const { return *this + -span; }
    date_time& operator+=(time_span span) { return *this = *this + span; }
    time_span operator-(date_time other) const { return time_span(m_ticks - other.m_ticks); }
    bool operator==(const date_time& other) const { return m_ticks == other.m_ticks; }
    std::strong_ordering operator<=>(const date_time& other) const { return m_ticks <=> other.m_ticks; }

private:
    std::int64_t m_ticks = 0;
    bool m_utc = false;
};
