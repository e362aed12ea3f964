#include "common/helpers.h"

#include "common/localization.h"
#include "common/math.h"
#include "common/saturating_cast.h"

#include <cmath>

namespace helpers {

namespace {

constexpr std::int64_t seconds_per_minute = 60;
constexpr std::int64_t seconds_per_hour = 60 * seconds_per_minute;
constexpr std::int64_t seconds_per_day = 24 * seconds_per_hour;

std::string with_unit(std::int64_t count, std::string_view unit_key)
{
    return std::to_string(count) + localization::localize(unit_key);
}

} // namespace

std::string seconds_to_formated_time(std::int64_t seconds, int num_values)
{
    const std::int64_t hours = seconds % seconds_per_day / seconds_per_hour;
    const std::int64_t minutes = seconds % seconds_per_hour / seconds_per_minute;
    const std::int64_t rest = seconds % seconds_per_minute;

    if (seconds >= seconds_per_day)
        return with_unit(seconds / seconds_per_day, "SHORT_DAY") + ' ' + with_unit(hours, "SHORT_HOUR");

    if (seconds >= seconds_per_hour) {
        std::string text = with_unit(hours, "SHORT_HOUR");
        if (num_values > 2 || (num_values == 2 && minutes != 0))
            text += ' ' + with_unit(minutes, "SHORT_MINUTE");
        if (num_values > 2)
            text += ' ' + with_unit(rest, "SHORT_SECOND");
        return text;
    }

    if (seconds >= seconds_per_minute) {
        const std::string text = with_unit(minutes, "SHORT_MINUTE");
        return rest == 0 ? text : text + ' ' + with_unit(rest, "SHORT_SECOND");
    }
    return with_unit(rest, "SHORT_SECOND");
}

std::string to_string_dhms(time_span value, int num_values)
{
    const float seconds = math::max(static_cast<float>(value.total_seconds()), 0.0f);
    return seconds_to_formated_time(saturating_cast<std::int64_t>(seconds), num_values);
}

std::int64_t to_long_in_seconds(date_time time)
{
    return std::llrint((time - unix_epoch).total_seconds());
}

int get_time_in_ms()
{
    return static_cast<int>(date_time::local_now().time_of_day().total_milliseconds());
}

} // namespace helpers
