#include "app/rewards_mailbox.h"

#include "app/analytics.h"
#include "app/application.h"
#include "app/monetization_hooks.h"
#include "app/network_time.h"
#include "common/debug.h"
#include "common/fields_json.h"
#include "common/saturating_cast.h"
#include "model/context.h"
#include "model/save/save_data.h"
#include "services/realtime_database.h"
#include "services/services.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace velmora {

namespace {

// Any price in the list of purchases marks a payer, who is shown no interstitial ads.
constexpr float token_price = 0.99F;

services::realtime_database::path mailbox_node()
{
    return {"rewards", context::current().m_user_id.m_value};
}

// A failed read counts as an empty mailbox.
engine::task<std::optional<std::string>> read_mailbox()
{
    auto const answer = co_await services::get().realtime().get(mailbox_node());
    co_return answer.ok() ? answer.value() : std::nullopt;
}

} // namespace

engine::routine rewards_mailbox::check_for_rewards()
{
    analytics::log_event("check_for_rewards_start");
    analytics::log_event("check_for_rewards");
    bool const reward_exists = (co_await read_mailbox()).has_value();
    debug::log(format_text("reward_exists:{0}", reward_exists));
    if (reward_exists)
        co_await collect_reward();
    co_await engine::next_frame();

    auto const& game = context::current();
    if (auto const& id = game.m_user_id.m_value; !id.empty())
        application::instance().m_is_developer = game.m_config.developer_ids.find(id) != std::string::npos;
    analytics::log_event("check_for_rewards_done");
}

engine::routine rewards_mailbox::collect_reward()
{
    auto const json = co_await read_mailbox();
    if (!json)
        co_return;
    reward_entry_t entry;
    try {
        fields_json::from_text(*json, entry);
    } catch (std::exception const& error) {
        debug::error(
            format_text("The entry in the rewards mailbox cannot be read and is left there: {0}", error.what()));
        co_return;
    }

    // The pass runs from now, so the clock has to be set first.
    if (entry.no_ads_pass)
        co_await engine::wait_until([] { return network_time::instance().is_settled(); });
    grant(entry);
    services::get().realtime().remove(mailbox_node());
    debug::error("reward removed");
}

void rewards_mailbox::grant(reward_entry_t const& entry)
{
    auto& app = application::instance();
    auto& common = app.data->common;
    auto const& shown = app.m_pending_reward;
    // The popup shows each kind as one whole number, together with what is already waiting to be shown.
    auto const credit = [](std::int64_t& balance, std::int64_t amount, std::int64_t waiting) {
        return credit_up_to<std::int64_t>(
            balance, amount, std::numeric_limits<int>::max() - std::max<std::int64_t>(0, waiting));
    };
    auto const mind_crystals = credit(common.crystals, entry.mind_crystals, shown.mind_crystals);
    auto const power_crystals = credit(common.power_crystals, entry.power_crystals, shown.power_crystals);
    auto const reality_crystals = credit(common.reality_crystals, entry.reality_crystals, shown.reality_crystals);
    app.push_pending_reward(mind_crystals, 0, power_crystals, reality_crystals, 0, 0, 0, 0);

    // Not left to the pending reward, which is never saved: the entry is about to be deleted from the server.
    if (entry.no_ads_pass)
        monetization_hooks::get().apply_no_ads_pass();
    if (entry.disable_interstitials) {
        debug::error("disable_interstitials:true");
        common.add_purchase(token_price);
    }
    app.save();
    debug::error(format_text("reward.mind_crystals:{0}", mind_crystals));
}

} // namespace velmora
