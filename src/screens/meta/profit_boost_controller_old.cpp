/*
 * Runs the popup that sells the profit boost for an ad or for a fixed price in mind crystals.
 * current_status() gathers the state of the boost from the world, the common data and the
 * tunables, while update() picks the buttons: OK alone with a no-ads pass, otherwise the crystal
 * and the ad button. Both ways of getting the boost end in on_profit_boosted(), with true for an
 * ad and false for crystals.
 */
#include "screens/meta/profit_boost_controller_old.h"

#include "app/shop_access.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"

namespace velmora {

namespace {

constexpr std::int64_t price = 10;

} // namespace

routine profit_boost_controller_old::show()
{
    prepare();
    m_crystals_value.set(to_text(price));
    bind_close();
    bind_click(m_use_crystals_button, [this] { routine_runner::execute(buy()); });
    bind_click(m_ok_button, [this] { close(); });
    on_click_with_sound(m_show_ad_button, m_ad_subscriptions,
        [this] { watch_ad_for("ad_profit_boost_rewarded", [] { live::model().on_profit_boosted(true); }); });
    co_await open();
    co_await next_frame();
}

ad_boost_popup::status profit_boost_controller_old::current_status() const
{
    auto const& world = live::world();
    return {
        .is_running = world.profit_multipliers > 1,
        .end_time = world.profit_multipliers_end_time,
        .uses_left = world.profit_multipliers_available,
        .multiplier = static_cast<double>(live::common().ad_watch_energy_boost),
        .hours = live::tunables().profit_boost_h,
    };
}

void profit_boost_controller_old::update()
{
    show_status({
        .offer = "PROFIT_BOOST_LABLE_X_0",
        .effect_running = "PROFIT_BOOST_LABLE_X_2",
        .effect_offered = "PROFIT_BOOST_LABLE_X_3",
    });

    bool const has_pass = live::model().is_no_ads_pass_active();
    m_ok_button.set_active(has_pass);
    m_use_crystals_button.set_active(!has_pass);
    m_use_crystals_button.set_bool("affordable", live::common().crystals >= price);
    m_show_ad_button.set_active(!has_pass);
    // Without a pass, the boost must be available and an ad ready.
    m_show_ad_button.set_interactable(
        has_pass || (live::model().is_profit_boost_available() && shop_access::get().is_rewarded_ads_available()));
}

routine profit_boost_controller_old::buy()
{
    if (live::common().crystals < price)
        close();
    // The boost is granted after the payment has succeeded; a false result ends the routine here
    // with the boost unchanged.
    if (!co_await shop_access::get().pay_mind_crystals(price))
        co_return;
    live::model().on_profit_boosted(false);
    announce_time_added();
}

} // namespace velmora
