/*
 * Moves the tunables between the config object and remote configuration through one visitor, so
 * the defaults handed out and the values read back use the same keys. The constructor copies in
 * the deployment settings, add_defaults() writes out the present values as fallbacks, and
 * initialize() overwrites the fields with the remote ones. add_defaults() belongs before
 * initialize(), since defaults taken afterwards would hold remote values.
 */
#include "model/config.h"

#include "common/debug.h"
#include "common/fields_json.h"
#include "services/settings.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <utility>

namespace velmora {

namespace {

constexpr int json_indent = 4;
constexpr config::disaster_boost_t::value default_disaster_boost{.multiplier = 2, .duration_s = 60, .probability = 100};

// The remote rewards, prices, allowances and factors that credit or charge. Below zero a reward would take and a price
// would give, so each reads as at least 0; a price of 0 stays free.
constexpr std::array<std::string_view, 35> amounts{"game_over_crystals", "crystal_upgrade_0_x", "crystal_upgrade_1_x",
    "crystal_upgrade_2_x", "crystal_upgrade_3_x", "crystal_upgrade_0_price", "crystal_upgrade_1_price",
    "crystal_upgrade_2_price", "crystal_upgrade_3_price", "world_3_unlock_price", "speed_boost_h",
    "speed_boost_max_periods", "profit_boost_h", "profit_multipliers_available", "price_for_speed_boost",
    "price_for_profit_boost", "black_hole_percentage", "black_hole_ad_multiplier", "after_offline_ads_available",
    "after_offline_crystals", "reset_ads_available", "crystals_to_keep_progress", "free_reward_crystals_min",
    "free_reward_crystals_max", "free_reward_power_crystals_min", "free_reward_power_crystals_max",
    "free_reward_warps_min", "free_reward_warps_max", "free_gift_time_warp_duration_s", "quick_warps_pack_count",
    "quick_warps_hours", "quick_warps_price", "ad_watch_energy_boost_price", "accelerator_price", "no_ads_v0_crystals"};

bool is_amount(std::string_view key)
{
    return std::ranges::find(amounts, key) != amounts.end();
}

// One field has a remote key that differs from its name. Both directions pass through here,
// because a key changed in only one of them would lose its default.
std::string remote_key(std::string_view field_name)
{
    return std::string(field_name == "notification_test" ? "notification_test3" : field_name);
}

void read_remote(const services::remote_configuration& remote, const std::string& key, bool& field)
{
    field = remote.get_bool(key);
}

// Only the listed keys are clamped: a remote price of -5 becomes 0, while a key outside the list
// keeps a negative number.
void read_remote(const services::remote_configuration& remote, const std::string& key, std::int64_t& field)
{
    field = remote.get_long(key);
    if (is_amount(key))
        field = std::max<std::int64_t>(0, field);
}

void read_remote(const services::remote_configuration& remote, const std::string& key, std::string& field)
{
    field = remote.get_string(key);
}

// The text is parsed into a fresh record, which replaces the field only after from_text() returns.
// A parse that throws is logged and leaves the field at its earlier value, so one bad record does
// not stop the others from being read.
template <has_fields Record>
void read_remote(const services::remote_configuration& remote, const std::string& key, Record& field)
{
    try {
        Record record;
        fields_json::from_text(remote.get_string(key), record);
        field = std::move(record);
    } catch (const std::exception& error) {
        debug::error(fmt::format("The remote value of {} is ignored: {}", key, error.what()));
    }
}

} // namespace

template <typename Visitor>
void config::fields(Visitor&& visit)
{
    development_tunables::fields(visit);
    service_tunables::fields(visit);
    reporting_tunables::fields(visit);
    ad_tunables::fields(visit);
    boost_tunables::fields(visit);
    offer_tunables::fields(visit);
    balance_tunables::fields(visit);
    shop_tunables::fields(visit);
}

config::config()
{
    const auto& settings = services::settings();
    web_client_id = settings.web_client_id;
    support_email = settings.support_email;
    discord_server_url = settings.discord_server_url;
    time_server.set(settings.time_server);
    adjust_app_token = settings.adjust_app_token;
    adjust_purchase_event = settings.adjust_purchase_event;
    adjust_rewarded_event = settings.adjust_rewarded_event;
    adjust_tutorial_event = settings.adjust_tutorial_event;
    adjust_reset_event = settings.adjust_reset_event;
    adjust_reset_events = settings.adjust_reset_events;
    appsflyer_dev_key = settings.appsflyer_dev_key;
    appsflyer_ios_app_id = settings.store_app_id;
    tenjin_api_key = settings.tenjin_api_key;
}

void config::add_defaults(services::remote_values& defaults)
{
    const auto& settings = services::settings();
    // The campaigns must be in the filter before the visit below, which writes the fields as they
    // stand. Each call appends, so a second one would list them twice.
    for (const auto& campaign : settings.attribution_source_campaigns)
        interstitials_attribution_filter.sources.push_back({settings.attribution_source_network, campaign});

    // A field with a field list of its own travels as JSON text, which the record overload of
    // read_remote() parses back.
    fields([&]<typename Field>(std::string_view name, const Field& field) {
        if constexpr (has_fields<Field>)
            defaults[remote_key(name)] = fields_json::to_text(field, json_indent);
        else
            defaults[remote_key(name)] = field;
    });
}

void config::initialize(const services::remote_configuration& remote)
{
    fields([&](std::string_view name, auto& field) { read_remote(remote, remote_key(name), field); });
    // These numbers sit inside a record, out of reach of the amounts list, so they are clamped
    // here: {-2, 60, 100} becomes {0, 60, 100}.
    for (auto& boost : disaster_boost.values) {
        for (int* amount : {&boost.multiplier, &boost.duration_s, &boost.probability})
            *amount = std::max(0, *amount);
    }
    // Keeps at least one boost in the list after initialize(), even when the remote list is empty.
    if (disaster_boost.values.empty())
        disaster_boost.values.push_back(default_disaster_boost);
    m_initialized = true;
}

double config::get_num_premium_pass_periods() const
{
    // Guards the division below, which drops a part period: 100 s with a period of 30 s gives 3.
    if (premium_pass_reward_period_s == 0)
        return 0;
    const std::int64_t whole_periods = premium_pass_duration_s / premium_pass_reward_period_s;
    return static_cast<double>(whole_periods);
}

} // namespace velmora
