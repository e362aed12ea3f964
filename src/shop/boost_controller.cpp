/*
 * Offers a timed speed boost for an ad. It hands the live world's multiplier, end time and uses to
 * the base popup as a status, and lets the model apply the boost through the action given to
 * watch_ad_for.
 */
#include "shop/boost_controller.h"

#include "model/live.h"
#include "model/logic.h"
#include "shop/ads.h"

namespace velmora {

routine boost_controller::show()
{
    prepare();
    co_await open();
    bind_close(close_sound::none);
    button_extensions::on_click(m_show_ad_button, m_ad_subscriptions, [this] { on_ad_button(); });
}

ad_boost_popup::status boost_controller::current_status() const
{
    auto const& world = live::world();
    // The boost counts as running while the multiplier is above 1.
    return {
        .is_running = world.speed_multipliers > 1,
        .end_time = world.speed_multipliers_end_time,
        .uses_left = world.speed_multipliers_available,
        .multiplier = logic::speed_boost_multiplier,
        .hours = live::tunables().speed_boost_h,
    };
}

void boost_controller::update()
{
    show_status({
        .offer = "SPEED_BOOST_LABLE_X_0",
        .effect_running = "SPEED_BOOST_LABLE_X_2",
        .effect_offered = "SPEED_BOOST_LABLE_X_3",
    });

    auto const& model = live::model();
    // With a pass the button stays usable though no ad is loaded, as long as the model has a boost
    // available.
    m_show_ad_button.set_interactable(model.is_speed_boost_available()
        && (ads::instance().is_rewarded_ads_available() || model.is_no_ads_pass_active()));
}

void boost_controller::on_ad_button()
{
    if (live::model().is_no_ads_pass_active())
        close();
    else
        watch_ad_for("ad_speed_boost_rewarded", [] { live::model().on_speed_boosted(); });
}

} // namespace velmora
