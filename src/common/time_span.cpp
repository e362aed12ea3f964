/*
 * Converts unit counts to ticks, formats spans and does their arithmetic, with results beyond the
 * range held at its ends.
 */
#include "common/time_span.h"

#include "common/saturating_cast.h"

#include <cmath>
#include <cstdlib>
#include <fmt/core.h>

time_span time_span::from_units(double count, std::int64_t ticks_per_unit)
{
    // Whole units are multiplied as integers: a double cannot hold the ticks of a few decades exactly.
    double whole = 0;
    // Both parts carry the sign of the count. 1.5 hours become 36,000,000,000 plus 18,000,000,000
    // ticks; NaN becomes zero.
    const double fraction = std::modf(count, &whole);
    return time_span(saturating_multiply(saturating_cast<std::int64_t>(whole), ticks_per_unit))
        + time_span(saturating_cast<std::int64_t>(std::round(fraction * static_cast<double>(ticks_per_unit))));
}

std::string time_span::to_string() const
{
    // The sign is written once, in front, and the components without theirs: -90 seconds give
    // "-00:01:30".
    std::string text = m_ticks < 0 ? "-" : "";
    if (days() != 0)
        text += fmt::format("{}.", std::abs(days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(hours()), std::abs(minutes()), std::abs(seconds()));
    if (const std::int64_t fraction = m_ticks % ticks_per_second; fraction != 0)
        text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

time_span time_span::operator-() const
{
    // The lowest value has no positive counterpart, so its negation stops at the highest.
    return time_span(saturating_multiply<std::int64_t>(m_ticks, -1));
}

time_span time_span::operator+(time_span other) const
{
    return time_span(saturating_add(m_ticks, other.m_ticks));
}
