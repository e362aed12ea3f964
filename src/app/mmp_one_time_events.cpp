/*
 * Fires attribution events that may go out only once per save. An event is first registered under
 * a key with its thresholds, and a later attempt by the same key sends it if they are passed.
 * Pending events live in a process-wide map, while the ids already sent live in the save document,
 * so registration has to be repeated in each process and skips what has been sent. Watched ads and
 * purchases are turned into keys here and take the same path. The save document must be loaded
 * before any of this runs.
 */
#include "app/application.h"
#include "app/mmp.h"
#include "app/network_time.h"
#include "common/debug.h"
#include "model/context.h"
#include "model/save/save_data.h"

#include <algorithm>
#include <map>

namespace velmora {

namespace {

constexpr double seconds_per_minute = 60;
constexpr double first_day_seconds = 86'400;

// Watching this many ads on the first day counts for as much as a payment.
constexpr int ad_counts_like_a_payment[] = {3, 5};
constexpr int reported_ad_counts[] = {3, 5, 10, 15, 18, 20, 22, 25, 30};

// Pairs a store product with the key that its event must be registered under at index 0.
constexpr std::pair<std::string_view, char const*> product_keys[] = {
    {"com.brisvane.velmora.large_crystals_amount", "large crystals amount"},
    {"com.brisvane.velmora.xlarge_crystals_amount", "xlarge crystals amount"},
    {"com.brisvane.velmora.xxlarge_crystals_amount", "xxlarge crystals amount"},
    {"com.brisvane.velmora.special_offer_v3", "special offer v3"},
    {"com.brisvane.velmora.special_offer_v4", "special offer v4"},
    {"com.brisvane.velmora.no_ads_pass_v0", "30 days without ads"},
};

struct one_time_event_t {
    std::string id;
    int num_sessions = 0;
    int minutes_since_first_open = 0;
};

// The events that this install has yet to fire.
std::map<std::string, one_time_event_t>& one_time_events()
{
    return engine::process_wide<std::map<std::string, one_time_event_t>>();
}

common_save_data& common()
{
    return application::instance().data->common;
}

// The index keeps equal keys of different worlds apart: index 0 and "payer" give "0_payer".
std::string full_key(int index, std::string const& key)
{
    return std::to_string(index) + "_" + key;
}

bool has_fired(std::string const& event_id)
{
    return std::ranges::count(common().marketing.one_time_fired_event_ids, event_id) > 0;
}

// In floating point, since a stored time may be anything.
double seconds_since_first_open(std::int64_t time)
{
    return static_cast<double>(time) - static_cast<double>(common().first_open_time);
}

bool is_on_first_day(std::int64_t time)
{
    // A time before the first opening gives a negative difference and so counts as the first day
    // too.
    return seconds_since_first_open(time) < first_day_seconds;
}

} // namespace

void mmp::register_one_time_event(int index, std::string const& key, std::string const& event_id, int in_num_sessions,
    int in_minutes_since_first_open)
{
    // Registering the same index and key again replaces the earlier id and thresholds.
    if (!has_fired(event_id))
        one_time_events()[full_key(index, key)] = {event_id, in_num_sessions, in_minutes_since_first_open};
}

void mmp::register_one_time_event(
    std::string const& key, std::string const& event_id, int in_num_sessions, int in_minutes_since_first_open)
{
    register_one_time_event(0, key, event_id, in_num_sessions, in_minutes_since_first_open);
}

// Does nothing for a key that is not registered or has already fired, so callers may try as often
// as they like. Both thresholds must be exceeded, not just reached: with 2 sessions and 10
// minutes, the event waits for session 3 and for more than 10 minutes since the first opening.
void mmp::try_fire_one_time_event(int index, std::string const& key)
{
    auto const found = one_time_events().find(full_key(index, key));
    // The sent ids are checked again here because two keys can be registered with the same event
    // id.
    if (!is_enabled() || found == one_time_events().end() || has_fired(found->second.id))
        return;
    // A copy, since erasing the map entry below destroys the original while its id is still
    // needed.
    auto const event = found->second;
    double const minutes = seconds_since_first_open(network_time::instance().now()) / seconds_per_minute;
    if (common().sessions_count <= event.num_sessions || minutes <= event.minutes_since_first_open)
        return;

    track(event.id);
    if (context::current().m_config.developer_build)
        debug::error(format_text("fire one time event: key: {0}, id:{1}", found->first, event.id));
    one_time_events().erase(found);
    common().marketing.one_time_fired_event_ids.push_back(event.id);
    application::instance().save();
}

void mmp::try_fire_one_time_event(std::string const& key)
{
    try_fire_one_time_event(0, key);
}

void mmp::on_ad_watched()
{
    // Recorded before the events are tried, so that the count below includes this ad.
    common().add_watched_ad(network_time::instance().now());
    application::instance().save();
    send_ad_and_purchase_dependent_one_time_events(false);
}

void mmp::send_ad_and_purchase_dependent_one_time_events(bool is_called_from_purchase)
{
    auto const watched
        = std::ranges::count_if(common().watched_ads, is_on_first_day, &common_save_data::watched_ad_t::time);
    // Only an exact match fires: 3 watched ads try their event, 4 try none.
    if (std::ranges::count(reported_ad_counts, watched) > 0)
        try_fire_one_time_event(format_text("watched {0} ads in 24h", watched));

    auto const fire_or_payment
        = [](auto count) { try_fire_one_time_event(format_text("watched {0} ads in 24h or payment", count)); };
    if (std::ranges::count(ad_counts_like_a_payment, watched) > 0)
        fire_or_payment(watched);
    // A first-day purchase tries the events for both 3 and 5 ads, whatever the real count; those
    // already fired are ignored.
    if (is_called_from_purchase && is_on_first_day(network_time::instance().now()))
        std::ranges::for_each(ad_counts_like_a_payment, fire_or_payment);
}

void mmp::fire_purchase_one_time_events(std::string const& product_id)
{
    // Tried on each purchase, but the one-time rule lets it through once. A product without an
    // entry in the table fires nothing else.
    try_fire_one_time_event("payer");
    for (auto const& [id, key] : product_keys) {
        if (id == product_id)
            try_fire_one_time_event(key);
    }
}

} // namespace velmora
