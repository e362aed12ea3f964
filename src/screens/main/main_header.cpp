/*
 * Keeps the top of the main screen in step with the live state. set_up makes the choices that
 * depend on tunables alone and binds the buttons, while update_ui reads the saved data afresh on
 * each call and repaints free rewards, offers, the next equivalent and the boosts. The countdowns
 * are plain texts, so they move only when update_ui is called again.
 */
#include "screens/main/main_header.h"

#include "common/helpers.h"
#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/widgets/countdown.h"
#include "shop/free_reward_controller.h"

#include <algorithm>

namespace velmora {

namespace {

// A multiplier of 1 means no boost, and the margin keeps a value such as 1.0001 from counting as
// one.
bool is_boost_running(double multiplier)
{
    return multiplier > 1.01;
}

// An offer stays open up to and including its end time. The timer is emptied when it closes, so no
// old countdown remains.
void show_offer(engine::object const& holder, engine::text const& timer, bool is_on_sale, std::int64_t end_time)
{
    bool const is_open = is_on_sale && end_time >= live::now();
    holder.set_active(is_open);
    timer.set(is_open ? time_until(end_time) : "");
}

} // namespace

void main_header::set_up(subscriptions& bag)
{
    auto const& tunables = live::tunables();
    child("m_old_numbers_format_holder").set_active(!tunables.use_new_numbers_format);
    child("m_new_numbers_format_holder").set_active(tunables.use_new_numbers_format);
    // The parent is switched, so whatever surrounds the button goes with it.
    child("m_goals_button").parent().set_active(tunables.use_game_events);
    child("m_event_button").parent().set_active(tunables.use_game_events);
    child("m_boost_button").parent().set_active(tunables.use_speed_boost);
    child("m_black_hole_button").parent().set_active(tunables.use_black_hole);
    bind_buttons(bag);
}

void main_header::update_ui()
{
    auto const& common = live::common();
    m_quick_time_warp_holder.set_active(!common.tutorial);
    m_indicators_holder.set_active(!common.tutorial);
    m_warps_count.set(to_text(common.quick_warps_available));

    // The stored mode is the index, so the order must follow that of upgrade_type_t.
    constexpr std::array buy_modes{"x1", "x10", "x100", "Next", "Max"};
    // The model takes a stored mode that it does not know for "Max" as well.
    auto const mode = static_cast<std::size_t>(live::world().upgrade_type);
    // A stored 7 is cut to index 4, and a negative value turns huge in the cast and ends there
    // too.
    m_upgrade_type_text.set(buy_modes[std::min(mode, buy_modes.size() - 1)]);

    show_free_rewards();
    show_offers();
    show_equivalent();
    show_boosts();
}

void main_header::show_free_rewards()
{
    auto const& common = live::common();
    bool const is_separated = live::tunables().use_separated_free_rewards;
    // The separate slots and the single holder below exclude each other through is_separated.
    for (int slot = 0; slot < std::ssize(m_free_reward_holders); ++slot)
        m_free_reward_holders[slot].set_active(is_separated && free_reward_controller::is_on_offer(slot));
    m_free_reward_holder.set_active(!is_separated && common.free_reward_amount != 0 && !live::tunables().iap_only);
    m_free_reward_timer.set(free_reward_controller::get_time_remain_string(2));
}

void main_header::show_offers()
{
    auto const& common = live::common();
    auto const& tunables = live::tunables();
    // Version 0 allows this offer and version 1 the one below, so at most one is shown.
    show_offer(m_special_offer_holder, m_special_offer_timer,
        tunables.special_offers_version == 0 && common.offer_available > 0, common.offer_end_time);
    show_offer(m_first_time_buyer_special_offer_holder, m_first_time_buyer_special_offer_timer,
        tunables.special_offers_version == 1 && common.sessions_count >= tunables.sessions_for_first_time_buyer_offer,
        common.first_time_offer_end_time);
}

void main_header::show_equivalent()
{
    // Past the last one, that one stays, with a full bar.
    double const atoms = live::world().atoms;
    auto const& all = live::model().m_equivalents;
    // The search leaves out the last entry, so next can be dereferenced even when every threshold
    // is passed. The table must not be empty and must rise by atoms. With thresholds 10, 100 and
    // 1000, having 100 atoms gives the entry for 1000 and a bar of 0.1.
    auto const next
        = std::partition_point(all.begin(), all.end() - 1, [=](auto const& each) { return each.get_atoms() <= atoms; });
    m_equivalent_icon.set(next->icon);
    m_equivalent_progress.set_fill(atoms >= next->get_atoms() ? 1 : atoms / next->get_atoms());
}

void main_header::show_boosts()
{
    auto const& world = live::world();
    auto const& common = live::common();
    auto const& tunables = live::tunables();

    // Enough sessions are needed in each case. Beyond world 0 the boost is shown only with
    // iap_only.
    m_speed_boost_holder.set_active(
        common.sessions_count >= tunables.sessions_for_speed_boost && (tunables.iap_only || common.world_index == 0));
    m_boost_timer_holder.set_active(is_boost_running(world.speed_multipliers));
    m_boost_timer.set(time_until(world.speed_multipliers_end_time));

    bool const has_profit_boost = is_boost_running(world.profit_multipliers);
    m_profit_boost_holder.set_active(common.sessions_count >= tunables.sessions_for_profit_boost);
    m_profit_boost_first_time_holder.set_active(!has_profit_boost);
    m_profit_boost_add_time_holder.set_active(has_profit_boost);
    m_profit_boost_timer.set(has_profit_boost ? time_until(world.profit_multipliers_end_time) : "");
    if (!has_profit_boost)
        m_profit_boost_icon_lable.set(
            format_text(localization::localize("AD_WATCH_BOOST_ICON_X"), "x" + to_text(common.ad_watch_energy_boost)));
}

} // namespace velmora
