/*
 * Lays out the looped events for the days around a date and finds the previous, current or next
 * one in such a list. build_events_schedule_around_date crosses each day with the weekly slots and
 * picks the world of a slot by the number of the week. The three lookups take the list it returns
 * and share pick, which differs between them only in direction and condition. They rely on the
 * list running from earlier to later days.
 */
#include "model/logic.h"

#include "common/debug.h"
#include "common/helpers.h"
#include "model/live.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

struct named_event {
    std::string_view name;
    int index;
};

// The first also stands in for an unknown one.
constexpr std::array<named_event, 6> named_events{
    {{"exchange", 10}, {"game", 11}, {"farm", 12}, {"casino", 13}, {"auction", 14}, {"exchange basic", 100}}};

constexpr int days_in_week = 7;

// The Monday from which the weeks of the schedule are counted.
date_time schedule_base()
{
    return date_time::from_utc(2023, 10, 2);
}

// Dates before the base give negative weeks, which continue the same rotation.
const std::string& name_in_week(const std::vector<std::string>& names, std::int64_t week)
{
    // In C++ the remainder of a negative number is negative or zero, so count is added before the
    // second remainder. With three names, week -1 gives (-1 + 3) % 3 = 2, the last name, and week
    // 4 gives 1. The list must not be empty, or this divides by zero; the schedule builder skips
    // slots without names.
    const auto count = std::ssize(names);
    return names[(week % count + count) % count];
}

std::int64_t seconds(date_time time)
{
    return helpers::to_long_in_seconds(time);
}

template <typename Iterator, typename Predicate>
std::optional<logic::scheduled_event> pick(
    const logic& model, const Iterator& first, const Iterator& last, Predicate fits)
{
    const auto found = std::find_if(first, last, fits);
    // An empty schedule yields nothing even when the caller passes a list that still holds events.
    if (model.m_looped_events_schedule.empty() || found == last)
        return std::nullopt;
    return *found;
}

} // namespace

std::string logic::event_index_to_name(int index)
{
    const auto found = std::ranges::find(named_events, index, &named_event::index);
    if (found != named_events.end())
        return std::string(found->name);
    debug::error(format_text("UNKNOWN EVENT {0}!", index));
    return std::string(named_events.front().name);
}

int logic::event_name_to_index(std::string_view name)
{
    // An unknown name is logged and gets the index of the first entry, 10, so a misspelt world in
    // the schedule still produces an event.
    const auto found = std::ranges::find(named_events, name, &named_event::name);
    if (found != named_events.end())
        return found->index;
    debug::error(format_text("UNKNOWN EVENT {0}!", name));
    return named_events.front().index;
}

logic::event_list logic::build_events_schedule_around_date(date_time date) const
{
    const std::int64_t today = (date - schedule_base()).ticks() / time_span::ticks_per_day;
    event_list events;
    // The window runs from seven days back to six days ahead. For 26 October 2023 today is 24, so
    // days 17 to 30 are visited, which fall in weeks 2, 3 and 4; a slot with three names then
    // shows its third, first and second.
    for (auto day_number = today - days_in_week; day_number < today + days_in_week; ++day_number) {
        const auto day = schedule_base().add_days(static_cast<double>(day_number));
        for (const auto& slot : m_looped_events_schedule) {
            if (slot.day_of_week != day.day_of_week() || slot.world_names.empty())
                continue;
            const auto start = day.add_hours(static_cast<double>(slot.utc_hours));
            // The end is counted in hours from the start, so an event may run past midnight into
            // later days.
            events.push_back({start, start.add_hours(static_cast<double>(slot.duration_h)),
                event_name_to_index(name_in_week(slot.world_names, day_number / days_in_week))});
        }
    }
    return events;
}

std::optional<logic::scheduled_event> logic::get_previous_event(date_time time, const event_list& events) const
{
    // The search goes backwards, so the first match is the ended event that stands last in the
    // list.
    return pick(*this, events.rbegin(), events.rend(),
        [&](const scheduled_event& event) { return seconds(event.end_time) < seconds(time); });
}

std::optional<logic::scheduled_event> logic::get_future_event(date_time time, const event_list& events) const
{
    return pick(*this, events.begin(), events.end(),
        [&](const scheduled_event& event) { return seconds(event.start_time) > seconds(time); });
}

std::optional<logic::scheduled_event> logic::get_current_event(date_time time, const event_list& events) const
{
    return pick(*this, events.begin(), events.end(), [&](const scheduled_event& event) {
        // Both bounds are strict, and if events overlap, the one listed first is returned.
        return seconds(event.start_time) < seconds(time) && seconds(time) < seconds(event.end_time);
    });
}

bool logic::has_event_progress(int world_index) const
{
    return std::ranges::any_of(
        live::common().events_progresses, [&](const auto& progress) { return progress.world_index == world_index; });
}

} // namespace velmora
