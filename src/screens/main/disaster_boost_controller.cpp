/*
 * Shows a disaster's boost and starts one after a rewarded ad. While the popup is open, `update`
 * switches between the offer and the countdown according to the model. The reward runs in a static
 * routine that takes all it needs as arguments, so it does not depend on the popup: it
 * synchronises the clock, applies the boost and then congratulates.
 */
#include "screens/main/disaster_boost_controller.h"

#include "app/network_time.h"
#include "app/shop_access.h"
#include "common/helpers.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disaster_name.h"
#include "ui/common_congrats.h"
#include "ui/popups2.h"

namespace velmora {

namespace {

constexpr auto message0 = R"(Watch ad to activate speed boost for disaster <color="#FFAA00FF">{0}</color>)"
                          R"( for <color="#00AAFFFF">{1}</color>!)";
constexpr auto message1 = R"(Boost for <color="#FFAA00FF">{0}</color> is working!)";

} // namespace

routine disaster_boost_controller::show_and_wait(int disaster_index)
{
    // Must be set before `update`, which reads the record of this disaster.
    m_disaster_index = disaster_index;
    begin_showing();
    m_icon.set(live::model().m_disasters.at(disaster_index).icon);
    update();
    bind_close();
    bind_click(m_show_ad_button, [this] { on_ad_button(); });
    co_await open_and_wait();
}

void disaster_boost_controller::update()
{
    // The flag is static, so while one boost waits for the clock the button is disabled for all
    // disasters.
    m_show_ad_button.set_interactable(!s_is_starting_boost && shop_access::get().is_rewarded_ads_available());

    bool const is_boosted = live::model().is_disaster_boosted(m_disaster_index);
    m_show_ad_object.set_active(!is_boosted);
    m_progress_bar_object.set_active(is_boosted);

    auto const& record = live::disaster(m_disaster_index);
    auto const remaining = record.boost_end_time - live::now();
    m_timer.set(remaining < 0 ? "" : helpers::seconds_to_formated_time(remaining, 3));
    // The bar empties as time runs out: 90 seconds left of 360 fill a quarter of it. The casts
    // keep the division from being done in integers.
    m_progress_current.set_fill(static_cast<float>(remaining) / static_cast<float>(record.boost_duration));
    m_multiplier.set("x" + to_text(record.boost_multiplier));
    // `message1` has no {1}, so the duration appears only in the offer.
    m_desc.set(format_text(is_boosted ? message1 : message0, disaster_name(m_disaster_index),
        helpers::seconds_to_formated_time(record.boost_duration, 2)));
}

void disaster_boost_controller::on_ad_button()
{
    // Index and duration are copied when the button is pressed, so the reward goes to the disaster
    // and length that were offered, whatever the popup shows when the ad ends.
    watch_ad(m_subscriptions, "ad_disaster_boost_rewarded",
        [index = m_disaster_index, duration = live::disaster(m_disaster_index).boost_duration] {
            routine_runner::execute(add_boost(index, duration));
        });
}

routine disaster_boost_controller::add_boost(int disaster_index, std::int64_t duration_in_sec)
{
    {
        // The inner block ends the hold on the flag before the congratulation is awaited;
        // otherwise the button would stay disabled until that popup closed.
        auto const starting = engine::hold_flag(s_is_starting_boost);
        // Taken before the wait, since the current universe may be another one afterwards.
        auto const world_index = live::common().world_index;
        co_await network_time::instance().sync_time(true);
        logic::on_disaster_boosted(world_index, disaster_index, duration_in_sec);
    }
    // There are no popups between two universes.
    if (popups2::instance)
        co_await common_congrats::show_shared(time_added_message);
}

} // namespace velmora
