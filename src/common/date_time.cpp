/*
 * Converts date_time values to and from calendar fields, Unix times, the device clock and text.
 * Calendar work goes through the day count of std::chrono, measured from unix_epoch, while the
 * time of day is the remainder within a day. The factories saturate when they scale to ticks, and
 * the date_time constructor then clamps the result to its range. Parsing runs an iso_reader once
 * from front to back and judges the whole text at the end.
 */
#include "common/date_time.h"

#include "common/saturating_cast.h"
#include "engine/clock.h"

#include <chrono>
#include <fmt/core.h>

namespace {

constexpr date_time unix_epoch(date_time::unix_epoch_ticks);

std::chrono::sys_days day_of(date_time time)
{
    // Dropping the time of day first leaves a whole number of days, so nothing needs rounding,
    // even before 1970.
    return std::chrono::sys_days(std::chrono::days((time.date() - unix_epoch).days()));
}

std::chrono::year_month_day calendar_date(int year, int month, int day)
{
    return std::chrono::year(year) / month / day;
}

std::string clock_text(date_time time)
{
    const time_span clock = time.time_of_day();
    return fmt::format("{:02}:{:02}:{:02}", clock.hours(), clock.minutes(), clock.seconds());
}

// Takes the fields of an ISO 8601 text from its front, and remembers whether any of them was malformed.
class iso_reader {
public:
    explicit iso_reader(std::string_view text)
        : m_rest(text)
    {
    }

    bool succeeded() const { return m_valid && m_rest.empty(); }

    // A missing character is no error here, which lets the parser probe for optional parts.
    bool skip(char expected)
    {
        const bool found = m_rest.starts_with(expected);
        m_rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Needs exactly the given count of digits. A failure only clears m_valid; reading goes on, and
    // succeeded() reports it later.
    int number(int digits, int highest)
    {
        int value = 0;
        for (; digits > 0 && at_digit(); --digits)
            value = value * 10 + take_digit();
        m_valid = m_valid && digits == 0 && value <= highest;
        return value;
    }

    int two_digits_after(char separator, int highest)
    {
        m_valid = skip(separator) && m_valid;
        return number(2, highest);
    }

    time_span hours_and_minutes()
    {
        // The hours get their own statement because the operands of + may be evaluated in either
        // order, and the hours must leave the text first.
        const time_span hours = time_span::from_hours(number(2, 23));
        return hours + time_span::from_minutes(two_digits_after(':', 59));
    }

    time_span fraction()
    {
        m_valid = m_valid && at_digit();
        std::int64_t ticks = 0;
        // The first digit counts tenths of a second, or 1,000,000 ticks, so ".25" gives 2,000,000
        // + 500,000. After seven digits place is 0, and further digits are consumed without
        // effect.
        for (std::int64_t place = time_span::ticks_per_second / 10; at_digit(); place /= 10)
            ticks += take_digit() * place;
        return time_span(ticks);
    }

private:
    bool at_digit() const { return !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9'; }

    int take_digit()
    {
        const int digit = m_rest.front() - '0';
        m_rest.remove_prefix(1);
        return digit;
    }

    std::string_view m_rest;
    bool m_valid = true;
};

} // namespace

date_time date_time::from_utc(int year, int month, int day, int hour, int minute, int second)
{
    // A day past the end of a valid month runs on into the next one, as std::chrono defines it.
    // The month itself must be 1 to 12.
    const auto days = std::chrono::sys_days(calendar_date(year, month, day)).time_since_epoch().count();
    // The days are widened before multiplying, because seconds since 1970 outgrow 32 bits in 2038.
    return from_unix_seconds(((std::int64_t{days} * 24 + hour) * 60 + minute) * 60 + second);
}

date_time date_time::from_unix_seconds(std::int64_t seconds)
{
    return unix_epoch + time_span(saturating_multiply(seconds, time_span::ticks_per_second));
}

date_time date_time::from_unix_milliseconds(std::int64_t milliseconds)
{
    return unix_epoch + time_span(saturating_multiply(milliseconds, time_span::ticks_per_millisecond));
}

date_time date_time::utc_now()
{
    constexpr std::int64_t ticks_per_microsecond = time_span::ticks_per_millisecond / 1000;
    return unix_epoch
        + time_span(saturating_multiply(engine::device_clock::unix_microseconds(), ticks_per_microsecond));
}

date_time date_time::local_now()
{
    // Adding seconds keeps the UTC mark, so the value is rebuilt from its ticks without it.
    return date_time(utc_now().add_seconds(engine::device_clock::utc_offset_seconds()).ticks(), false);
}

std::optional<date_time> date_time::parse_iso8601(std::string_view text)
{
    iso_reader reader(text);
    const int year = reader.number(4, 9999);
    const int month = reader.two_digits_after('-', 12);
    const int day = reader.two_digits_after('-', 31);

    time_span clock;
    if (reader.skip('T')) {
        clock = reader.hours_and_minutes();
        clock = clock + time_span::from_seconds(reader.two_digits_after(':', 59));
        if (reader.skip('.'))
            clock = clock + reader.fraction();
    }

    // An offset is removed to reach UTC: 17:05+02:00 becomes 15:05. Only a text with neither an
    // offset nor "Z" is left unmarked.
    bool utc = true;
    if (reader.skip('+'))
        clock = clock - reader.hours_and_minutes();
    else if (reader.skip('-'))
        clock = clock + reader.hours_and_minutes();
    else
        utc = reader.skip('Z');

    // The calendar check catches what the limits above let through, such as 30 February or a month
    // of 00.
    if (!reader.succeeded() || year == 0 || !calendar_date(year, month, day).ok())
        return std::nullopt;
    // The clock may be negative here, as for 01:00+02:00, and then moves the date back a day.
    return date_time((from_utc(year, month, day) + clock).ticks(), utc);
}

std::string date_time::to_iso8601() const
{
    std::string text = fmt::format("{:04}-{:02}-{:02}T{}", year(), month(), day(), clock_text(*this));
    // A fraction of 2,500,000 ticks is padded to ".2500000" and trimmed to ".25". Being nonzero,
    // it keeps at least one digit after the point.
    if (const std::int64_t fraction = m_ticks % time_span::ticks_per_second; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return m_utc ? text + 'Z' : text;
}

std::string date_time::to_string() const
{
    return fmt::format("{:02}/{:02}/{:04} {}", month(), day(), year(), clock_text(*this));
}

int date_time::year() const
{
    return static_cast<int>(std::chrono::year_month_day(day_of(*this)).year());
}

int date_time::month() const
{
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(day_of(*this)).month()));
}

int date_time::day() const
{
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(day_of(*this)).day()));
}

int date_time::day_of_year() const
{
    return (*this - from_utc(year(), 1, 1)).days() + 1;
}

date_time::weekday date_time::day_of_week() const
{
    // The C encoding counts from Sunday as 0, so the order of the weekday enumerators must stay as
    // it is.
    return static_cast<weekday>(std::chrono::weekday(day_of(*this)).c_encoding());
}
