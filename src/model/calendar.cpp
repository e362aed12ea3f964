/*
 * Counts the whole UTC days from 1 January of the moment's year.
 */
#include "model/calendar.h"

#include <chrono>

namespace velmora::calendar {

int day_of_year(std::int64_t unix_seconds)
{
    using namespace std::chrono;
    const auto today = floor<days>(sys_seconds(seconds(unix_seconds)));
    const sys_days new_year = year_month_day(today).year() / January / 1;
    // On 1 January the difference is 0, hence the 1.
    return static_cast<int>((today - new_year).count()) + 1;
}

} // namespace velmora::calendar
