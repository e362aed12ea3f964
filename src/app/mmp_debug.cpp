/*
 * Reports the player's attribution record for debugging, as one JSON entry in the realtime
 * database and as a series of analytics events. Both need log_mmp_debug_data switched on. Without
 * a record the first sends nothing, while the second logs a single null_attribution event. The
 * event names carry attribution text, so fix_string and fix_string_2 clean it first and turn a
 * missing value into the word null.
 */
#include "app/analytics.h"
#include "app/cloud_backend.h"
#include "app/mmp.h"
#include "app/network_time.h"
#include "common/debug.h"
#include "model/context.h"
#include "services/realtime_database.h"
#include "services/services.h"
#include "services/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace velmora {

namespace {

constexpr int short_name_limit = 10;
constexpr int long_name_limit = 100;

bool is_debug_data_wanted()
{
    return context::current().m_config.log_mmp_debug_data;
}

} // namespace

void mmp::log_mmp_data_to_db()
{
    auto const record = services::get().attribution().current_record();
    if (!is_debug_data_wanted() || !record)
        return;
    nlohmann::ordered_json const entry{
        {"time", network_time::instance().get_time().to_string()},
        {"version", services::settings().app_version},
        {"adid", record->adid},
        {"network", record->network},
        {"adgroup", record->adgroup},
        {"campaign", record->campaign},
        {"creative", record->creative},
        {"clickLabel", record->click_label},
        {"trackerName", record->tracker_name},
        {"trackerToken", record->tracker_token},
        {"costType", record->cost_type},
        {"costAmount", record->cost_amount ? to_text(*record->cost_amount) : "null"},
        {"costCurrency", record->cost_currency},
    };
    debug::log("log_mmp_data_to_db");
    services::get().realtime().push({"mmp_log", cloud_backend::get_player_key()}, entry.dump());
}

void mmp::send_debug_analytics_events()
{
    if (!is_enabled() || !is_debug_data_wanted())
        return;
    auto const record = get_attribution();
    if (!record)
        return analytics::log_event("null_attribution");
    analytics::log_event("attrib_network_" + fix_string(record->network));
    analytics::log_event("attrib_campaign_" + fix_string(record->campaign));
    analytics::log_event("atrb_fxd_cmpgn_" + fix_string_2(record->campaign, short_name_limit));
    analytics::log_event("afc_" + fix_string_2(record->campaign, long_name_limit));
    analytics::log_event("afc_" + fix_string_2(record->adid, long_name_limit));
}

// Slashes and dots are dropped first, then blanks, commas, brackets and percent signs become
// underscores: "a/b. c" gives "ab_c".
std::string mmp::fix_string(std::optional<std::string> const& text)
{
    auto fixed = text.value_or("null");
    std::erase_if(fixed, [](char letter) { return letter == '/' || letter == '.'; });
    std::ranges::replace_if(
        fixed, [](char letter) { return std::string_view(" ,()%").find(letter) != std::string_view::npos; }, '_');
    return fixed;
}

// The cut comes before the filter, so the result can be shorter than the cut: with limit 10,
// "my_campaign_2024" is cut to "my_campaign_" and ends as "mycampaign". Adding in 64 bits and
// clamping at 0 keeps a huge or negative limit from becoming a wrong length.
std::string mmp::fix_string_2(std::optional<std::string> const& text, int limit)
{
    if (!text)
        return "null";
    // Existing reports are filed under names that look two characters past the limit.
    auto fixed = text->substr(0, std::max<std::int64_t>(std::int64_t{limit} + 2, 0));
    // Taken as unsigned char because std::isalnum is undefined for negative values; the comparison
    // with 'z' drops bytes above ASCII in any locale.
    std::erase_if(fixed, [](unsigned char letter) { return letter > 'z' || !std::isalnum(letter); });
    return fixed;
}

} // namespace velmora
