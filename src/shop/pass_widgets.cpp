/*
 * Shows the passes in two states: on sale, with a price and a buy button, and running, with the
 * time left. The sale cards share offer(), which ties price and button to one product id. The
 * countdown cards rebuild their texts from the live model on every frame, so they hold no timer of
 * their own.
 */
#include "shop/pass_widgets.h"

#include "common/helpers.h"
#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "shop/purchaser.h"

#include <algorithm>

namespace velmora {

using localization::localize;

static std::string time_remaining_until(std::int64_t end_time)
{
    // An end time that has passed counts as zero, so the text never shows a negative span.
    auto const seconds = std::max<std::int64_t>(0, end_time - live::now());
    return format_text(localize("TIME_REMAINING_X"), helpers::seconds_to_formated_time(seconds, 3));
}

void pass_offer::offer(subscriptions& bag, std::string const& product_id, store_products::buy_action on_buy)
{
    store_products::show_price(bag, m_price_text, product_id);
    store_products::bind_when_ready(bag, m_buy_button, product_id, std::move(on_buy));
}

void no_ads_pass_controller::fill(subscriptions& bag, store_products::buy_action on_buy)
{
    offer(bag, store_products::no_ads_pass_id(), std::move(on_buy));
}

void premium_pass_controller::fill(subscriptions& bag, store_products::buy_action on_buy)
{
    // The card advertises the current tunables. With 4 periods of 50 crystals it reads "200
    // total".
    auto const& terms = live::tunables();
    auto const periods = static_cast<std::int64_t>(terms.get_num_premium_pass_periods());
    m_total_mind_crystal_text.set(to_text(periods * terms.premium_pass_crystals_reward_per_period) + " total");
    m_desc_text.set(format_text(localize("PREMIUM_PASS_DESC_X"), terms.premium_pass_crystals_reward_per_period,
        terms.premium_pass_multiplier_one_time));
    m_title_text.set(format_text(localize("PREMIUM_PASS_TITLE_X"), periods));
    offer(bag, store_products::id_of("premium_pass_v0"), std::move(on_buy));
}

void no_ads_pass_remain_controller::on_frame()
{
    m_remain_text.set(localize("NO_ADS_PASS") + ". " + time_remaining_until(live::common().no_ads_pass_end_time));
}

void premium_pass_remain_controller::on_frame()
{
    // The terms come from the saved pass and not from the tunables, so a later change of the
    // tunables leaves the text of a running pass alone.
    auto const& pass = live::common();
    m_remain_text.set(time_remaining_until(pass.premium_pass_end_time));
    m_desc_text.set(format_text(localize("PREMIUM_PASS_ACTIVE_DESC_X"), pass.premium_pass_crystals_reward_per_period,
        pass.premium_pass_multiplier_one_time, localize("WORLD_NAME_" + to_text(pass.premium_pass_world_index))));
}

void no_ads_pass_outside_shop_controller::on_start()
{
    // Bound once, into the widget's own bag. No result callback is passed, because on_frame()
    // picks up the change once the pass is active.
    offer(m_subscriptions, store_products::no_ads_pass_id(),
        [](std::string const& product_id) { purchaser::instance().buy_product(product_id, nullptr); });
}

void no_ads_pass_outside_shop_controller::on_frame()
{
    bool const running = live::model().is_no_ads_pass_active();
    // At most one of the two holders is visible. With no pass running and the tunable off, both
    // are hidden.
    m_buy_holder.set_active(live::tunables().show_no_ads_pass_in_shop && !running);
    m_remain_holder->set_active(running);
}

} // namespace velmora
